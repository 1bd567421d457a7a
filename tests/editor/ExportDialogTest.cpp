/*
 * Drives the WNDSaveButton export dialog, mostly as File > Export of a WNDMain opens it. A
 * scripted dialog service answers the folder choice and records message boxes, and a modal hook
 * acts on the export dialog while it is shown. SetUp resets Preferences before each test, so
 * stored choices are seen only when a test stores them. The checks cover the choices the dialog
 * opens with, its label layout, and the folder choice and its cancel. They also cover what an
 * export writes under "TOLV Button" and what it stores, a failed export and its retry, Cancel,
 * each window exporting its own button, and the surface's look after a CSS export.
 */
#include "EditorFixture.h"

#include "ButtonStyleList.h"
#include "CheckBox.h"
#include "FolderItem.h"
#include "PagePanel.h"
#include "Picture.h"
#include "PopupMenu.h"
#include "Preferences.h"
#include "PushButton.h"
#include "ScriptedDialogService.h"
#include "StaticText.h"
#include "TestFolders.h"
#include "WNDMain.h"
#include "WNDSaveButton.h"
#include "cButton.h"
#include "cButtonEditor.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class ExportDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EditorFixture::MakeBundle({"Plain"});
        application.LoadTemplates();
        dialogs = ScriptedDialogService::Install();
        // Preferences are reset here, so each test starts with no stored export choices.
        Preferences::TestSetup();
        chosen = EditorFixture::NewFolder("site");
    }

    void TearDown() override
    {
        // The hook and the dialog service are cleared so that neither outlives this test's
        // objects.
        Window::SetModalHook(nullptr);
        SetDialogService(nullptr);
    }

    // Runs File > Export in the window; while the dialog is up, act on it.
    void exportFrom(WNDMain &window, const std::function<void(WNDSaveButton &)> &act)
    {
        // The hook is set before the action because the export dialog is shown modally and the
        // call returns only once it has closed; other windows shown modally are passed over.
        Window::SetModalHook([&](Window &shown) {
            if (auto *dialog = dynamic_cast<WNDSaveButton *>(&shown))
                act(*dialog);
        });
        window.FileExport_Action();
        // act is captured by reference, so the hook must not outlive this call.
        Window::SetModalHook(nullptr);
    }

    static void close(WNDMain &window)
    {
        window.SetModified(false);
        window.Close();
    }

    void chooseFolder(WNDSaveButton &dialog, const QString &path)
    {
        // The answer is queued before the push, so the folder dialog the button opens takes it; an
        // empty answer stands for a cancelled choice.
        dialogs->FileAnswers.push_back(path);
        dialog.PBSelectFolder->Push();
    }

    TestApplication application;
    std::shared_ptr<ScriptedDialogService> dialogs;
    QString chosen;
};

