/*
 * Drives the application's whole start-up through Startup::Main and inspects its state from inside
 * the running event loop. Each test first builds a template bundle with EditorFixture. Some also
 * write documents with a throwaway TestApplication before Main runs. startAndLook then queues
 * dialog answers, polls until a window exists, runs the test's checks and quits. The checks cover
 * which templates load, what the first window shows, that documents named at start replace the
 * untitled window and open only once, that files which fail leave an untitled window, and how a
 * path with .. after a symlink resolves.
 */
#include "../editor/EditorFixture.h"

#include "App.h"
#include "BetaMenu.h"
#include "FileType.h"
#include "FolderItem.h"
#include "MenuAccessors.h"
#include "MenuItem.h"
#include "MenuBar1.h"
#include "Preferences.h"
#include "ScriptedDialogService.h"
#include "Startup.h"
#include "TestFolders.h"
#include "WNDMain.h"
#include "ButtonStyleList.h"
#include "cButton.h"
#include "cButtonEditor.h"
#include "cButtonPreview.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the whole start-up; once the event loop runs, looks at the application and quits
// (answering "Don't Save" for the modified new window).
int startAndLook(const QStringList &documents, const std::function<void()> &look)
{
    // Four Alternate answers are queued so the save prompts raised while quitting need no human.
    // The service is cleared once Main returns, so later tests start with none.
    auto dialogs = ScriptedDialogService::Install();
    for (int i = 0; i < 4; ++i)
        dialogs->MessageDialogAnswers.push_back(DialogService::Button::Alternate);
    // The application opens from the event loop; look once it has a window.
    QTimer poll;
    // The wait is capped at ten seconds. If no window has appeared by then, look still runs, and
    // its own assertions report the failure instead of the loop spinning forever.
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (TheApp().WindowCount() == 0 && waited.elapsed() < 10000)
            return;
        poll.stop();
        look();
        TheApp().Quit();
    });
    // The timer must start before Main, because Main runs the event loop and returns only after
    // look has called Quit.
    poll.start(20);
    const int status = Startup::Main(documents);
    SetDialogService(nullptr);
    return status;
}

// Lists each loaded template by its theme, in load order, so a test can see which bundle entries
// were kept.
std::vector<QString> templateNames()
{
    std::vector<QString> names;
    for (const auto &entry : TheApp().MyButtons)
        names.push_back(entry->GetTheme());
    return names;
}

TEST(StartupTest, OpensOneUntitledWindowWithTheNewButtonAndTheBundlesTemplates)
{
    // Broken is named in the second list, and the test expects it to be left out of the loaded
    // templates, so the first window defaults to Alpha at index 0.
    EditorFixture::MakeBundle({"Alpha", "Broken", "Gamma"}, {"Broken"});
    bool looked = false;
    const int status = startAndLook({}, [&] {
        looked = true;
        EXPECT_EQ(templateNames(), (std::vector<QString>{"Alpha", "Gamma"}));
        ASSERT_EQ(TheApp().WindowCount(), 1);
        auto window = std::dynamic_pointer_cast<WNDMain>(TheApp().FrontWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Title(), "Untitled Button");
        EXPECT_EQ(window->LSTStyles->ListIndex(), 0);
        const cButton &button = *window->ButtonEditor->MyButton;
        EXPECT_EQ(button.Caption, "Click Here!");
        EXPECT_EQ(button.GetTheme(), "Alpha");
        EXPECT_NE(button.FinalButtonPicture, nullptr);

        // The document type is registered and the Help menu's own items are in place.
        ASSERT_NE(FileType::Find("buttonFile"), nullptr);
        EXPECT_EQ(FileType::Find("buttonFile")->PrimaryExtension(), ".vmark");
        EXPECT_NE(std::dynamic_pointer_cast<BetaMenu>(MenuBar1::Shared()->Lookup("HelpSubmitFeedback")), nullptr);
        for (const char *name : {"HelpDocumentation", "HelpCheckForUpdate", "FileNew", "FileOpen", "FilePageSetup",
                                 "OpenRecentClearMenu", "EditPreferences", "HelpAbout"})
            EXPECT_TRUE(TheApp().HasMenuHandler(name)) << name;
    });
    // Without this check, a callback that never ran would silently skip every assertion inside it.
    EXPECT_TRUE(looked);
    EXPECT_EQ(status, 0);
    // Quitting saved the preferences.
    EXPECT_TRUE(QFile::exists(TestFolders::root() + "/config/com.tolv.vellumark.xml"));
}

TEST(StartupTest, DocumentsGivenAtStartOpenInsteadOfANewWindowAndOnlyOnce)
{
    EditorFixture::MakeBundle({"Alpha", "Gamma"});
    const QString path = EditorFixture::NewFolder("docs") + "/saved.vmark";
    {
        // A document of the second template, written by an editor window.
        TestApplication writer;
        // A separate TestApplication writes the document before start-up. Leaving the block
        // destroys it before Main builds the real application.
        writer.LoadTemplates();
        auto window = NewWindow<WNDMain>();
        // Index 1 selects Gamma, which the reopened window must then report as its theme.
        window->LSTStyles->SetListIndex(1);
        window->ButtonEditor->MyButton->Caption = "Saved";
        ASSERT_TRUE(window->SaveFile(std::make_shared<FolderItem>(path)));
        window->SetModified(false);
        window->Close();
    }
    startAndLook({path}, [&] {
        ASSERT_EQ(TheApp().WindowCount(), 1);
        auto window = std::dynamic_pointer_cast<WNDMain>(TheApp().FrontWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Title(), "saved.vmark");
        EXPECT_EQ(window->ButtonEditor->MyButton->Caption, "Saved");
        EXPECT_EQ(window->ButtonEditor->MyButton->GetTheme(), "Gamma");

        // Opening it again brings that window forward and opens no other.
        auto untitled = NewWindow<WNDMain>();
        EXPECT_EQ(TheApp().FrontWindow(), untitled);
        // Restoring a path that is already open brings its window forward instead of opening a
        // copy. The count therefore stays at two: the document plus the untitled window.
        TheApp().RestoreDocument(std::make_shared<FolderItem>(path), false);
        EXPECT_EQ(TheApp().WindowCount(), 2);
        EXPECT_EQ(TheApp().FrontWindow(), window);
    });
}

