#include "EditorWindowTest.h"

#include "ButtonDocument.h"
#include "ButtonStyleList.h"
#include "DocumentItems.h"
#include "EditField.h"
#include "FileType.h"
#include "FolderItem.h"
#include "FullFileSystem.h"
#include "SaveAsDialog.h"
#include "RuzovAvoduzod.h"
#include "ScriptedDialogService.h"
#include "XmlNode.h"
#include "SpecialFolder.h"
#include "WNDMain.h"
#include "WNDSaveButton.h"
#include "cButton.h"
#include "cButtonEditor.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class DocumentTest : public EditorWindowTest
{
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        folder = EditorFixture::NewFolder("documents");
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray read(const QString &path) { return EditorFixture::ReadFile(path); }

    // Types a new caption into the window, then presses the keys there.
    static void typeThenPress(WNDMain &window, const QString &caption, QKeyCombination keys)
    {
        EditorFixture::Retype(*window.txtCaption, caption);
        QTest::keyClick(window.txtCaption->Widget(), keys.key(), keys.keyboardModifiers());
    }

    static bool holds(const QString &path, const QString &caption)
    {
        return read(path).contains(caption.toUtf8().toBase64());
    }

    QString folder;
};

TEST_F(DocumentTest, NewWindowShowsTheNewButtonWithTheFirstTemplate)
{
    const auto window = newWindow();
    EXPECT_EQ(window->Title(), "Untitled Button");
    EXPECT_EQ(window->Width(), 795);
    EXPECT_EQ(window->Height(), 340);
    EXPECT_EQ(window->MinWidth, 750);
    EXPECT_EQ(window->MinHeight, 340);
    EXPECT_EQ(window->MaxWidth, 32000);
    EXPECT_EQ(window->MaxHeight, 340);
    EXPECT_FALSE(window->ZoomIcon);
    EXPECT_EQ(window->LSTStyles->ListIndex(), 0);

    // The list and the surface keep their places once the window is shown; widening the
    // window widens the surface only.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->ButtonEditor->Width(), 277);
    EXPECT_EQ(window->ButtonEditor->Height(), 325);
    EXPECT_EQ(window->LSTStyles->Height(), 324);
    window->SetWidth(895);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->ButtonEditor->Width(), 377);
    EXPECT_EQ(window->LSTStyles->Width(), 159);

    const cButton &button = *window->ButtonEditor->MyButton;
    EXPECT_EQ(button.Caption, "Click Here!");
    EXPECT_EQ(button.TextFont, "Arial");
    EXPECT_EQ(button.TextSize, 14);
    EXPECT_EQ(button.ButtonWidth, 150);
    EXPECT_EQ(button.Zoom, 50);
    EXPECT_EQ(button.Align, 2);
    EXPECT_EQ(button.GetTheme(), "Alpha");
    ASSERT_NE(button.FinalButtonPicture, nullptr);
    EXPECT_EQ(button.GetWidth(), 150);
    EXPECT_EQ(button.GetHeight(), EditorFixture::kHeight);
    EXPECT_FALSE(window->Modified());
}

TEST_F(DocumentTest, ResizingTheWindowReplacesTheSplitter)
{
    const auto window = newWindow();
    QCoreApplication::processEvents();
    RuzovAvoduzod &split = *window->SplitStyles;
    const int listWidth = window->LSTStyles->Width();
    // Kept at the far end of its range: the next resize takes it and the list there.
    split.proportionValue = 1.0;
    window->SetWidth(900);
    QCoreApplication::processEvents();
    EXPECT_EQ(split.windowSizeLast, 900);
    EXPECT_EQ(split.position(), split.MaxLimit);
    EXPECT_EQ(window->LSTStyles->Width(), listWidth + split.MaxLimit - 143);
}

TEST_F(DocumentTest, ChoosingARowAppliesItsTemplate)
{
    const auto window = newWindow();
    window->SetModified(false);
    window->LSTStyles->SetListIndex(1);
    EXPECT_EQ(window->ButtonEditor->MyButton->GetTheme(), "Beta");
    EXPECT_TRUE(window->Modified());

    // No selected row: nothing changes.
    window->SetModified(false);
    window->LSTStyles->SetListIndex(-1);
    EXPECT_EQ(window->ButtonEditor->MyButton->GetTheme(), "Beta");
    EXPECT_FALSE(window->Modified());
}

