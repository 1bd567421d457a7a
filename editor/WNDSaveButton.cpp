/*
 * Builds the button export dialog in code and runs one export. Export makes a fresh dialog, and
 * ShowMe stores the button and shows the dialog modally. Open then restores the remembered kind,
 * image type and checkbox from Preferences. Choosing a folder enables Save, and the kind popup
 * switches the note page. Save runs ButtonExport with the chosen settings; it stores the settings
 * and closes only after a successful run, and on failure it shows the error and stays open.
 */
#include "WNDSaveButton.h"

#include "ButtonExport.h"
#include "Canvas.h"
#include "CheckBox.h"
#include "Dialogs.h"
#include "FileCommands.h"
#include "FolderItem.h"
#include "Graphics.h"
#include "GroupBox.h"
#include "Localize.h"
#include "PagePanel.h"
#include "PopupMenu.h"
#include "Preferences.h"
#include "PushButton.h"
#include "Resources.h"
#include "SelectFolderDialog.h"
#include "StaticText.h"
#include "cButton.h"

namespace {

// Preference keys read in Open and written only after a successful export in PBSave_Action.
const QString kSeparateStyleKey = QStringLiteral("Save_Separate_Style");
const QString kCodeTypeKey = QStringLiteral("Save_Code_Type");
const QString kImageTypeKey = QStringLiteral("Save_Image_Type");

// Shown on page 0 of PagePanel1, the page that popSaveType's first row (HTML Button) selects.
const QString kHTMLNote = QStringLiteral(
    "Your mouseover and mousedown effects will not be exported under the 'HTML Button' option. Select CSS "
    "Button from the 'Save As:' popup menu above to use these effects.");
// Shown on page 1, the CSS Button page.
const QString kFontNote = QStringLiteral(
    "The caption font you choose must be installed on the visitor's computer in order for it to show up "
    "correctly in their web browser. Your button may appear slightly different in your web browser. Safe fonts, "
    "fonts that show up on virtually any web browser correctly, include Arial, Georgia, Helvetica, Times, and "
    "Verdana.");

// Creates a control on window, names it and places it. page is the PagePanel page it belongs to
// (TabPanelIndex), 0 when the control is on no panel page. The returned pointer owns the control,
// and the dialog keeps it in a member.
template <typename T>
std::unique_ptr<T> make(Window &window, const char *name, int left, int top, int width, int height,
                        Control *parent = nullptr, int page = 0)
{
    auto control = std::make_unique<T>(window);
    control->Name = QString::fromLatin1(name);
    control->SetBounds(left, top, width, height);
    control->SetParent(parent);
    control->TabPanelIndex = page;
    return control;
}

// A remembered popup row that the popup does not have gives way to the default.
int rememberedRow(const QString &key, int defaultRow, const PopupMenu &popup)
{
    const int row = Preferences::IntegerValue(key, defaultRow);
    // With the popup's two rows, a stored 1 is kept, while a stored 5 or -1 becomes defaultRow.
    return row >= 0 && row < popup.ListCount() ? row : defaultRow;
}

}

QString WNDSaveButton::kSelectFolderPrompt()
{
    // Looked up under the dialog's key, with the English prompt passed alongside it.
    return Localize::Lookup(QStringLiteral("WNDSaveButton.kSelectFolderPrompt"),
                            QStringLiteral("Select a folder to save your button too..."));
}

WNDSaveButton::WNDSaveButton()
{
    SetTitle(QStringLiteral("Export Button"));
    SetWidth(492);
    SetHeight(303);
    Resizeable = false;
    MinWidth = MinHeight = 64;
    MaxWidth = MaxHeight = 32000;
    CloseButton = true;
    MinimizeIcon = true;
    ZoomIcon = false;
    // ShowMe shows it, modally.
    VisibleAtOpen = false;
    // Built last, after the window's own settings are in place.
    createControls();
}

WNDSaveButton::~WNDSaveButton() = default;

