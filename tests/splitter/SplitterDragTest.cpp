/*
 * Checks how a RuzovAvoduzod splitter moves: mouse drags through QTest, direct calls to
 * setPosition, moveDistance, behave and resetPosition, and the snapping and stopping in the zones
 * at each limit. A move raises Moved with its distance and, with live drag, moves and resizes the
 * attached lists at once. The final case restates the steps of moveDistance in describedMove, in
 * doubles, and compares the splitter with it over a grid of limits, positions, offsets,
 * proportions and flags. That grid includes limits near the ends of int and inverted limits.
 */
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
    // The lists touch the splitter on both sides, so a move of d widens the left one by d and
    // moves the right one by d while shrinking it by d.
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
        // Records each Moved distance and counts every drag event, whether it moved the splitter
        // or not.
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
    // Each case starts at from and drags to asked. The zones run from 0 to 40 and from 460 to 500.
    // A request in the outer half of a zone (below 20, above 480) snaps to the limit and sets
    // atMin or atMax. One in the inner half stops at the zone's edge, and StopAtMinOffset turns
    // the min snap into a stop. 20 is not below 20, so it stops at 40.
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
        // The drag's release leaves no press pending.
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
    // 19 is below the zone's half-way mark of 20, so the splitter snaps to 0, yet the proportion
    // keeps 19 of the 0 to 500 range.
    drag(*split, 19);
    EXPECT_EQ(split->position(), 0);
    EXPECT_DOUBLE_EQ(split->proportion(), 19.0 / 500);
    split->StayProportional = true;
    split->behave();
    EXPECT_EQ(split->position(), 0) << "a collapsed splitter stays collapsed on resizes";
    split->StopAtMinOffset = true;
    // Now 0 + 500 × 19/500 = 19 lies below the zone's 40 and may not snap, so the splitter stops
    // at 40.
    split->behave();
    EXPECT_EQ(split->position(), 40) << "unless it stops: then the fraction places it, held by the zone";
}

TEST_F(Dragging, EachStepRaisesMovedWhenItMovesAndMouseDragAlways)
{
    open();
    // A point within the 16-wide splitter, in its own coordinates.
    const QPoint grab(8, 150);
    QTest::mousePress(split->Widget(), Qt::LeftButton, {}, grab);
    EXPECT_TRUE(split->mouseDownTriggered);
    EXPECT_EQ(split->positionAtMouseDown, 100);
    QTest::mouseMove(split->Widget(), grab + QPoint(30, 0));
    QTest::mouseMove(split->Widget(), grab); // the splitter moved under the grabbed point
    QTest::mouseMove(split->Widget(), grab + QPoint(-10, 0));
    QTest::mouseRelease(split->Widget(), Qt::LeftButton, {}, grab);
    EXPECT_EQ(split->position(), 120);
    // The move back to the grabbed point moved nothing and raised no Moved, though it still counts
    // among the three drags.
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
    // Set before open: the splitter alone follows the mouse, and the lists wait for the release.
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
    // One Moved for the whole drag, from 100 to 150.
    EXPECT_EQ(moves, (std::vector<int>{50}));
    EXPECT_EQ(left->Width(), 150);
    EXPECT_EQ(right->Left(), 166);

    moves.clear();
    split->setPosition(120);
    EXPECT_TRUE(moves.empty()) << "setPosition raises no Moved here";
    EXPECT_EQ(left->Width(), 120) << "but the controls follow at once";
    // The right list shrank by 50 at the release and grew by 30 when the splitter went back from
    // 150 to 120.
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
    // Limits 50 to 200, so 50 + 150 × 0.62 = 143.
    useEditorLimits(*split);
    split->StayProportional = true;
    open();
    split->setPosition(180);
    split->proportionValue = 0.62;
    // A resize with StayProportional ignores the distance and places the splitter at its
    // proportion, so Moved gets 143 − 180 = −37.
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
    // Negative offsets become 0.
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
    // Locked to the right edge only, the splitter shifts by whatever the window grows.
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
    // With StayProportional it resets to the proportion of 0.2 it opened with, not to the shifted
    // place.
    split->resetPosition();
    EXPECT_EQ(split->position(), 100) << "the proportion it opened with: 100 of 0 to 500";
}

