// The editor window's design: every control with its place, locks, parent, page and values,
// in creation order, then the connections of their events to the window's handlers.

#include "WNDMain.h"

#include "AdvancedSlider.h"
#include "AngleWheel.h"
#include "ButtonStyleList.h"
#include "CheckBox.h"
#include "Color.h"
#include "DirectionController.h"
#include "EditField.h"
#include "EnhancedPopup.h"
#include "GroupBox.h"
#include "PlasticButtonClass.h"
#include "RuzovAvoduzod.h"
#include "SelectColorBevel.h"
#include "StaticText.h"
#include "TabPanel.h"
#include "Timer.h"
#include "UpDownArrows.h"
#include "cButtonEditor.h"

namespace {

// Where a control stands: its parent and tab page (from 1; 0 for none), its rectangle in
// window coordinates, and the window edges it is locked to ("LTRB" letters).
struct Place
{
    // The control's parent, or nullptr to place it straight in the window; make hands it to
    // SetParent before it sets the bounds.
    Control *parent;
    // Counted from 1 and turned into a zero-based TabPanelIndex by make: page 2 gives index 2 - 1
    // = 1, while both 0 and 1 give index 0.
    int page;
    // Window coordinates even inside a group or the tab panel; e.g. popFont at 537,117 lies within
    // GroupStyle's 465..761 by 86..186 (465 + 296, 86 + 100).
    int left, top, width, height;
    // Only the letters L, T, R and B count, in any order; other characters are ignored, and ""
    // locks no edge.
    const char *locks;
};

// Creates a T for the window into slot, destroying whatever the slot held, then names, parents,
// pages, locks and places it. It returns a reference to the new control, valid while the slot
// keeps it. Every control in createControls but the timer is made here.
template <typename T>
T &make(Window &window, std::unique_ptr<T> &slot, const char *name, const Place &place)
{
    slot = std::make_unique<T>(window);
    T &control = *slot;
    control.Name = QString::fromLatin1(name);
    control.SetParent(place.parent);
    control.TabPanelIndex = place.page > 0 ? place.page - 1 : 0;
    const QString locks = QString::fromLatin1(place.locks);
    control.LockLeft = locks.contains('L');
    control.LockTop = locks.contains('T');
    control.LockRight = locks.contains('R');
    control.LockBottom = locks.contains('B');
    control.SetBounds(place.left, place.top, place.width, place.height);
    return control;
}

// make plus the text. It returns the label so a caller can chain SetVisible or SetTextSize, as the
// hidden Delta labels and the URL example do.
StaticText &label(Window &window, std::unique_ptr<StaticText> &slot, const char *name, const Place &place,
                  const QString &text)
{
    StaticText &control = make(window, slot, name, place);
    control.SetText(text);
    return control;
}

// make plus the caption. Callers pass the group's pointer as parent of the controls inside it, so
// a group must be made before those controls.
GroupBox &group(Window &window, std::unique_ptr<GroupBox> &slot, const char *name, const Place &place,
                const QString &caption)
{
    GroupBox &control = make(window, slot, name, place);
    control.SetCaption(caption);
    return control;
}

// Sets one segment of a joined row of plastic buttons: its place in the row, whether it draws a
// separator and its behaviour. In both three-button rows the ends get separators and the middle
// one does not.
void styleSegment(PlasticButtonClass &button, int type, bool separator, int behavior)
{
    button.ButtonType = type;
    button.DrawSeparator = separator;
    button.ButtonBehavior = behavior;
}

// Used for the Normal, Down and Over caption colour pickers.
void swatch(SelectColorBevel &button)
{
    // A push button showing only its colour.
    button.SetCaption(QString());
}

// Starts a shadow number field at "0" with a two-digit mask and the given character limit: 2 for
// blur, offset and opacity, 3 for angle.
void shadowField(EditField &field, int limit)
{
    field.SetText(QStringLiteral("0"));
    field.SetMask(QStringLiteral("##"));
    field.SetLimitText(limit);
}

} // namespace

