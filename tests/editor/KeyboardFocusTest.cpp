/*
 * Tests keyboard focus in the shown editor window: Tab order on each of the three tab pages, a
 * visible focus on every stop, a clicked control taking the keys from the template list, Space and
 * arrow keys on style, alignment and pad controls, and controls that must not take focus. The
 * helpers walk the Tab chain by sending real key clicks to whichever widget has the focus and map
 * each stop back to the name of its window control.
 */
#include "EditorWindowTest.h"

#include "ButtonStyleList.h"
#include "DirectionController.h"
#include "EditField.h"
#include "EnhancedPopup.h"
#include "PlasticButtonClass.h"
#include "RuzovAvoduzod.h"
#include "SelectColorBevel.h"
#include "TabPanel.h"
#include "cButton.h"
#include "cButtonEditor.h"

#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {
// The widgets Tab stops at in a window, in order, once round from the first.
QList<QWidget *> tabStops(QWidget *first)
{
    // The walk ends when the focus comes back to a stop already seen, when no widget has the
    // focus, or after 100 stops. The last guards against a chain that never closes.
    QList<QWidget *> stops;
    first->setFocus(Qt::TabFocusReason);
    for (QWidget *at = QApplication::focusWidget(); at && !stops.contains(at) && stops.size() < 100;
         at = QApplication::focusWidget()) {
        stops << at;
        QTest::keyClick(at, Qt::Key_Tab);
    }
    return stops;
}

QString nameOf(const QWidget *widget)
{
    // Class name and object name together, for trace output when a widget has no control.
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

// The name of the window's control that the widget belongs to.
QString controlOf(const WNDMain &window, const QWidget *widget)
{
    // Matches the control's own widget or any widget inside it, so a stop within a composite
    // control reports that control's name. Otherwise the widget's class and object name are
    // returned.
    for (int i = 0; i < window.ControlCount(); ++i) {
        const auto *control = dynamic_cast<const Control *>(window.ControlAt(i));
        if (control && control->Widget() && (control->Widget() == widget || control->Widget()->isAncestorOf(widget)))
            return control->Name;
    }
    return nameOf(widget);
}

// A key as the user types it: to the widget that has the focus.
void press(Qt::Key key)
{
    // The ASSERT returns only from press; the calling test continues after a failure with no
    // focused widget.
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key);
}

class KeyboardFocusTest : public EditorWindowTest
{
protected:
    // A click on the first template's row: the list has the keys, as after choosing a template.
    static void clickFirstTemplate(WNDMain &window)
    {
        // The click goes to the viewport at row 0's centre, because the item rectangles are in
        // viewport coordinates.
        auto *list = static_cast<QListWidget *>(window.LSTStyles->Widget());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        EXPECT_TRUE(list->hasFocus());
        EXPECT_EQ(window.LSTStyles->ListIndex(), 0);
    }
};
}

TEST_F(KeyboardFocusTest, EveryTabStopShowsTheFocus)
{
    const auto window = shownWindow();
    QWidget *top = window->Widget();
    // Each of the three pages is checked in turn, since only the shown page's controls are in the
    // chain.
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        window->TabPanel1->SetValue(page);
        const QList<QWidget *> stops = tabStops(window->txtCaption->Widget());
        ASSERT_GT(stops.size(), 3);
        for (int i = 0; i < stops.size(); ++i) {
            QWidget *stop = stops[i];
            SCOPED_TRACE(nameOf(stop).toStdString());
            const QRect place(stop->mapTo(top, QPoint(0, 0)), stop->size());
            EXPECT_TRUE(top->rect().contains(place)) << "inside the window, where it can be seen";
            stop->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(stop->hasFocus());
            const QImage focused = stop->grab().toImage();
            // Moving the focus to the next stop gives the unfocused picture; the modulo wraps the
            // last stop to the first.
            stops[(i + 1) % stops.size()]->setFocus(Qt::TabFocusReason);
            ASSERT_FALSE(stop->hasFocus());
            const QImage unfocused = stop->grab().toImage();
            EXPECT_NE(focused, unfocused) << "the focus shows";
        }
    }
}

TEST_F(KeyboardFocusTest, TabGoesThroughEachPageInReadingOrder)
{
    const auto window = shownWindow();
    const QStringList around = {"LSTStyles", "txtCaption", "TabPanel1"};
    // The expected chain is the three shared controls followed by the controls of the shown page,
    // as they are read on that page.
    const QStringList pages[] = {
        {"popFont", "popSize", "PBBold", "PBItalic", "PBUnderline", "ClrCaption", "ClrMOTextColor", "ClrMDTextColor"},
        {"sldWidth", "txtButtonWidth", "sldZoom", "txtButtonZoom", "PBAlignLeft", "PBAlignCenter", "PBAlignRight",
         "DirectionController1"},
        {"txtURL", "chkNewWindow"},
    };
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        window->TabPanel1->SetValue(page);
        QStringList order;
        for (const QWidget *stop : tabStops(window->LSTStyles->Widget()))
            order << controlOf(*window, stop);
        // Joined into strings so a failure shows both orders in full.
        EXPECT_EQ(order.join(", ").toStdString(), (around + pages[page]).join(", ").toStdString());
    }
}