TEST_F(DocumentTest, SavedDocumentReopensToTheSameDesign)
{
    const auto window = newWindow();
    window->LSTStyles->SetListIndex(1);
    cButton &saved = *window->ButtonEditor->MyButton;
    saved.Caption = QString::fromUtf8("Buy now – 50% off");
    saved.TextFont = "Georgia";
    saved.TextSize = 18;
    saved.Bold = saved.Italic = saved.Underline = true;
    saved.Align = 3;
    saved.DeltaX = -2;
    saved.DeltaY = 3;
    saved.TextColor = Color(0x112233);
    saved.MOTextColor = Color(0x445566);
    saved.MDTextColor = Color(0x778899);
    saved.ButtonWidth = 222;
    saved.Zoom = 75;
    saved.MyURL = "https://www.example.com/shop?item=1&size=2";

    // The name lacks the extension: the document gets it.
    const auto file = std::make_shared<FolderItem>(folder + "/design");
    ASSERT_TRUE(window->SaveFile(file));
    EXPECT_FALSE(QFile::exists(folder + "/design"));
    ASSERT_TRUE(QFile::exists(folder + "/design.vmark"));
    EXPECT_EQ(file->Name(), "design.vmark");
    EXPECT_EQ(QProcess::execute("xmllint", {"--noout", folder + "/design.vmark"}), 0);
    EXPECT_TRUE(read(folder + "/design.vmark").contains("<root version=\"1.0.0\">"));

    const auto reopened = newWindow();
    QString error;
    ASSERT_TRUE(reopened->RestoreFile(file, error));
    EXPECT_EQ(error, "");
    const cButton &loaded = *reopened->ButtonEditor->MyButton;
    EXPECT_EQ(loaded.Caption, saved.Caption);
    EXPECT_EQ(loaded.TextFont, saved.TextFont);
    EXPECT_EQ(loaded.TextSize, saved.TextSize);
    EXPECT_TRUE(loaded.Bold && loaded.Italic && loaded.Underline);
    EXPECT_EQ(loaded.Align, 3);
    EXPECT_EQ(loaded.DeltaX, -2);
    EXPECT_EQ(loaded.DeltaY, 3);
    EXPECT_EQ(loaded.TextColor, saved.TextColor);
    EXPECT_EQ(loaded.MOTextColor, saved.MOTextColor);
    EXPECT_EQ(loaded.MDTextColor, saved.MDTextColor);
    EXPECT_EQ(loaded.ButtonWidth, 222);
    EXPECT_EQ(loaded.Zoom, 75);
    EXPECT_EQ(loaded.MyURL, saved.MyURL);
    EXPECT_EQ(loaded.GetTheme(), "Beta");
    EXPECT_EQ(reopened->LSTStyles->ListIndex(), 1);
    EXPECT_NE(loaded.FinalButtonPicture, nullptr);
    EXPECT_FALSE(reopened->Modified());
}

