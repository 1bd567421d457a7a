/*
 * Checks where windows go on a fake pair of screens. First the pure function
 * WindowPlacement::Place is tried against table cases. Then real windows are opened to check
 * placing when first shown, staggering from the previous window, skipping places already taken,
 * and centring a modal window on its parent. The fixture installs the fake screens before each
 * test. Afterwards it closes every window it opened and removes the fake screens and modal hook,
 * so none of them leak into later tests.
 */
#include "WindowPlacement.h"

#include "Application.h"
#include "Screens.h"
#include "Window.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A main screen whose top 30 pixels hold a panel, and a second screen to its right.
const std::vector<ScreenInfo> kScreens = {{0, 0, 1280, 900, 0, 30, 1280, 870},
                                          {1280, 0, 1024, 768, 1280, 0, 1024, 768}};
// The available areas of the two screens, used to check that a placed frame fits.
const QRect kMainArea(0, 30, 1280, 870);
const QRect kSecondArea(1280, 0, 1024, 768);

class WindowPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override { SetScreensForTesting(kScreens); }
    void TearDown() override
    {
        for (const auto &window : windows)
            window->Close();
        Window::SetModalHook(nullptr);
        SetScreensForTesting({});
    }

    // Sets the placement kind and size before OpenWindow, since placing happens when the window is
    // first shown.
    std::shared_ptr<Window> newWindow(int placement, int width, int height)
    {
        auto window = std::make_shared<Window>();
        window->Placement = placement;
        window->SetWidth(width);
        window->SetHeight(height);
        window->OpenWindow();
        windows.push_back(window);
        return window;
    }

    static QRect frameOf(const Window &window) { return window.Widget()->frameGeometry(); }

    std::vector<std::shared_ptr<Window>> windows;
};

