#include "WNDMain.h"

#include "AdvancedSlider.h"
#include "AngleWheel.h"
#include "Application.h"
#include "ButtonDocument.h"
#include "ButtonExport.h"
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

// Copies a control's value into the button's field when the control changed since the
// button was last shown in it; answers whether the field changed.
template <typename T>
bool take(const T &now, const T &shown, T &field)
{
    if (now == shown || now == field)
        return false;
    field = now;
    return true;
}

// Shows the design's own value in the popup: its row, or, when no row holds it, the value as it
// stands with no row chosen, so that choosing any row (the one shown before too) applies it.
// The popup's rows are in the order of sortsBefore, so the arrow keys go on from the value's
// place among them.
void showValue(EnhancedPopup &popup, const QString &value, const PopupMenu::RowOrder &sortsBefore)
{
    popup.SelectText(value);
    if (popup.ListIndex() < 0 || popup.Text().compare(value, Qt::CaseInsensitive) != 0)
        popup.ShowUnlisted(value, sortsBefore);
}

// The size popup's rows are sizes in ascending order.
bool sizeSortsBefore(const QString &a, const QString &b)
{
    return ValInteger(a) < ValInteger(b);
}

// Return and keypad Enter, as a field's KeyDown gives them.
bool isEnterKey(const QString &key)
{
    return key == QLatin1String("\r") || key == QLatin1String("\n") || key == QString(QChar(3));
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

    HIToolbar1 = std::make_shared<HIToolbar>(this);
    HIToolbar1->Name = QStringLiteral("HIToolbar1");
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
    orderTabStops();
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
        // A picture missing from the bundle raises; the window's opening reports it.
        const std::shared_ptr<Picture> picture = Resources::GetPNGPicture(QLatin1String(command.picture));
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
    // The number fields act when they lose the focus, which a save or an export by key or
    // toolbar never takes from them.
    if (txtButtonWidth->HasFocus())
        txtButtonWidth_LostFocus();
    if (txtButtonZoom->HasFocus())
        txtButtonZoom_LostFocus();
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

void WNDMain::popFont_Open()
{
    for (const QString &family : FontList())
        popFont->AddRow(family);
}

void WNDMain::popFont_UserSelected()
{
    UpdateButton();
}

void WNDMain::sldWidth_UserValueChanged()
{
    UpdateButton();
}

void WNDMain::sldWidth_ValueChanged()
{
    txtButtonWidth->SetText(Str(int32_t(sldWidth->Value())));
}

void WNDMain::sldZoom_UserValueChanged()
{
    UpdateButton();
}

void WNDMain::sldZoom_ValueChanged()
{
    txtButtonZoom->SetText(Str(sldZoom->Value() / double(cButton::kZoomBase)));
}

void WNDMain::popSize_UserSelected()
{
    UpdateButton();
}

void WNDMain::ClrCaption_ColorChanged()
{
    UpdateButton();
}

void WNDMain::ClrMDTextColor_ColorChanged()
{
    UpdateButton();
}

void WNDMain::TMRUpdate_Action()
{
    UpdateButton();
}

bool WNDMain::txtURL_KeyDown(const QString &)
{
    armUpdate();
    return false;
}

void WNDMain::txtURL_TextChange()
{
    armUpdate();
}

void WNDMain::chkNewWindow_Action()
{
    UpdateButton();
}

void WNDMain::ClrMOTextColor_ColorChanged()
{
    UpdateButton();
}

void WNDMain::PBBold_Action()
{
    UpdateButton();
}

void WNDMain::PBItalic_Action()
{
    UpdateButton();
}

void WNDMain::PBUnderline_Action()
{
    UpdateButton();
}

void WNDMain::PBAlignLeft_Open()
{
    PBAlignLeft->Icon = Resources::GetPNGPicture(QStringLiteral("text_align_left.png"));
}

void WNDMain::PBAlignLeft_Action()
{
    PBAlignRight->SetValue(false);
    PBAlignCenter->SetValue(false);
    // Pressing the button already down still sets the alignment (an alignment the buttons
    // cannot show leaves them as they were); no button reads as 0.
    shown.Align = 0;
    UpdateButton();
}

void WNDMain::PBAlignCenter_Action()
{
    PBAlignRight->SetValue(false);
    PBAlignLeft->SetValue(false);
    shown.Align = 0;
    UpdateButton();
}

void WNDMain::PBAlignCenter_Open()
{
    PBAlignCenter->Icon = Resources::GetPNGPicture(QStringLiteral("text_align_center.png"));
}

void WNDMain::PBAlignRight_Action()
{
    PBAlignLeft->SetValue(false);
    PBAlignCenter->SetValue(false);
    shown.Align = 0;
    UpdateButton();
}

void WNDMain::PBAlignRight_Open()
{
    PBAlignRight->Icon = Resources::GetPNGPicture(QStringLiteral("text_align_right.png"));
}

void WNDMain::step(EditField &field, double d)
{
    field.SetText(Str(Val(field.Text()) + d));
}

void WNDMain::DirectionController1_Down()
{
    step(*txtDeltaY, +1);
    UpdateButton();
}

void WNDMain::DirectionController1_Up()
{
    step(*txtDeltaY, -1);
    UpdateButton();
}

void WNDMain::DirectionController1_Right()
{
    step(*txtDeltaX, +1);
    UpdateButton();
}

void WNDMain::DirectionController1_Left()
{
    step(*txtDeltaX, -1);
    UpdateButton();
}

// The shadow fields update the button on every change; their arrow pairs step them, and
// the field's change makes the one update.
void WNDMain::txtBlur_TextChange()
{
    UpdateButton();
}

void WNDMain::UpDownArrows1_Down()
{
    step(*txtBlur, -1);
}

void WNDMain::UpDownArrows1_Up()
{
    step(*txtBlur, +1);
}

void WNDMain::txtOffset_TextChange()
{
    UpdateButton();
}

void WNDMain::UpDownArrows2_Down()
{
    step(*txtOffset, -1);
}

void WNDMain::UpDownArrows2_Up()
{
    step(*txtOffset, +1);
}

void WNDMain::txtOpacity_TextChange()
{
    UpdateButton();
}

void WNDMain::UpDownArrows3_Down()
{
    step(*txtOpacity, -1);
}

void WNDMain::UpDownArrows3_Up()
{
    step(*txtOpacity, +1);
}

void WNDMain::AngleWheel1_Changed()
{
    txtAngle->SetText(Str(int32_t(AngleWheel1->AngleDeg())));
}

void WNDMain::txtAngle_TextChange()
{
    UpdateButton();
}

void WNDMain::UpDownArrows4_Down()
{
    step(*txtAngle, -1);
}

void WNDMain::UpDownArrows4_Up()
{
    step(*txtAngle, +1);
}

void WNDMain::txtButtonWidth_LostFocus()
{
    sldWidth->SetValue(RealToInteger(Val(txtButtonWidth->Text())));
}

bool WNDMain::txtButtonWidth_KeyDown(const QString &key)
{
    if (!isEnterKey(key))
        return false;
    txtButtonWidth_LostFocus();
    return true;
}

void WNDMain::txtButtonZoom_LostFocus()
{
    sldZoom->SetValue(RealToInteger(Val(txtButtonZoom->Text()) * cButton::kZoomBase));
}

bool WNDMain::txtButtonZoom_KeyDown(const QString &key)
{
    if (!isEnterKey(key))
        return false;
    txtButtonZoom_LostFocus();
    return true;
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

WNDMain::ControlValues WNDMain::readControls() const
{
    ControlValues v;
    if (popFont->ListIndex() >= 0)
        v.TextFont = popFont->Text();
    v.TextSize = ValInteger(popSize->Text());
    if (PBAlignLeft->Value())
        v.Align = 1;
    else if (PBAlignCenter->Value())
        v.Align = 2;
    else if (PBAlignRight->Value())
        v.Align = 3;
    else
        v.Align = 2;
    v.Caption = txtCaption->Text();
    v.Bold = PBBold->Value();
    v.DeltaX = std::clamp(ValInteger(txtDeltaX->Text()), -cButton::kMaxDelta, cButton::kMaxDelta);
    v.DeltaY = std::clamp(ValInteger(txtDeltaY->Text()), -cButton::kMaxDelta, cButton::kMaxDelta);
    v.Italic = PBItalic->Value();
    v.Underline = PBUnderline->Value();
    v.TextColor = ClrCaption->GetColor();
    v.MDTextColor = ClrMDTextColor->GetColor();
    v.MOTextColor = ClrMOTextColor->GetColor();
    v.Zoom = sldZoom->Value();
    v.ButtonWidth = sldWidth->Value();
    v.MyURL = txtURL->Text();
    v.OpenInNewWindow = chkNewWindow->Value();
    v.shadowDrawShadow = chkUseShadow->Value();
    v.shadowBlur = ValInteger(txtBlur->Text());
    v.shadowOffset = ValInteger(txtOffset->Text());
    v.shadowAngle = ValInteger(txtAngle->Text());
    v.shadowOpacity = ValInteger(txtOpacity->Text());
    return v;
}

void WNDMain::UpdateButton()
{
    cButton &b = *ButtonEditor->MyButton;
    const ControlValues now = readControls();
    bool changed = false;
    // With no font row chosen the button keeps its font rather than taking an empty one.
    if (!now.TextFont.isEmpty())
        changed |= take(now.TextFont, shown.TextFont, b.TextFont);
    changed |= take(now.TextSize, shown.TextSize, b.TextSize);
    changed |= take(now.Align, shown.Align, b.Align);
    changed |= take(now.Caption, shown.Caption, b.Caption);
    changed |= take(now.Bold, shown.Bold, b.Bold);
    changed |= take(now.DeltaX, shown.DeltaX, b.DeltaX);
    changed |= take(now.DeltaY, shown.DeltaY, b.DeltaY);
    changed |= take(now.Italic, shown.Italic, b.Italic);
    changed |= take(now.Underline, shown.Underline, b.Underline);
    changed |= take(now.TextColor, shown.TextColor, b.TextColor);
    changed |= take(now.MDTextColor, shown.MDTextColor, b.MDTextColor);
    changed |= take(now.MOTextColor, shown.MOTextColor, b.MOTextColor);
    changed |= take(now.Zoom, shown.Zoom, b.Zoom);
    changed |= take(now.ButtonWidth, shown.ButtonWidth, b.ButtonWidth);
    changed |= take(now.MyURL, shown.MyURL, b.MyURL);
    changed |= take(now.OpenInNewWindow, shown.OpenInNewWindow, b.OpenInNewWindow);
    changed |= take(now.shadowDrawShadow, shown.shadowDrawShadow, b.shadowDrawShadow);
    changed |= take(now.shadowBlur, shown.shadowBlur, b.shadowBlur);
    changed |= take(now.shadowOffset, shown.shadowOffset, b.shadowOffset);
    changed |= take(now.shadowAngle, shown.shadowAngle, b.shadowAngle);
    changed |= take(now.shadowOpacity, shown.shadowOpacity, b.shadowOpacity);
    shown = now;
    ButtonEditor->Update();
    // One road for every edit: the document is modified only when the button changed.
    if (changed)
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
    showValue(*popFont, b.TextFont, FontSortsBefore);
    showValue(*popSize, Str(int32_t(b.TextSize)), sizeSortsBefore);
    // The caption as the button draws it; the button keeps the tabs and line breaks of its
    // document until the user edits the field.
    txtCaption->SetText(b.ShownCaption());
    txtDeltaX->SetText(Str(int32_t(b.DeltaX)));
    txtDeltaY->SetText(Str(int32_t(b.DeltaY)));
    txtURL->SetText(b.MyURL);
    // Shown, not chosen: the box's Action would copy every control back into the button.
    const auto chosen = std::exchange(chkNewWindow->OnAction, nullptr);
    chkNewWindow->SetValue(b.OpenInNewWindow);
    chkNewWindow->OnAction = chosen;
    sldWidth->SetValueNoValueChanged(b.ButtonWidth);
    sldZoom->SetValueNoValueChanged(b.Zoom);
    // Showing the button's values is not an edit: the caption field's change armed an
    // update that has nothing to take in, and what the controls now hold is the starting
    // point of the next edit.
    TMRUpdate->SetMode(Timer::ModeOff);
    shown = readControls();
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
    const bool installed = ButtonExport::HasTemplate(*button);
    if (installed)
        LSTStyles->SelectButton(button);
    else
        LSTStyles->SetListIndex(-1); // the design keeps its template's name; no row stands for it
    SetValues();
    // The window shows the file as it is: nothing to save yet.
    SetModified(false);
    if (!installed)
        MsgBox(QStringLiteral("The button's %1.").arg(ButtonExport::TemplateNotInstalled(*button)));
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