// A text may begin with U+FEFF (a zero-width no-break space, the character of a byte-order
// mark): each text field keeps it through a save and a reopen.
TEST_F(DocumentTest, ATextBeginningWithAZeroWidthNoBreakSpaceKeepsIt)
{
    const QString mark(QChar(0xFEFF));
    struct Row
    {
        const char *name;
        QString cButton::*field;
        QString value;
    };
    const Row rows[] = {
        {"caption", &cButton::Caption, mark + ";"},
        {"caption of two marks", &cButton::Caption, mark + mark + "x"},
        {"caption of the mark alone", &cButton::Caption, mark},
        {"font", &cButton::TextFont, mark + "Georgia"},
        {"link", &cButton::MyURL, mark + "https://www.example.com/"},
        {"template", &cButton::Theme, mark + "Beta"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto window = newWindow();
        window->ButtonEditor->MyButton.get()->*row.field = row.value;
        const auto file = std::make_shared<FolderItem>(folder + "/marked.vmark");
        ASSERT_TRUE(window->SaveFile(file));

        const auto reopened = newWindow();
        reopened->RestoreItem(file);
        EXPECT_EQ((reopened->ButtonEditor->MyButton.get()->*row.field).toStdString(), row.value.toStdString());
    }
    // The mark is written as the UTF-8 bytes of the character, as before.
    EXPECT_TRUE(read(folder + "/marked.vmark").contains("<Theme>77u/QmV0YQ==</Theme>"));
}

TEST_F(DocumentTest, AddingTheExtensionNeverReplacesAnotherFile)
{
    write(folder + "/notes.vmark", "keep me");
    const auto window = newWindow();
    const auto file = std::make_shared<FolderItem>(folder + "/notes");
    EXPECT_TRUE(window->SaveFile(file));
    EXPECT_EQ(read(folder + "/notes.vmark"), "keep me");
    EXPECT_TRUE(read(folder + "/notes").contains("<button>"));

    // A name that already ends in the extension, in any letter case, stays.
    const auto upper = std::make_shared<FolderItem>(folder + "/LOUD.VMARK");
    EXPECT_TRUE(window->SaveFile(upper));
    EXPECT_TRUE(QFile::exists(folder + "/LOUD.VMARK"));
}

TEST_F(DocumentTest, FailedSaveSaysWhichFileAndWhy)
{
    write(folder + "/plain", "a file, not a folder");
    const auto window = newWindow();
    const auto file = std::make_shared<FolderItem>(folder + "/plain/design.vmark");
    EXPECT_FALSE(window->SaveFile(file));
    ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
    const QString message = dialogs->CallsOf("MsgBox")[0].text;
    EXPECT_TRUE(message.contains(folder + "/plain/design.vmark")) << message.toStdString();
    EXPECT_TRUE(message.contains("could not be written")) << message.toStdString();
    EXPECT_EQ(read(folder + "/plain"), "a file, not a folder");
}

TEST_F(DocumentTest, SaveOnAFullDiskKeepsThePreviousDocumentAndSaysWhy)
{
    FullFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem().toStdString();
    const QString path = disk.Path() + "/design.vmark";
    const QByteArray previous = "<root version=\"1.0.0\">" + QByteArray(470, ' ') + "</root>";
    write(path, previous);
    disk.Fill();

    const auto window = newWindow();
    EXPECT_FALSE(window->SaveFile(std::make_shared<FolderItem>(path)));
    ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
    const QString message = dialogs->CallsOf("MsgBox")[0].text;
    EXPECT_TRUE(message.contains(path) && message.contains("No space left on device")) << message.toStdString();
    EXPECT_EQ(read(path), previous);
}

TEST_F(DocumentTest, ASaveOntoAFileThatAnotherWindowHoldsIsRefusedByAnyPath)
{
    constexpr QKeyCombination save = Qt::ControlModifier | Qt::Key_S;
    constexpr QKeyCombination saveAs = Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S;
    constexpr QKeyCombination close = Qt::ControlModifier | Qt::Key_W;
    const QString wide = folder + "/wide.vmark";
    const auto holder = newWindow();
    dialogs->FileAnswers = {wide};
    typeThenPress(*holder, "Wide", saveAs);
    ASSERT_EQ(holder->Title(), "wide.vmark");
    ASSERT_TRUE(holds(wide, "Wide"));

    QDir().mkpath(folder + "/sub");
    ASSERT_TRUE(QFile::link(wide, folder + "/link.vmark"));
    ASSERT_TRUE(QFile::link(folder, folder + "/sub/same"));
    ASSERT_EQ(::link(QFile::encodeName(wide).constData(), QFile::encodeName(folder + "/hard.vmark").constData()), 0);
    const struct
    {
        const char *road;
        QString path;
        QKeyCombination keys;
        bool titled;
        bool refused;
    } cases[] = {
        {"Save As of an untitled window", wide, saveAs, false, true},
        {"first Save, through a link", folder + "/link.vmark", save, false, true},
        // Save in the question before closing: the window stays open with its design.
        {"Save on closing", wide, close, false, true},
        {"Save As of a saved window, through a linked folder", folder + "/sub/same/wide.vmark", saveAs, true, true},
        {"Save As, by a name with \"..\"", folder + "/sub/../wide.vmark", saveAs, true, true},
        // A hard link is a name of its own: saving there leaves the open file as it was.
        {"Save As onto a hard link", folder + "/hard.vmark", saveAs, false, false},
    };
    int made = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.road);
        const auto window = newWindow();
        const QString own = folder + QString("/own%1.vmark").arg(++made);
        if (c.titled) {
            dialogs->FileAnswers = {own};
            typeThenPress(*window, "Own", saveAs);
            ASSERT_EQ(window->Title(), QFileInfo(own).fileName());
        }
        dialogs->Calls.clear();
        dialogs->FileAnswers = {c.path};
        const bool closing = c.keys == close;
        // "Save" in the question before closing, then "Replace".
        dialogs->MessageDialogAnswers = {DialogService::Button::Action, DialogService::Button::Action};
        if (!closing)
            dialogs->MessageDialogAnswers.pop_front();
        typeThenPress(*window, "Other", c.keys);
        EXPECT_EQ(dialogs->CountOf("SaveFile"), 1);
        EXPECT_EQ(dialogs->CountOf("MessageDialog"), closing ? 2 : 1) << "the dialog asked about replacing it";
        EXPECT_FALSE(window->Closed());
        EXPECT_TRUE(holds(wide, "Wide")) << "the open file keeps its design";
        EXPECT_EQ(holder->Title(), "wide.vmark");
        EXPECT_FALSE(holder->Modified());
        EXPECT_EQ(window->ButtonEditor->MyButton->Caption, "Other");
        if (!c.refused) {
            EXPECT_EQ(dialogs->CountOf("MsgBox"), 0);
            EXPECT_TRUE(holds(c.path, "Other"));
            EXPECT_EQ(window->Title(), QFileInfo(c.path).fileName());
            EXPECT_FALSE(window->Modified());
            continue;
        }
        ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
        EXPECT_EQ(dialogs->CallsOf("MsgBox")[0].text,
                  "The document was not saved: the file \"" + QDir::cleanPath(c.path) + "\" is open in another window.");
        EXPECT_TRUE(window->Modified());
        EXPECT_EQ(window->Title(), c.titled ? QFileInfo(own).fileName() : QString("Untitled Button"));
        EXPECT_EQ(window->File() ? window->File()->AbsolutePath() : QString(), c.titled ? own : QString());
        if (c.titled) {
            EXPECT_TRUE(holds(own, "Own"));
        }
    }

    // The window that holds the file saves over it as before.
    dialogs->Calls.clear();
    dialogs->FileAnswers = {wide};
    dialogs->MessageDialogAnswers = {DialogService::Button::Action};
    typeThenPress(*holder, "Wider", saveAs);
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 0);
    EXPECT_TRUE(holds(wide, "Wider"));
    EXPECT_FALSE(holder->Modified());
}