TEST(StartupTest, FilesGivenAtStartThatAreNotDocumentsLeaveOneUntitledWindowOnlyWhenNothingOpened)
{
    EditorFixture::MakeBundle({"Alpha"});
    const QString folder = EditorFixture::NewFolder("docs");
    // Both files hold plain words. a.txt has the wrong extension, and b.vmark has the right one
    // but is no valid document, so each fails to open.
    for (const char *name : {"a.txt", "b.vmark"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Just some words.");
    }
    const QString good = folder + "/good.vmark";
    {
        TestApplication writer;
        writer.LoadTemplates();
        auto window = NewWindow<WNDMain>();
        ASSERT_TRUE(window->SaveFile(std::make_shared<FolderItem>(good)));
        window->SetModified(false);
        window->Close();
    }
    // In the first case every file fails, so start-up must fall back to one visible untitled
    // window. In the second, one file opens and no untitled window is added.
    const struct
    {
        const char *what;
        QStringList documents;
        QString title;
    } cases[] = {
        {"every file failed", {folder + "/a.txt", folder + "/b.vmark"}, "Untitled Button"},
        {"one file opened", {folder + "/a.txt", good}, "good.vmark"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startAndLook(c.documents, [&] {
            ASSERT_EQ(TheApp().WindowCount(), 1);
            EXPECT_EQ(TheApp().FrontWindow()->Title(), c.title);
            EXPECT_TRUE(TheApp().FrontWindow()->Visible());
        });
    }
}

TEST(StartupTest, ANameWithDotDotAfterALinkedFolderNamesTheFileTheSystemDoes)
{
    EditorFixture::MakeBundle({"Alpha"});
    const QString folder = EditorFixture::NewFolder("docs");
    QDir().mkpath(folder + "/far/docs");
    QDir().mkpath(folder + "/near");
    // near/link points to far/docs, so the system resolves near/link/../docs/beta.vmark to
    // far/docs/beta.vmark. Cleaning up the text alone would instead give near/docs/beta.vmark,
    // which does not exist.
    ASSERT_TRUE(QFile::link(folder + "/far/docs", folder + "/near/link"));
    // Canonicalising the folder lets the expected path match the absolute path the window reports,
    // even if the test root is reached through a link.
    const QString beta = QFileInfo(folder).canonicalFilePath() + "/far/docs/beta.vmark";
    {
        TestApplication writer;
        writer.LoadTemplates();
        auto window = NewWindow<WNDMain>();
        window->ButtonEditor->MyButton->Caption = "Beta";
        ASSERT_TRUE(window->SaveFile(std::make_shared<FolderItem>(beta)));
        window->SetModified(false);
        window->Close();
    }
    const QString dotted = "near/link/../docs/beta.vmark";
    const auto looksAtBeta = [&](const std::shared_ptr<Window> &front) {
        ASSERT_EQ(TheApp().WindowCount(), 1);
        auto window = std::dynamic_pointer_cast<WNDMain>(front);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Title(), "beta.vmark");
        EXPECT_EQ(window->ButtonEditor->MyButton->Caption, "Beta");
        EXPECT_EQ(window->File()->AbsolutePath().toStdString(), beta.toStdString());
    };

    // An Open Recent entry that names the file so, as kept in the preferences.
    QDir().mkpath(TestFolders::root() + "/config");
    QFile preferences(TestFolders::root() + "/config/com.tolv.vellumark.xml");
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    // The recent entry holds the base64 of the dotted path, the form in which the preferences keep
    // a file.
    preferences.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TransportableItem><dictionary><item>"
                      "<key>RecentItems</key><array><file>"
                      + (folder + "/" + dotted).toUtf8().toBase64()
                      + "</file></array></item></dictionary></TransportableItem>\n");
    preferences.close();
    startAndLook({}, [&] {
        auto untitled = TheApp().FrontWindow();
        TheApp().UpdateMenus();
        ASSERT_EQ(FileOpenRecent()->Count(), 3) << "one entry, a line and Clear Menu";
        EXPECT_EQ(FileOpenRecent()->Item(0)->Text(), "beta.vmark");
        TheApp().ChooseMenuItem(FileOpenRecent()->Item(0));
        // Closing the untitled window leaves the opened document as the only window, which
        // looksAtBeta requires.
        untitled->Close();
        looksAtBeta(TheApp().FrontWindow());
    });

    // Named on the command line, relative to the working folder.
    ASSERT_TRUE(QDir::setCurrent(folder));
    startAndLook({dotted}, [&] { looksAtBeta(TheApp().FrontWindow()); });
}

}
