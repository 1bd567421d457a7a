/*
 * Tests of the editor window's settings panel, driven through its real widgets with QTest mouse,
 * key and wheel events. They cover how the window is laid out, which values it shows for a new or
 * opened document, and whether each control edits only its own field of the button. They also
 * cover how sliders mirror their fields, how popups handle values no row holds, how the alignment
 * and shadow controls behave, and whether saving, reverting and exporting keep the edited design.
 * The fixture opens one window per test. Table-driven tests open a fresh window per row and
 * reassign `window`, so `button()` always reads the design of the window under test. Most edits
 * reach the button only after the update timer runs out or the field loses focus, so tests call
 * `waitForUpdate()` or move focus before checking.
 */
#include "EditorWindowTest.h"

#include "AdvancedSlider.h"
#include "AngleWheel.h"
#include "AppleMenuItem.h"
#include "ButtonDocument.h"
#include "ButtonExport.h"
#include "ButtonStyleList.h"
#include "CharacterPaletteMenuItem.h"
#include "CheckBox.h"
#include "DirectionController.h"
#include "EditField.h"
#include "EnhancedPopup.h"
#include "FolderItem.h"
#include "GroupBox.h"
#include "HIToolbar.h"
#include "Picture.h"
#include "PlasticButtonClass.h"
#include "PrefsMenuItem.h"
#include "QuitMenuItem.h"
#include "ScriptedDialogService.h"
#include "SelectColorBevel.h"
#include "TabPanel.h"
#include "Timer.h"
#include "UpDownArrows.h"
#include "WNDMain.h"
#include "WNDSaveButton.h"
#include "WindowMenuItem.h"
#include "cButton.h"
#include "cButtonEditor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The button's fields that the window edits, by name, to see which of them an edit changed.
QMap<QString, QString> editedFields(const cButton &b)
{
    // Every value is turned into a string so one map can compare fields of different types;
    // colours are compared through their integer form, so 0xFF0000 appears as "16711680".
    return {
        {"TextFont", b.TextFont},
        {"TextSize", QString::number(b.TextSize)},
        {"Align", QString::number(b.Align)},
        {"Caption", b.Caption},
        {"Bold", QString::number(b.Bold)},
        {"DeltaX", QString::number(b.DeltaX)},
        {"DeltaY", QString::number(b.DeltaY)},
        {"Italic", QString::number(b.Italic)},
        {"Underline", QString::number(b.Underline)},
        {"TextColor", QString::number(b.TextColor.ToInteger())},
        {"MDTextColor", QString::number(b.MDTextColor.ToInteger())},
        {"MOTextColor", QString::number(b.MOTextColor.ToInteger())},
        {"Zoom", QString::number(b.Zoom)},
        {"ButtonWidth", QString::number(b.ButtonWidth)},
        {"MyURL", b.MyURL},
        {"OpenInNewWindow", QString::number(b.OpenInNewWindow)},
    };
}

// Walks only the keys of `before`, and `value()` gives an empty string for a key missing from
// `after`. Because QMap is ordered by key, the result lists the changed names alphabetically; for
// example, a bold click turns "Bold" from "0" to "1" and yields {"Bold"}.
QStringList changedFields(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    // Stays empty when the two snapshots agree, which is what the tests expect after a non-edit.
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key()) != it.value())
            changed << it.key();
    return changed;
}

// Assumes the field's widget is a QLineEdit; the static_cast does no check, so this is only valid
// for EditField controls.
QLineEdit *lineEdit(EditField &field)
{
    return static_cast<QLineEdit *>(field.Widget());
}

// Each test starts with one window in `window`; tests that need another window replace it so the
// helpers below follow the new one.
class SettingsPanelTest : public EditorWindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because `newWindow()` relies on the fixture it prepares.
        EditorWindowTest::SetUp();
        window = newWindow();
    }

    // Lets the update timer run out.
    static void waitForUpdate() { QTest::qWait(900); }

    // Reads through whatever `window` currently points to, so it must be called only after a row's
    // window has been assigned.
    cButton &button() { return *window->ButtonEditor->MyButton; }

    // Shared so a table row can replace it while earlier windows are still held elsewhere.
    std::shared_ptr<WNDMain> window;
};

