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
#include "HIToolbar.h"
#include "HIToolbarItem.h"
#include "Localize.h"
#include "MDGlobals.h"
#include "MultipleDocumentApplication.h"
#include "Picture.h"
#include "Resources.h"
#include "MenuBar1.h"
#include "RuntimeException.h"
#include "RuntimeExceptionPlus.h"
#include "SaveAsDialog.h"
#include "SpecialFolder.h"
#include "Strings.h"
#include "TextOutputStream.h"
#include "WNDSaveButton.h"
#include "WindowPlacement.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "cButton.h"
#include "cButtonEditor.h"

namespace {
const QString kDocumentExtension = QStringLiteral(".vmark");
const QString kCreator = QStringLiteral("VMRK");

// The system's standard toolbar items.
const QString kCustomizeItem = QStringLiteral("com.apple.hitoolbox.toolbar.customize");
const QString kSeparatorItem = QStringLiteral("com.apple.hitoolbox.toolbar.separator");
const QString kSpaceItem = QStringLiteral("com.apple.hitoolbox.toolbar.space");
const QString kFlexibleSpaceItem = QStringLiteral("com.apple.hitoolbox.toolbar.flexiblespace");

// The window's own toolbar items, after the application identifier and a full stop.
const QString kNewItem = QStringLiteral("mainbar.new");
const QString kOpenItem = QStringLiteral("mainbar.open");
const QString kSaveItem = QStringLiteral("mainbar.save");
const QString kExportItem = QStringLiteral("mainbar.export");

struct CommandItem
{
    const QString &shortIdentifier;
    QString (*caption)();
    const char *picture;
};
const CommandItem kCommandItems[] = {
    {kNewItem, MDGlobals::kNew, "new.png"},
    {kOpenItem, MDGlobals::kOpen, "open.png"},
    {kSaveItem, MDGlobals::kSave, "save.png"},
    {kExportItem, MDGlobals::kExport, "export.png"},
};

// Asked afresh each time: the application identifier is a setting of the application.
QString applicationIdentifier()
{
    auto *application = CurrentDocumentApplication();
    return application ? application->ApplicationIdentifier() : QString();
}

QString fullIdentifier(const QString &shortIdentifier)
{
    return applicationIdentifier() + QLatin1Char('.') + shortIdentifier;
}

// The identifier without the first occurrence of the application identifier and its full stop.
QString shortIdentifier(QString identifier)
{
    const QString prefix = applicationIdentifier() + QLatin1Char('.');
    const int at = identifier.indexOf(prefix, 0, Qt::CaseInsensitive);
    if (at >= 0)
        identifier.remove(at, prefix.size());
    return identifier;
}

// The default set, in toolbar order.
std::vector<QString> defaultItems()
{
    return {fullIdentifier(kNewItem), fullIdentifier(kOpenItem), fullIdentifier(kSaveItem), kFlexibleSpaceItem,
            fullIdentifier(kExportItem)};
}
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
    Placement = WindowPlacement::kStagger;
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

    HIToolbar1 = std::make_shared<HIToolbar>();
    HIToolbar1->OnError = [this](int32_t code) { HIToolbar1_Error(code); };
    HIToolbar1->OnItemClicked = [this](const QString &identifier) { HIToolbar1_ItemClicked(identifier); };
    HIToolbar1->OnDefaultItems = [this](std::vector<QString> &items) { HIToolbar1_DefaultItems(items); };
    HIToolbar1->OnItemCreated = [this](HIToolbarItem &item) { return HIToolbar1_ItemCreated(item); };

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
        createToolbar();
    } catch (RuntimeException &error) {
        RuntimeExceptionPlus::Cascade(error, QStringLiteral("WNDMain.Open"));
    }
}

void WNDMain::createToolbar()
{
    const QString application = applicationIdentifier();
    if (!HIToolbar1->Create(*this, application + QStringLiteral(".mainbar"), application))
        return;
    HIToolbar1->SetIsCustomizable(true);
    for (const QString &identifier : {kCustomizeItem, kSeparatorItem, kSpaceItem, kFlexibleSpaceItem,
                                      fullIdentifier(kNewItem), fullIdentifier(kOpenItem),
                                      fullIdentifier(kExportItem), fullIdentifier(kSaveItem)})
        HIToolbar1->RegisterToolbarItem(identifier);
    // A configuration the user saved already gave the toolbar its items; these then add nothing.
    for (const QString &identifier : defaultItems())
        HIToolbar1->AppendItem(identifier);
}

void WNDMain::CloseEvent()
{
    HIToolbar1->Destroy();
}

void WNDMain::HIToolbar1_DefaultItems(std::vector<QString> &items)
{
    for (const QString &identifier : defaultItems())
        items.push_back(identifier);
}

bool WNDMain::HIToolbar1_ItemCreated(HIToolbarItem &item)
{
    const QString name = shortIdentifier(item.Identifier());
    for (const CommandItem &command : kCommandItems) {
        if (!TextEquals(name, command.shortIdentifier))
            continue;
        item.SetEnabled(true);
        item.SetCaption(command.caption());
        // A picture missing from the bundle leaves the item without an image; the
        // toolbar opens all the same.
        std::shared_ptr<Picture> picture;
        try {
            picture = Resources::GetPNGPicture(QLatin1String(command.picture));
        } catch (const RuntimeException &) {
        }
        if (picture) {
            picture->Transparent = 1;
            item.SetImage(picture);
        }
        break;
    }
    return true;
}

void WNDMain::HIToolbar1_ItemClicked(const QString &identifier)
{
    const QString name = shortIdentifier(identifier);
    auto *application = CurrentDocumentApplication();
    if (TextEquals(name, kNewItem)) {
        if (application)
            application->CreateDocument();
    } else if (TextEquals(name, kOpenItem)) {
        if (application)
            application->AskOpenFile();
    } else if (TextEquals(name, kSaveItem)) {
        (void)Save();
    } else if (TextEquals(name, kExportItem)) {
        (void)FileExport_Action();
    }
}

void WNDMain::HIToolbar1_Error(int32_t code)
{
    if (code != 0)
        MsgBox(QString::number(code));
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
