#include "../editor/EditorFixture.h"

#include "App.h"
#include "Application.h"
#include "Date.h"
#include "DocumentItems.h"
#include "EditField.h"
#include "FileType.h"
#include "FolderItem.h"
#include "TestFolders.h"
#include "InstanceChannel.h"
#include "Localize.h"
#include "MenuAccessors.h"
#include "MenuBar1.h"
#include "MountNamespace.h"
#include "PrefsMenuItem.h"
#include "RuntimeException.h"
#include "ScriptedDialogService.h"
#include "Startup.h"
#include "WNDMain.h"
#include "WNDReportIssue.h"
#include "cButton.h"
#include "cButtonEditor.h"
#include "cButtonPreview.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialogs = ScriptedDialogService::Install();
        app = std::make_unique<App>();
        app->SetMenuBar(MenuBar1::Shared());
    }

    void TearDown() override
    {
        Window::SetModalHook(nullptr);
        // Leave nothing that asks about unsaved changes.
        while (app->WindowCount() > 0) {
            auto window = app->WindowAt(0);
            if (auto document = std::dynamic_pointer_cast<DocumentWindow>(window))
                document->SetModified(false);
            window->Close();
        }
        app.reset();
        SetDialogService(nullptr);
    }

    // A new window with the caption typed in, saved with Ctrl+S as path (the save dialog's answer).
    std::shared_ptr<WNDMain> newSavedWindow(const QString &caption, const QString &path)
    {
        app->NewDocument(false);
        const auto window = std::dynamic_pointer_cast<WNDMain>(app->FrontWindow());
        EditorFixture::Retype(*window->txtCaption, caption);
        dialogs->FileAnswers = {path};
        QTest::keyClick(window->txtCaption->Widget(), Qt::Key_S, Qt::ControlModifier);
        return window;
    }

    // File > Open from the keyboard of the window, answered by the open dialog with path; the
    // window in front afterwards.
    std::shared_ptr<WNDMain> openWithKeys(WNDMain &from, const QString &path)
    {
        dialogs->FileAnswers = {path};
        QTest::keyClick(from.txtCaption->Widget(), Qt::Key_O, Qt::ControlModifier);
        return std::dynamic_pointer_cast<WNDMain>(app->FrontWindow());
    }

    std::vector<QString> names() const
    {
        std::vector<QString> result;
        for (const auto &entry : app->MyButtons)
            result.push_back(entry->GetTheme());
        return result;
    }

    std::shared_ptr<ScriptedDialogService> dialogs;
    std::unique_ptr<App> app;
};

// Starts the program in the folder with the arguments; answers its exit status once it
// has ended (-1 when it crashed or did not end).
int startAgain(const QString &folder, const QStringList &arguments)
{
    QProcess later;
    later.setProgram(TestFolders::bundleDir() + "/Contents/MacOS/vellumark");
    later.setArguments(arguments);
    later.setWorkingDirectory(folder);
    // What it says shows in the test's output.
    later.setProcessChannelMode(QProcess::ForwardedChannels);
    later.start();
    // The running program answers from the event loop, so the loop runs meanwhile.
    if (!QTest::qWaitFor([&later] { return later.state() == QProcess::NotRunning; }, 60000)) {
        later.kill();
        later.waitForFinished();
        return -1;
    }
    return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
}

// The window of the file, once it shows (the open is made from the event loop).
std::shared_ptr<WNDMain> windowOf(const App &app, const QString &path)
{
    std::shared_ptr<WNDMain> found;
    (void)QTest::qWaitFor([&] {
        for (int i = 0; i < app.WindowCount() && !found; ++i)
            if (auto window = std::dynamic_pointer_cast<WNDMain>(app.WindowAt(i));
                window && window->File() && window->File()->AbsolutePath() == path)
                found = window;
        return found != nullptr;
    }, 10000);
    return found;
}