TEST_F(ExportDialogTest, OpensWithTheRememberedChoicesOrTheDefaults)
{
    struct Case
    {
        const char *what;
        // The defaults are code row 1 and image row 0; stored rows the popups lack fall back to
        // them.
        int storedCode, storedImage; // -100: nothing stored
        int code, image;
    };
    const Case cases[] = {
        {"nothing stored", -100, -100, 1, 0},
        {"HTML and JPEG", 0, 1, 0, 1},
        {"rows the popups do not have", 5, -2, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run in order: the first finds an empty store.
        if (c.storedCode != -100) {
            Preferences::SetIntegerValue("Save_Code_Type", c.storedCode);
            Preferences::SetIntegerValue("Save_Image_Type", c.storedImage);
        }
        const auto dialog = NewWindow<WNDSaveButton>();
        EXPECT_EQ(dialog->Title(), "Export Button");
        EXPECT_EQ(dialog->Width(), 492);
        EXPECT_EQ(dialog->Height(), 303);
        EXPECT_EQ(dialog->popSaveType->ListIndex(), c.code);
        EXPECT_EQ(dialog->popImageType->ListIndex(), c.image);
        // The page panel follows the code type: page 1 shows StaticText5, page 0 shows
        // StaticText6.
        EXPECT_EQ(dialog->PagePanel1->Value(), c.code);
        EXPECT_EQ(dialog->PagePanel1->ShowsControl(*dialog->StaticText5), c.code == 1);
        EXPECT_EQ(dialog->PagePanel1->ShowsControl(*dialog->StaticText6), c.code == 0);
        EXPECT_TRUE(dialog->chkJustBackGround->Value());
        EXPECT_FALSE(dialog->chkJustBackGround->Visible());
        // Save stays disabled until a folder is chosen.
        EXPECT_FALSE(dialog->PBSave->Enabled());
        EXPECT_EQ(dialog->txtFolderPath->Text(), "");
        dialog->Close();
    }
}

// Every label shows its whole text in the fonts this platform has: a wrapped note is as
// high as its lines, a single line as wide as its text, and none is cut by what holds it or
// runs into the control below it.
TEST_F(ExportDialogTest, EveryTextShowsWhole)
{
    const auto dialog = NewWindow<WNDSaveButton>();
    // A path long enough to take two lines.
    const QString folder = chosen + "/" + QString(60, 'n');
    QDir().mkpath(folder);
    dialogs->FileAnswers.push_back(folder);
    dialog->PBSelectFolder_Action();
    ASSERT_TRUE(dialog->txtFolderPath->Text().contains(QString(60, 'n')));
    // The bottom of the page panel is the limit for the notes drawn on it.
    const int pageBottom = dialog->PagePanel1->Top() + dialog->PagePanel1->Height();
    const struct {
        const char *name;
        StaticText *text;
        int bottomLimit;  // the top of what lies below it
    } labels[] = {
        {"folder prompt", dialog->StaticText1.get(), dialog->txtFolderPath->Top()},
        {"save as", dialog->StaticText4.get(), dialog->PagePanel1->Top()},
        {"image type", dialog->StaticText7.get(), dialog->PagePanel1->Top()},
        {"font note", dialog->StaticText5.get(), pageBottom},
        {"HTML note", dialog->StaticText6.get(), pageBottom},
        {"folder path", dialog->txtFolderPath.get(), dialog->PBSave->Top()},
    };
    for (const auto &l : labels) {
        SCOPED_TRACE(l.name);
        const auto *label = static_cast<QLabel *>(l.text->Widget());
        // A multi-line label must be as high as its text wrapped at its width; a single-line one
        // as wide as its text.
        if (l.text->MultiLine())
            EXPECT_GE(l.text->Height(), label->heightForWidth(l.text->Width()));
        else
            EXPECT_GE(l.text->Width(), label->sizeHint().width());
        EXPECT_GE(l.text->Height(), label->fontMetrics().height());
        // The label's bottom may touch, but not pass, the top of the control below it.
        EXPECT_LE(l.text->Top() + l.text->Height(), l.bottomLimit);
    }
    // The prompt's line ends before the button beside it.
    EXPECT_LE(dialog->StaticText1->Left() + dialog->StaticText1->Width(), dialog->PBSelectFolder->Left());
    dialog->Close();
}

TEST_F(ExportDialogTest, ChosenFolderIsShownAndKeptWhenALaterChoiceIsCancelled)
{
    const auto dialog = NewWindow<WNDSaveButton>();
    chooseFolder(*dialog, chosen);
    EXPECT_TRUE(dialog->PBSave->Enabled());
    // The chosen folder is shown with a trailing slash, while pSaveFolder keeps the path without
    // it.
    EXPECT_EQ(dialog->txtFolderPath->Text(), chosen + "/");
    EXPECT_EQ(dialogs->CallsOf("SelectFolder")[0].request.prompt, "Select a folder to save your button too...");

    // A cancelled second choice leaves the first folder, its text and the enabled Save button as
    // they were.
    chooseFolder(*dialog, "");
    EXPECT_TRUE(dialog->PBSave->Enabled());
    EXPECT_EQ(dialog->txtFolderPath->Text(), chosen + "/");
    EXPECT_EQ(dialog->pSaveFolder->AbsolutePath(), chosen);
    dialog->Close();
}

TEST_F(ExportDialogTest, CompleteExportStoresTheChoicesAndCloses)
{
    const auto window = NewWindow<WNDMain>();
    std::shared_ptr<WNDSaveButton> shown;
    exportFrom(*window, [&](WNDSaveButton &dialog) {
        // The dialog is kept through shared_from_this so it can be checked after the modal call
        // has returned.
        shown = std::static_pointer_cast<WNDSaveButton>(dialog.shared_from_this());
        dialog.popSaveType->Choose(0);
        dialog.popImageType->Choose(1);
        EXPECT_EQ(dialog.PagePanel1->Value(), 0);
        chooseFolder(dialog, chosen);
        dialog.PBSave->Push();
    });
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Closed());
    // Code row 0 writes index.html and image row 1 writes a JPEG named after the caption, "Click
    // Here!" becoming "click_here!".
    EXPECT_TRUE(QFile::exists(chosen + "/TOLV Button/click_here!.jpg"));
    EXPECT_TRUE(QFile::exists(chosen + "/TOLV Button/index.html"));
    EXPECT_EQ(Preferences::IntegerValue("Save_Code_Type", -1), 0);
    EXPECT_EQ(Preferences::IntegerValue("Save_Image_Type", -1), 1);
    EXPECT_TRUE(Preferences::BooleanValue("Save_Separate_Style", false));
    // Written at once, not at quit.
    EXPECT_TRUE(QFile::exists(TestFolders::root() + "/config/" + Preferences::FileName()));
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 0);
    close(*window);
}