TEST_F(SettingsPanelTest, TheWindowIsBuiltAsDesigned)
{
    // The controls in the order the window reports them by index, not grouped by page.
    const QStringList expectedOrder = {
        "HIToolbar1", "ButtonEditor", "LSTStyles", "TabPanel1", "SplitStyles", "GroupStyle", "GroupBox3", "GroupBox2",
        "txtCaption", "txtDeltaX", "GroupBox1", "StaticText1", "txtDeltaY", "popFont", "StaticText7",
        "StaticText10", "sldWidth", "StaticText3", "StaticText4", "sldZoom", "popSize", "StaticText2",
        "ClrCaption", "StaticText5", "ClrMDTextColor", "StaticText8", "StaticText6", "poSize1", "TMRUpdate",
        "StaticText9", "txtURL", "StaticText11", "chkNewWindow", "ClrMOTextColor", "PBBold", "PBItalic",
        "PBUnderline", "PBAlignLeft", "PBAlignCenter", "PBAlignRight", "DirectionController1", "StaticText12",
        "GroupBox4", "txtBlur", "UpDownArrows1", "txtOffset", "UpDownArrows2", "txtOpacity", "UpDownArrows3",
        "AngleWheel1", "txtAngle", "UpDownArrows4", "StaticText13", "chkUseShadow", "StaticText14",
        "StaticText15", "StaticText16", "StaticText17", "txtButtonWidth", "txtButtonZoom"};
    QStringList order;
    // Gathers the names in index order so the whole sequence can be compared at once.
    for (int i = 0; i < window->ControlCount(); ++i)
        order << window->ControlAt(i)->Name;
    EXPECT_EQ(order, expectedOrder);
    // Checks that looking a control up by name yields the very object the window holds as a
    // member.
    EXPECT_EQ(window->ControlNamed("HIToolbar1"), static_cast<WindowControl *>(window->HIToolbar1.get()));

    struct Row
    {
        const char *name;
        int left, top, width, height;
    };
    // Each row gives the expected left, top, width and height of the named control; ButtonEditor
    // sits one pixel above the top edge.
    const Row rows[] = {
        {"ButtonEditor", 159, -1, 277, 325}, {"LSTStyles", 0, 0, 159, 324},      {"TabPanel1", 451, 47, 324, 277},
        {"SplitStyles", 143, 324, 16, 17},   {"txtCaption", 515, 18, 230, 22},   {"popFont", 537, 117, 208, 20},
        {"sldWidth", 531, 119, 183, 16},     {"sldZoom", 531, 152, 183, 16},     {"ClrMOTextColor", 686, 236, 59, 22},
        {"PBUnderline", 712, 151, 33, 25},   {"DirectionController1", 693, 234, 42, 42},
        {"GroupBox4", 465, 345, 296, 120},   {"txtButtonZoom", 724, 148, 29, 22},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The lookup yields a WindowControl, and only a Control has a geometry. An ASSERT inside
        // this loop ends the whole test, not just the row.
        auto *control = dynamic_cast<Control *>(window->ControlNamed(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(QRect(control->Left(), control->Top(), control->Width(), control->Height()),
                  QRect(row.left, row.top, row.width, row.height));
    }

    // Collects the size popup's rows in list order to compare them as one string.
    QStringList sizes;
    for (int i = 0; i < window->popSize->ListCount(); ++i)
        sizes << window->popSize->List(i);
    EXPECT_EQ(sizes.join(","), "8,9,10,12,14,16,18,20,22,24,26,28,30");
    // Both sliders must step by 1 for arrow keys and by 20 for page keys, and must report while
    // dragging.
    for (AdvancedSlider *slider : {window->sldWidth.get(), window->sldZoom.get()}) {
        EXPECT_EQ(slider->LineStep(), 1);
        EXPECT_EQ(slider->PageStep(), 20);
        EXPECT_TRUE(slider->LiveScroll());
    }
    EXPECT_EQ(window->sldWidth->Minimum(), 25);
    EXPECT_EQ(window->sldWidth->Maximum(), 450);
    EXPECT_EQ(window->sldZoom->Minimum(), 5);
    EXPECT_EQ(window->sldZoom->Maximum(), 100);
    // The update timer is off until an edit starts it, and its 700 ms period is shorter than the
    // 900 ms that `waitForUpdate()` waits.
    EXPECT_EQ(window->TMRUpdate->Period(), 700);
    EXPECT_EQ(window->TMRUpdate->Mode(), Timer::ModeOff);
    EXPECT_EQ(window->TabPanel1->Caption(2), "Behavior");
    // The title bar has close and minimise buttons but no maximise button.
    const Qt::WindowFlags titleBar = window->txtCaption->Widget()->window()->windowFlags();
    EXPECT_FALSE(titleBar.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(titleBar.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(titleBar.testFlag(Qt::WindowCloseButtonHint));

    // The first page shows; the others and the hidden groups do not.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->TabPanel1->Value(), 0);
    EXPECT_TRUE(window->popFont->Widget()->isVisible());
    // The width slider, the link field, the offset field and the shadow group all lie off the
    // first page, so none of them is visible yet.
    EXPECT_FALSE(window->sldWidth->Widget()->isVisible());
    EXPECT_FALSE(window->txtURL->Widget()->isVisible());
    EXPECT_FALSE(window->txtDeltaX->Widget()->isVisible());
    EXPECT_FALSE(window->GroupBox4->Widget()->isVisible());

    // Wider: the panel and everything on it move with the right edge; the surface widens.
    window->SetWidth(895);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Width() - (window->TabPanel1->Left() + window->TabPanel1->Width()), 20);
    EXPECT_EQ(window->Width() - (window->txtCaption->Left() + window->txtCaption->Width()), 50);
    EXPECT_EQ(window->sldWidth->Left(), 631);
    EXPECT_EQ(window->PBBold->Left(), 746);
    EXPECT_EQ(window->DirectionController1->Left(), 793);
    EXPECT_EQ(window->LSTStyles->Width(), 159);
    EXPECT_EQ(window->ButtonEditor->Left() + window->ButtonEditor->Width(), 536);
    // Only the width changes; the height stays at 340 and the style list keeps its width of 159.
    EXPECT_EQ(window->Height(), 340);
    EXPECT_FALSE(window->GroupBox4->Widget()->isVisible());
}

TEST_F(SettingsPanelTest, ANewWindowShowsTheNewButtonInItsControls)
{
    // Lets the window finish showing its values before they are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->txtCaption->Text(), "Click Here!");
    EXPECT_EQ(window->popFont->Text(), "Arial");
    EXPECT_EQ(window->popSize->Text(), "14");
    EXPECT_TRUE(window->PBAlignCenter->Value());
    EXPECT_FALSE(window->PBAlignLeft->Value());
    EXPECT_FALSE(window->PBAlignRight->Value());
    // The new button's width of 150 lies inside the slider's 25 to 450 range, so the slider shows
    // it as is.
    EXPECT_EQ(window->sldWidth->Value(), 150);
    EXPECT_EQ(window->sldZoom->Value(), 50);
    EXPECT_EQ(window->txtButtonWidth->Text(), "150");
    // The slider already stands at the new button's zoom, so its mirror keeps the field's
    // own "1.00"; other zooms are written in the mirror's form (see below).
    EXPECT_EQ(window->txtButtonZoom->Text(), "1.00");
    // The caption colour starts as black, the colour with integer value 0.
    EXPECT_EQ(window->ClrCaption->GetColor(), Color(0));
    EXPECT_EQ(window->LSTStyles->ListIndex(), 0);
    // The alignment buttons carry icons; a missing one would stop the test here.
    ASSERT_NE(window->PBAlignLeft->Icon, nullptr);

    // Showing the values is not an edit: nothing runs later and the design stays as made.
    const auto before = editedFields(button());
    waitForUpdate();
    EXPECT_EQ(editedFields(button()), before);
}

TEST_F(SettingsPanelTest, EachControlChangesExactlyItsFieldAndTheRenderedPicture)
{
    // `page` counts from 1 and is turned into a tab index by subtracting 1; 0 leaves the panel on
    // the page it opened with. A null `value` means any new value passes; the font row uses it
    // because the next font depends on the installed fonts. `rendersDifferently` says whether the
    // normal picture should change.
    struct Row
    {
        const char *name;
        int page;
        std::function<void(WNDMain &)> edit;
        const char *field;
        const char *value;
        bool rendersDifferently;
    };
    // Clicks at a point inside the control, chosen so it lands on the button face or the right
    // part of the controller.
    const auto click = [](Control &control, QPoint at) { QTest::mouseClick(control.Widget(), Qt::LeftButton, {}, at); };
    const auto key = [](Control &control, int k) { QTest::keyClick(control.Widget(), Qt::Key(k)); };
    // Colour rows queue an answer on the dialog service before clicking, so the colour picker
    // returns it. For example, 0xFF0000 arrives as TextColor "16711680"; the over and down colours
    // are not part of the normal picture, so they leave it unchanged. A right arrow steps the
    // width from 150 to 151, and PageUp steps the zoom from 50 by 20 to 70. Typing "1.16" into the
    // zoom field gives 1.16 × 50 = 58. The text fields only apply on leaving focus or after the
    // timer, so their rows move focus or wait.
    const Row rows[] = {
        {"font popup", 1, [&](WNDMain &w) { key(*w.popFont, Qt::Key_Down); }, "TextFont", nullptr, true},
        {"size popup", 1, [&](WNDMain &w) { key(*w.popSize, Qt::Key_Down); }, "TextSize", "16", true},
        {"bold", 1, [&](WNDMain &w) { click(*w.PBBold, {16, 12}); }, "Bold", "1", true},
        {"italic", 1, [&](WNDMain &w) { click(*w.PBItalic, {16, 12}); }, "Italic", "1", true},
        {"underline", 1, [&](WNDMain &w) { click(*w.PBUnderline, {16, 12}); }, "Underline", "1", true},
        {"normal colour", 1, [&](WNDMain &w) { dialogs->ColorAnswers.push_back(0xFF0000); click(*w.ClrCaption, {29, 11}); }, "TextColor", "16711680", true},
        {"over colour", 1, [&](WNDMain &w) { dialogs->ColorAnswers.push_back(0x00FF00); click(*w.ClrMOTextColor, {29, 11}); }, "MOTextColor", "65280", false},
        {"down colour", 1, [&](WNDMain &w) { dialogs->ColorAnswers.push_back(0x0000FF); click(*w.ClrMDTextColor, {29, 11}); }, "MDTextColor", "255", false},
        {"width slider", 2, [&](WNDMain &w) { key(*w.sldWidth, Qt::Key_Right); }, "ButtonWidth", "151", true},
        {"zoom slider", 2, [&](WNDMain &w) { key(*w.sldZoom, Qt::Key_PageUp); }, "Zoom", "70", true},
        {"width field", 2, [&](WNDMain &w) { EditorFixture::Retype(*w.txtButtonWidth, "200"); w.txtCaption->SetFocus(); }, "ButtonWidth", "200", true},
        {"zoom field", 2, [&](WNDMain &w) { EditorFixture::Retype(*w.txtButtonZoom, "1.16"); w.txtCaption->SetFocus(); }, "Zoom", "58", true},
        {"align left", 2, [&](WNDMain &w) { click(*w.PBAlignLeft, {16, 12}); }, "Align", "1", true},
        {"pad right", 2, [&](WNDMain &w) { click(*w.DirectionController1, {37, 21}); }, "DeltaX", "1", true},
        {"pad up", 2, [&](WNDMain &w) { click(*w.DirectionController1, {21, 4}); }, "DeltaY", "-1", true},
        {"caption", 0, [&](WNDMain &w) { EditorFixture::Retype(*w.txtCaption, "Go"); waitForUpdate(); }, "Caption", "Go", true},
        {"link", 3, [&](WNDMain &w) { EditorFixture::Retype(*w.txtURL, "https://example.org/"); waitForUpdate(); }, "MyURL", "https://example.org/", false},
        {"new window", 3, [&](WNDMain &w) { click(*w.chkNewWindow, {5, 10}); }, "OpenInNewWindow", "1", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh window per row keeps each edit from seeing an earlier row's changes; assigning
        // it to `window` points `button()` at it.
        auto w = newWindow();
        window = w;
        // Rows on the first page skip the switch; the others choose their tab before interacting.
        if (row.page > 0)
            w->TabPanel1->SetValue(row.page - 1);
        // The page switch must take effect before the click, since a hidden widget would not take
        // the mouse.
        QCoreApplication::processEvents();
        // Clearing the flag first means `Modified()` afterwards proves that this edit set it.
        w->SetModified(false);
        const auto before = editedFields(button());
        // QImage::copy makes a deep copy, so later renders cannot alter the image kept for
        // comparison.
        const QImage picture = button().FinalButtonPicture->Image().copy();
        row.edit(*w);
        const auto after = editedFields(button());
        // Exactly one field may change, and it must be the row's field.
        EXPECT_EQ(changedFields(before, after), QStringList{row.field});
        if (row.value) {
            EXPECT_EQ(after.value(row.field), row.value);
        }
        EXPECT_TRUE(w->Modified());
        // Compares the rendered picture before and after, and expects a change only for rows
        // marked to render differently.
        EXPECT_EQ(button().FinalButtonPicture->Image() != picture, row.rendersDifferently);
    }
}

TEST_F(SettingsPanelTest, SlidersAndTheirFieldsMirrorEachOther)
{
    // The sliders lie on the second tab page, index 1.
    window->TabPanel1->SetValue(1);
    // The zoom field shows the zoom divided by 50: 75 gives "1.5" and 47 gives "0.94".
    window->sldZoom->SetValue(75);
    EXPECT_EQ(window->txtButtonZoom->Text(), "1.5");
    EXPECT_EQ(button().Zoom, 75);
    window->sldZoom->SetValue(47);
    EXPECT_EQ(window->txtButtonZoom->Text(), "0.94");

    // Typing does nothing until the field is left; an empty width asks for 0, which the
    // slider holds at its minimum.
    EditorFixture::Retype(*window->txtButtonWidth, "");
    EXPECT_EQ(button().ButtonWidth, 150);
    // Leaving the field applies it: the empty text counts as 0, the slider clamps it to its
    // minimum of 25, and both the button and the field take 25.
    window->txtCaption->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->sldWidth->Value(), 25);
    EXPECT_EQ(button().ButtonWidth, 25);
    EXPECT_EQ(window->txtButtonWidth->Text(), "25");
}

TEST_F(SettingsPanelTest, AlignmentButtonsAreExclusiveAndPadStepsTheOffsets)
{
    window->TabPanel1->SetValue(1);
    QCoreApplication::processEvents();
    // The left button gives Align 1 and releases centre; the buttons act as a group of which only
    // one is down.
    QTest::mouseClick(window->PBAlignLeft->Widget(), Qt::LeftButton, {}, {16, 12});
    EXPECT_TRUE(window->PBAlignLeft->Value());
    EXPECT_FALSE(window->PBAlignCenter->Value());
    EXPECT_EQ(button().Align, 1);
    // Two clicks on the centre button leave it down, so pressing a button that is already down
    // does not release it; Align becomes 2.
    QTest::mouseClick(window->PBAlignCenter->Widget(), Qt::LeftButton, {}, {16, 12});
    QTest::mouseClick(window->PBAlignCenter->Widget(), Qt::LeftButton, {}, {16, 12});
    EXPECT_TRUE(window->PBAlignCenter->Value());
    EXPECT_FALSE(window->PBAlignLeft->Value());
    EXPECT_EQ(button().Align, 2);

    // Stepping reads the field as a number: letters count as 0.
    window->txtDeltaX->SetText("abc");
    window->DirectionController1_Right();
    EXPECT_EQ(window->txtDeltaX->Text(), "1");
    EXPECT_EQ(button().DeltaX, 1);
    window->txtDeltaY->SetText("0");
    window->DirectionController1_Up();
    EXPECT_EQ(window->txtDeltaY->Text(), "-1");
    EXPECT_EQ(button().DeltaY, -1);
    // A value written by code is never cut by the field's mask.
    window->txtDeltaX->SetText("-10");
    window->UpdateButton();
    EXPECT_EQ(button().DeltaX, -10);
}

TEST_F(SettingsPanelTest, TypingThenSavingOrClosingAtOnceKeepsTheText)
{
    // The document is saved under a fresh folder so the read below sees only this save.
    const QString path = EditorFixture::NewFolder("documents") + "/typed.vmark";
    auto file = std::make_shared<FolderItem>(path);
    window->SetFile(file);
    window->SetModified(false);
    // Typing alone does not reach the button before the timer runs, as the next check shows.
    EditorFixture::Retype(*window->txtCaption, "Typed");
    EXPECT_EQ(button().Caption, "Click Here!");
    // The test expects Save to answer false here, yet the file is written and holds the typed
    // caption.
    EXPECT_FALSE(window->Save());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The document stores the caption in base 64.
    EXPECT_TRUE(saved.readAll().contains(QByteArray("Typed").toBase64()));

    // Closing within the timer's period still asks about the unsaved change.
    EditorFixture::Retype(*window->txtCaption, "Typed again");
    // The queued Cancel answers the unsaved-changes question; one MessageDialog call shows that
    // the close asked, even though the timer had not run yet.
    dialogs->MessageDialogAnswers.push_back(DialogService::Button::Cancel);
    window->Close();
    EXPECT_EQ(dialogs->CountOf("MessageDialog"), 1);
}

// A document of the new design on the first template, changed by edit.
std::shared_ptr<FolderItem> document(const QString &name, const std::function<void(cButton &)> &edit)
{
    // A design that matches the new window's defaults, so each test changes only what its edit
    // sets.
    cButton designed;
    designed.Caption = "Doc";
    designed.TextFont = "Arial";
    designed.TextSize = 14;
    designed.ButtonWidth = 150;
    designed.Zoom = 50;
    designed.Align = 2;
    // The theme is set before `edit` runs, so an edit can override anything the theme sets.
    EXPECT_TRUE(designed.SetTheme("Alpha"));
    edit(designed);
    auto file = std::make_shared<FolderItem>(EditorFixture::NewFolder("documents") + "/" + name);
    QString error;
    // A write failure is reported with its message but does not stop the caller; the file is still
    // returned.
    EXPECT_TRUE(ButtonDocument::Write(designed, file, error)) << error.toStdString();
    return file;
}

// A real click on the window's toolbar item of that short identifier ("mainbar.save").
void clickToolbarItem(WNDMain &window, const QString &shortIdentifier)
{
    // Takes the first toolbar under the window's widget; without one the helper returns at once
    // with a failure.
    auto *bar = window.Widget()->findChild<QToolBar *>();
    ASSERT_NE(bar, nullptr);
    // Matches on the end of the action's data, so "mainbar.save" finds an action whose data ends
    // in ".mainbar.save". Only the first match is clicked.
    for (QAction *action : bar->actions())
        if (action->data().toString().endsWith("." + shortIdentifier))
            return QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    // Reached only when no action matched.
    ADD_FAILURE() << "no toolbar item " << shortIdentifier.toStdString();
}

TEST_F(SettingsPanelTest, ATypedWidthOrZoomIsTakenInOnEveryRoadOutOfTheField)
{
    // The width and zoom as the road saw them: in the saved file, in the export dialog or in
    // the window.
    struct Seen
    {
        // Zero in both fields stands for a road that produced nothing, so the checks below fail
        // instead of crashing.
        int width = 0, zoom = 0;
    };
    // Set only when an export dialog opens, and reset before each road.
    std::optional<Seen> exported;
    // Every modal dialog is closed at once so no road blocks the test; only an export dialog
    // leaves a record of the values it was given.
    Window::SetModalHook([&](Window &dialog) {
        if (auto *exporting = dynamic_cast<WNDSaveButton *>(&dialog))
            exported = Seen{exporting->MyButton->ButtonWidth, exporting->MyButton->Zoom};
        dialog.Close();
    });
    // Reads back the window's own file; an unreadable file gives zeros.
    const auto inFile = [](WNDMain &w) {
        QString error;
        const auto saved = ButtonDocument::Read(w.File(), error);
        return saved ? Seen{saved->ButtonWidth, saved->Zoom} : Seen{};
    };
    const auto inWindow = [](WNDMain &w) { return Seen{w.ButtonEditor->MyButton->ButtonWidth, w.ButtonEditor->MyButton->Zoom}; };
    // The keys go to the field's line edit, so each shortcut starts from inside the focused field.
    const auto press = [](EditField &field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(lineEdit(field), key, modifiers);
    };
    struct Road
    {
        const char *name;
        std::function<Seen(WNDMain &, EditField &)> take;
    };
    // Each road leaves the field in another way. Saves are checked in the file, exports in the
    // dialog's button, and the roads that keep the window open are checked in the window. Ctrl+W
    // and quitting are both cancelled, so the window survives for the check.
    const Road roads[] = {
        {"Ctrl+S", [&](WNDMain &w, EditField &f) { press(f, Qt::Key_S, Qt::ControlModifier); return inFile(w); }},
        {"File > Save", [&](WNDMain &w, EditField &) { application.ChooseMenuItem(w.FileSave()); return inFile(w); }},
        {"toolbar Save", [&](WNDMain &w, EditField &) { clickToolbarItem(w, "mainbar.save"); return inFile(w); }},
        {"Ctrl+E", [&](WNDMain &, EditField &f) { press(f, Qt::Key_E, Qt::ControlModifier); return exported.value_or(Seen{}); }},
        {"toolbar Export", [&](WNDMain &w, EditField &) { clickToolbarItem(w, "mainbar.export"); return exported.value_or(Seen{}); }},
        {"Ctrl+W", [&](WNDMain &w, EditField &f) {
             // Cancel is queued before the key so the unsaved-changes question answers it and the
             // window stays open.
             dialogs->MessageDialogAnswers.push_back(DialogService::Button::Cancel);
             press(f, Qt::Key_W, Qt::ControlModifier);
             EXPECT_EQ(dialogs->CountOf("MessageDialog"), 1) << "the close asks about the change";
             return inWindow(w);
         }},
        {"Return", [&](WNDMain &w, EditField &f) {
             // Return applies the value but keeps focus in the field.
             press(f, Qt::Key_Return);
             EXPECT_TRUE(f.HasFocus());
             return inWindow(w);
         }},
        {"keypad Enter", [&](WNDMain &w, EditField &f) { press(f, Qt::Key_Enter, Qt::KeypadModifier); return inWindow(w); }},
        // Last: quitting closes the other windows of the test too.
        {"quitting", [&](WNDMain &w, EditField &) {
             // Quitting asks about each changed window; the Cancel answer makes it return false.
             dialogs->MessageDialogAnswers.push_back(DialogService::Button::Cancel);
             EXPECT_FALSE(application.Quit());
             EXPECT_EQ(dialogs->CountOf("MessageDialog"), 1) << "quitting asks about the change";
             return inWindow(w);
         }},
    };
    // Counts the windows made so each one saves to its own numbered file, 1.vmark, 2.vmark and so
    // on.
    int made = 0;
    for (const Road &road : roads) {
        for (const bool zoom : {false, true}) {
            SCOPED_TRACE(std::string(road.name) + (zoom ? ", zoom" : ", width"));
            auto w = newWindow();
            window = w;
            // The width and zoom fields lie on the second page, index 1.
            w->TabPanel1->SetValue(1);
            QCoreApplication::processEvents();
            w->SetFile(std::make_shared<FolderItem>(EditorFixture::NewFolder("typed") + QString("/%1.vmark").arg(++made)));
            w->SetModified(false);
            // Clearing the recorded calls lets each road count only its own MessageDialog.
            dialogs->Calls.clear();
            exported.reset();
            EditField &field = zoom ? *w->txtButtonZoom : *w->txtButtonWidth;
            // "1.5" means a zoom of 1.5 × 50 = 75 and "300" a width of 300, as the checks below
            // expect.
            EditorFixture::Retype(field, zoom ? "1.5" : "300");
            // For both kinds of row the width is still the default 150 while the field keeps its
            // text unapplied.
            ASSERT_EQ(inWindow(*w).width, 150) << "typing alone changes nothing";
            const Seen seen = road.take(*w, field);
            // The edited value must arrive and the other one must keep its default: width 150 or
            // zoom 50.
            EXPECT_EQ(zoom ? seen.zoom : seen.width, zoom ? 75 : 300);
            EXPECT_EQ(zoom ? seen.width : seen.zoom, zoom ? 150 : 50);
            // A window the road left open is marked unmodified before closing so no question is
            // asked.
            if (!w->Closed()) {
                w->SetModified(false);
                w->Close();
            }
        }
    }
    // Removes the hook so later tests see their dialogs.
    Window::SetModalHook(nullptr);
}

TEST_F(SettingsPanelTest, KeysOfTheMenusReachTheirItemsFromTheTextFields)
{
    // Ctrl+E moves a text field's cursor to the end of its line; the menu item owns it.
    std::shared_ptr<cButton> exported;
    // Keeps the button the export dialog was given, then closes the dialog so the test goes on.
    Window::SetModalHook([&](Window &dialog) {
        if (auto *exporting = dynamic_cast<WNDSaveButton *>(&dialog))
            exported = exporting->MyButton;
        dialog.Close();
    });
    EditorFixture::Retype(*window->txtCaption, "Typed");
    // With the cursor at 1, an unchanged position after Ctrl+E proves the field did not act on the
    // key.
    lineEdit(*window->txtCaption)->setCursorPosition(1);
    QTest::keyClick(lineEdit(*window->txtCaption), Qt::Key_E, Qt::ControlModifier);
    Window::SetModalHook(nullptr);
    // The export gets the window's own button, with the text just typed already in it.
    ASSERT_EQ(exported, window->ButtonEditor->MyButton);
    EXPECT_EQ(exported->Caption, "Typed") << "the export takes in what was just typed";
    EXPECT_EQ(lineEdit(*window->txtCaption)->cursorPosition(), 1);

    // Select All, the field's own key too, now comes through the Edit menu and still selects.
    QTest::keyClick(lineEdit(*window->txtCaption), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(lineEdit(*window->txtCaption)->selectedText(), "Typed");
}

TEST_F(SettingsPanelTest, AnEditChangesOnlyTheValueTheUserChanged)
{
    // Every value is one the controls cannot show: an unlisted font, a size no row holds, a width
    // above the slider's 450 and a zoom below its 5.
    const auto file = document("odd.vmark", [](cButton &b) {
        b.TextFont = "No Such Font";
        b.TextSize = 11;
        b.ButtonWidth = 1000;
        b.Zoom = 0;
    });
    QString error;
    ASSERT_TRUE(window->RestoreFile(file, error)) << error.toStdString();
    QCoreApplication::processEvents();
    // The bold click must change Bold alone; the checks below look at the window's button and at
    // the saved copy.
    QTest::mouseClick(window->PBBold->Widget(), Qt::LeftButton, {}, {16, 12});
    EXPECT_TRUE(button().Bold);
    EXPECT_TRUE(window->Modified());
    ASSERT_TRUE(window->SaveFile(file));
    const auto saved = ButtonDocument::Read(file, error);
    ASSERT_NE(saved, nullptr) << error.toStdString();
    for (const cButton *b : {&button(), saved.get()}) {
        EXPECT_TRUE(b->Bold);
        EXPECT_EQ(b->TextFont, "No Such Font");
        EXPECT_EQ(b->TextSize, 11);
        EXPECT_EQ(b->ButtonWidth, 1000);
        EXPECT_EQ(b->Zoom, 0);
    }

    // Editing a control takes its value, and only its. The size popup shows 11 on no row, so
    // the next row down is 12.
    QTest::keyClick(window->popSize->Widget(), Qt::Key_Down);
    EXPECT_EQ(button().TextSize, 12);
    window->TabPanel1->SetValue(1);
    QCoreApplication::processEvents();
    // The slider shows the width clamped to 450, so Left gives 449; the zoom of 0 and the unlisted
    // font stay untouched.
    QTest::keyClick(window->sldWidth->Widget(), Qt::Key_Left);
    EXPECT_EQ(button().ButtonWidth, 449);
    EXPECT_EQ(button().Zoom, 0);
    EXPECT_EQ(button().TextFont, "No Such Font");
}

// The Caption field shows a tab and a line break as the button draws them and the page writes
// them, one blank each. Showing a document changes nothing in it, and an edit of another control
// keeps the caption's characters; typing into the field takes the caption as the field shows it.
TEST_F(SettingsPanelTest, TheCaptionFieldShowsTabsAndLineBreaksAsOneBlankEach)
{
    // The caption holds a tab, a CR LF pair and a U+2028 line separator; each is shown as one
    // blank.
    const QString stored = QStringLiteral("Tab\there\r\nand") + QChar(0x2028) + QStringLiteral("on");
    const auto file = document("breaks.vmark", [&](cButton &b) { b.Caption = stored; });
    QString error;
    ASSERT_TRUE(window->RestoreFile(file, error)) << error.toStdString();
    QLineEdit *field = lineEdit(*window->txtCaption);
    EXPECT_EQ(field->displayText().toStdString(), "Tab here and on");
    // The wait lets the timer run; the stored caption must keep its original characters and the
    // window must stay unmodified.
    waitForUpdate();
    EXPECT_FALSE(window->Modified());
    EXPECT_EQ(button().Caption.toStdString(), stored.toStdString());

    QTest::mouseClick(window->PBBold->Widget(), Qt::LeftButton, {}, {16, 12});
    EXPECT_TRUE(button().Bold);
    ASSERT_TRUE(window->SaveFile(file));
    const auto saved = ButtonDocument::Read(file, error);
    ASSERT_NE(saved, nullptr) << error.toStdString();
    // The bold edit and save keep the caption exactly as stored.
    EXPECT_EQ(saved->Caption.toStdString(), stored.toStdString());

    // The window must be active for typed keys to reach the field.
    field->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(field->window()));
    field->setFocus();
    // Moves the cursor to the end without selecting, so "!" is appended to the shown text.
    field->end(false);
    QTest::keyClicks(field, "!");
    waitForUpdate();
    // Typing takes the caption as the field shows it, so the tab and breaks become blanks.
    EXPECT_EQ(button().Caption.toStdString(), "Tab here and on!");
}

// Chooses the row of that text with the mouse: a click opens the popup's list, a click on the
// row chooses it.
void chooseWithMouse(PopupMenu &popup, const QString &text)
{
    auto *combo = static_cast<QComboBox *>(popup.Widget());
    // Without the text among the rows the helper stops with a failure.
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView *list = combo->view();
    // The list must be on screen before its row can be clicked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The list takes no release that comes as quickly as a double click's.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    // Clicks the centre of the row after scrolling it into view, so a row off screen can still be
    // hit.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    // The release of the mouse reaches the popup once its list has closed.
    QCoreApplication::processEvents();
    // Checks that the list closed after the row was chosen.
    EXPECT_FALSE(list->isVisible());
}

// A popup of the panel and the design's field that it edits.
struct PopupField
{
    // Used in trace messages and file names.
    const char *name;
    // A pointer to the WNDMain member, so one table serves both popups of any window.
    std::unique_ptr<EnhancedPopup> WNDMain::*popup;
    // Writes a value into a design; `field` reads it back as the text the popup would show.
    std::function<void(cButton &, const QString &)> set;
    std::function<QString(const cButton &)> field;
};
// The size is kept as an integer, so "37" becomes 37 and reads back as "37".
const PopupField kSizePopup{"size", &WNDMain::popSize, [](cButton &b, const QString &v) { b.TextSize = v.toInt(); },
                            [](const cButton &b) { return QString::number(b.TextSize); }};
const PopupField kFontPopup{"font", &WNDMain::popFont, [](cButton &b, const QString &v) { b.TextFont = v; },
                            [](const cButton &b) { return b.TextFont; }};

TEST_F(SettingsPanelTest, APopupShowsTheDesignsOwnValueAndEveryRowApplies)
{
    struct Row
    {
        // `unlisted` is a value no row of the popup holds.
        PopupField edits;
        QString unlisted;
    };
    const Row rows[] = {{kSizePopup, "37"}, {kFontPopup, "No Such Font"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.edits.name);
        auto opened = newWindow();
        window = opened;
        // Picks this row's popup out of the newly opened window through the member pointer.
        EnhancedPopup &popup = *((*opened).*(row.edits.popup));
        const auto get = [&] { return row.edits.field(button()).toStdString(); };
        auto *combo = static_cast<QComboBox *>(popup.Widget());
        // The row of the new design ("14", "Arial"): the one that a stale popup would keep.
        const QString listed = popup.Text();
        ASSERT_FALSE(listed.isEmpty());
        const auto file = document(QString("%1.vmark").arg(row.edits.name),
                                   [&](cButton &b) { row.edits.set(b, row.unlisted); });
        // Opening a document in which no row holds the value leaves the popup without a current
        // row, shows the value as placeholder, and does not mark the window modified.
        ASSERT_TRUE(opened->RestoreItem(file));
        QCoreApplication::processEvents();
        EXPECT_EQ(combo->currentIndex(), -1) << "no row holds the value";
        EXPECT_EQ(combo->placeholderText().toStdString(), row.unlisted.toStdString()) << "the value shows as it is";
        EXPECT_EQ(get(), row.unlisted.toStdString());
        EXPECT_FALSE(opened->Modified());

        // Choosing a row applies it to the design and marks the window modified.
        chooseWithMouse(popup, listed);
        EXPECT_EQ(get(), listed.toStdString());
        EXPECT_EQ(popup.Text().toStdString(), listed.toStdString());
        EXPECT_TRUE(opened->Modified());

        // Reverting shows the value again; a value that a row holds shows its row.
        opened->FileReverttoSaved_Action();
        EXPECT_EQ(get(), row.unlisted.toStdString());
        EXPECT_EQ(combo->currentIndex(), -1);
        // Once the design holds a listed value, SetValues shows its row again.
        row.edits.set(button(), listed);
        opened->SetValues();
        EXPECT_EQ(popup.Text().toStdString(), listed.toStdString());
    }
}

// Gives the popup of a shown window the keys as the user does: a click in the caption field,
// then Tab.
void tabTo(WNDMain &window, PopupMenu &popup)
{
    // The click puts focus in the caption field; at most five Tabs must then reach the popup, or
    // the helper stops with a failure.
    QTest::mouseClick(window.txtCaption->Widget(), Qt::LeftButton);
    for (int tabs = 0; tabs < 5 && QApplication::focusWidget() != popup.Widget(); ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), popup.Widget());
}

// A turn of the mouse wheel over the widget: a notch away from the user (up) or towards.
void turnWheel(QWidget *widget, int notches)
{
    // Each notch is QWheelEvent::DefaultDeltasPerStep (120) of vertical angle; a positive count
    // turns away from the user. sendEvent delivers it at once.
    const QPointF at = widget->rect().center();
    QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

TEST_F(SettingsPanelTest, MovingFromAValueNoRowHoldsGoesToTheNextRowThatWay)
{
    // What the popup and the design show after the move: a row's text, or nothing for the
    // design's own value, still shown on no row.
    using Expected = std::function<QString(const PopupMenu &)>;
    const auto rowOf = [](const QString &text) -> Expected { return [text](const PopupMenu &) { return text; }; };
    // Gives the row just after `text`, or an empty string when no row holds `text`.
    const auto rowAfter = [](const QString &text) -> Expected {
        return [text](const PopupMenu &popup) {
            for (int row = 0; row < popup.ListCount(); ++row)
                if (popup.List(row) == text)
                    return popup.List(row + 1);
            return QString();
        };
    };
    const Expected firstRow = [](const PopupMenu &popup) { return popup.List(0); };
    const Expected lastRow = [](const PopupMenu &popup) { return popup.List(popup.ListCount() - 1); };
    // Left empty on purpose: the check then falls back to the row's own value and expects the
    // window to stay unmodified.
    const Expected stays;
    const auto key = [](Qt::Key k) { return [k](QWidget *focused) { QTest::keyClick(focused, k); }; };
    const auto wheel = [](int notches) { return [notches](QWidget *focused) { turnWheel(focused, notches); }; };
    // Opens the list with Space, moves in it with the key and takes the row with Return.
    const auto inList = [](Qt::Key k) {
        return [k](QWidget *focused) {
            QTest::keyClick(focused, Qt::Key_Space);
            QAbstractItemView *list = static_cast<QComboBox *>(focused)->view();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
            QTest::keyClick(QApplication::focusWidget(), k);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_FALSE(list->isVisible());
        };
    };
    struct Row
    {
        PopupField edits;
        QString value;
        const char *move;
        std::function<void(QWidget *)> act;
        Expected expected;
    };
    // The sizes are 8, 9, 10, 12, … 30, in the order of their numbers; the fonts are sorted
    // ignoring letter case, so "arial …" stands just after "Arial", "(…" before every font
    // and "Zzz …" after.
    const Row rows[] = {
        {kSizePopup, "17", "Down", key(Qt::Key_Down), rowOf("18")},
        {kSizePopup, "17", "Up", key(Qt::Key_Up), rowOf("16")},
        {kSizePopup, "11", "Down", key(Qt::Key_Down), rowOf("12")},
        {kSizePopup, "11", "Up", key(Qt::Key_Up), rowOf("10")},
        {kSizePopup, "17", "PageDown", key(Qt::Key_PageDown), rowOf("18")},
        {kSizePopup, "17", "PageUp", key(Qt::Key_PageUp), rowOf("16")},
        {kSizePopup, "17", "wheel towards the user", wheel(-1), rowOf("18")},
        {kSizePopup, "17", "wheel away", wheel(1), rowOf("16")},
        {kSizePopup, "17", "Down in the open list", inList(Qt::Key_Down), rowOf("18")},
        {kSizePopup, "17", "Up in the open list", inList(Qt::Key_Up), rowOf("16")},
        {kSizePopup, "17", "Home", key(Qt::Key_Home), rowOf("8")},
        {kSizePopup, "17", "End", key(Qt::Key_End), rowOf("30")},
        {kSizePopup, "17", "typing 2", key(Qt::Key_2), rowOf("20")},
        {kSizePopup, "5", "Down", key(Qt::Key_Down), rowOf("8")},
        {kSizePopup, "5", "Up", key(Qt::Key_Up), stays},
        {kSizePopup, "5", "wheel away", wheel(1), stays},
        {kSizePopup, "40", "Down", key(Qt::Key_Down), stays},
        {kSizePopup, "40", "wheel towards the user", wheel(-1), stays},
        {kSizePopup, "40", "Up", key(Qt::Key_Up), rowOf("30")},
        {kSizePopup, "100", "Up", key(Qt::Key_Up), rowOf("30")},
        {kFontPopup, "arial unlisted", "Down", key(Qt::Key_Down), rowAfter("Arial")},
        {kFontPopup, "arial unlisted", "Up", key(Qt::Key_Up), rowOf("Arial")},
        {kFontPopup, "arial unlisted", "wheel away", wheel(1), rowOf("Arial")},
        {kFontPopup, "arial unlisted", "Up in the open list", inList(Qt::Key_Up), rowOf("Arial")},
        {kFontPopup, "(Unlisted)", "Down", key(Qt::Key_Down), firstRow},
        {kFontPopup, "(Unlisted)", "Up", key(Qt::Key_Up), stays},
        {kFontPopup, "Zzz Unlisted", "Down", key(Qt::Key_Down), stays},
        {kFontPopup, "Zzz Unlisted", "Up", key(Qt::Key_Up), lastRow},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QString("%1 %2, %3").arg(row.edits.name, row.value, row.move).toStdString());
        // A shown window is needed here because the moves depend on real focus and key delivery.
        auto opened = shownWindow();
        window = opened;
        EnhancedPopup &popup = *((*opened).*(row.edits.popup));
        auto *combo = static_cast<QComboBox *>(popup.Widget());
        const auto file = document("unlisted.vmark", [&](cButton &b) { row.edits.set(b, row.value); });
        ASSERT_TRUE(opened->RestoreItem(file));
        QCoreApplication::processEvents();
        // The value must be one no row holds, or the row would test nothing.
        ASSERT_EQ(combo->currentIndex(), -1);
        tabTo(*opened, popup);

        // The move goes to the focused widget, which `tabTo` made the popup.
        row.act(QApplication::focusWidget());
        const QString expected = row.expected ? row.expected(popup) : row.value;
        // With no row chosen the popup shows the value as placeholder, so that is the text
        // compared.
        const QString shown = combo->currentIndex() < 0 ? combo->placeholderText() : popup.Text();
        EXPECT_EQ(shown.toStdString(), expected.toStdString());
        EXPECT_EQ(row.edits.field(button()).toStdString(), expected.toStdString());
        // Only a move that reaches a row may mark the window modified.
        EXPECT_EQ(opened->Modified(), bool(row.expected));
    }
}

TEST_F(SettingsPanelTest, AlignmentsTheButtonsCannotShowStayUntilOneIsPressed)
{
    struct Row
    {
        // The stored alignment; the three flags give the buttons' states after the window had
        // shown right, and `pressed` is the Align a press of `press` must set.
        int align;
        // What the buttons show, left, centre and right, after the window showed PBAlignRight.
        bool left, center, right;
        std::unique_ptr<PlasticButtonClass> WNDMain::*press;
        int pressed;
    };
    // 0 shows left, as 1 does; 3 shows right; 9 and -1 leave right down from the earlier click.
    const Row rows[] = {
        {0, true, false, false, &WNDMain::PBAlignLeft, 1},
        {1, true, false, false, &WNDMain::PBAlignLeft, 1},
        {3, false, false, true, &WNDMain::PBAlignCenter, 2},
        // Out of range: the buttons stay as they were.
        {9, false, false, true, &WNDMain::PBAlignRight, 3},
        {-1, false, false, true, &WNDMain::PBAlignCenter, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.align);
        auto w = newWindow();
        window = w;
        w->TabPanel1->SetValue(1);
        QCoreApplication::processEvents();
        // Pressing right first makes visible whether opening the document changes the buttons or
        // leaves them.
        QTest::mouseClick(w->PBAlignRight->Widget(), Qt::LeftButton, {}, {16, 12});
        QString error;
        ASSERT_TRUE(w->RestoreFile(document("align.vmark", [&](cButton &b) { b.Align = row.align; }), error));
        EXPECT_EQ(w->PBAlignLeft->Value(), row.left);
        EXPECT_EQ(w->PBAlignCenter->Value(), row.center);
        EXPECT_EQ(w->PBAlignRight->Value(), row.right);

        // Another edit keeps the alignment; pressing a button, even the one already down, sets it.
        QTest::keyClick(w->sldZoom->Widget(), Qt::Key_PageUp);
        EXPECT_EQ(button().Zoom, 70);
        EXPECT_EQ(button().Align, row.align);
        // Any press, even of the button already down, writes its own alignment.
        QTest::mouseClick(((*w).*(row.press))->Widget(), Qt::LeftButton, {}, {16, 12});
        EXPECT_EQ(button().Align, row.pressed);
    }
}

// A button that counts its renders.
class CountingButton : public cButton
{
public:
    // Counts each render before doing it, so tests can check how many times an edit rebuilt the
    // button.
    void DrawButton() override
    {
        ++draws;
        cButton::DrawButton();
    }
    int draws = 0;
};

TEST_F(SettingsPanelTest, TheHiddenShadowAndOffsetControlsReachTheButton)
{
    auto counting = std::make_shared<CountingButton>();
    counting->Caption = "Shadow";
    counting->ButtonWidth = 150;
    counting->Zoom = 50;
    ASSERT_TRUE(counting->SetTheme("Alpha"));
    // Loads the counting button into the editor and shows its values, so later edits go through
    // the window to this object.
    window->ButtonEditor->LoadButton(counting);
    window->SetValues();

    // Each arrow steps its own field, and the field's change rebuilds the button once.
    struct Arrows
    {
        UpDownArrows *arrows;
        EditField *field;
        // Pointer to the int member of cButton that the field is applied to.
        int cButton::*value;
    };
    const Arrows pairs[] = {
        {window->UpDownArrows1.get(), window->txtBlur.get(), &cButton::shadowBlur},
        {window->UpDownArrows2.get(), window->txtOffset.get(), &cButton::shadowOffset},
        {window->UpDownArrows3.get(), window->txtOpacity.get(), &cButton::shadowOpacity},
        {window->UpDownArrows4.get(), window->txtAngle.get(), &cButton::shadowAngle},
    };
    for (const Arrows &pair : pairs) {
        SCOPED_TRACE(pair.arrows->Name.toStdString());
        for (const bool up : {true, false}) {
            // The counter is reset after the text is set, so only the arrow's click is counted.
            pair.field->SetText("9");
            counting->draws = 0;
            (up ? pair.arrows->UpButton() : pair.arrows->DownButton())->click();
            const int expected = up ? 10 : 8;
            EXPECT_EQ(pair.field->Text(), QString::number(expected));
            EXPECT_EQ((*counting).*(pair.value), expected);
            EXPECT_EQ(counting->draws, 1);
        }
    }

    // The shadow box has no update of its own: the next edit takes it along.
    counting->draws = 0;
    // Ticking the box alone renders nothing and leaves shadowDrawShadow false until the next edit
    // applies it.
    window->chkUseShadow->SetValue(true);
    EXPECT_EQ(counting->draws, 0);
    EXPECT_FALSE(counting->shadowDrawShadow);
    // The wheel writes its angle into the field, whose change rebuilds the button.
    window->AngleWheel1->SetAngleDeg(135);
    EXPECT_EQ(window->txtAngle->Text(), "135");
    EXPECT_EQ(counting->shadowAngle, 135);
    EXPECT_TRUE(counting->shadowDrawShadow);
    EXPECT_EQ(counting->draws, 1);

    // Keys in an offset field make one update, after the last of them.
    for (EditField *field : {window->txtDeltaX.get(), window->txtDeltaY.get()}) {
        SCOPED_TRACE(field->Name.toStdString());
        counting->draws = 0;
        // Selecting all first makes the typed keys replace the text, giving "12".
        lineEdit(*field)->selectAll();
        QTest::keyClicks(lineEdit(*field), "12");
        EXPECT_EQ(field->Text(), "12");
        // No render after the keys alone; the single render comes when the timer runs out.
        EXPECT_EQ(counting->draws, 0);
        waitForUpdate();
        EXPECT_EQ(counting->draws, 1);
    }
    EXPECT_EQ(counting->DeltaX, 12);
    EXPECT_EQ(counting->DeltaY, 12);
}

TEST_F(SettingsPanelTest, OpenedDocumentShowsItsValuesAndStaysUnchangedUntilEdited)
{
    // Edits the window's own button, so SaveFile writes these values, several of which the
    // controls cannot show.
    cButton &designed = button();
    designed.Caption = "Sale";
    designed.TextFont = "Arial";
    designed.TextSize = 11; // not among the sizes
    designed.Bold = true;
    designed.Align = 3;
    designed.DeltaX = -4;
    designed.TextColor = Color(0x336699);
    designed.ButtonWidth = 1000; // beyond the slider
    designed.Zoom = 0;           // below the slider
    designed.MyURL = "https://example.org/sale";
    const QString path = EditorFixture::NewFolder("documents") + "/sale.vmark";
    auto file = std::make_shared<FolderItem>(path);
    ASSERT_TRUE(window->SaveFile(file));
    QFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // Kept as the reference for the re-save byte comparison below.
    const QByteArray savedBytes = first.readAll();

    auto opened = newWindow();
    QString error;
    ASSERT_TRUE(opened->RestoreFile(file, error)) << error.toStdString();
    EXPECT_EQ(opened->txtCaption->Text(), "Sale");
    EXPECT_TRUE(opened->PBBold->Value());
    EXPECT_TRUE(opened->PBAlignRight->Value());
    EXPECT_FALSE(opened->PBAlignCenter->Value());
    EXPECT_EQ(opened->txtDeltaX->Text(), "-4");
    EXPECT_EQ(opened->ClrCaption->GetColor(), Color(0x336699));
    EXPECT_EQ(opened->txtURL->Text(), "https://example.org/sale");
    // The slider shows 1000 clamped to its maximum of 450 and 0 clamped to its minimum of 5.
    EXPECT_EQ(opened->sldWidth->Value(), 450);
    EXPECT_EQ(opened->sldZoom->Value(), 5);

    // Nothing changes by itself: the stored values stay and a save writes the same bytes.
    opened->SetModified(false);
    // After the timer has run, the stored 11 and 1000 must still stand, so the clamped values were
    // not written back.
    waitForUpdate();
    EXPECT_FALSE(opened->Modified());
    EXPECT_EQ(opened->ButtonEditor->MyButton->TextSize, 11);
    EXPECT_EQ(opened->ButtonEditor->MyButton->ButtonWidth, 1000);
    const QString again = EditorFixture::NewFolder("again") + "/sale.vmark";
    ASSERT_TRUE(opened->SaveFile(std::make_shared<FolderItem>(again)));
    QFile second(again);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // Saving the untouched document elsewhere must reproduce the same bytes.
    EXPECT_EQ(second.readAll(), savedBytes);

    // With no font row chosen an update keeps the button's font.
    opened->popFont->SetListIndex(-1);
    opened->UpdateButton();
    EXPECT_EQ(opened->ButtonEditor->MyButton->TextFont, "Arial");
}

TEST_F(SettingsPanelTest, AnEditedDesignSavesReopensAndExportsAsEdited)
{
    const auto read = EditorFixture::ReadFile;
    // Exports the button as an HTML button with PNG images into a new folder, then reads the image
    // and the page from the export's subfolder under the names the test expects for the caption
    // "Go now".
    const auto exportPng = [&](const std::shared_ptr<cButton> &b, const QString &name) {
        const QString folder = EditorFixture::NewFolder(name);
        ButtonExport exporter(b, std::make_shared<FolderItem>(folder), ButtonExport::HTMLButton, ButtonExport::PNG);
        EXPECT_TRUE(exporter.Run()) << exporter.ErrorMessage().toStdString();
        const QString made = folder + "/TOLV Button/";
        return std::make_pair(read(made + "go_now.png"), read(made + "index.html"));
    };

    EditorFixture::Retype(*window->txtCaption, "Go now");
    QTest::mouseClick(window->PBBold->Widget(), Qt::LeftButton, {}, {16, 12});
    // The white answer is queued before the colour button is clicked so the picker returns it.
    dialogs->ColorAnswers.push_back(0xFFFFFF);
    QTest::mouseClick(window->ClrCaption->Widget(), Qt::LeftButton, {}, {29, 11});
    window->TabPanel1->SetValue(1);
    EditorFixture::Retype(*window->txtButtonWidth, "200");
    // Moving focus applies the typed width of 200.
    window->txtCaption->SetFocus();
    QCoreApplication::processEvents();
    const QString path = EditorFixture::NewFolder("documents") + "/go.vmark";
    window->SetFile(std::make_shared<FolderItem>(path));
    // As in the earlier save test, Save is expected to answer false while the file is written.
    ASSERT_FALSE(window->Save());
    const auto edited = exportPng(window->ButtonEditor->MyButton, "edited");
    ASSERT_FALSE(edited.first.isEmpty());
    // The exported image is as wide as the button, 200 px.
    EXPECT_EQ(QImage::fromData(edited.first).width(), 200);
    EXPECT_TRUE(edited.second.contains("<img src=\"go_now.png\""));

    auto opened = newWindow();
    QString error;
    ASSERT_TRUE(opened->RestoreFile(std::make_shared<FolderItem>(path), error)) << error.toStdString();
    EXPECT_EQ(opened->txtCaption->Text(), "Go now");
    EXPECT_TRUE(opened->PBBold->Value());
    EXPECT_EQ(opened->ClrCaption->GetColor(), Color(0xFFFFFF));
    EXPECT_EQ(opened->sldWidth->Value(), 200);
    EXPECT_EQ(opened->txtButtonWidth->Text(), "200");
    // Reopening the saved document must export the same image and page bytes.
    EXPECT_EQ(exportPng(opened->ButtonEditor->MyButton, "reopened"), edited);
    const QString again = EditorFixture::NewFolder("again") + "/go.vmark";
    ASSERT_TRUE(opened->SaveFile(std::make_shared<FolderItem>(again)));
    // Saving the reopened document must give the same file.
    EXPECT_EQ(read(again), read(path));
}

TEST_F(SettingsPanelTest, OpenInNewWindowIsSavedAndComesBackTicked)
{
    // The new-window box lies on the third tab page, index 2.
    const auto tick = [](WNDMain &w) {
        w.TabPanel1->SetValue(2);
        QCoreApplication::processEvents();
        QTest::mouseClick(w.chkNewWindow->Widget(), Qt::LeftButton, {}, {5, 10});
    };
    tick(*window);
    ASSERT_TRUE(button().OpenInNewWindow);
    // A size the popup does not list: showing the option on opening must not write the
    // controls back into the button.
    button().TextSize = 11;
    const QString path = EditorFixture::NewFolder("documents") + "/blank.vmark";
    const auto file = std::make_shared<FolderItem>(path);
    window->SetFile(file);
    window->FileSave_Action();
    // The ticked option is saved as the last child of the button element.
    EXPECT_TRUE(EditorFixture::ReadFile(path).contains("<OpenInNewWindow>1</OpenInNewWindow></button>"));

    auto opened = newWindow();
    opened->RestoreItem(file);
    // Opening must ask nothing.
    ASSERT_EQ(dialogs->CountOf("MessageDialog"), 0);
    EXPECT_TRUE(opened->chkNewWindow->Value());
    EXPECT_TRUE(opened->ButtonEditor->MyButton->OpenInNewWindow);
    EXPECT_EQ(opened->ButtonEditor->MyButton->TextSize, 11);
    waitForUpdate();
    EXPECT_FALSE(opened->Modified());
    const QString exported = EditorFixture::NewFolder("css");
    ButtonExport exporter(opened->ButtonEditor->MyButton, std::make_shared<FolderItem>(exported),
                          ButtonExport::CSSButton, ButtonExport::PNG);
    ASSERT_TRUE(exporter.Run()) << exporter.ErrorMessage().toStdString();
    // The CSS button export must open the link in a new window.
    EXPECT_TRUE(EditorFixture::ReadFile(exported + "/TOLV Button/index.html").contains("target=\"_blank\""));

    // Unticked, the document has no such child; reverting to it unticks the box again.
    tick(*opened);
    EXPECT_FALSE(opened->ButtonEditor->MyButton->OpenInNewWindow);
    opened->FileSave_Action();
    EXPECT_FALSE(EditorFixture::ReadFile(path).contains("OpenInNewWindow"));
    tick(*opened);
    ASSERT_TRUE(opened->chkNewWindow->Value());
    // Reverting reads back the unticked file, so the box and the button untick and the window is
    // not modified.
    opened->FileReverttoSaved_Action();
    EXPECT_FALSE(opened->chkNewWindow->Value());
    EXPECT_FALSE(opened->ButtonEditor->MyButton->OpenInNewWindow);
    EXPECT_FALSE(opened->Modified());
}

TEST_F(SettingsPanelTest, MenuItemAccessorsAnswerTheItemsOfTheWindowsMenuBar)
{
    // Each row pairs an accessor with the name its item must have, spelled as the accessor is.
    const std::pair<const char *, std::function<std::shared_ptr<MenuItem>()>> rows[] = {
        {"UntitledSeparator", [&] { return window->UntitledSeparator(); }},
        {"EditPreferences", [&] { return window->EditPreferences(); }},
        {"EditSpecialCharacters", [&] { return window->EditSpecialCharacters(); }},
        {"FileQuit", [&] { return window->FileQuit(); }},
        {"FindFinAgain", [&] { return window->FindFinAgain(); }},
        {"Window", [&] { return window->Window(); }},
        {"FileNew", [&] { return window->FileNew(); }},
    };
    // A null item stops the test before its name is read.
    for (const auto &[name, get] : rows) {
        SCOPED_TRACE(name);
        const auto item = get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Name(), name);
    }
}

} // namespace