// A socket that nothing listens on any more, as a program that crashed leaves it.
void leaveDeadSocket(const QString &path)
{
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    ASSERT_EQ(bind(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    close(descriptor);
    ASSERT_TRUE(QFileInfo::exists(path));
}

TEST_F(AppTest, LoadButtonsKeepsTheCompleteTemplatesInFolderOrder)
{
    EditorFixture::MakeBundle({"One", "Two", "Three"}, {"Two"});
    app->LoadButtons();
    EXPECT_EQ(names(), (std::vector<QString>{"One", "Three"}));

    // An empty plug-ins folder empties the list; a missing one leaves it as it was.
    for (const char *name : {"One", "Two", "Three"})
        QDir(EditorFixture::PlugInsPath() + "/" + name).removeRecursively();
    app->LoadButtons();
    EXPECT_TRUE(names().empty());

    app->MyButtons.push_back(std::make_shared<cButtonPreview>());
    QDir(EditorFixture::PlugInsPath()).removeRecursively();
    app->LoadButtons();
    EXPECT_EQ(app->MyButtons.size(), 1u);
}

TEST_F(AppTest, HelpOpensTheManualBesideTheBundleOrSaysItIsMissing)
{
    const QString bundle = EditorFixture::MakeBundle({"One"});
    app->HelpDocumentation_Action();
    ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
    const QString expected = "The Manual Code Not Be Found\n\n"
                             + kCommonStrings::kCantFindHelpExpl().replace("^0", app->ExecutableFile()->DisplayName());
    EXPECT_EQ(dialogs->CallsOf("MsgBox")[0].text, expected);
    EXPECT_TRUE(expected.contains("The manual is included in the "));
    EXPECT_EQ(dialogs->CountOf("Launch"), 0);

    const QString manual = QFileInfo(bundle).path() + "/Welcome to TOLV Vellumark.pdf";
    QFile file(manual);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    app->HelpDocumentation_Action();
    ASSERT_EQ(dialogs->CountOf("Launch"), 1);
    EXPECT_EQ(dialogs->CallsOf("Launch")[0].text, manual);
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 1);

    // No program of the system shows PDF files: the message names the manual's file.
    dialogs->LaunchSucceeds = false;
    app->HelpDocumentation_Action();
    EXPECT_EQ(dialogs->CountOf("Launch"), 2);
    ASSERT_EQ(dialogs->CountOf("MsgBox"), 2);
    EXPECT_EQ(dialogs->CallsOf("MsgBox")[1].text, "The Manual Could Not Be Opened\n\nNo program of this system could show "
                                                  "the manual, \"" + manual + "\". Install a PDF viewer, or open the file "
                                                  "with one of your programs.");
}

TEST_F(AppTest, EveryNewOrOpenedDocumentGetsOneEditorWindow)
{
    EditorFixture::MakeBundle({"One"});
    app->LoadButtons();
    app->NewDocument(true);
    app->NewDocument(false);
    ASSERT_EQ(app->WindowCount(), 2);
    EXPECT_NE(std::dynamic_pointer_cast<WNDMain>(app->WindowAt(0)), nullptr);

    const QString path = EditorFixture::NewFolder("docs") + "/one.vmark";
    auto writer = std::dynamic_pointer_cast<WNDMain>(app->WindowAt(0));
    writer->ButtonEditor->MyButton->Caption = "Opened";
    ASSERT_TRUE(writer->SaveFile(std::make_shared<FolderItem>(path)));
    app->OpenDocument(std::make_shared<FolderItem>(path), true);
    ASSERT_EQ(app->WindowCount(), 3);
    auto opened = std::dynamic_pointer_cast<WNDMain>(app->FrontWindow());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->ButtonEditor->MyButton->Caption, "Opened");
    EXPECT_EQ(opened->File()->AbsolutePath(), path);
}