TEST_F(Dragging, EqualLimitsGiveProportionZeroAndNoUnboundedValueBecomesAPosition)
{
    // Equal limits leave no range to divide, so the proportion is 0 and every position is clamped
    // to 100.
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
    // Each unusable proportion must still leave a finite fraction and a position within 100 to
    // 500.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 1e300}) {
        SCOPED_TRACE(bad);
        split->setProportion(bad);
        EXPECT_TRUE(std::isfinite(split->proportion()));
        EXPECT_GE(split->position(), 100);
        EXPECT_LE(split->position(), 500);
    }
}

namespace {
// The steps of a move read straight from their description, in doubles (every position,
// limit and zone edge here is exact in a double): where the splitter ends, whether it
// snapped to an end, and the fraction it keeps.
struct Move
{
    double position = 0;
    bool atMin = false, atMax = false;
    double proportion = 0;
};

// One call of moveDistance with the fields it reads. The distance is 64-bit so that a grid value
// of twice kHigh fits.
struct Setting
{
    int position, minLimit, maxLimit, minOffset, maxOffset;
    bool stopAtMin, stopAtMax, atMin, atMax, stayProportional;
    double proportion;
    int64_t distance;
    bool resize;
};

// Runs the steps in order: distance, proportion, min end, max end, final clamp. Example with
// limits 0 to 500 and 40-pixel zones, from 100 with distance −81: the proportion is 19/500. 19 <
// 20, so it snaps with d = −100 and atMin set. 0 is not past 480, and the clamps leave it at 0.
Move describedMove(const Setting &s)
{
    const double pos = s.position, min = s.minLimit, max = s.maxLimit;
    Move m{0, s.atMin, s.atMax, s.proportion};
    double d = double(s.distance);
    // A resize with StayProportional takes its distance from the proportion, rounded, and leaves
    // the proportion as given. Every other move derives the proportion from the requested place,
    // or 0 when the limits are equal.
    if (s.resize && s.stayProportional) {
        const double wanted = min + (max - min) * s.proportion - pos;
        d = std::isnan(wanted) ? 0 : std::round(wanted);
    } else {
        m.proportion = max == min ? 0.0 : (pos - min + d) / (max - min);
    }
    // Clamped to 0..1, with NaN made 0.
    m.proportion = std::isnan(m.proportion) ? 0.0 : std::min(std::max(m.proportion, 0.0), 1.0);
    // A place below the half-way mark of the min zone, or one already snapped during a resize,
    // snaps to MinLimit unless stopAtMin is set. Otherwise the zone's inner edge acts as a floor.
    if ((pos + d < min + s.minOffset / 2.0 || (m.atMin && s.resize)) && !s.stopAtMin) {
        m.atMin = true;
        d = min - pos;
    } else {
        m.atMin = false;
        if (pos + d < min + s.minOffset)
            d = min + s.minOffset - pos;
    }
    // The max end runs after the min end, so where both apply, the max result sets the distance.
    if ((max - s.maxOffset / 2.0 < pos + d || (m.atMax && s.resize)) && !s.stopAtMax) {
        m.atMax = true;
        d = max - pos;
    } else {
        m.atMax = false;
        if (max - s.maxOffset < pos + d)
            d = max - s.maxOffset - pos;
    }
    // The final clamp applies MinLimit first and MaxLimit last, so with inverted limits the place
    // always ends at MaxLimit.
    if (pos + d < min)
        d = min - pos;
    if (pos + d > max)
        d = max - pos;
    m.position = pos + d;
    return m;
}
}

