#include "WNDMain.h"

#include "Application.h"
#include "ButtonDocument.h"
#include "ButtonStyleList.h"
#include "Dialogs.h"
#include "DocumentItems.h"
#include "FileCommands.h"
#include "FileErrorText.h"
#include "FileType.h"
#include "FolderItem.h"
#include "Localize.h"
#include "MenuBar1.h"
#include "RuntimeException.h"
#include "RuntimeExceptionPlus.h"
#include "SaveAsDialog.h"
#include "SpecialFolder.h"
#include "Strings.h"
#include "TextOutputStream.h"
#include "WNDSaveButton.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "cButton.h"
#include "cButtonEditor.h"

namespace {
const QString kDocumentExtension = QStringLiteral(".vmark");
const QString kCreator = QStringLiteral("VMRK");
}

WNDMain::WNDMain()
{
    // The window's design: its menu bar, size and limits (only the width can change), title.
    SetMenuBar(MenuBar1::Shared());
    SetWidth(795);
    SetHeight(340);
    MinWidth = 750;
    MinHeight = 340;
    MaxWidth = 32000;
    MaxHeight = 340;
    Resizeable = true;
    CloseButton = true;
    MinimizeIcon = true;
    ZoomIcon = false;
    SetTitle(QStringLiteral("TOLV Vellumark"));

    ButtonEditor = std::make_unique<cButtonEditor>(*this);
    ButtonEditor->Name = QStringLiteral("ButtonEditor");
    ButtonEditor->SetBounds(159, -1, 277, 325);
    ButtonEditor->LockLeft = ButtonEditor->LockTop = ButtonEditor->LockRight = ButtonEditor->LockBottom = true;

    LSTStyles = std::make_unique<ButtonStyleList>(*this);
    LSTStyles->Name = QStringLiteral("LSTStyles");
    LSTStyles->SetBounds(0, 0, 159, 324);
    LSTStyles->LockLeft = LSTStyles->LockTop = LSTStyles->LockBottom = true;
    LSTStyles->LockRight = false;
    LSTStyles->ColumnCount = 1;
    LSTStyles->HasHeading = false;
    LSTStyles->SetSelectionType(0);
    LSTStyles->RequiresSelection = true;
    LSTStyles->SetScrollBarVertical(true);
    LSTStyles->SetAutoHideScrollbars(true);
    LSTStyles->SetScrollBarHorizontal(false);
    LSTStyles->SetDefaultRowHeight(-1);
    LSTStyles->UseFocusRing = false;
    LSTStyles->OnChange = [this] { LSTStyles_Change(); };

    addMenuHandlers();
}

WNDMain::~WNDMain() = default;

void WNDMain::addMenuHandlers()
{
    AddMenuHandler(QStringLiteral("FileExport"), [this] { return FileExport_Action(); });
    AddMenuHandler(QStringLiteral("WindowMinimize"), [this] { return WindowMinimize_Action(); });
    AddMenuHandler(QStringLiteral("WindowZoom"), [this] { return WindowZoom_Action(); });
    AddMenuHandler(QStringLiteral("FileClose"), [this] { return FileClose_Action(); });
    AddMenuHandler(QStringLiteral("FilePrint"), [this] { return FilePrint_Action(); });
    AddMenuHandler(QStringLiteral("FileReverttoSaved"), [this] { return FileReverttoSaved_Action(); });
    AddMenuHandler(QStringLiteral("FileSaveAs"), [this] { return FileSaveAs_Action(); });
    AddMenuHandler(QStringLiteral("FileSave"), [this] { return FileSave_Action(); });
}

void WNDMain::Open()
{
    try {
        CreateNewButton();
    } catch (RuntimeException &error) {
        RuntimeExceptionPlus::Cascade(error, QStringLiteral("WNDMain.Open"));
    }
}

void WNDMain::LSTStyles_Change()
{
    ApplyTemplate(LSTStyles->GetButton(LSTStyles->ListIndex()));
}