// A document's "button" element for a design.
QByteArray buttonElement(const QString &caption, const QString &theme, int width = 150)
{
    cButton button;
    button.Caption = caption;
    button.Zoom = 50;
    button.ButtonWidth = width;
    button.SetTheme(theme);
    button.Theme = theme;
    return button.OutXMLSave()->ToString().toUtf8();
}

TEST_F(DocumentTest, DocumentsThatCannotBeReadGiveTheOpenErrorAndNeverAnException)
{
    write(folder + "/text.vmark", "This is not a button.");
    write(folder + "/broken.vmark", "<root version=\"1\"><button><caption>x</button></root>");
    write(folder + "/empty.vmark", "<?xml version=\"1.0\"?><root version=\"1.0.0\"/>");
    write(folder + "/other.vmark", "<root version=\"1.0.0\"><picture/>" + buttonElement("x", "Alpha") + "</root>");
    write(folder + "/large.vmark", "<root>" + QByteArray(4 * 1024 * 1024, ' ') + buttonElement("x", "Alpha") + "</root>");
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe.vmark").constData(), 0600), 0);
    QDir().mkpath(folder + "/folder.vmark");
    // A template whose pieces are 1 x 60000 pixels, drawn far too wide to make a picture of.
    const QString tall = EditorFixture::PlugInsPath() + "/Tall";
    QDir().mkpath(tall);
    for (const char *piece : {"left", "middle", "right", "onleft", "onmiddle", "onright", "downleft", "downmiddle",
                              "downright"}) {
        QImage image(1, 60000, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(tall + "/" + piece + ".png"));
    }
    write(folder + "/tall.vmark", "<root>" + buttonElement("x", "Tall", 40000) + "</root>");

    const QString format = "The format of the document was invalid:  ";
    const QString cantRead = "Could not read file ";
    struct Case
    {
        QString path;
        QString errorStart;
    };
    const Case cases[] = {
        {folder + "/text.vmark", format},
        {folder + "/broken.vmark", format},
        {folder + "/empty.vmark", format},
        {folder + "/other.vmark", format},
        {folder + "/large.vmark", format},
        {folder + "/tall.vmark", format},
        {folder + "/missing.vmark", cantRead + "The file could not be found"},
        {folder + "/pipe.vmark", cantRead},
        {folder + "/folder.vmark", cantRead},
        {"/dev/zero", cantRead},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto window = newWindow();
        QString error;
        EXPECT_FALSE(window->RestoreFile(std::make_shared<FolderItem>(c.path), error));
        // The reason follows the constant's text.
        EXPECT_TRUE(error.startsWith(c.errorStart) && !error.endsWith(' ')) << error.toStdString();
        // The window keeps its new button.
        EXPECT_EQ(window->ButtonEditor->MyButton->Caption, "Click Here!");
        EXPECT_EQ(window->ButtonEditor->MyButton->GetTheme(), "Alpha");
        EXPECT_FALSE(window->Modified());
    }
}