TEST_F(AppTest, AFileThatIsNotADocumentGivesTheOpenErrorAndLeavesNoWindow)
{
    EditorFixture::MakeBundle({"One"});
    app->LoadButtons();
    const QString folder = EditorFixture::NewFolder("docs");
    const auto write = [&folder](const QString &name, const QByteArray &bytes) {
        QFile file(folder + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return folder + "/" + name;
    };
    // A real document, to cut short.
    app->NewDocument(false);
    auto untitled = std::dynamic_pointer_cast<WNDMain>(app->FrontWindow());
    ASSERT_TRUE(untitled->SaveFile(std::make_shared<FolderItem>(folder + "/whole.vmark")));
    QFile whole(folder + "/whole.vmark");
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray document = whole.readAll();
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(write("picture.vmark", {}), "PNG"));
    QDir().mkpath(folder + "/folder.vmark");

    const struct
    {
        const char *what;
        QString path;
        QString message;
    } cases[] = {
        {"a text file", write("text.vmark", "Just some words."), "There was an error opening the document 'text.vmark'"},
        {"an empty file", write("empty.vmark", ""), "There was an error opening the document 'empty.vmark'"},
        {"a picture", folder + "/picture.vmark", "There was an error opening the document 'picture.vmark'"},
        {"a document cut short", write("cut.vmark", document.left(document.size() / 2)),
         "There was an error opening the document 'cut.vmark'"},
        {"a folder", folder + "/folder.vmark", "There was an error opening the document 'folder.vmark'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->Calls.clear();
        app->RestoreDocument(std::make_shared<FolderItem>(c.path), false);
        ASSERT_EQ(dialogs->CountOf("MessageDialog"), 1);
        const auto shown = dialogs->CallsOf("MessageDialog")[0];
        EXPECT_EQ(shown.text, c.message);
        EXPECT_TRUE(shown.explanation.startsWith(
            "The document could not be opened because an error occured while loading the document. It may not be "
            "the proper format or it may have become corrupted.\n\n"))
            << shown.explanation.toStdString();
        // Only the window that was open before.
        EXPECT_EQ(app->WindowCount(), 1);
        EXPECT_EQ(app->FrontWindow(), untitled);
    }
    app->UpdateMenus();
    EXPECT_EQ(WindowMenu()->Item(WindowMenu()->Count() - 1)->Text(), "Untitled Button") << "no entry left behind";
}

TEST_F(AppTest, AnswersTheDocumentFrameworksQuestions)
{
    EXPECT_EQ(app->ApplicationIdentifier(), "com.tolv.vellumark");
    EXPECT_EQ(app->GetOpenDocumentTypes(), DocumentItems::ButtonFile());
    EXPECT_EQ(app->GetOpenDocumentTypes()->ToString(), "buttonFile");
    // The day this program was built: not after the test program was linked, and not a
    // year before it (a date that failed to read gives a day far in the past).
    const QDate built = QDate::fromString(app->BuildDate().SQLDate(), Qt::ISODate);
    ASSERT_TRUE(built.isValid()) << app->BuildDate().SQLDate().toStdString();
    const QDate linked = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().toUTC().date();
    EXPECT_LE(built, linked);
    EXPECT_GT(built, linked.addDays(-366));

    // The Preferences item stays disabled although the framework enables it first.
    app->UpdateMenus();
    EXPECT_FALSE(EditPreferences()->Enabled());
    EXPECT_TRUE(FileNew()->Enabled());
}

TEST_F(AppTest, UnhandledErrorOpensTheProblemReportAndTheProgramGoesOn)
{
    int reports = 0;
    Window::SetModalHook([&](Window &shown) {
        if (dynamic_cast<WNDReportIssue *>(&shown)) {
            ++reports;
            shown.Close();
        }
    });
    EXPECT_TRUE(app->UnhandledException(NilObjectException()));
    EXPECT_EQ(reports, 1);
}

TEST_F(AppTest, ALaterStartHandsItsDocumentsToTheRunningProgramAndEnds)
{
    // This test process is the running program; later starts are the real program.
    EditorFixture::MakeBundle({"One"});
    app->LoadButtons();
    InstanceChannel channel("com.tolv.vellumark");
    // In this test's own runtime folder, which only its owner may enter.
    ASSERT_EQ(QFileInfo(channel.SocketPath()).path(), TestFolders::root() + "/runtime");
    EXPECT_EQ(QFileInfo(TestFolders::root() + "/runtime").permissions() & 0x0077, 0);
    leaveDeadSocket(channel.SocketPath());
    ASSERT_EQ(channel.Claim({}), InstanceChannel::Outcome::Listening) << "the dead socket is taken over";
    EXPECT_EQ(QFileInfo(channel.SocketPath()).permissions() & 0x0077, 0);

    const QString folder = EditorFixture::NewFolder("docs");
    const QString path = folder + "/saved.vmark";
    app->NewDocument(false);
    auto writer = std::dynamic_pointer_cast<WNDMain>(app->FrontWindow());
    writer->ButtonEditor->MyButton->Caption = "Saved";
    ASSERT_TRUE(writer->SaveFile(std::make_shared<FolderItem>(path)));
    writer->SetModified(false);

    // A name relative to the later start's own working folder.
    EXPECT_EQ(startAgain(folder, {"saved.vmark"}), 0);
    const auto opened = windowOf(*app, path);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->ButtonEditor->MyButton->Caption, "Saved");
    EXPECT_EQ(app->FrontWindow(), opened);
    EXPECT_EQ(app->WindowCount(), 2);

    // The same document again, through a link: its window comes forward, no other opens.
    QFile::link(path, folder + "/link.vmark");
    app->WindowAt(1)->Show();
    EXPECT_EQ(startAgain(folder, {folder + "/link.vmark"}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->FrontWindow() == opened; }, 10000));
    EXPECT_EQ(app->WindowCount(), 2);

    // Started with no document: the running program comes to the front.
    writer->Show();
    EXPECT_EQ(startAgain(folder, {}), 0);
    QTest::qWait(200);
    EXPECT_EQ(app->WindowCount(), 2);
    EXPECT_EQ(app->FrontWindow(), writer);
}


