#include "../editor/EditorFixture.h"

#include "App.h"
#include "Application.h"
#include "Date.h"
#include "DocumentItems.h"
#include "FileType.h"
#include "FolderItem.h"
#include "Localize.h"
#include "MenuAccessors.h"
#include "MenuBar1.h"
#include "PrefsMenuItem.h"
#include "RuntimeException.h"
#include "ScriptedDialogService.h"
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

#include <gtest/gtest.h>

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

TEST_F(AppTest, LoadButtonsKeepsTheCompleteTemplatesInFolderOrder)
{
    EditorFixture::MakeBundle({"One", "Two", "Three"}, {"Two"});
    app->LoadButtons();
    EXPECT_EQ(names(), (std::vector<QString>{"One", "Three"}));

    // An empty plug-ins folder empties the list; a missing one leaves it as it was.
    for (const QString &name : {"One", "Two", "Three"})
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

TEST_F(AppTest, DocumentThatIsNotAButtonGivesTheOpenErrorAndAnUntitledWindow)
{
    EditorFixture::MakeBundle({"One"});
    app->LoadButtons();
    const QString path = EditorFixture::NewFolder("docs") + "/text.vmark";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Just some words.");
    file.close();

    app->OpenDocument(std::make_shared<FolderItem>(path), true);
    ASSERT_EQ(dialogs->CountOf("MessageDialog"), 1);
    const auto shown = dialogs->CallsOf("MessageDialog")[0];
    EXPECT_EQ(shown.text, "There was an error opening the document 'text.vmark'");
    EXPECT_TRUE(shown.explanation.startsWith(
        "The document could not be opened because an error occured while loading the document. It may not be the "
        "proper format or it may have become corrupted.\n\nThe format of the document was invalid:  "))
        << shown.explanation.toStdString();
    ASSERT_EQ(app->WindowCount(), 1);
    auto window = std::dynamic_pointer_cast<WNDMain>(app->FrontWindow());
    EXPECT_EQ(window->Title(), "Untitled Button");
    EXPECT_EQ(window->ButtonEditor->MyButton->Caption, "Click Here!");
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

}