TEST_F(SplitterFixture, EveryMoveFollowsTheStepsEvenWithLimitsFarApartOrInverted)
{
    auto &split = add<RuzovAvoduzod>(100, 0, 16, 300);
    open();
    // The splitter's far edge (16 on) still has to be a place the widget can have.
    constexpr int kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max() - 16;
    // Sets every field moveDistance reads, runs it, and compares the position, both snap flags and
    // the proportion exactly with describedMove's doubles.
    const auto check = [&](const Setting &s) {
        split.SetLeft(s.position);
        split.MinLimit = s.minLimit;
        split.MaxLimit = s.maxLimit;
        split.MinLimitOffset = s.minOffset;
        split.MaxLimitOffset = s.maxOffset;
        split.StopAtMinOffset = s.stopAtMin;
        split.StopAtMaxOffset = s.stopAtMax;
        split.atMinLimit = s.atMin;
        split.atMaxLimit = s.atMax;
        split.StayProportional = s.stayProportional;
        split.proportionValue = s.proportion;
        split.moveDistance(s.distance, s.resize);
        const Move m = describedMove(s);
        return split.position() == m.position && split.atMinLimit == m.atMin && split.atMaxLimit == m.atMax
               && split.proportion() == m.proportion;
    };

    // The two faults first, by name.
    EXPECT_TRUE(check({kLow, kLow, kHigh, 0, 0, false, false, false, false, true, 0.75, 0, true}))
        << "limits about 2^32 apart: three quarters of the way, not 2^31 from the start";
    // (2^31 − 1 − 16) − (−2^31) = 2^32 − 17 = 4294967279; × 0.75 = 3221225459.25, rounded to
    // 3221225459.
    EXPECT_EQ(split.position(), kLow + 3221225459) << "(2^32 - 17) * 0.75 on from the lower limit";
    EXPECT_TRUE(check({200, 200, 100, 100, 0, false, false, false, false, true, -0.5, 0, true}))
        << "MinLimit above MaxLimit with a negative proportion: no snap to MinLimit";
    // The distance 50 takes it to 250 and the zone's floor to 300. The max end then snaps it to
    // 100, and the clamps end at 100 with atMax set but atMin clear.
    EXPECT_FALSE(split.atMinLimit);

    // Then every combination of a grid around the edges.
    const std::pair<int, int> limits[] = {{50, 200}, {0, 500}, {kLow, kHigh}, {-(1 << 30), kHigh}, {200, 50},
                                          {100, 100}, {kHigh - 10, kLow + 10}};
    const int positions[] = {kLow, -5000, 0, 143, 480, kHigh};
    const int offsets[] = {0, 40, 300, -1000};
    const double proportions[] = {-0.5, 0, 0.62, 1, 1.7, 1e300};
    const int64_t distances[] = {-7000, -19, 0, 45, int64_t(kHigh) * 2};
    QStringList wrong;
    int cases = 0;
    for (const auto &[minLimit, maxLimit] : limits)
        for (const int position : positions)
            for (const int minOffset : offsets)
                for (const int maxOffset : {0, 40, -1000})
                    for (const double proportion : proportions)
                        for (const int64_t distance : distances)
                            for (const int flags : {0, 1, 2, 3, 4, 5, 8, 12, 16, 19, 31}) {
                                // Bit 1 is resize, 2 StayProportional, 4 stopAtMin and 8
                                // stopAtMax; 16 sets both snap flags beforehand. A resize carries
                                // no distance of its own.
                                const bool resize = flags & 1, stay = flags & 2;
                                const Setting s{position, minLimit, maxLimit, minOffset, maxOffset, bool(flags & 4),
                                                bool(flags & 8), bool(flags & 16), bool(flags & 16), stay,
                                                proportion, resize ? 0 : distance, resize};
                                ++cases;
                                // Only the first 10 mismatches are kept for the message.
                                if (!check(s) && wrong.size() < 10)
                                    wrong << QStringLiteral("pos %1 limits %2..%3 offsets %4/%5 p %6 d %7 flags %8")
                                                 .arg(position).arg(minLimit).arg(maxLimit).arg(minOffset)
                                                 .arg(maxOffset).arg(proportion).arg(distance).arg(flags);
                            }
    // 7 × 6 × 4 × 3 × 6 × 5 × 11 = 166320 cases run.
    EXPECT_GT(cases, 50000);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
}
