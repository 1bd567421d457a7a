/*
 * Checks that controls built on a window, opened and used once leave the window and the
 * application as they found them when they go out of scope. The test counts three things before
 * the controls exist and again after their block ends: the content widget's child widgets, all
 * QObject children of the window's widget, and the top-level widgets. A scripted dialog service
 * supplies the colour answer the swatch asks for.
 */
#include "AdvancedSlider.h"
#include "AngleWheel.h"
#include "ControlsFixture.h"
#include "DirectionController.h"
#include "EnhancedPopup.h"
#include "LinkText.h"
#include "PlasticButtonClass.h"
#include "ScriptedDialogService.h"
#include "SelectColorBevel.h"

#include <QApplication>

using ControlsLifetimeTest = ControlsFixture;

TEST_F(ControlsLifetimeTest, UsedControlsLeaveNoWidgetTimerOrWindowBehind)
{
    // Kept installed for the whole test and removed at its end with SetDialogService(nullptr).
    const auto dialogs = ScriptedDialogService::Install();
    // Widgets, and every other object a control may hang on the window (timers, filters).
    const auto objects = [this] { return int(window->Widget()->findChildren<QObject *>().size()); };
    const int widgets = int(window->ContentWidget()->findChildren<QWidget *>().size());
    const int before = objects();
    const int windows = int(QApplication::topLevelWidgets().size());
    {
        PlasticButtonClass button(*window);
        DirectionController pad(*window);
        AngleWheel wheel(*window);
        SelectColorBevel swatch(*window);
        EnhancedPopup popup(*window);
        AdvancedSlider slider(*window);
        LinkText link(*window);
        button.SetBounds(0, 0, 40, 25);
        pad.SetBounds(50, 0, 42, 42);
        wheel.SetBounds(100, 0, 32, 32);
        wheel.Editable = true;
        swatch.SetBounds(0, 50, 59, 22);
        popup.SetBounds(0, 80, 100, 22);
        popup.AddRows({"a", "b"});
        for (Control *control : std::initializer_list<Control *>{&button, &pad, &wheel, &swatch, &popup, &slider, &link})
            control->Open();
        // Each one used once, and the pad left in the middle of a press.
        click(button.Widget(), 5, 5);
        // The pad is pressed but never released, so it is destroyed in the middle of a press.
        press(pad.Widget(), 21, 5);
        click(wheel.Widget(), 16, 3);
        // Queued before the click, so the swatch's colour request has an answer waiting.
        dialogs->ColorAnswers.push_back(0x123456);
        click(swatch.Widget(), 10, 10);
        QTest::keyClick(popup.Widget(), Qt::Key_Down);
        slider.SetValue(30);
        // Confirms the controls did add widgets, so the equality after the block is not trivially
        // true.
        EXPECT_GT(window->ContentWidget()->findChildren<QWidget *>().size(), widgets);
    }
    EXPECT_EQ(int(window->ContentWidget()->findChildren<QWidget *>().size()), widgets);
    EXPECT_EQ(objects(), before);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windows) << "a popup's menu goes with it";
    SetDialogService(nullptr);
}