// Builds every control in the order the header declares them, so the tab panel and each group
// exist before the controls that name them as parent. connectControls and orderTabStops
// dereference every slot, so this must have run first.
void WNDMain::createControls()
{
    ::Window &w = *this;
    // Spans x 159..436 and y -1..324 and is locked to every edge. Its left edge meets the list's
    // right edge at 159, and its bottom meets the list's bottom at 324.
    make(w, ButtonEditor, "ButtonEditor", {nullptr, 0, 159, -1, 277, 325, "LTRB"});

    // The template list fills the left column, 0..159 by 0..324, locked left, top and bottom but
    // not right.
    make(w, LSTStyles, "LSTStyles", {nullptr, 0, 0, 0, 159, 324, "LTB"});
    LSTStyles->ColumnCount = 1;
    LSTStyles->HasHeading = false;
    LSTStyles->SetSelectionType(0);
    LSTStyles->RequiresSelection = true;
    LSTStyles->SetScrollBarVertical(true);
    LSTStyles->SetAutoHideScrollbars(true);
    LSTStyles->SetScrollBarHorizontal(false);
    LSTStyles->SetDefaultRowHeight(-1);
    LSTStyles->UseFocusRing = false;

    // Locked top and right only. txtCaption and its label, above the panel, also carry the right
    // lock.
    make(w, TabPanel1, "TabPanel1", {nullptr, 0, 451, 47, 324, 277, "TR"});
    // Three tabs, split at the carriage returns. The page numbers 1, 2 and 3 in the Place values
    // below name these tabs in this order.
    TabPanel1->SetTabDefinition(QStringLiteral("Appearance\rSize && Alignment\rBehavior"));
    TabPanel1->SetFacing(0);
    TabPanel1->SetSmallTabs(false);
    TabPanel1->SetValue(0);

    // The 16-by-17 splitter stands at x 143..159, y 324..341, just below the list's bottom-right
    // corner, where the list meets the editor.
    make(w, SplitStyles, "SplitStyles", {nullptr, 0, 143, 324, 16, 17, "LB"});
    SplitStyles->MinLimit = 50;
    SplitStyles->MaxLimit = 200;
    SplitStyles->MinLimitOffset = -1;
    SplitStyles->MaxLimitOffset = -1;
    SplitStyles->StayProportional = true;

    // Taken only after TabPanel1 exists; it is the parent of most page controls below.
    Control *tabs = TabPanel1.get();
    group(w, GroupStyle, "GroupStyle", {tabs, 1, 465, 86, 296, 100, ""}, QStringLiteral("Style Details"));
    group(w, GroupBox3, "GroupBox3", {tabs, 2, 465, 86, 296, 100, ""}, QStringLiteral("Size"));
    group(w, GroupBox2, "GroupBox2", {tabs, 2, 465, 204, 296, 88, ""}, QStringLiteral("Alignment"));
    make(w, txtCaption, "txtCaption", {nullptr, 0, 515, 18, 230, 22, "R"});
    // The Delta X and Delta Y fields and labels stand at y 548..571 and are hidden. The fields
    // still get their key handlers in connectControls.
    make(w, txtDeltaX, "txtDeltaX", {nullptr, 0, 571, 549, 59, 22, ""});
    txtDeltaX->SetVisible(false);
    txtDeltaX->SetMask(QStringLiteral("##"));
    group(w, GroupBox1, "GroupBox1", {tabs, 1, 465, 207, 296, 102, ""}, QStringLiteral("Caption Colors"));
    label(w, StaticText1, "StaticText1", {nullptr, 0, 638, 548, 61, 20, ""}, QStringLiteral("Delta Y:"))
        .SetVisible(false);
    make(w, txtDeltaY, "txtDeltaY", {nullptr, 0, 696, 548, 59, 22, ""});
    txtDeltaY->SetVisible(false);
    make(w, popFont, "popFont", {GroupStyle.get(), 1, 537, 117, 208, 20, ""});
    label(w, StaticText7, "StaticText7", {nullptr, 0, 449, 19, 63, 20, "R"}, QStringLiteral("Caption:"));
    label(w, StaticText10, "StaticText10", {nullptr, 0, 506, 550, 53, 20, ""}, QStringLiteral("Delta X:"))
        .SetVisible(false);

    // Width runs from 25 to 450, with a line step of 1, a page step of 20 and live scrolling on.
    make(w, sldWidth, "sldWidth", {tabs, 2, 531, 119, 183, 16, ""});
    sldWidth->SetMinimum(25);
    sldWidth->SetMaximum(450);
    sldWidth->SetValue(0);
    sldWidth->SetLineStep(1);
    sldWidth->SetPageStep(20);
    sldWidth->SetLiveScroll(true);
    label(w, StaticText3, "StaticText3", {GroupBox3.get(), 2, 475, 115, 44, 20, ""}, QStringLiteral("Width:"));
    label(w, StaticText4, "StaticText4", {GroupBox3.get(), 2, 475, 148, 49, 20, ""}, QStringLiteral("Zoom:"));
    // Zoom runs from 5 to 100 and starts at 50.
    make(w, sldZoom, "sldZoom", {GroupBox3.get(), 2, 531, 152, 183, 16, ""});
    sldZoom->SetMinimum(5);
    sldZoom->SetMaximum(100);
    sldZoom->SetValue(50);
    sldZoom->SetLineStep(1);
    sldZoom->SetPageStep(20);
    sldZoom->SetLiveScroll(true);

    // Thirteen sizes from 8 to 30, split at the carriage returns, with 8 (index 0) selected. A
    // document size outside these rows is the case UpdateButton's comment describes.
    make(w, popSize, "popSize", {tabs, 1, 537, 152, 97, 20, ""});
    popSize->AddRows(QStringLiteral("8\r9\r10\r12\r14\r16\r18\r20\r22\r24\r26\r28\r30").split('\r'));
    popSize->SetListIndex(0);
    label(w, StaticText2, "StaticText2", {tabs, 1, 475, 236, 53, 20, ""}, QStringLiteral("Normal"));
    swatch(make(w, ClrCaption, "ClrCaption", {tabs, 1, 531, 234, 59, 22, ""}));
    label(w, StaticText5, "StaticText5", {tabs, 1, 475, 271, 45, 20, ""}, QStringLiteral("Down"));
    swatch(make(w, ClrMDTextColor, "ClrMDTextColor", {tabs, 1, 532, 270, 59, 22, ""}));
    label(w, StaticText8, "StaticText8", {tabs, 1, 481, 119, 100, 20, ""}, QStringLiteral("Font:"));
    label(w, StaticText6, "StaticText6", {tabs, 1, 630, 236, 44, 20, ""}, QStringLiteral("Over"));
    label(w, poSize1, "poSize1", {tabs, 1, 481, 152, 100, 20, ""}, QStringLiteral("Size:"));

    // Made directly rather than through make, since a timer has no place, parent or locks. It
    // starts off; its period of 700 is the pause that typing must leave before TMRUpdate_Action
    // runs once.
    TMRUpdate = std::make_unique<Timer>(w);
    TMRUpdate->Name = QStringLiteral("TMRUpdate");
    TMRUpdate->SetMode(Timer::ModeOff);
    TMRUpdate->SetPeriod(700);

    label(w, StaticText9, "StaticText9", {GroupBox2.get(), 2, 481, 245, 44, 20, ""}, QStringLiteral("Align:"));
    // The URL field on the Behavior page is 35 high, with its vertical scrollbar turned off.
    make(w, txtURL, "txtURL", {tabs, 3, 524, 95, 230, 35, ""});
    txtURL->SetScrollBarVertical(false);
    label(w, StaticText11, "StaticText11", {tabs, 3, 474, 95, 44, 20, ""}, QStringLiteral("URL:"));
    make(w, chkNewWindow, "chkNewWindow", {tabs, 3, 524, 154, 180, 20, ""});
    chkNewWindow->SetCaption(QStringLiteral("Open In New Window"));
    chkNewWindow->SetValue(false);
    swatch(make(w, ClrMOTextColor, "ClrMOTextColor", {tabs, 1, 686, 236, 59, 22, ""}));

    PlasticButtonClass &bold = make(w, PBBold, "PBBold", {tabs, 1, 646, 151, 33, 25, ""});
    bold.Caption = QStringLiteral("B");
    bold.Bold = true;
    styleSegment(bold, PlasticButtonClass::kLeftEnd, true, PlasticButtonClass::kToggle);
    PlasticButtonClass &italic = make(w, PBItalic, "PBItalic", {tabs, 1, 679, 151, 33, 25, ""});
    italic.Caption = QStringLiteral("I");
    italic.Italic = true;
    styleSegment(italic, PlasticButtonClass::kMiddle, false, PlasticButtonClass::kToggle);
    PlasticButtonClass &underline = make(w, PBUnderline, "PBUnderline", {tabs, 1, 712, 151, 33, 25, ""});
    underline.Caption = QStringLiteral("U");
    underline.Underline = true;
    styleSegment(underline, PlasticButtonClass::kRightEnd, true, PlasticButtonClass::kToggle);

    Control *alignment = GroupBox2.get();
    // The alignment row repeats that layout inside GroupBox2 at x 536, 569 and 602, with
    // kStaysDown behaviour in place of kToggle.
    styleSegment(make(w, PBAlignLeft, "PBAlignLeft", {alignment, 2, 536, 243, 33, 25, ""}),
                 PlasticButtonClass::kLeftEnd, true, PlasticButtonClass::kStaysDown);
    styleSegment(make(w, PBAlignCenter, "PBAlignCenter", {alignment, 2, 569, 243, 33, 25, ""}),
                 PlasticButtonClass::kMiddle, false, PlasticButtonClass::kStaysDown);
    styleSegment(make(w, PBAlignRight, "PBAlignRight", {alignment, 2, 602, 243, 33, 25, ""}),
                 PlasticButtonClass::kRightEnd, true, PlasticButtonClass::kStaysDown);

    // The 42-pixel-square pad stands right of the Delta label, with all four arrows enabled and
    // none held down.
    DirectionController &pad = make(w, DirectionController1, "DirectionController1", {alignment, 2, 693, 234, 42, 42, ""});
    pad.UpEnabled = pad.DownEnabled = pad.LeftEnabled = pad.RightEnabled = true;
    pad.Variation = 0;
    pad.Sticky = false;
    pad.UpValue = pad.DownValue = pad.LeftValue = pad.RightValue = false;
    pad.Mode = 1;
    label(w, StaticText12, "StaticText12", {alignment, 2, 647, 243, 44, 20, ""}, QStringLiteral("Delta:"));

    // The drop shadow's controls: created hidden, below the window's fixed bottom edge.
    group(w, GroupBox4, "GroupBox4", {nullptr, 0, 465, 345, 296, 120, ""}, QStringLiteral("Shadow")).SetVisible(false);
    // The shadow controls use page 0 and have GroupBox4 as their parent, so they hang off the
    // group rather than a tab.
    Control *shadow = GroupBox4.get();
    shadowField(make(w, txtBlur, "txtBlur", {shadow, 0, 527, 412, 34, 22, ""}), 2);
    make(w, UpDownArrows1, "UpDownArrows1", {shadow, 0, 563, 412, 13, 23, ""});
    shadowField(make(w, txtOffset, "txtOffset", {shadow, 0, 597, 412, 34, 22, ""}), 2);
    make(w, UpDownArrows2, "UpDownArrows2", {shadow, 0, 633, 412, 13, 23, ""});
    shadowField(make(w, txtOpacity, "txtOpacity", {shadow, 0, 665, 412, 34, 22, ""}), 2);
    make(w, UpDownArrows3, "UpDownArrows3", {shadow, 0, 701, 412, 13, 23, ""});
    // An editable wheel with a dot of radius 3, paired with txtAngle and UpDownArrows4 below it.
    AngleWheel &wheel = make(w, AngleWheel1, "AngleWheel1", {shadow, 0, 619, 373, 32, 32, ""});
    wheel.Editable = true;
    wheel.DotRadius = 3;
    wheel.InnerColor = RGB(0xB4, 0xB4, 0xB4);
    wheel.OuterColor = RGB(0x27, 0xBA, 0xEE);
    wheel.PerimeterColor = RGB(0, 0, 0);
    wheel.DotColor = RGB(0, 0, 0);
    shadowField(make(w, txtAngle, "txtAngle", {shadow, 0, 665, 378, 34, 22, ""}), 3);
    make(w, UpDownArrows4, "UpDownArrows4", {shadow, 0, 701, 378, 13, 23, ""});
    label(w, StaticText13, "StaticText13", {shadow, 0, 571, 380, 40, 20, ""}, QStringLiteral("Angle:"));
    make(w, chkUseShadow, "chkUseShadow", {shadow, 0, 475, 369, 100, 20, ""});
    chkUseShadow->SetCaption(QStringLiteral("Shadow"));
    chkUseShadow->SetValue(false);
    label(w, StaticText14, "StaticText14", {shadow, 0, 531, 437, 33, 20, ""}, QStringLiteral("Blur"));
    label(w, StaticText15, "StaticText15", {shadow, 0, 597, 437, 49, 20, ""}, QStringLiteral("Offset"));
    label(w, StaticText16, "StaticText16", {shadow, 0, 665, 437, 56, 20, ""}, QStringLiteral("Opacity"));

    // Smaller text, at size 10, under the URL field shows the expected form of a link.
    label(w, StaticText17, "StaticText17", {tabs, 3, 524, 133, 184, 20, ""},
          QStringLiteral("example: https://www.example.com/"))
        .SetTextSize(10);
    // The width and zoom fields sit right of their sliders at x 724. Width takes up to three
    // digits; zoom takes four characters such as "1.00" under the "#.##" mask.
    make(w, txtButtonWidth, "txtButtonWidth", {GroupBox3.get(), 2, 724, 119, 29, 22, ""});
    txtButtonWidth->SetMask(QStringLiteral("###"));
    txtButtonWidth->SetLimitText(3);
    txtButtonWidth->SetTextSize(10);
    make(w, txtButtonZoom, "txtButtonZoom", {GroupBox3.get(), 2, 724, 148, 29, 22, ""});
    txtButtonZoom->SetText(QStringLiteral("1.00"));
    txtButtonZoom->SetMask(QStringLiteral("#.##"));
    txtButtonZoom->SetLimitText(4);
    txtButtonZoom->SetTextSize(10);
}