TEST_F(ExportDialogTest, StoppedExportStaysOpenAndARetryUsesTheSameFolder)
{
    const auto window = NewWindow<WNDMain>();
    // A folder where index.html would go makes writing that file fail.
    QDir().mkpath(chosen + "/TOLV Button/index.html");
    exportFrom(*window, [&](WNDSaveButton &dialog) {
        chooseFolder(dialog, chosen);
        dialog.PBSave->Push();
        EXPECT_FALSE(dialog.Closed());
        ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
        EXPECT_TRUE(dialogs->CallsOf("MsgBox")[0].text.contains("index.html"));
        // A failed export stores none of the choices and leaves the dialog open for another try.
        EXPECT_EQ(Preferences::ObjectValue("Save_Code_Type"), nullptr);

        QDir(chosen + "/TOLV Button/index.html").removeRecursively();
        dialog.PBSave->Push();
        EXPECT_TRUE(dialog.Closed());
    });
    EXPECT_TRUE(QFileInfo(chosen + "/TOLV Button/index.html").isFile());
    // The retry writes into the same "TOLV Button" folder rather than nesting a second one inside
    // it.
    EXPECT_FALSE(QFile::exists(chosen + "/TOLV Button/TOLV Button"));
    // The stored code is the default row 1, since the popups were never changed.
    EXPECT_EQ(Preferences::IntegerValue("Save_Code_Type", -1), 1);
    close(*window);
}

TEST_F(ExportDialogTest, CancelWritesAndStoresNothing)
{
    const auto window = NewWindow<WNDMain>();
    exportFrom(*window, [&](WNDSaveButton &dialog) {
        dialog.popSaveType->Choose(0);
        chooseFolder(dialog, chosen);
        // PushButton3 closes the dialog without writing a file or storing a choice.
        dialog.PushButton3->Push();
        EXPECT_TRUE(dialog.Closed());
    });
    EXPECT_FALSE(QFile::exists(chosen + "/TOLV Button"));
    EXPECT_EQ(Preferences::ObjectValue("Save_Code_Type"), nullptr);
    close(*window);
}

TEST_F(ExportDialogTest, EachWindowExportsItsOwnButton)
{
    const auto first = NewWindow<WNDMain>();
    const auto second = NewWindow<WNDMain>();
    second->ButtonEditor->MyButton->Caption = "Second";
    exportFrom(*second, [&](WNDSaveButton &dialog) {
        // The dialog receives the exporting window's own button, not the other window's.
        EXPECT_EQ(dialog.MyButton, second->ButtonEditor->MyButton);
        chooseFolder(dialog, chosen);
        dialog.PBSave->Push();
    });
    // The image is named after that window's caption, "Second".
    EXPECT_TRUE(QFile::exists(chosen + "/TOLV Button/second.png"));
    exportFrom(*first, [&](WNDSaveButton &dialog) {
        EXPECT_EQ(dialog.MyButton, first->ButtonEditor->MyButton);
        dialog.PushButton3->Push();
    });
    close(*first);
    close(*second);
}

TEST_F(ExportDialogTest, SurfaceShowsTheCurrentLookAgainAfterACSSExport)
{
    const auto window = NewWindow<WNDMain>();
    exportFrom(*window, [&](WNDSaveButton &dialog) {
        // Code row 1 writes a style sheet, tolv_style.css, next to the images.
        dialog.popSaveType->Choose(1);
        chooseFolder(dialog, chosen);
        dialog.PBSave->Push();
    });
    ASSERT_TRUE(QFile::exists(chosen + "/TOLV Button/tolv_style.css"));
    const cButton &exported = *window->ButtonEditor->MyButton;

    // A twin that never exported, rendered in the normal look with its caption.
    cButton twin;
    twin.Caption = exported.Caption;
    twin.TextFont = exported.TextFont;
    twin.TextSize = exported.TextSize;
    twin.ButtonWidth = exported.ButtonWidth;
    twin.Zoom = exported.Zoom;
    twin.Align = exported.Align;
    ASSERT_TRUE(twin.SetTheme(exported.GetTheme()));
    twin.DrawButton();
    // After the export the button is neither pressed nor hovered, so the surface must again show
    // the same pixels as the twin.
    EXPECT_FALSE(exported.MouseDown || exported.MouseOver);
    EXPECT_EQ(exported.FinalButtonPicture->Image(), twin.FinalButtonPicture->Image());
    close(*window);
}

}
