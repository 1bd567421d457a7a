/*
 * Tests document windows and the multiple-document application through DocumentTestApp, whose
 * scripted dialog service plays the user. Answers are queued in MessageDialogAnswers, FileAnswers
 * and PrintAnswers, and each dialog asked for is recorded in Calls, where CountOf and CallsOf find
 * it by kind. Each test gets a fresh application from the fixture. Windows made by the fixture's
 * open are shown directly, while those made through New, Open or RestoreDocument land in the app's
 * created list.
 */
#include "DocumentTestApp.h"

#include "FullFileSystem.h"
#include "MDGlobals.h"
#include "MenuAccessors.h"
#include "MenuItem.h"
#include "RecentMenuItem.h"
#include "RuntimeException.h"

#include <QFile>

#include <functional>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {
using Button = DialogService::Button;

struct DocumentWindowTest : ::testing::Test
{
    DocumentTestApp app;

    std::shared_ptr<TestDocument> open(const QString &untitledName = QString())
    {
        // Made and opened here, not through the application, so the window never appears in
        // app.created.
        auto window = std::make_shared<TestDocument>();
        window->untitledName = untitledName;
        window->OpenWindow();
        return window;
    }

    bool enabled(const std::shared_ptr<MenuItem> &item)
    {
        // Menus are updated before Enabled is read, so the answer reflects the windows' current
        // state.
        app.UpdateMenus();
        return item->Enabled();
    }
};
}

TEST_F(DocumentWindowTest, UntitledWindowsAreNumberedByEveryDocumentWindowOpened)
{
    // The counter is reset so numbering starts at 1; the named window still takes a number, so the
    // third window is Document 3.
    MDGlobals::mDocumentCounter = 0;
    auto first = open();
    auto named = open(QStringLiteral("Untitled Button"));
    auto third = open();
    EXPECT_EQ(first->Title(), QStringLiteral("Document 1"));
    EXPECT_EQ(named->Title(), QStringLiteral("Untitled Button"));
    EXPECT_EQ(third->Title(), QStringLiteral("Document 3"));
    EXPECT_TRUE(third->FilePath().isEmpty());
}

TEST_F(DocumentWindowTest, CloseAsksOnlyForAModifiedDocumentAndFollowsTheAnswer)
{
    struct Case
    {
        const char *name;
        bool modified;
        bool hasFile;
        std::deque<Button> answers;
        std::deque<QString> files;
        bool closes;
        int saves;
    };
    // Only the path is made here; the file is written only when a case saves through the dialog.
    const QString target = DocumentTestApp::File(QStringLiteral("chosen.vmark"))->AbsolutePath();
    // Action is Save, Alternate is Don't Save and Cancel keeps the window; an empty file answer
    // stands for a cancelled save dialog, so that case neither saves nor closes.
    const std::vector<Case> cases = {
        {"clean", false, false, {}, {}, true, 0},
        {"cancel", true, true, {Button::Cancel}, {}, false, 0},
        {"don't save", true, true, {Button::Alternate}, {}, true, 0},
        {"save to its file", true, true, {Button::Action}, {}, true, 1},
        {"save, dialog cancelled", true, false, {Button::Action}, {QString()}, false, 0},
        {"save through the dialog", true, false, {Button::Action}, {target}, true, 1},
    };
    for (const Case &c : cases) {
        app.dialogs->Calls.clear();
        app.dialogs->MessageDialogAnswers = c.answers;
        app.dialogs->FileAnswers = c.files;
        auto window = open(QStringLiteral("Untitled Button"));
        // A window with a file saves straight to it; one without asks for a file through the save
        // dialog.
        if (c.hasFile)
            window->RestoreItem(DocumentTestApp::File(QStringLiteral("doc.vmark"), "text"));
        if (c.modified)
            window->Type(QStringLiteral("!"));
        window->Close();
        EXPECT_EQ(window->Closed(), c.closes) << c.name;
        EXPECT_EQ(window->saves, c.saves) << c.name;
        // Only a modified document asks, and exactly once.
        EXPECT_EQ(app.dialogs->CountOf("MessageDialog"), c.modified ? 1 : 0) << c.name;
        // A window left open is cleared and closed, so the next case starts with only its own
        // window.
        if (!c.closes) {
            EXPECT_TRUE(window->Modified()) << c.name;
            window->SetModified(false);
            window->Close();
        }
    }
    // The first question recorded comes from the "cancel" case, whose window is named Untitled
    // Button.
    const auto question = app.dialogs->CallsOf("MessageDialog");
    ASSERT_FALSE(question.empty());
    EXPECT_EQ(question[0].text,
              QStringLiteral("Do you want to save changes to the document \"Untitled Button\" before closing?"));
    EXPECT_EQ(question[0].explanation, QStringLiteral("If you don't save, your changes will be lost."));
    EXPECT_EQ(question[0].title, QStringLiteral("Save Changes?"));
    EXPECT_EQ(question[0].buttons, (QStringList{"&Save", "Cancel", "&Don't Save"}));
    EXPECT_TRUE(question[0].within);
}