TEST_F(AppTest, ADocumentIsOneFileByItsResolvedPathAndAHardLinkIsADocumentOfItsOwn)
{
    EditorFixture::MakeBundle({"One"});
    app->LoadButtons();
    Startup::ApplicationAddMenuHandlers();
    const QString folder = EditorFixture::NewFolder("docs");
    const QString original = folder + "/a.vmark";
    const auto holds = [](const QString &path, const QByteArray &caption) {
        return EditorFixture::ReadFile(path).contains(caption.toBase64());
    };
    const auto recent = [] {
        QStringList names;
        for (int i = 0; i < FileOpenRecent()->Count() - 2; ++i)
            names << FileOpenRecent()->Item(i)->Text();
        return names.join(", ").toStdString();
    };

    const auto first = newSavedWindow("First", original);
    ASSERT_EQ(first->Title(), "a.vmark");
    QDir().mkpath(folder + "/sub");
    ASSERT_TRUE(QFile::link(original, folder + "/link.vmark"));
    ASSERT_TRUE(QFile::link(folder, folder + "/sub/same"));
    ASSERT_EQ(::link(QFile::encodeName(original).constData(), QFile::encodeName(folder + "/hard.vmark").constData()), 0);

    // Other paths to the same file bring its window forward.
    for (const QString &path : {folder + "/link.vmark", folder + "/sub/same/a.vmark", folder + "/sub/../a.vmark"}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(openWithKeys(*first, path), first);
        EXPECT_EQ(app->WindowCount(), 1);
    }

    // The hard link is another name, so another document in a window of its own; its save
    // reaches the file it names.
    const auto hard = openWithKeys(*first, folder + "/hard.vmark");
    ASSERT_EQ(app->WindowCount(), 2);
    ASSERT_NE(hard, first);
    EXPECT_EQ(hard->Title(), "hard.vmark");
    EXPECT_EQ(hard->ButtonEditor->MyButton->Caption, "First");
    EXPECT_EQ(recent(), "hard.vmark, a.vmark");
    EditorFixture::Retype(*hard->txtCaption, "Hard");
    QTest::keyClick(hard->txtCaption->Widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(hard->Modified());
    EXPECT_TRUE(holds(folder + "/hard.vmark", "Hard"));
    EXPECT_TRUE(holds(original, "First"));
    EXPECT_EQ(first->Title(), "a.vmark");

    // The recent list keeps one entry for a file, whatever path opened it.
    first->Close();
    const auto linked = openWithKeys(*hard, folder + "/link.vmark");
    ASSERT_EQ(app->WindowCount(), 2);
    EXPECT_EQ(linked->Title(), "link.vmark");
    EXPECT_EQ(recent(), "hard.vmark, a.vmark");
}

TEST_F(AppTest, AFileReachedThroughABindMountOfItsFolderIsTheSameDocument)
{
    EditorFixture::MakeBundle({"One"});
    app->LoadButtons();
    Startup::ApplicationAddMenuHandlers();
    const QString folder = EditorFixture::NewFolder("docs");
    const QString bound = TestFolders::root() + "/bound";
    const BindMount mount(folder, bound);
    if (!mount.Mounted())
        GTEST_SKIP() << mount.Problem().toStdString();
    const QString wide = folder + "/wide.vmark";

    const auto holder = newSavedWindow("Wide", wide);
    ASSERT_EQ(holder->Title(), "wide.vmark");

    // Save As onto it by its other path, from another window, is refused: the file keeps the
    // design its window shows.
    app->NewDocument(false);
    const auto other = std::dynamic_pointer_cast<WNDMain>(app->FrontWindow());
    EditorFixture::Retype(*other->txtCaption, "Other");
    dialogs->Calls.clear();
    dialogs->FileAnswers = {bound + "/wide.vmark"};
    dialogs->MessageDialogAnswers = {DialogService::Button::Action};
    QTest::keyClick(other->txtCaption->Widget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs->CountOf("MessageDialog"), 1) << "the dialog asked about replacing it";
    ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
    EXPECT_EQ(dialogs->CallsOf("MsgBox")[0].text.toStdString(),
              ("The document was not saved: the file \"" + bound + "/wide.vmark\" is open in another window.").toStdString());
    EXPECT_TRUE(EditorFixture::ReadFile(wide).contains(QByteArray("Wide").toBase64()));
    EXPECT_EQ(other->Title(), "Untitled Button");
    EXPECT_TRUE(other->Modified());
    EXPECT_FALSE(holder->Modified());

    // File > Open of it by that path brings its window forward; no other opens.
    EXPECT_EQ(openWithKeys(*other, bound + "/wide.vmark"), holder);
    EXPECT_EQ(app->WindowCount(), 2);
}

// A folder far/docs with the document beta.vmark ("Beta"), and near/link, a link to far/docs.
// Answers the document's path as the system names it.
QString linkedFolderWithBeta(App &app, const QString &folder)
{
    QDir().mkpath(folder + "/far/docs");
    QDir().mkpath(folder + "/near");
    EXPECT_TRUE(QFile::link(folder + "/far/docs", folder + "/near/link"));
    const QString beta = QFileInfo(folder).canonicalFilePath() + "/far/docs/beta.vmark";
    app.NewDocument(false);
    const auto writer = std::dynamic_pointer_cast<WNDMain>(app.FrontWindow());
    writer->ButtonEditor->MyButton->Caption = "Beta";
    EXPECT_TRUE(writer->SaveFile(std::make_shared<FolderItem>(beta)));
    writer->SetModified(false);
    writer->Close();
    return beta;
}

TEST_F(AppTest, ANameWithDotDotAfterALinkedFolderOpensTheFileTheSystemNames)
{
    EditorFixture::MakeBundle({"One"});
    app->LoadButtons();
    Startup::ApplicationAddMenuHandlers();
    const QString folder = EditorFixture::NewFolder("docs");
    app->NewDocument(false);
    const auto untitled = std::dynamic_pointer_cast<WNDMain>(app->FrontWindow());
    const QString beta = linkedFolderWithBeta(*app, folder);
    const QString dotted = "near/link/../docs/beta.vmark";

    // Chosen in the open dialog.
    untitled->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(untitled->Widget()));
    openWithKeys(*untitled, folder + "/" + dotted);
    EXPECT_EQ(dialogs->CountOf("MessageDialog"), 0) << "no open error";
    auto opened = windowOf(*app, beta);
    EXPECT_NE(opened, nullptr);
    if (opened) {
        EXPECT_EQ(opened->Title(), "beta.vmark");
        EXPECT_EQ(opened->ButtonEditor->MyButton->Caption, "Beta");
        opened->Close();
    }

    // Named on the command line of a later start, relative to its working folder.
    InstanceChannel channel("com.tolv.vellumark");
    ASSERT_EQ(channel.Claim({}), InstanceChannel::Outcome::Listening);
    EXPECT_EQ(startAgain(folder, {dotted}), 0);
    opened = windowOf(*app, beta);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->ButtonEditor->MyButton->Caption, "Beta");
    EXPECT_EQ(dialogs->CountOf("MessageDialog"), 0) << "no open error";
}

}