TEST_F(WindowPlacementTest, FramesGoInsideTheAvailableAreaOfTheirScreen)
{
    using P = WindowPlacement;
    struct Case
    {
        const char *name;
        P::Kind kind;
        QSize frame;
        QRect anchor;
        QRect expected;
    };
    // Worked numbers: on the main area (0,30,1280,870) a 300×200 frame centres at x = (1280−300)/2
    // = 490, y = 30 + (870−200)/2 = 365. A 200×100 frame centred on parent (100,100,600,400) goes
    // to 300,250. A parent at −500,−200 would put it at −400,−100, pulled in to the corner 0,30. A
    // stagger from 100 gives 124, while 480+24 plus a width of 800 passes 1280, so that one
    // restarts at the top left.
    const Case cases[] = {
        {"main screen, centred", P::kMainScreen, {300, 200}, {}, {490, 365, 300, 200}},
        {"default ignores any anchor", P::kDefault, {300, 200}, {0, 0, 100, 100}, {490, 365, 300, 200}},
        {"larger than the area: cut to it", P::kMainScreen, {2000, 1000}, {}, kMainArea},
        {"centred on its parent", P::kParentWindow, {200, 100}, {100, 100, 600, 400}, {300, 250, 200, 100}},
        {"parent partly off the screen", P::kParentWindow, {200, 100}, {-500, -200, 400, 300}, {0, 30, 200, 100}},
        {"parent on the second screen", P::kParentWindow, {200, 100}, {2000, 300, 400, 300}, {2100, 400, 200, 100}},
        {"parent's screen, centred on it", P::kParentWindowScreen, {200, 100}, {2000, 100, 100, 100},
         {1692, 334, 200, 100}},
        {"staggered from the previous one", P::kStagger, {800, 400}, {100, 100, 800, 400}, {124, 124, 800, 400}},
        {"staggered past the edge: back to the top left", P::kStagger, {800, 400}, {480, 480, 800, 400},
         {0, 30, 800, 400}},
        {"staggered on the second screen", P::kStagger, {800, 400}, {1500, 368, 800, 400}, {1280, 0, 800, 400}},
        {"the first staggered window is centred", P::kStagger, {800, 400}, {}, {240, 265, 800, 400}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = P::Place(c.kind, c.frame, c.anchor);
        EXPECT_EQ(placed, c.expected);
        // The screen holding the expected frame's centre decides which available area the placed
        // frame must lie within.
        const QRect area = P::ScreenAt(c.expected.center()) == 1 ? kSecondArea : kMainArea;
        EXPECT_TRUE(area.contains(placed));
    }
}

TEST_F(WindowPlacementTest, WindowsArePlacedWhenFirstShownAndStaggeredFromThePreviousOne)
{
    const auto first = newWindow(WindowPlacement::kStagger, 795, 340);
    const QRect firstFrame = frameOf(*first);
    EXPECT_TRUE(kMainArea.contains(firstFrame)) << firstFrame.x() << "," << firstFrame.y();
    // Placing moves the window but leaves its width and height as they were set.
    EXPECT_EQ(first->Width(), 795);
    EXPECT_EQ(first->Height(), 340);

    const auto second = newWindow(WindowPlacement::kStagger, 795, 340);
    EXPECT_EQ(second->Left(), first->Left() + WindowPlacement::kStaggerStep);
    EXPECT_EQ(second->Top(), first->Top() + WindowPlacement::kStaggerStep);
    EXPECT_TRUE(kMainArea.contains(frameOf(*second)));

    // Placing happens once: showing it again leaves a moved window where it is.
    second->SetLeft(600);
    second->Hide();
    second->Show();
    EXPECT_EQ(second->Left(), 600);

    // A window larger than the screen is made to fit when the user may resize it.
    const auto large = newWindow(WindowPlacement::kMainScreen, 3000, 2000);
    EXPECT_TRUE(kMainArea.contains(frameOf(*large)));
}

TEST_F(WindowPlacementTest, AStaggeredWindowStepsPastEveryPlaceThatIsTaken)
{
    using P = WindowPlacement;
    // In the second case 124,124 is taken and 150,146 lies within a couple of pixels of the next
    // step at 148,148, so the window moves on to 172,172; likewise, the centre 240,265 taken gives
    // 264,289.
    const struct
    {
        const char *name;
        QRect anchor;
        std::vector<QRect> taken;
        QPoint expected;
    } cases[] = {
        {"next place free", {100, 100, 800, 400}, {{500, 500, 800, 400}}, {124, 124}},
        {"two places taken", {100, 100, 800, 400}, {{124, 124, 800, 400}, {150, 146, 800, 400}}, {172, 172}},
        {"the centre taken", {}, {{240, 265, 800, 400}}, {264, 289}},
        {"taken at the edge: on from the top left", {480, 480, 800, 400}, {{0, 30, 800, 400}}, {24, 54}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(P::Place(P::kStagger, {800, 400}, c.anchor, c.taken).topLeft(), c.expected);
    }
}

TEST_F(WindowPlacementTest, ANewWindowNeverTakesThePlaceOfAnOpenOne)
{
    Application application;
    // Less than a step apart both ways: the user takes the two for one window.
    const auto samePlace = [](const Window &a, const Window &b) {
        return std::abs(a.Left() - b.Left()) < WindowPlacement::kStaggerStep &&
               std::abs(a.Top() - b.Top()) < WindowPlacement::kStaggerStep;
    };
    // One window open, a second opened and closed again: the third does not go onto the first.
    const auto first = newWindow(WindowPlacement::kStagger, 795, 340);
    // The second window is closed at once, so only the first is open when the third is placed.
    newWindow(WindowPlacement::kStagger, 795, 340)->Close();
    const auto third = newWindow(WindowPlacement::kStagger, 795, 340);
    EXPECT_FALSE(samePlace(*third, *first));

    // The first window moved to the place a step on from the last one: the new one steps past it.
    first->SetLeft(third->Left() + WindowPlacement::kStaggerStep);
    first->SetTop(third->Top() + WindowPlacement::kStaggerStep);
    const auto fourth = newWindow(WindowPlacement::kStagger, 795, 340);
    EXPECT_FALSE(samePlace(*fourth, *first));
    EXPECT_FALSE(samePlace(*fourth, *third));
    EXPECT_TRUE(kMainArea.contains(frameOf(*fourth)));
}

TEST_F(WindowPlacementTest, AWindowShownModallyWithinAParentIsCentredOnIt)
{
    const auto parent = newWindow(WindowPlacement::kStagger, 795, 340);
    auto dialog = std::make_shared<Window>();
    dialog->SetWidth(300);
    dialog->SetHeight(120);
    // Not shown at open, so the dialog is first placed when it is shown modally.
    dialog->VisibleAtOpen = false;
    dialog->OpenWindow();
    windows.push_back(dialog);
    QRect shown;
    // The hook is given the window as it is shown modally; it records the frame at that moment and
    // hides the window.
    Window::SetModalHook([&](Window &window) {
        shown = frameOf(window);
        window.Hide();
    });
    dialog->ShowModalWithin(*parent);
    const QRect parentFrame = frameOf(*parent);
    // Centres are compared within one pixel, since an odd size difference such as 795 − 300 = 495
    // cannot be split evenly.
    EXPECT_LE(std::abs(shown.center().x() - parentFrame.center().x()), 1);
    EXPECT_LE(std::abs(shown.center().y() - parentFrame.center().y()), 1);
}

}