TEST_F(DocumentWindowTest, AFailedSaveNeverLetsTheWindowCloseOrTheProgramQuit)
{
    auto window = open();
    window->RestoreItem(DocumentTestApp::File(QStringLiteral("doc.vmark"), "before"));
    window->Type(QStringLiteral(" after"));
    window->failSave = true;
    // One Save answer is for the close and one for the quit; both saves fail.
    app.dialogs->MessageDialogAnswers = {Button::Action, Button::Action};
    window->Close();
    EXPECT_FALSE(window->Closed());
    EXPECT_TRUE(window->Modified());
    // Quit answers false while the unsaved window stays open.
    EXPECT_FALSE(app.Quit());
    EXPECT_FALSE(window->Closed());

    // A save that raises keeps the window too; the error reaches the application.
    class Throwing : public TestDocument
    {
    public:
        bool SaveFile(const std::shared_ptr<FolderItem> &) override { throw NilObjectException(QStringLiteral("disk")); }
    };
    auto throwing = std::make_shared<Throwing>();
    throwing->OpenWindow();
    throwing->Type(QStringLiteral("x"));
    throwing->RestoreItem(DocumentTestApp::File(QStringLiteral("other.vmark"), "x"));
    app.dialogs->MessageDialogAnswers = {Button::Action};
    // Close returns normally although the save raised.
    throwing->Close();
    EXPECT_FALSE(throwing->Closed());
    EXPECT_TRUE(throwing->Modified());
}

TEST_F(DocumentWindowTest, SaveAsWritesTheNameWithTheTypesExtensionAndFollowsARename)
{
    auto window = open();
    window->Type(QStringLiteral("hello"));
    const QString base = DocumentTestApp::File(QStringLiteral("mine"))->AbsolutePath();
    // The dialog answers a path without an extension; the file written is that path with .vmark
    // added.
    app.dialogs->FileAnswers = {base};
    window->FileSaveAs_Action();
    ASSERT_NE(window->File(), nullptr);
    EXPECT_EQ(window->File()->AbsolutePath(), base + QStringLiteral(".vmark"));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".vmark")));
    EXPECT_FALSE(window->Modified());
    EXPECT_EQ(window->Title(), QStringLiteral("mine.vmark"));
    EXPECT_EQ(window->FilePath(), base + QStringLiteral(".vmark"));
    // The saved file is listed first in the recent menu, which here holds 3 items.
    auto recent = FileOpenRecent();
    ASSERT_EQ(recent->Count(), 3);
    EXPECT_EQ(recent->Item(0)->Text(), QStringLiteral("mine.vmark"));

    // The subclass renames what it wrote; the window's file follows.
    window->renameTo = QStringLiteral("renamed.vmark");
    window->Type(QStringLiteral("!"));
    // Save writes to the current file, which the subclass then renames.
    window->FileSave_Action();
    EXPECT_EQ(window->File()->Name(), QStringLiteral("renamed.vmark"));
    EXPECT_EQ(window->Title(), QStringLiteral("renamed.vmark"));
}

TEST_F(DocumentWindowTest, RevertIsEnabledOnlyForAModifiedDocumentWithAFile)
{
    auto window = open();
    EXPECT_TRUE(enabled(FileSave())) << "bound handlers enable Save even without changes";
    EXPECT_FALSE(enabled(FileRevertToSaved()));
    window->Type(QStringLiteral("x"));
    EXPECT_FALSE(enabled(FileRevertToSaved())) << "untitled";
    window->RestoreItem(DocumentTestApp::File(QStringLiteral("doc.vmark"), "saved"));
    EXPECT_TRUE(enabled(FileRevertToSaved())) << "bound under FileReverttoSaved, found without regard to case";
    // Saving clears the modified flag, so Revert turns off again.
    window->FileSave_Action();
    EXPECT_FALSE(enabled(FileRevertToSaved()));
}