void WNDSaveButton::createControls()
{
    StaticText1 = make<StaticText>(*this, "StaticText1", 20, 188, 360, 16);
    StaticText1->SetText(QStringLiteral("Select the destination folder to save your button:"));

    PBSelectFolder = make<PushButton>(*this, "PBSelectFolder", 392, 186, 80, 20);
    PBSelectFolder->SetCaption(QStringLiteral("Select..."));
    // Capturing this is sound because each control is a member of the dialog and is destroyed with
    // it.
    PBSelectFolder->OnAction = [this] { PBSelectFolder_Action(); };

    txtFolderPath = make<StaticText>(*this, "txtFolderPath", 20, 216, 452, 32);
    txtFolderPath->SetMultiLine(true);
    txtFolderPath->SetTextSize(10);

    GroupBox1 = make<GroupBox>(*this, "GroupBox1", 20, 21, 452, 152);
    GroupBox1->SetCaption(QStringLiteral("Output Settings"));

    StaticText4 = make<StaticText>(*this, "StaticText4", 38, 48, 87, 20, GroupBox1.get());
    StaticText4->SetText(QStringLiteral("Save As:"));

    popSaveType = make<PopupMenu>(*this, "popSaveType", 99, 47, 162, 20, GroupBox1.get());
    popSaveType->AddRows({QStringLiteral("HTML Button"), QStringLiteral("CSS Button")});
    // Open replaces this row with the remembered one.
    popSaveType->SetListIndex(0);
    popSaveType->OnChange = [this] { popSaveType_Change(); };

    PagePanel1 = make<PagePanel>(*this, "PagePanel1", 38, 72, 416, 85, GroupBox1.get());
    // popSaveType's row index becomes the page, so only pages 0 and 1 are reached from the popup.
    PagePanel1->SetPanelCount(4);
    PagePanel1->SetValue(0);

    chkJustBackGround = make<CheckBox>(*this, "chkJustBackGround", 20, 283, 373, 20);
    chkJustBackGround->SetCaption(QStringLiteral("Separate Style And Caption From Button Theme"));
    chkJustBackGround->SetValue(true);
    // Hidden, yet Open still restores its value and a successful Save still stores it.
    chkJustBackGround->SetVisible(false);

    StaticText5 = make<StaticText>(*this, "StaticText5", 77, 79, 362, 61, PagePanel1.get(), 1);
    StaticText5->SetText(kFontNote);
    StaticText5->SetMultiLine(true);
    StaticText5->SetTextSize(10);

    PBSave = make<PushButton>(*this, "PBSave", 392, 263, 80, 20);
    PBSave->SetCaption(QStringLiteral("Save"));
    PBSave->SetDefault(true);
    // Stays disabled until PBSelectFolder_Action has a folder, so PBSave_Action never runs without
    // pSaveFolder.
    PBSave->SetEnabled(false);
    PBSave->OnAction = [this] { PBSave_Action(); };

    PushButton3 = make<PushButton>(*this, "PushButton3", 300, 263, 80, 20);
    PushButton3->SetCaption(QStringLiteral("Cancel"));
    PushButton3->SetCancel(true);
    PushButton3->OnAction = [this] { PushButton3_Action(); };

    StaticText6 = make<StaticText>(*this, "StaticText6", 77, 79, 362, 32, PagePanel1.get(), 0);
    StaticText6->SetText(kHTMLNote);
    StaticText6->SetMultiLine(true);
    StaticText6->SetTextSize(10);

    // Sits on page 1 next to the font note; Canvas2 is placed the same way on page 0, beside the
    // HTML note.
    Canvas1 = make<Canvas>(*this, "Canvas1", 53, 79, 19, 20, PagePanel1.get(), 1);
    Canvas1->OnPaint = [this](Graphics &g) { Canvas1_Paint(g); };

    StaticText7 = make<StaticText>(*this, "StaticText7", 287, 47, 87, 20, GroupBox1.get());
    StaticText7->SetText(QStringLiteral("Image Type:"));

    popImageType = make<PopupMenu>(*this, "popImageType", 374, 47, 80, 20, GroupBox1.get());
    popImageType->AddRows({QStringLiteral("PNG"), QStringLiteral("JPEG")});
    popImageType->SetListIndex(0);

    Canvas2 = make<Canvas>(*this, "Canvas2", 53, 79, 19, 20, PagePanel1.get(), 0);
    Canvas2->OnPaint = [this](Graphics &g) { Canvas2_Paint(g); };

    // The sizes above were made for other fonts: each text gets the room it needs in ours.
    for (StaticText *text : {StaticText1.get(), StaticText4.get(), StaticText5.get(), StaticText6.get(), StaticText7.get()})
        text->FitToText();
}

