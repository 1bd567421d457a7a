#include "SplitterFixture.h"

#include "Listbox.h"

#include <cmath>
#include <limits>

namespace {
// A vertical splitter at 100 on a 520-wide window, with limits 0 and 500 and 40-pixel
// zones at both ends, and a list on each side.
class Dragging : public SplitterFixture
{
protected:
    void SetUp() override
    {
        SplitterFixture::SetUp();
        left = &add<Listbox>(0, 0, 100, 300);
        right = &add<Listbox>(116, 0, 300, 300);
        split = &add<RuzovAvoduzod>(100, 0, 16, 300);
        split->MaxLimit = 500;
        split->MinLimitOffset = 40;
        split->MaxLimitOffset = 40;
        split->OnOpen = [this] {
            split->attach(left);
            split->attach(right);
            split->setMinAttachedControl(nullptr, false); // nothing bounds the minimum: 0
            split->setMaxAttachedControl(nullptr, false);
        };
        split->OnMoved = [this](int distance) { moves.push_back(distance); };
        split->OnMouseDrag = [this](int, int) { ++drags; };
    }

    Listbox *left = nullptr;
    Listbox *right = nullptr;
    RuzovAvoduzod *split = nullptr;
    std::vector<int> moves;
    int drags = 0;
};
}

TEST_F(Dragging, TheMouseMovesTheSplitterIntoItsZonesAndLimits)
{
    struct Case {
        const char *name;
        int from, asked, landed;
        bool stopAtMin, atMin, atMax;
    } cases[] = {
        {"outer half of the min zone snaps", 100, 19, 0, false, true, false},
        {"inner half stops at the zone's edge", 100, 20, 40, false, false, false},
        {"beyond the zone it lands", 100, 45, 45, false, false, false},
        {"stopping instead of snapping", 100, 19, 40, true, false, false},
        {"outer half of the max zone snaps", 100, 481, 500, false, false, true},
        {"inner half of the max zone stops", 100, 480, 460, false, false, false},
        {"past the limit", 100, 900, 500, false, false, true},
        {"out of a snap", 0, 45, 45, false, false, false},
    };
    open();
    EXPECT_EQ(split->MinLimit, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        split->StopAtMinOffset = c.stopAtMin;
        split->setPosition(c.from);
        drag(*split, c.asked);
        EXPECT_EQ(split->position(), c.landed);
        EXPECT_EQ(split->atMinLimit, c.atMin);
        EXPECT_EQ(split->atMaxLimit, c.atMax);
        EXPECT_FALSE(split->mouseDownTriggered);
        EXPECT_EQ(left->Width(), c.landed) << "the list follows live";
        EXPECT_EQ(right->Left(), c.landed + 16);
        EXPECT_GE(split->proportion(), 0.0);
        EXPECT_LE(split->proportion(), 1.0);
    }
}

TEST_F(Dragging, ASnapStoresTheFractionOfTheRequestedPosition)
{
    open();
    drag(*split, 19);
    EXPECT_EQ(split->position(), 0);
    EXPECT_DOUBLE_EQ(split->proportion(), 19.0 / 500);
    split->StayProportional = true;
    split->behave();
    EXPECT_EQ(split->position(), 0) << "a collapsed splitter stays collapsed on resizes";
    split->StopAtMinOffset = true;
    split->behave();
    EXPECT_EQ(split->position(), 40) << "unless it stops: then the fraction places it, held by the zone";
}

TEST_F(Dragging, EachStepRaisesMovedWhenItMovesAndMouseDragAlways)
{
    open();
    const QPoint grab(8, 150);
    QTest::mousePress(split->Widget(), Qt::LeftButton, {}, grab);
    EXPECT_TRUE(split->mouseDownTriggered);
    EXPECT_EQ(split->positionAtMouseDown, 100);
    QTest::mouseMove(split->Widget(), grab + QPoint(30, 0));
    QTest::mouseMove(split->Widget(), grab); // the splitter moved under the grabbed point
    QTest::mouseMove(split->Widget(), grab + QPoint(-10, 0));
    QTest::mouseRelease(split->Widget(), Qt::LeftButton, {}, grab);
    EXPECT_EQ(split->position(), 120);
    EXPECT_EQ(moves, (std::vector<int>{30, -10}));
    EXPECT_EQ(drags, 3);
}