TEST_F(DocumentWindowTest, RevertReadsTheSavedFileIntoTheWindowAndKeepsTheEditsWhenItDoesNotRead)
{
    auto file = DocumentTestApp::File(QStringLiteral("doc.vmark"), "saved");
    auto window = open();
    window->RestoreItem(file);
    window->Type(QStringLiteral(" and changed"));
    app.UpdateMenus();
    // ChooseMenuItem answers true when a bound handler took the item.
    EXPECT_TRUE(app.ChooseMenuItem(FileRevertToSaved()));
    EXPECT_FALSE(window->Closed());
    EXPECT_EQ(window->text, QStringLiteral("saved"));
    EXPECT_FALSE(window->Modified());
    EXPECT_EQ(window->Title(), QStringLiteral("doc.vmark"));
    // Revert reads into the same window and makes no other.
    EXPECT_TRUE(app.created.empty()) << "no other window";
    EXPECT_EQ(app.dialogs->CountOf("MessageDialog"), 0) << "no save-changes question";

    // A file that is still there but no longer reads, and a file that is gone: the window
    // keeps its edits and shows the open error.
    const struct
    {
        const char *what;
        std::function<void()> spoil;
        QString reason;
    } cases[] = {
        {"unreadable", [&] { file->WriteAll("bad data"); }, QStringLiteral("cannot read it")},
        {"gone", [&] { file->Delete(); }, QStringLiteral("The file could not be found")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        app.dialogs->Calls.clear();
        window->Type(QStringLiteral(" again"));
        // The edited text is taken after typing and before spoiling, because it has to survive the
        // failed revert unchanged.
        const QString edited = window->text;
        c.spoil();
        window->FileReverttoSaved_Action();
        EXPECT_FALSE(window->Closed());
        EXPECT_TRUE(window->Modified());
        EXPECT_EQ(window->text, edited);
        EXPECT_TRUE(app.created.empty());
        ASSERT_EQ(app.dialogs->CountOf("MessageDialog"), 1);
        EXPECT_TRUE(app.dialogs->Calls.back().text.startsWith(QStringLiteral("There was an error opening the document ")));
        // The explanation is the standard open-error text, a blank line, then the reason: the
        // window's own text for unreadable data and a not-found text for a file that is gone.
        EXPECT_EQ(app.dialogs->Calls.back().explanation, MDGlobals::kErrorOnOpenExpl() + QStringLiteral("\n\n") + c.reason);
    }
}

TEST_F(DocumentWindowTest, AFailedRestoreShowsTheOpenErrorAndLeavesTheWindowUntitled)
{
    const struct
    {
        std::shared_ptr<FolderItem> file;
        QString message;
    } cases[] = {
        {DocumentTestApp::File(QStringLiteral("bad.vmark"), "bad data"),
         QStringLiteral("There was an error opening the document 'bad.vmark'")},
        {DocumentTestApp::File(QStringLiteral("missing.vmark")),
         QStringLiteral("There was an error opening the document ")},
    };
    for (const auto &c : cases) {
        app.dialogs->Calls.clear();
        auto window = open();
        const QString title = window->Title();
        window->RestoreItem(c.file);
        // A failed restore sets no file and keeps the untitled title.
        EXPECT_EQ(window->File(), nullptr);
        EXPECT_EQ(window->Title(), title);
        ASSERT_EQ(app.dialogs->CountOf("MessageDialog"), 1);
        EXPECT_EQ(app.dialogs->Calls[0].text, c.message);
        // For both files the reason is the window's own text: the missing file fails its read with
        // a nonzero error code, so RestoreFile answers the same text as for bad data.
        EXPECT_EQ(app.dialogs->Calls[0].explanation,
                  MDGlobals::kErrorOnOpenExpl() + QStringLiteral("\n\ncannot read it"));
    }
}

TEST_F(DocumentWindowTest, OpeningAFileThatIsOpenBringsItsWindowForward)
{
    auto file = DocumentTestApp::File(QStringLiteral("doc.vmark"), "saved");
    // RestoreDocument goes through OpenDocument, so this window is recorded in created.
    app.RestoreDocument(file, false);
    ASSERT_EQ(app.created.size(), 1u);
    auto other = open();
    // The newest window is frontmost, at index 0.
    EXPECT_EQ(app.WindowAt(0), other);
    app.dialogs->FileAnswers = {file->AbsolutePath()};
    // Opening the same file again brings its window to index 0 and makes no new one.
    app.AskOpenFile();
    EXPECT_EQ(app.created.size(), 1u);
    EXPECT_EQ(app.WindowAt(0), app.created[0]);
    EXPECT_EQ(app.dialogs->CallsOf("OpenFile")[0].request.typeName, QStringLiteral("buttonFile"));
    EXPECT_EQ(app.dialogs->CallsOf("OpenFile")[0].request.prompt, QStringLiteral("Select a file to open"));
    EXPECT_EQ(FileOpenRecent()->Count(), 3) << "listed once";
}

TEST_F(DocumentWindowTest, OpeningAnOpenFileByAnotherPathBringsItsWindowForward)
{
    auto file = DocumentTestApp::File(QStringLiteral("doc.vmark"), "saved");
    const QString folder = file->Parent()->AbsolutePath();
    QDir().mkpath(folder + QStringLiteral("/sub"));
    // A symbolic link through QFile::link and a hard link through the system call; the second must
    // succeed, or the last part of the test means nothing.
    QFile::link(file->AbsolutePath(), folder + QStringLiteral("/link.vmark"));
    ASSERT_EQ(::link(QFile::encodeName(file->AbsolutePath()).constData(),
                     QFile::encodeName(folder + QStringLiteral("/hard.vmark")).constData()),
              0);
    app.RestoreDocument(file, false);
    ASSERT_EQ(app.created.size(), 1u);
    // A symbolic link and a path that goes through ".." both lead to the file that is already
    // open.
    for (const QString &path : {folder + QStringLiteral("/link.vmark"), folder + QStringLiteral("/sub/../doc.vmark")}) {
        SCOPED_TRACE(path.toStdString());
        auto other = open();
        app.RestoreDocument(std::make_shared<FolderItem>(path), false);
        EXPECT_EQ(app.created.size(), 1u);
        EXPECT_EQ(app.WindowAt(0), app.created[0]);
        other->Close();
    }
    // A hard link is a name of its own: a document in a window of its own.
    app.RestoreDocument(std::make_shared<FolderItem>(folder + QStringLiteral("/hard.vmark")), false);
    ASSERT_EQ(app.created.size(), 2u);
    EXPECT_EQ(app.WindowAt(0), app.created[1]);
    EXPECT_EQ(app.created[1]->Title(), QStringLiteral("hard.vmark"));
}

TEST_F(DocumentWindowTest, AttemptQuitCountsTheModifiedDocuments)
{
    auto first = open();
    auto second = open();
    auto clean = open();
    first->Type(QStringLiteral("x"));
    second->Type(QStringLiteral("y"));
    // The first answer, Review Changes, keeps every window open.
    app.dialogs->MessageDialogAnswers = {Button::Action};
    app.AttemptQuit();
    EXPECT_EQ(app.WindowCount(), 3) << "Review Changes keeps every window";
    EXPECT_EQ(app.dialogs->Calls.back().text,
              QStringLiteral("You have 2 documents with unsaved changes. Do you want to review these changes before "
                             "quitting?"));
    second->SetModified(false);
    // Cancel here answers the second button, Discard Changes, which closes all windows without
    // asking again; with one modified document the text uses the singular.
    app.dialogs->MessageDialogAnswers = {Button::Cancel};
    app.AttemptQuit();
    EXPECT_EQ(app.dialogs->Calls.back().text,
              QStringLiteral("You have 1 document with unsaved changes. Do you want to review these changes before "
                             "quitting?"));
    EXPECT_EQ(app.dialogs->Calls.back().buttons, (QStringList{"&Review Changes", "&Discard Changes", ""}));
    EXPECT_EQ(app.WindowCount(), 0) << "Discard Changes closes everything without asking";
    EXPECT_EQ(app.dialogs->CountOf("MessageDialog"), 2);
}

TEST_F(DocumentWindowTest, QuittingReportsOnceThatThePreferencesCouldNotBeSaved)
{
    // The test needs a small filesystem it can fill, and it is skipped when none can be mounted.
    FullFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem().toStdString();
    // Preferences go to the mounted filesystem through XDG_CONFIG_HOME and are saved once while
    // there is still room.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.Path()));
    ASSERT_TRUE(Preferences::Save());
    disk.Fill();
    open();
    open();
    // Two windows are open, yet the failure is reported once and Quit still succeeds.
    EXPECT_TRUE(app.Quit());
    ASSERT_EQ(app.dialogs->CountOf("MsgBox"), 1);
    const QString message = app.dialogs->CallsOf("MsgBox")[0].text;
    EXPECT_TRUE(message.contains(Preferences::File()->AbsolutePath())) << message.toStdString();
    EXPECT_TRUE(message.contains("No space left on device")) << message.toStdString();
}

TEST_F(DocumentWindowTest, PrintGoesThroughTheSubclassOrThePrintDialog)
{
    class Printing : public TestDocument
    {
    public:
        bool PrintSetup() override { return printsItself; }
        void PrintFile(Graphics &) override { ++pages; }
        bool printsItself = false;
        int pages = 0;
    };
    auto window = std::make_shared<Printing>();
    window->OpenWindow();
    // The first print is cancelled at the dialog and the second accepted, so exactly one page is
    // printed.
    app.dialogs->PrintAnswers = {false, true};
    window->FilePrint_Action();
    window->FilePrint_Action();
    EXPECT_EQ(window->pages, 1) << "a cancelled print dialog prints nothing";
    // When PrintSetup answers true, neither the print dialog nor PrintFile runs; after
    // SetCanBePrinted(false), printing does nothing at all.
    window->printsItself = true;
    window->FilePrint_Action();
    window->SetCanBePrinted(false);
    window->FilePrint_Action();
    EXPECT_EQ(app.dialogs->CountOf("Print"), 2);
    EXPECT_EQ(window->pages, 1);
}