TEST_F(KeyboardFocusTest, AClickedControlTakesTheKeysFromTheTemplateList)
{
    struct Row
    {
        const char *name;
        int page;
        std::function<QWidget *(WNDMain &)> clicked;
        QPoint at;
        // What Up, Up and Down after the click change: the offset for the pad, nothing else.
        int deltaY;
    };
    const auto widget = [](auto member) { return [member](WNDMain &w) { return (w.*member)->Widget(); }; };
    // `deltaY` is the net change from Up, Up, Down: −1 when the pad has the keys, 0 for controls
    // that ignore arrows. The tab row has no point, so the click goes to a tab's rectangle
    // instead.
    const Row rows[] = {
        {"bold", 0, widget(&WNDMain::PBBold), {16, 12}, 0},
        {"italic", 0, widget(&WNDMain::PBItalic), {16, 12}, 0},
        {"underline", 0, widget(&WNDMain::PBUnderline), {16, 12}, 0},
        {"over colour", 0, widget(&WNDMain::ClrMOTextColor), {29, 11}, 0},
        {"align left", 1, widget(&WNDMain::PBAlignLeft), {16, 12}, 0},
        {"align centre", 1, widget(&WNDMain::PBAlignCenter), {16, 12}, 0},
        {"align right", 1, widget(&WNDMain::PBAlignRight), {16, 12}, 0},
        {"pad", 1, widget(&WNDMain::DirectionController1), {21, 4}, -1},
        {"a tab", 0, [](WNDMain &w) { return static_cast<QWidget *>(w.TabPanel1->Widget()->findChild<QTabBar *>()); },
         {}, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new window for each row, so an earlier click or key leaves nothing behind.
        const auto window = shownWindow();
        window->TabPanel1->SetValue(row.page);
        QCoreApplication::processEvents();
        clickFirstTemplate(*window);
        dialogs->ColorAnswers.push_back(-1);
        QWidget *clicked = row.clicked(*window);
        // A tab is clicked on its caption: the second one, "Size & Alignment".
        const QPoint at = row.at.isNull() ? static_cast<QTabBar *>(clicked)->tabRect(1).center() : row.at;
        QTest::mouseClick(clicked, Qt::LeftButton, {}, at);
        EXPECT_EQ(QApplication::focusWidget(), clicked) << "the click takes the focus";
        const cButton &button = *window->ButtonEditor->MyButton;
        const int deltaY = button.DeltaY;
        const QString theme = button.GetTheme();
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down})
            press(key);
        // The template list must keep row 0 and the button its theme. Arrows reaching the list
        // would have moved the selection.
        EXPECT_EQ(window->LSTStyles->ListIndex(), 0);
        EXPECT_EQ(button.GetTheme().toStdString(), theme.toStdString()) << "the template list kept no keys";
        EXPECT_EQ(button.DeltaY, deltaY + row.deltaY);
    }
}

TEST_F(KeyboardFocusTest, SpacePressesTheFocusedSegmentAndArrowsMoveThePad)
{
    const auto window = shownWindow();
    const cButton &button = *window->ButtonEditor->MyButton;
    // From the size popup, Tab reaches the style buttons one by one.
    window->popSize->SetFocus();
    // From the size popup each Tab moves to the next style button, and Space turns it on.
    for (bool cButton::*style : {&cButton::Bold, &cButton::Italic, &cButton::Underline}) {
        press(Qt::Key_Tab);
        ASSERT_FALSE(button.*style);
        press(Qt::Key_Space);
        EXPECT_TRUE(button.*style);
    }
    // Space on a toggle pressed again releases it.
    press(Qt::Key_Space);
    EXPECT_FALSE(button.Underline);
    EXPECT_TRUE(window->PBBold->Value());

    window->TabPanel1->SetValue(1);
    window->txtButtonZoom->SetFocus();
    // Alignment values 1, 2 and 3 are reached in that order by tabbing from the zoom field. Only
    // the last pressed button stays down.
    for (const int align : {1, 2, 3}) {
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        EXPECT_EQ(button.Align, align);
    }
    EXPECT_TRUE(window->PBAlignRight->Value());
    EXPECT_FALSE(window->PBAlignLeft->Value());

    press(Qt::Key_Tab);
    ASSERT_TRUE(window->DirectionController1->HasFocus());
    const struct
    {
        Qt::Key key;
        int x, y;
    } arrows[] = {{Qt::Key_Up, 0, -1}, {Qt::Key_Up, 0, -2}, {Qt::Key_Right, 1, -2}, {Qt::Key_Down, 1, -1},
                  {Qt::Key_Left, 0, -1}};
    for (const auto &arrow : arrows) {
        press(arrow.key);
        EXPECT_EQ(button.DeltaX, arrow.x);
        EXPECT_EQ(button.DeltaY, arrow.y);
    }
    // The arrows must not reach the template list.
    EXPECT_EQ(window->LSTStyles->ListIndex(), 0);
}

TEST_F(KeyboardFocusTest, ControlsThatTakeNoKeysTakeNoFocus)
{
    // The window need not be shown to read focus policies.
    const auto window = newWindow();
    for (const Control *control : {static_cast<const Control *>(window->ButtonEditor.get()),
                                   static_cast<const Control *>(window->SplitStyles.get())}) {
        SCOPED_TRACE(control->Name.toStdString());
        EXPECT_EQ(control->Widget()->focusPolicy(), Qt::NoFocus);
    }
}
