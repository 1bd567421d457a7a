#include "WNDMain.h"

#include "AdvancedSlider.h"
#include "AngleWheel.h"
#include "Application.h"
#include "ButtonDocument.h"
#include "ButtonStyleList.h"
#include "CheckBox.h"
#include "Conversions.h"
#include "DirectionController.h"
#include "EditField.h"
#include "EnhancedPopup.h"
#include "FontList.h"
#include "GroupBox.h"
#include "PlasticButtonClass.h"
#include "Resources.h"
#include "RuzovAvoduzod.h"
#include "SelectColorBevel.h"
#include "StaticText.h"
#include "TabPanel.h"
#include "Timer.h"
#include "UpDownArrows.h"
#include "Dialogs.h"
#include "DocumentItems.h"
#include "FileCommands.h"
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
#include "cButton.h"
#include "cButtonEditor.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {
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

// Every field of the button that the window's controls edit, to tell a real change.
auto editedFields(const cButton &b)
{
    return std::make_tuple(b.TextFont, b.TextSize, b.Align, b.Caption, b.Bold, b.DeltaX, b.DeltaY, b.Italic,
                           b.Underline, b.TextColor, b.MDTextColor, b.MOTextColor, b.Zoom, b.ButtonWidth, b.MyURL,
                           b.OpenInNewWindow, b.shadowDrawShadow, b.shadowBlur, b.shadowOffset, b.shadowAngle,
                           b.shadowOpacity);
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

    HIToolbar1 = std::make_shared<HIToolbar>();
    HIToolbar1->OnError = [this](int32_t code) { HIToolbar1_Error(code); };
    HIToolbar1->OnItemClicked = [this](const QString &identifier) { HIToolbar1_ItemClicked(identifier); };
    HIToolbar1->OnDefaultItems = [this](std::vector<QString> &items) { HIToolbar1_DefaultItems(items); };
    HIToolbar1->OnItemCreated = [this](HIToolbarItem &item) { return HIToolbar1_ItemCreated(item); };

    createControls();
    connectControls();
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

void WNDMain::Resizing()
{
    SplitStyles->behave();
}

void WNDMain::Resized()
{
    SplitStyles->behave();
}

bool WNDMain::Save()
{
    FlushPendingUpdate();
    return WindowMenuWindow::Save();
}

bool WNDMain::AskSaveAs()
{
    FlushPendingUpdate();
    return WindowMenuWindow::AskSaveAs();
}

bool WNDMain::HandleCancelClose(bool appQuitting)
{
    FlushPendingUpdate();
    return WindowMenuWindow::HandleCancelClose(appQuitting);
}

void WNDMain::FlushPendingUpdate()
{
    if (TMRUpdate->Mode() == Timer::ModeOff)
        return;
    TMRUpdate->SetMode(Timer::ModeOff);
    UpdateButton();
}

void WNDMain::LSTStyles_Change()
{
    ApplyTemplate(LSTStyles->GetButton(LSTStyles->ListIndex()));
}

void WNDMain::SplitStyles_Open()
{
    SplitStyles->attach(LSTStyles.get());
    SplitStyles->attach(ButtonEditor.get());
}

void WNDMain::armUpdate()
{
    TMRUpdate->Reset();
    TMRUpdate->SetMode(Timer::ModeSingle);
}

void WNDMain::txtCaption_TextChange()
{
    armUpdate();
}

bool WNDMain::txtDeltaX_KeyDown(const QString &)
{
    armUpdate();
    return false;
}

bool WNDMain::txtDeltaY_KeyDown(const QString &)
{
    armUpdate();
    return false;
}

bool WNDMain::txtURL_KeyDown(const QString &)
{
    armUpdate();
    return false;
}

void WNDMain::TMRUpdate_Action()
{
    UpdateButton();
}

void WNDMain::popFont_Open()
{
    for (const QString &family : FontList())
        popFont->AddRow(family);
}

void WNDMain::sldWidth_ValueChanged()
{
    txtButtonWidth->SetText(Str(int32_t(sldWidth->Value())));
}

void WNDMain::sldZoom_ValueChanged()
{
    txtButtonZoom->SetText(Str(sldZoom->Value() / double(cButton::kZoomBase)));
}

void WNDMain::txtButtonWidth_LostFocus()
{
    sldWidth->SetValue(RealToInteger(Val(txtButtonWidth->Text())));
}

void WNDMain::txtButtonZoom_LostFocus()
{
    sldZoom->SetValue(RealToInteger(Val(txtButtonZoom->Text()) * cButton::kZoomBase));
}

void WNDMain::PBAlignLeft_Open()
{
    PBAlignLeft->Icon = Resources::GetPNGPicture(QStringLiteral("text_align_left.png"));
}

void WNDMain::PBAlignCenter_Open()
{
    PBAlignCenter->Icon = Resources::GetPNGPicture(QStringLiteral("text_align_center.png"));
}

void WNDMain::PBAlignRight_Open()
{
    PBAlignRight->Icon = Resources::GetPNGPicture(QStringLiteral("text_align_right.png"));
}

void WNDMain::PBAlignLeft_Action()
{
    PBAlignRight->SetValue(false);
    PBAlignCenter->SetValue(false);
    UpdateButton();
}

void WNDMain::PBAlignCenter_Action()
{
    PBAlignRight->SetValue(false);
    PBAlignLeft->SetValue(false);
    UpdateButton();
}

void WNDMain::PBAlignRight_Action()
{
    PBAlignLeft->SetValue(false);
    PBAlignCenter->SetValue(false);
    UpdateButton();
}

void WNDMain::step(EditField &field, double d)
{
    field.SetText(Str(Val(field.Text()) + d));
}

void WNDMain::DirectionController1_Up()
{
    step(*txtDeltaY, -1);
    UpdateButton();
}

void WNDMain::DirectionController1_Down()
{
    step(*txtDeltaY, +1);
    UpdateButton();
}

void WNDMain::DirectionController1_Left()
{
    step(*txtDeltaX, -1);
    UpdateButton();
}

void WNDMain::DirectionController1_Right()
{
    step(*txtDeltaX, +1);
    UpdateButton();
}

void WNDMain::AngleWheel1_Changed()
{
    txtAngle->SetText(Str(int32_t(AngleWheel1->AngleDeg())));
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

void WNDMain::UpdateButton()
{
    cButton &b = *ButtonEditor->MyButton;
    const auto before = editedFields(b);
    // With no font row chosen the button keeps its font rather than taking an empty one.
    if (popFont->ListIndex() >= 0)
        b.TextFont = popFont->Text();
    b.TextSize = ValInteger(popSize->Text());
    if (PBAlignLeft->Value())
        b.Align = 1;
    else if (PBAlignCenter->Value())
        b.Align = 2;
    else if (PBAlignRight->Value())
        b.Align = 3;
    else
        b.Align = 2;
    b.Caption = txtCaption->Text();
    b.Bold = PBBold->Value();
    b.DeltaX = std::clamp(ValInteger(txtDeltaX->Text()), -cButton::kMaxDelta, cButton::kMaxDelta);
    b.DeltaY = std::clamp(ValInteger(txtDeltaY->Text()), -cButton::kMaxDelta, cButton::kMaxDelta);
    b.Italic = PBItalic->Value();
    b.Underline = PBUnderline->Value();
    b.TextColor = ClrCaption->GetColor();
    b.MDTextColor = ClrMDTextColor->GetColor();
    b.MOTextColor = ClrMOTextColor->GetColor();
    b.Zoom = sldZoom->Value();
    b.ButtonWidth = sldWidth->Value();
    b.MyURL = txtURL->Text();
    b.OpenInNewWindow = chkNewWindow->Value();
    b.shadowDrawShadow = chkUseShadow->Value();
    b.shadowBlur = ValInteger(txtBlur->Text());
    b.shadowOffset = ValInteger(txtOffset->Text());
    b.shadowAngle = ValInteger(txtAngle->Text());
    b.shadowOpacity = ValInteger(txtOpacity->Text());
    ButtonEditor->Update();
    // One road for every edit: the document is modified only when the button changed.
    if (editedFields(b) != before)
        SetModified(true);
}

void WNDMain::SetValues()
{
    const cButton &b = *ButtonEditor->MyButton;
    ClrCaption->SetColor(b.TextColor);
    ClrMOTextColor->SetColor(b.MOTextColor);
    ClrMDTextColor->SetColor(b.MDTextColor);
    PBBold->SetValue(b.Bold);
    PBItalic->SetValue(b.Italic);
    PBUnderline->SetValue(b.Underline);
    if (b.Align >= 0 && b.Align <= 3) {
        PBAlignLeft->SetValue(b.Align <= 1);
        PBAlignCenter->SetValue(b.Align == 2);
        PBAlignRight->SetValue(b.Align == 3);
    }
    popFont->SelectText(b.TextFont);
    popSize->SelectText(Str(int32_t(b.TextSize)));
    txtCaption->SetText(b.Caption);
    txtDeltaX->SetText(Str(int32_t(b.DeltaX)));
    txtDeltaY->SetText(Str(int32_t(b.DeltaY)));
    txtURL->SetText(b.MyURL);
    // Shown, not chosen: the box's Action would copy every control back into the button.
    const auto chosen = std::exchange(chkNewWindow->OnAction, nullptr);
    chkNewWindow->SetValue(b.OpenInNewWindow);
    chkNewWindow->OnAction = chosen;
    sldWidth->SetValueNoValueChanged(b.ButtonWidth);
    sldZoom->SetValueNoValueChanged(b.Zoom);
    // Showing the button's values is not an edit. The caption field's change armed the
    // update; it would copy back what the controls cannot hold (a size the popup does not
    // list, a zoom outside the slider) and change a document nobody touched.
    TMRUpdate->SetMode(Timer::ModeOff);
}

bool WNDMain::FileExport_Action()
{
    FlushPendingUpdate();
    WNDSaveButton::Export(ButtonEditor->MyButton, *this);
    // The export renders other states (the sprite ends on the mouse-down look without its
    // caption); show the button as it is again.
    ButtonEditor->Update();
    return false;
}

bool WNDMain::SaveFile(const std::shared_ptr<FolderItem> &file)
{
    QString errorText;
    if (ButtonDocument::Write(*ButtonEditor->MyButton, file, errorText))
        return true;
    MsgBox(errorText);
    return false;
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
