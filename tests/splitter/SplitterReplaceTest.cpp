/*
 * Tests how moving a splitter resizes, moves, hides and centres the controls attached to it.
 * Replacing opens one named splitter per test, with max limit 500 and offsets of -1, and its Open
 * handler attaches whatever attachAtOpen lists. Later changes go through setPosition, behave or a
 * real drag from the fixture. Cases cover hiding below a minimum size or past a container's edge,
 * centring, nested splitters following a drag, and a control destroyed after it was attached.
 */
#include "SplitterFixture.h"

#include "Canvas.h"
#include "CheckBox.h"
#include "GroupBox.h"
#include "Listbox.h"
#include "PushButton.h"

namespace {
// A splitter opened on the window with nothing attached, limits 0 to 500 and no zones.
class Replacing : public SplitterFixture
{
protected:
    // The handler captures s and this by reference and reads attachAtOpen only when Open runs, so
    // the vector and the controls must be ready before this call. This call opens the whole
    // window.
    RuzovAvoduzod &openSplitter(int left, int top, int width, int height)
    {
        auto &s = add<RuzovAvoduzod>(left, top, width, height);
        s.Name = QStringLiteral("Split");
        s.MaxLimit = 500;
        s.MinLimitOffset = s.MaxLimitOffset = -1;
        s.OnOpen = [&s, this] {
            for (Control *c : attachAtOpen)
                s.attach(c);
        };
        open();
        return s;
    }

    std::vector<Control *> attachAtOpen;
};
}

TEST_F(Replacing, TheMinSideGrowsAndTheMaxSideMovesAndShrinksByTheDistance)
{
    auto &list = add<Listbox>(0, 0, 159, 324);
    auto &surface = add<Canvas>(159, -1, 277, 325);
    attachAtOpen = {&list, &surface};
    auto &s = openSplitter(143, 324, 16, 17);
    // Moving from 143 to 153 is a distance of 10. The min-side list widens from 159 to 169. The
    // max-side surface moves its left edge from 159 to 169 and shrinks from 277 to 267.
    s.setPosition(153);
    EXPECT_EQ(list.Width(), 169);
    EXPECT_EQ(surface.Left(), 169);
    EXPECT_EQ(surface.Width(), 267);
    EXPECT_EQ(surface.Left() + surface.Width(), 436) << "the far edge stays";
}

TEST_F(Replacing, AControlWithoutRoomIsHiddenAndComesBackWithIt)
{
    auto &list = add<Listbox>(0, 0, 100, 300);
    auto &hiddenAtAttach = add<Listbox>(0, 310, 100, 50);
    hiddenAtAttach.SetVisible(false);
    attachAtOpen = {&list, &hiddenAtAttach};
    auto &s = openSplitter(100, 0, 16, 300);
    // The width is still written while the list is hidden, down to -30 once the min limit allows
    // it. At 20 the list shows again.
    s.setPosition(10);
    EXPECT_FALSE(list.Visible()) << "10 wide, below its 20";
    EXPECT_EQ(list.Width(), 10) << "keeps its new size";
    s.setPosition(0);
    EXPECT_EQ(list.Width(), 0) << "written to the hidden control, and read back";
    s.setMinLimit(-30);
    s.setPosition(-30);
    EXPECT_EQ(list.Width(), -30);
    EXPECT_FALSE(list.Widget()->isVisible());
    s.setPosition(20);
    EXPECT_EQ(list.Width(), 20) << "the size comes back exactly";
    EXPECT_TRUE(list.Visible());
    EXPECT_FALSE(hiddenAtAttach.Visible()) << "hidden when attached: never shown by the splitter";
    // hiddenAtAttach was hidden before it was attached, so only this flag, followed by behave
    // reapplying visibility, brings it out.
    s.setAttachedControlNormallyVisible(&hiddenAtAttach, true);
    s.behave();
    EXPECT_TRUE(hiddenAtAttach.Visible());
}

TEST_F(Replacing, FixedControlsHideOnceTheSplitterLiesOverThem)
{
    struct Case {
        const char *name;
        bool vertical;
        bool minSide;
        int at, visibleTo, hiddenFrom; // positions
    } cases[] = {
        {"vertical, min side, far edge 100", true, true, 300, 99, 98},
        {"horizontal, min side, far edge 100", false, true, 300, 98, 97},
        {"vertical, max side, starting at 200", true, false, 150, 185, 186},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case destroys the previous controls and replaces the window, so the box is the only
        // attachment. The previous window was closed at the end of its case, and TearDown closes
        // the last one.
        owned.clear();
        window = std::make_shared<Window>();
        window->SetWidth(520);
        window->SetHeight(520);
        // A check box neither moves nor resizes; its far edge at 100, or its start at 200.
        const int place = c.minSide ? 60 : 200;
        auto &box = c.vertical ? add<CheckBox>(place, 0, 40, 30) : add<CheckBox>(0, place, 30, 40);
        attachAtOpen = {&box};
        auto &s = c.vertical ? openSplitter(c.at, 0, 16, 300) : openSplitter(0, c.at, 300, 16);
        s.setAttachedControlShouldMove(&box, false); // a max-side control moves unless told
        ASSERT_FALSE(s.attachments[0].attachedControlShouldResize);
        // With a minimum visible size of 0, only the splitter lying over the box hides it.
        // visibleTo and hiddenFrom record the threshold for each orientation and side.
        s.setAttachedControlMinSizeVisible(&box, 0);
        s.setPosition(c.visibleTo);
        EXPECT_TRUE(box.Visible()) << c.visibleTo;
        s.setPosition(c.hiddenFrom);
        EXPECT_FALSE(box.Visible()) << c.hiddenFrom;
        s.setPosition(c.visibleTo);
        EXPECT_TRUE(box.Visible());
        window->Close();
    }
}

