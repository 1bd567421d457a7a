/*
 * Tests Listbox, PopupMenu, CheckBox and PagePanel events and drawing in a fresh 400 by 300 window
 * per test. Handlers append to the shared events list. Each test then checks the order and count
 * of the events raised by code and by simulated user actions.
 */
#include "CheckBox.h"
#include "Graphics.h"
#include "Listbox.h"
#include "PagePanel.h"
#include "PopupMenu.h"
#include "StaticText.h"
#include "Window.h"

#include <QImage>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class FormControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = NewWindow<Window>();
        window->SetWidth(400);
        window->SetHeight(300);
    }

    std::shared_ptr<Window> window;
    QStringList events;
};

TEST_F(FormControlsTest, ListboxRaisesChangeForCodeAndUserAndDrawsCellBackgrounds)
{
    Listbox list(*window);
    list.SetBounds(0, 0, 200, 200);
    // The handler reads ListIndex when Change fires, so the log shows the index each assignment
    // set.
    list.OnChange = [&] { events << QString::number(list.ListIndex()); };
    for (const char *row : {"a", "b", "c"})
        list.AddRow(row);
    EXPECT_EQ(list.ListIndex(), -1);

    // Every assignment raises Change, the same row again included; a user's choice does too.
    list.SetListIndex(1);
    list.SetListIndex(1);
    list.SetListIndex(-1);
    // Setting the row on the QListWidget directly stands in for a user's click.
    static_cast<QListWidget *>(list.Widget())->setCurrentRow(2);
    EXPECT_EQ(events, (QStringList{"1", "1", "-1", "2"}));
    EXPECT_EQ(list.List(2), "c");
    // A row past the end reads as an empty string.
    EXPECT_EQ(list.List(3), "");

    // With rows 40 pixels tall, y 20 lies in row 0 and y 60 in row 1. The handler fills row 0 red
    // and returns false for the others, so they keep their usual background.
    list.SetDefaultRowHeight(40);
    list.OnCellBackgroundPaint = [](Graphics &g, int row, int) {
        if (row != 0)
            return false;
        g.ForeColor = RGB(255, 0, 0);
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    };
    const QImage shown = list.Widget()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(100, 20)), QColor(255, 0, 0));
    EXPECT_NE(QColor(shown.pixel(100, 60)), QColor(255, 0, 0));
}

TEST_F(FormControlsTest, PopupTellsAMouseChoiceFromOneMadeByCode)
{
    PopupMenu popup(*window);
    popup.AddRows({"HTML Button", "CSS Button"});
    EXPECT_EQ(popup.ListIndex(), -1);
    popup.OnChange = [&] { events << "change " + popup.Text(); };
    popup.OnMouseDown = [&](int, int) { events << "down"; return false; };
    popup.OnMouseUp = [&](int, int) { events << "up"; return false; };

    popup.SetListIndex(0);
    // Choose acts as a mouse choice, raising down, change and up in that order. Choosing the row
    // already shown raises down and up but no change.
    popup.Choose(1);
    popup.Choose(1);
    EXPECT_EQ(events, (QStringList{"change HTML Button", "down", "change CSS Button", "up", "down", "up"}));
    EXPECT_EQ(popup.ListCount(), 2);
    EXPECT_EQ(popup.List(5), "");
}

TEST_F(FormControlsTest, CheckBoxActsOnlyWhenItsValueChanges)
{
    CheckBox box(*window);
    box.SetCaption("Shadow");
    box.OnAction = [&] { events << (box.Value() ? "on" : "off"); };
    // Only real changes act: false to false and true to true raise nothing.
    box.SetValue(false);
    box.SetValue(true);
    box.SetValue(true);
    box.SetValue(false);
    EXPECT_EQ(events, (QStringList{"on", "off"}));
}

TEST_F(FormControlsTest, PagePanelShowsTheControlsOfItsCurrentPageOnly)
{
    PagePanel panel(*window);
    panel.SetBounds(10, 10, 300, 200);
    panel.SetPanelCount(2);
    StaticText first(*window), second(*window), outside(*window);
    for (StaticText *text : {&first, &second, &outside})
        text->SetBounds(20, 20, 100, 20);
    first.SetParent(&panel);
    second.SetParent(&panel);
    // TabPanelIndex 1 places second on the second page, while first stays on page 0.
    second.TabPanelIndex = 1;

    // isVisibleTo the content widget checks the control's own visibility chain, whether or not the
    // window is on screen.
    const auto shown = [&](Control &control) { return control.Widget()->isVisibleTo(window->ContentWidget()); };
    panel.SetValue(0);
    EXPECT_TRUE(shown(first));
    EXPECT_FALSE(shown(second));
    EXPECT_TRUE(shown(outside));

    // A control of a hidden page stays hidden when it is placed or shown again.
    second.SetLeft(30);
    second.SetVisible(true);
    EXPECT_FALSE(shown(second));
    EXPECT_FALSE(panel.ShowsControl(second));

    panel.SetValue(1);
    EXPECT_FALSE(shown(first));
    EXPECT_TRUE(shown(second));
    EXPECT_TRUE(panel.ShowsControl(second));
    // ShowsControl is also false for a control not placed on the panel at all.
    EXPECT_FALSE(panel.ShowsControl(outside));
}

}