TEST_F(Dragging, AHeldButtonKeepsTheSplitterUnderTheMouse)
{
    open();
    const QPoint grab(8, 150);
    QTest::mousePress(split->Widget(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(split->Widget(), grab + QPoint(30, 0));
    EXPECT_EQ(split->position(), 130);
    // The drags repeat while the button is held.
    EXPECT_TRUE(QTest::qWaitFor([&] { return drags > 3; }, 5000));
    EXPECT_EQ(split->position(), 130) << "the grabbed point is under the mouse already";
    QTest::mouseRelease(split->Widget(), Qt::LeftButton, {}, grab);
    EXPECT_EQ(moves, (std::vector<int>{30}));
}

TEST_F(Dragging, WithoutLiveDragTheControlsFollowOnceAtTheRelease)
{
    split->DisableLiveDrag = true;
    open();
    const QPoint grab(8, 150);
    QTest::mousePress(split->Widget(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(split->Widget(), grab + QPoint(30, 0));
    QTest::mouseMove(split->Widget(), grab + QPoint(20, 0));
    EXPECT_EQ(split->position(), 150);
    EXPECT_EQ(left->Width(), 100) << "not yet";
    EXPECT_TRUE(moves.empty());
    QTest::mouseRelease(split->Widget(), Qt::LeftButton, {}, grab + QPoint(20, 0));
    EXPECT_EQ(moves, (std::vector<int>{50}));
    EXPECT_EQ(left->Width(), 150);
    EXPECT_EQ(right->Left(), 166);

    moves.clear();
    split->setPosition(120);
    EXPECT_TRUE(moves.empty()) << "setPosition raises no Moved here";
    EXPECT_EQ(left->Width(), 120) << "but the controls follow at once";
    EXPECT_EQ(right->Width(), 300 - 50 + 30);
}

TEST_F(Dragging, AConcealedSplitterRefusesThePress)
{
    int presses = 0;
    split->OnMouseDown = [&](int, int) {
        ++presses;
        return false; // the answer is not used
    };
    open();
    split->setConceal(true);
    drag(*split, 200);
    EXPECT_EQ(split->position(), 100);
    EXPECT_EQ(presses, 0);
    split->setConceal(false);
    drag(*split, 200);
    EXPECT_EQ(split->position(), 200);
    EXPECT_EQ(presses, 1);
}

TEST_F(Dragging, AWindowResizePlacesTheSplitterAtItsProportion)
{
    useEditorLimits(*split);
    split->StayProportional = true;
    open();
    split->setPosition(180);
    split->proportionValue = 0.62;
    split->moveDistance(0, true);
    EXPECT_EQ(split->position(), 143);
    EXPECT_EQ(moves.back(), 143 - 180);
    EXPECT_EQ(left->Width(), 143);

    drag(*split, 20);
    EXPECT_EQ(split->position(), 50) << "below MinLimit snaps to it";
    EXPECT_TRUE(split->atMinLimit);
    drag(*split, 50);
    EXPECT_EQ(split->position(), 50);
    EXPECT_FALSE(split->atMinLimit) << "exactly at MinLimit is no snap";
}

TEST_F(Dragging, PositionsAndLimitsByNumberAndByControl)
{
    open();
    split->setMinLimitOffset(-5);
    EXPECT_EQ(split->MinLimitOffset, 0);
    split->setMaxLimitOffset(-1);
    EXPECT_EQ(split->MaxLimitOffset, 0);
    split->setMinLimitOffset(left); // the zone ends at the list's far edge
    EXPECT_EQ(split->MinLimitOffset, 100);
    split->setMaxLimitOffset(right); // where the splitter's far edge meets the list
    EXPECT_EQ(split->MaxLimitOffset, 500 - 116 + 16);

    split->setMaxLimit(300);
    EXPECT_EQ(split->MaxLimit, 300);
    split->unAttachAllControls();
    split->setPosition(250);
    EXPECT_EQ(split->position(), 100) << "nothing attached: setPosition does nothing";
}

TEST_F(Dragging, ResetPositionGoesBackToTheOpeningPlace)
{
    split->LockRight = true;
    split->LockLeft = false;
    open();
    split->setPosition(300);
    window->SetWidth(560); // the lock moves the splitter 40 to the right
    EXPECT_EQ(split->position(), 340);
    split->resetPosition();
    EXPECT_EQ(split->position(), 140) << "the opening place, shifted with the window";

    split->StayProportional = true;
    split->setPosition(300);
    split->resetPosition();
    EXPECT_EQ(split->position(), 100) << "the proportion it opened with: 100 of 0 to 500";
}

TEST_F(Dragging, EqualLimitsGiveProportionZeroAndNoUnboundedValueBecomesAPosition)
{
    split->MinLimit = 100;
    split->MaxLimit = 100;
    split->StayProportional = true;
    open();
    EXPECT_EQ(split->proportion(), 0.0);
    split->setPosition(130);
    EXPECT_EQ(split->proportion(), 0.0);
    EXPECT_EQ(split->position(), 100);
    split->behave();
    EXPECT_EQ(split->position(), 100);

    split->setMaxLimit(500);
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 1e300}) {
        SCOPED_TRACE(bad);
        split->setProportion(bad);
        EXPECT_TRUE(std::isfinite(split->proportion()));
        EXPECT_GE(split->position(), 100);
        EXPECT_LE(split->position(), 500);
    }
}
