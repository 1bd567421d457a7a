/*
 * Checks two widgets in a shown 400×300 window. The first is a tab panel that shows only the child
 * controls whose page index matches the chosen tab. The second is a pair of arrows that report
 * clicks without taking the focus. Each test builds its controls on the fixture's window and
 * drives them with simulated mouse clicks or direct calls. It then reads visibility, the panel's
 * value and the callback counts.
 */
#include "StaticText.h"
#include "TabPanel.h"
#include "UpDownArrows.h"
#include "Window.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class TabPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = NewWindow<Window>();
        window->SetWidth(400);
        window->SetHeight(300);
        window->Show();
    }

    std::shared_ptr<Window> window;
};

TEST_F(TabPanelTest, ClickingATabShowsOnlyThatPagesControls)
{
    TabPanel panel(*window);
    panel.SetBounds(10, 10, 300, 200);
    // Captions are split at each \r, giving three pages; the doubled ampersand stays as written in
    // the caption text, as the check below shows.
    panel.SetTabDefinition("Appearance\rSize && Alignment\rBehavior");
    StaticText first(*window), second(*window), outside(*window);
    // Only the two labels parented to the panel take part in paging; outside stays a plain child
    // of the window and must keep its visibility whichever tab is picked.
    for (StaticText *label : {&first, &second})
        label->SetParent(&panel);
    first.TabPanelIndex = 0;
    second.TabPanelIndex = 1;
    first.SetBounds(20, 60, 80, 20);
    second.SetBounds(20, 60, 80, 20);
    outside.SetBounds(320, 10, 60, 20);
    int changes = 0;
    panel.OnChange = [&] { ++changes; };
    // The panel opens at page 0, so only the label with index 0 starts visible.
    panel.Open();

    EXPECT_EQ(panel.PanelCount(), 3);
    EXPECT_EQ(panel.Caption(1), "Size && Alignment");
    EXPECT_TRUE(first.Widget()->isVisible());
    EXPECT_FALSE(second.Widget()->isVisible());

    QTabBar *bar = static_cast<QTabWidget *>(panel.Widget())->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(panel.Value(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(first.Widget()->isVisible());
    EXPECT_TRUE(second.Widget()->isVisible());
    EXPECT_TRUE(outside.Widget()->isVisible());

    // Code picks a page the same way, and the tab follows.
    panel.SetValue(2);
    EXPECT_EQ(static_cast<QTabWidget *>(panel.Widget())->currentIndex(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(second.Widget()->isVisible());
    // Setting the page it already shows raises no further OnChange, so the count stays at 2.
    panel.SetValue(2);
    EXPECT_EQ(changes, 2);
}

TEST_F(TabPanelTest, ArrowsRaiseUpAndDownWithoutTakingTheFocus)
{
    UpDownArrows arrows(*window);
    arrows.SetBounds(10, 10, 13, 23);
    QStringList events;
    arrows.OnUp = [&] { events << "up"; };
    arrows.OnDown = [&] { events << "down"; };
    // Clicks go straight to each button, and each click raises its own callback once, in click
    // order.
    QTest::mouseClick(arrows.UpButton(), Qt::LeftButton);
    QTest::mouseClick(arrows.DownButton(), Qt::LeftButton);
    QTest::mouseClick(arrows.DownButton(), Qt::LeftButton);
    EXPECT_EQ(events, (QStringList{"up", "down", "down"}));
    EXPECT_FALSE(arrows.HasFocus());
    EXPECT_FALSE(arrows.UpButton()->hasFocus());
}

} // namespace