void WNDMain::CreateNewButton()
{
    auto button = std::make_shared<cButton>();
    button->ButtonWidth = 150;
    button->Zoom = 50;
    button->Caption = QStringLiteral("Click Here!");
    button->TextFont = QStringLiteral("Arial");
    button->TextSize = 14;
    button->Align = 2;
    ButtonEditor->MyButton = button;
    // Selecting the first row applies its template through the list's Change.
    LSTStyles->SetListIndex(0);
    SetValues();
    ButtonEditor->Update();
    // Only the user's changes make a document worth saving, not its creation.
    SetModified(false);
}

void WNDMain::ApplyTemplate(const std::shared_ptr<cButtonTemplate> &t)
{
    if (!t)
        return;
    const QString before = ButtonEditor->MyButton->GetTheme();
    if (ButtonEditor->MyButton->SetTheme(t->GetTheme())) {
        // Choosing the template the design already has changes nothing.
        if (ButtonEditor->MyButton->GetTheme() != before)
            SetModified(true);
        ButtonEditor->Update();
    }
}

void WNDMain::SetValues()
{
    // Showing values changes nothing of the design, so the document's mark stays as it is.
}

bool WNDMain::FileExport_Action()
{
    WNDSaveButton::Export(ButtonEditor->MyButton, *this);
    // The export renders other states (the sprite ends on the mouse-down look without its
    // caption); show the button as it is again.
    ButtonEditor->Update();
    return false;
}

bool WNDMain::SaveFile(const std::shared_ptr<FolderItem> &file)
{
    try {
        const auto element = ButtonEditor->MyButton->OutXMLSave();
        XmlDocument document;
        const auto root = document.CreateElement(QStringLiteral("root"));
        document.AppendChild(root);
        root->SetAttribute(QStringLiteral("version"), CurrentApplication() ? CurrentApplication()->LongVersion() : QString());
        root->AppendChild(document.ImportNode(element, true));

        // The stream replaces the file only once everything was written, so a failed save
        // leaves the previous document whole.
        const auto stream = file->CreateTextFile();
        if (!stream || stream->LastErrorCode() != 0) {
            MsgBox(FileErrorText::CouldNotWrite(file, stream ? stream->LastErrorCode() : file->LastErrorCode()));
            return false;
        }
        stream->Write(document.ToString());
        if (!stream->Close()) {
            MsgBox(FileErrorText::CouldNotWrite(file, stream->LastErrorCode()));
            return false;
        }
        file->SetMacType(DocumentItems::ButtonFile()->MacType());
        file->SetMacCreator(kCreator);
        // The save dialog already gives the name its extension; a name that still lacks it
        // gets it only when no other item bears the longer name (SetName never replaces).
        if (!TextEquals(Right(file->Name(), 6), kDocumentExtension))
            file->SetName(file->Name() + kDocumentExtension);
        return true;
    } catch (const RuntimeException &error) {
        MsgBox(error.Message);
        return false;
    }
}

bool WNDMain::RestoreFile(const std::shared_ptr<FolderItem> &file, QString &errorText)
{
    // Read whole first: only a complete design replaces the window's (Revert reads into
    // an open window).
    const auto button = ButtonDocument::Read(file, errorText);
    if (!button)
        return false;
    ButtonEditor->LoadButton(button);
    LSTStyles->SelectButton(button);
    SetValues();
    // The window shows the file as it is: nothing to save yet.
    SetModified(false);
    return true;
}

void WNDMain::SetupSaveDialog(SaveAsDialog &dialog)
{
    // A saved document's dialog starts beside it; a new one in the Documents folder.
    const auto file = File();
    const auto folder = file ? file->Parent() : nullptr;
    dialog.InitialDirectory = folder ? folder : DocumentsFolder();
    dialog.PromptText = Localize::kSaveButtonPrompt();
    // With the document type the dialog adds ".vmark" before it asks about replacing a file.
    dialog.FileType = DocumentItems::ButtonFile();
}

QString WNDMain::DocumentTypeString()
{
    return Localize::kUntitledButton();
}