// The hidden Delta fields and every shadow control are left out of the order.
void WNDMain::orderTabStops()
{
    // Tab goes in reading order: the list, the caption, the tabs, then the page shown, row by
    // row (the other pages' controls are passed over).
    SetTabOrder({LSTStyles.get(), txtCaption.get(), TabPanel1.get(),
                 popFont.get(), popSize.get(), PBBold.get(), PBItalic.get(), PBUnderline.get(),
                 ClrCaption.get(), ClrMOTextColor.get(), ClrMDTextColor.get(),
                 sldWidth.get(), txtButtonWidth.get(), sldZoom.get(), txtButtonZoom.get(),
                 PBAlignLeft.get(), PBAlignCenter.get(), PBAlignRight.get(), DirectionController1.get(),
                 txtURL.get(), chkNewWindow.get()});
}

// Hooks each event to its handler through a lambda that captures this; the controls are held by
// the window's own members. Events not set here stay unset.
void WNDMain::connectControls()
{
    LSTStyles->OnChange = [this] { LSTStyles_Change(); };
    SplitStyles->OnOpen = [this] { SplitStyles_Open(); };
    txtCaption->OnTextChange = [this] { txtCaption_TextChange(); };
    // Key-down lambdas hand the handler's bool back to the field.
    txtDeltaX->OnKeyDown = [this](const QString &key) { return txtDeltaX_KeyDown(key); };
    txtDeltaY->OnKeyDown = [this](const QString &key) { return txtDeltaY_KeyDown(key); };
    popFont->OnOpen = [this] { popFont_Open(); };
    popFont->OnUserSelected = [this] { popFont_UserSelected(); };
    sldWidth->OnUserValueChanged = [this] { sldWidth_UserValueChanged(); };
    sldWidth->OnValueChanged = [this] { sldWidth_ValueChanged(); };
    sldZoom->OnUserValueChanged = [this] { sldZoom_UserValueChanged(); };
    sldZoom->OnValueChanged = [this] { sldZoom_ValueChanged(); };
    popSize->OnUserSelected = [this] { popSize_UserSelected(); };
    ClrCaption->OnColorChanged = [this] { ClrCaption_ColorChanged(); };
    ClrMDTextColor->OnColorChanged = [this] { ClrMDTextColor_ColorChanged(); };
    // The timer's only event, which runs the deferred update armed by typing.
    TMRUpdate->OnAction = [this] { TMRUpdate_Action(); };
    txtURL->OnKeyDown = [this](const QString &key) { return txtURL_KeyDown(key); };
    txtURL->OnTextChange = [this] { txtURL_TextChange(); };
    chkNewWindow->OnAction = [this] { chkNewWindow_Action(); };
    ClrMOTextColor->OnColorChanged = [this] { ClrMOTextColor_ColorChanged(); };
    PBBold->OnAction = [this] { PBBold_Action(); };
    PBItalic->OnAction = [this] { PBItalic_Action(); };
    PBUnderline->OnAction = [this] { PBUnderline_Action(); };
    PBAlignLeft->OnOpen = [this] { PBAlignLeft_Open(); };
    PBAlignLeft->OnAction = [this] { PBAlignLeft_Action(); };
    PBAlignCenter->OnAction = [this] { PBAlignCenter_Action(); };
    PBAlignCenter->OnOpen = [this] { PBAlignCenter_Open(); };
    PBAlignRight->OnAction = [this] { PBAlignRight_Action(); };
    PBAlignRight->OnOpen = [this] { PBAlignRight_Open(); };
    DirectionController1->OnDown = [this] { DirectionController1_Down(); };
    DirectionController1->OnUp = [this] { DirectionController1_Up(); };
    DirectionController1->OnRight = [this] { DirectionController1_Right(); };
    DirectionController1->OnLeft = [this] { DirectionController1_Left(); };
    txtBlur->OnTextChange = [this] { txtBlur_TextChange(); };
    UpDownArrows1->OnDown = [this] { UpDownArrows1_Down(); };
    UpDownArrows1->OnUp = [this] { UpDownArrows1_Up(); };
    txtOffset->OnTextChange = [this] { txtOffset_TextChange(); };
    UpDownArrows2->OnDown = [this] { UpDownArrows2_Down(); };
    UpDownArrows2->OnUp = [this] { UpDownArrows2_Up(); };
    txtOpacity->OnTextChange = [this] { txtOpacity_TextChange(); };
    UpDownArrows3->OnDown = [this] { UpDownArrows3_Down(); };
    UpDownArrows3->OnUp = [this] { UpDownArrows3_Up(); };
    AngleWheel1->OnChanged = [this] { AngleWheel1_Changed(); };
    txtAngle->OnTextChange = [this] { txtAngle_TextChange(); };
    UpDownArrows4->OnDown = [this] { UpDownArrows4_Down(); };
    UpDownArrows4->OnUp = [this] { UpDownArrows4_Up(); };
    // Both number fields get two events each, lost focus and key down, so they act either when the
    // focus leaves or on Return or Enter.
    txtButtonWidth->OnLostFocus = [this] { txtButtonWidth_LostFocus(); };
    txtButtonWidth->OnKeyDown = [this](const QString &key) { return txtButtonWidth_KeyDown(key); };
    txtButtonZoom->OnLostFocus = [this] { txtButtonZoom_LostFocus(); };
    txtButtonZoom->OnKeyDown = [this](const QString &key) { return txtButtonZoom_KeyDown(key); };
}