TEST_F(DocumentTest, ReaderTakesTheRootsFirstElementWhateverTheRootsName)
{
    write(folder + "/other.vmark", "<document>" + buttonElement("Other Root", "Beta") + "</document>");
    write(folder + "/commented.vmark",
          "<?xml version=\"1.0\"?>\n<root version=\"1.0.0\">\n  <!-- a note -->\n  " + buttonElement("Noted", "Beta")
              + "\n</root>\n");

    QString error;
    for (const char *name : {"other.vmark", "commented.vmark"}) {
        SCOPED_TRACE(name);
        const auto window = newWindow();
        EXPECT_TRUE(window->RestoreFile(std::make_shared<FolderItem>(folder + "/" + name), error)) << error.toStdString();
        EXPECT_NE(window->ButtonEditor->MyButton->Caption, "Click Here!");
        EXPECT_EQ(window->ButtonEditor->MyButton->GetTheme(), "Beta");
        EXPECT_EQ(window->LSTStyles->ListIndex(), 1);
    }
}

TEST_F(DocumentTest, ADocumentWhoseTemplateIsNotInstalledSaysSoAndChoosesNoTemplate)
{
    const QString path = folder + "/uninstalled.vmark";
    write(path, "<root>" + buttonElement("Lost", "Gone Template") + "</root>");
    const auto window = newWindow();
    window->RestoreItem(std::make_shared<FolderItem>(path));
    ASSERT_EQ(window->File()->AbsolutePath(), path);
    ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
    EXPECT_EQ(dialogs->CallsOf("MsgBox")[0].text, "The button's template \"Gone Template\" is not installed.");
    EXPECT_EQ(window->LSTStyles->ListIndex(), -1);
    const cButton &opened = *window->ButtonEditor->MyButton;
    EXPECT_EQ(opened.Caption, "Lost");
    EXPECT_EQ(opened.FinalButtonPicture, nullptr);
    EXPECT_FALSE(window->Modified());

    // The design keeps asking for its template, also through an edit and a save.
    window->UpdateButton();
    ASSERT_TRUE(window->SaveFile(window->File()));
    QString error;
    const auto saved = ButtonDocument::Read(window->File(), error);
    ASSERT_NE(saved, nullptr) << error.toStdString();
    EXPECT_EQ(saved->GetTheme(), "Gone Template");

    // An installed template opens without a word.
    dialogs->Calls.clear();
    write(path, "<root>" + buttonElement("Found", "Beta") + "</root>");
    const auto installed = newWindow();
    installed->RestoreItem(std::make_shared<FolderItem>(path));
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 0);
    EXPECT_EQ(installed->LSTStyles->ListIndex(), 1);
}

TEST_F(DocumentTest, OnlyAChangeOfTheDesignMarksTheDocumentModified)
{
    write(folder + "/saved.vmark", "<root>" + buttonElement("Saved", "Beta") + "</root>");
    const auto created = newWindow();
    const auto opened = newWindow();
    opened->RestoreItem(std::make_shared<FolderItem>(folder + "/saved.vmark"));
    const auto third = newWindow();
    for (const auto &window : {created, opened, third})
        EXPECT_FALSE(window->Modified());

    // Quitting with untouched windows asks nothing.
    EXPECT_TRUE(application.Quit());
    EXPECT_EQ(dialogs->CountOf("MessageDialog"), 0);
    windows.clear();

    // Choosing another template is a change; choosing the one it has is not.
    const auto window = newWindow();
    window->LSTStyles->SetListIndex(0);
    EXPECT_FALSE(window->Modified());
    window->LSTStyles->SetListIndex(1);
    EXPECT_TRUE(window->Modified());
    window->Close();
    EXPECT_EQ(dialogs->CountOf("MessageDialog"), 1) << "a changed document asks to be saved";
}