void WNDSaveButton::Open()
{
    // Restored on every open, so each new dialog starts from the last successful export's
    // settings.
    chkJustBackGround->SetValue(Preferences::BooleanValue(kSeparateStyleKey, true));
    // The row is used as a ButtonExport kind value. With nothing stored, the dialog starts on CSS
    // Button and PNG.
    popSaveType->SetListIndex(rememberedRow(kCodeTypeKey, ButtonExport::CSSButton, *popSaveType));
    popImageType->SetListIndex(rememberedRow(kImageTypeKey, ButtonExport::PNG, *popImageType));
}

void WNDSaveButton::Export(const std::shared_ptr<cButton> &button, Window &parent)
{
    const auto dialog = NewWindow<WNDSaveButton>();
    // Returns once the modal dialog has closed.
    dialog->ShowMe(button, parent);
}

void WNDSaveButton::ShowMe(const std::shared_ptr<cButton> &button, Window &parent)
{
    // Set before showing, so PBSave_Action exports this button.
    MyButton = button;
    ShowModalWithin(parent);
}

void WNDSaveButton::popSaveType_Change()
{
    // Row 0 (HTML) shows page 0 and row 1 (CSS) shows page 1, each with its own note.
    PagePanel1->SetValue(popSaveType->ListIndex());
}

void WNDSaveButton::PBSelectFolder_Action()
{
    SelectFolderDialog dialog;
    dialog.PromptText = kSelectFolderPrompt();
    const auto folder = dialog.ShowModalWithin(*this);
    // Cancelling the folder dialog leaves any earlier folder, path text and Save state as they
    // were.
    if (!folder)
        return;
    pSaveFolder = folder;
    PBSave->SetEnabled(true);
    // The path is shown in full with a trailing slash, and FitToText then resizes the label to
    // hold it.
    txtFolderPath->SetText(FileCommands::GetLongAbsolutePathWithSlash(folder));
    txtFolderPath->FitToText();
}

void WNDSaveButton::PBSave_Action()
{
    // The popups list the kinds and image types in the order of their values; no row
    // chosen means the first.
    const auto kind = popSaveType->ListIndex() == ButtonExport::CSSButton ? ButtonExport::CSSButton : ButtonExport::HTMLButton;
    // Only row 1 picks JPEG; PNG is chosen for every other index, including no selection.
    const auto imageType = popImageType->ListIndex() == ButtonExport::JPEG ? ButtonExport::JPEG : ButtonExport::PNG;
    ButtonExport exporter(MyButton, pSaveFolder, kind, imageType);
    if (!exporter.Run()) {
        // The dialog stays open with its settings, so the user can choose another folder.
        MsgBox(exporter.ErrorMessage());
        return;
    }
    // Written only after a successful run, so a failed export leaves the remembered settings
    // unchanged.
    Preferences::SetBooleanValue(kSeparateStyleKey, chkJustBackGround->Value());
    Preferences::SetIntegerValue(kCodeTypeKey, popSaveType->ListIndex());
    Preferences::SetIntegerValue(kImageTypeKey, popImageType->ListIndex());
    // Persists the three values just set.
    Preferences::Save();
    Close();
}

void WNDSaveButton::PushButton3_Action()
{
    // Cancel closes without touching the stored preferences.
    Close();
}

void WNDSaveButton::Canvas1_Paint(Graphics &g)
{
    // Drawn at the canvas origin, and Canvas2_Paint draws the same picture.
    g.DrawPicture(Resources::GetPNGPicture(QStringLiteral("error.png")), 0, 0);
}

void WNDSaveButton::Canvas2_Paint(Graphics &g)
{
    g.DrawPicture(Resources::GetPNGPicture(QStringLiteral("error.png")), 0, 0);
}