TEST_F(Replacing, AControlThatSticksOutOfItsContainerIsHidden)
{
    auto &group = add<GroupBox>(0, 0, 200, 200);
    auto &inner = add<Listbox>(10, 10, 170, 100); // 20 inside the group's right edge
    inner.SetParent(&group);
    auto &s = openSplitter(210, 0, 16, 300);
    s.attach(&inner);
    // At 230 the splitter has moved 20 from 210, so inner grows from 170 to 190 wide and its right
    // edge reaches 10 + 190 = 200, the group's width. At 231 it sticks out by one pixel. At 200 it
    // is 160 wide and shows again.
    s.setPosition(230);
    EXPECT_EQ(inner.Width(), 190);
    EXPECT_TRUE(inner.Visible()) << "flush with the group's right edge";
    s.setPosition(231);
    EXPECT_FALSE(inner.Visible()) << "one pixel out";
    s.setPosition(200);
    EXPECT_TRUE(inner.Visible());
}

TEST_F(Replacing, CentringPlacesAControlInTheMiddleOfItsSide)
{
    auto &left = add<PushButton>(10, 10, 40, 20);
    auto &right = add<PushButton>(300, 10, 40, 20);
    attachAtOpen = {&left, &right};
    auto &s = openSplitter(143, 0, 16, 300);
    // Turning centring on places the control at once, rounding half-pixels away from zero. Turning
    // it off leaves the control where it is. Resizing and centring exclude each other: setting
    // either one clears the other's flag, but the control does not move until the splitter next
    // moves.
    s.setMinLimit(50);
    s.setMaxLimit(300);
    s.setAttachedControlShouldCenter(&left, true);
    EXPECT_EQ(left.Left(), 85) << "centre 50 + 8 + 46.5 = 104.5, place 84.5, rounded away from zero";
    s.setAttachedControlShouldCenter(&right, true);
    EXPECT_EQ(right.Left(), 210) << "centre 159 + 70.5 = 229.5, place 209.5";
    EXPECT_EQ(left.Width(), 40);

    s.setAttachedControlShouldCenter(&left, false);
    EXPECT_EQ(left.Left(), 85) << "nothing moves back";
    s.setAttachedControlShouldResize(&right, true);
    EXPECT_FALSE(s.attachments[1].attachedControlShouldCenter);
    EXPECT_EQ(right.Left(), 210) << "stays until the splitter next moves";
    s.setAttachedControlShouldCenter(&right, true);
    EXPECT_FALSE(s.attachments[1].attachedControlShouldResize);
}

TEST_F(Replacing, AttachedSplittersOfTheSameOrientationFollowADrag)
{
    auto &inner = add<RuzovAvoduzod>(50, 0, 8, 300);
    auto &innerList = add<Listbox>(58, 0, 42, 300);
    auto &across = add<RuzovAvoduzod>(0, 310, 100, 8);
    inner.MaxLimitOffset = -1; // no zone in the inner range
    inner.OnOpen = [&] { inner.attach(&innerList); };
    // The outer splitter widens the inner one's list, and so its range.
    attachAtOpen = {&inner, &innerList, &across};
    int innerMoves = 0, acrossMoves = 0;
    inner.OnMoved = [&](int) { ++innerMoves; };
    across.OnMoved = [&](int) { ++acrossMoves; };
    auto &s = openSplitter(100, 0, 16, 300);
    ASSERT_TRUE(s.attachments[0].attachedControlBehind);
    ASSERT_TRUE(inner.isVertical);
    inner.StayProportional = true;
    EXPECT_DOUBLE_EQ(inner.proportion(), 0.5) << "50 of 0 to its list's far edge, 100";
    drag(s, 150);
    EXPECT_EQ(s.position(), 150);
    EXPECT_EQ(innerList.Left() + innerList.Width(), 150);
    EXPECT_EQ(inner.position(), 75) << "behave after the drag step: half of 0 to 150";
    EXPECT_GT(innerMoves, 0);
    EXPECT_EQ(acrossMoves, 0) << "the other orientation is only moved and sized";
    EXPECT_EQ(across.Width(), 150);

    innerMoves = 0;
    s.behave();
    EXPECT_EQ(innerMoves, 0) << "not after the outer one's behave";
}

TEST_F(Replacing, ADestroyedControlCountsAsNone)
{
    // doomed is held outside owned so the test can destroy it after it is attached. Afterwards the
    // attachment and minAttachedControl both read null. setPosition, behave and drag still work:
    // the button moves by each distance, from 300 to 350 and then to 400. Attaching it again
    // leaves two attachments, so it is not added twice.
    auto doomed = std::make_unique<Listbox>(*window);
    doomed->SetBounds(0, 0, 100, 300);
    auto &other = add<PushButton>(300, 0, 50, 20);
    attachAtOpen = {doomed.get(), &other};
    auto &s = openSplitter(100, 0, 16, 300);
    ASSERT_EQ(s.attachments.size(), 2u);
    ASSERT_EQ(s.minAttachedControl.get(), doomed.get());
    doomed.reset();
    EXPECT_EQ(s.attachments[0].attachedControl.get(), nullptr);
    EXPECT_EQ(s.minAttachedControl.get(), nullptr);
    s.setPosition(150);
    s.behave();
    drag(s, 200);
    EXPECT_EQ(other.Left(), 400) << "the others still follow";
    s.attach(&other);
    EXPECT_EQ(s.attachments.size(), 2u);
}