TEST_F(DocumentTest, RevertKeepsTheEditsWhenTheFileNoLongerReads)
{
    const QString path = folder + "/design.vmark";
    const auto window = newWindow();
    window->ButtonEditor->MyButton->Caption = "Saved";
    ASSERT_TRUE(window->SaveFile(std::make_shared<FolderItem>(path)));
    window->RestoreItem(std::make_shared<FolderItem>(path));

    window->ButtonEditor->MyButton->Caption = "Edited";
    window->SetModified(true);
    write(path, "no longer a document");
    window->FileReverttoSaved_Action();
    EXPECT_FALSE(window->Closed());
    EXPECT_EQ(window->ButtonEditor->MyButton->Caption, "Edited");
    EXPECT_TRUE(window->Modified());
    ASSERT_EQ(dialogs->CountOf("MessageDialog"), 1);
    EXPECT_TRUE(dialogs->CallsOf("MessageDialog")[0].explanation.contains("The format of the document was invalid"));

    // A file that reads replaces the design in the same window.
    window->ButtonEditor->MyButton->Caption = "Saved";
    ASSERT_TRUE(window->SaveFile(std::make_shared<FolderItem>(path)));
    window->ButtonEditor->MyButton->Caption = "Edited again";
    window->FileReverttoSaved_Action();
    EXPECT_FALSE(window->Closed());
    EXPECT_EQ(window->ButtonEditor->MyButton->Caption, "Saved");
    EXPECT_FALSE(window->Modified());
}

TEST_F(DocumentTest, SaveDialogStartsInDocumentsWithThePromptAndTheDocumentType)
{
    const auto window = newWindow();
    SaveAsDialog dialog;
    window->SetupSaveDialog(dialog);
    ASSERT_NE(dialog.InitialDirectory, nullptr);
    EXPECT_EQ(dialog.InitialDirectory->AbsolutePath(), DocumentsFolder()->AbsolutePath());
    EXPECT_EQ(dialog.PromptText, "Select a folder to save your button template too...");
    EXPECT_EQ(dialog.FileType, DocumentItems::ButtonFile());
    EXPECT_EQ(dialog.SuggestedFileName, "");

    // A saved document's dialog starts in the document's folder.
    ASSERT_TRUE(window->SaveFile(std::make_shared<FolderItem>(folder + "/design.vmark")));
    window->RestoreItem(std::make_shared<FolderItem>(folder + "/design.vmark"));
    SaveAsDialog again;
    window->SetupSaveDialog(again);
    ASSERT_NE(again.InitialDirectory, nullptr);
    EXPECT_EQ(again.InitialDirectory->AbsolutePath(), folder);
}

TEST_F(DocumentTest, EachMenuCommandOfTheWindowReachesItsOwnAction)
{
    // What each command does, seen from outside: one entry for each.
    const QStringList effects = {"export", "minimize", "zoom", "close", "print", "revert", "save as", "save"};
    const QString path = folder + "/design.vmark";
    int exports = 0;
    Window::SetModalHook([&](Window &dialog) {
        exports += dynamic_cast<WNDSaveButton *>(&dialog) != nullptr;
        dialog.Close();
    });
    const QStringList rows = {"FileExport",        "WindowMinimize", "WindowZoom", "FileClose", "FilePrint",
                              "FileRevertToSaved", "FileSaveAs",     "FileSave"};
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].toStdString());
        const auto window = newWindow();
        window->ButtonEditor->MyButton->Caption = "Saved";
        ASSERT_TRUE(window->SaveFile(std::make_shared<FolderItem>(path)));
        window->RestoreItem(std::make_shared<FolderItem>(path));
        window->ButtonEditor->MyButton->Caption = "Edited";
        exports = 0;
        dialogs->Calls.clear();

        // The item's own name, as the menu bar has it ("FileRevertToSaved" is bound in
        // another letter case).
        EXPECT_TRUE(window->HasMenuHandler(rows[i]));
        window->RunMenuHandler(rows[i]);
        QStringList seen;
        if (exports == 1)
            seen << "export";
        if (window->Minimized())
            seen << "minimize";
        if (window->IsZoomed)
            seen << "zoom";
        if (window->Closed())
            seen << "close";
        if (dialogs->CountOf("Print") == 1)
            seen << "print";
        if (window->ButtonEditor->MyButton->Caption == "Saved")
            seen << "revert";
        if (dialogs->CountOf("SaveFile") == 1)
            seen << "save as";
        if (read(path).contains(QByteArray("Edited").toBase64()))
            seen << "save";
        EXPECT_EQ(seen, QStringList{effects[i]});
    }
    Window::SetModalHook(nullptr);
    EXPECT_FALSE(newWindow()->HasMenuHandler("FileNew"));
}

}
