/*
 * Tests of DirectionController, a 42x42 pad of four arrows at (30, 30) on a 200x200 window; each
 * of its callbacks appends its event name to one list. The kArrows table gives each arrow's code,
 * its offset within the pad and the functions returning its pictures. inside() finds a fully
 * opaque point of an arrow from its disabled-look mask, and shows() compares the painted pad with
 * a picture at that point. Together these check the click map, the drawing of pressed and disabled
 * arrows, when events fire in each Mode, repetition while held, sticky toggling, arrow keys, focus
 * loss and a missing picture resource.
 */
#include "ControlsFixture.h"
#include "DirectionController.h"
#include "Graphics.h"
#include "ProjectPictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>

namespace {
// One row per arrow: its offset places the arrow's pictures within the pad, and the function
// pointers return each of its looks.
struct Arrow
{
    const char *name;
    int code;
    QPoint at;
    std::shared_ptr<Picture> (*disabled)();
    std::shared_ptr<Picture> (*disabledMask)();
    std::shared_ptr<Picture> (*normal)();
    std::shared_ptr<Picture> (*selected)();
    std::shared_ptr<Picture> (*selectedBlue)();
};

// Tests index this table by position: 0 is up, 1 left and 3 right.
const Arrow kArrows[] = {
    {"up", DirectionController::kUp, {6, 1}, DirUpNA, DirUpNA_mask, DirUpNotSelected, DirUpSelected, DirUpSelectedBlue},
    {"left", DirectionController::kLeft, {1, 6}, DirLeftNA, DirLeftNA_mask, DirLeftNotSelected, DirLeftSelected,
     DirLeftSelectedBlue},
    {"down", DirectionController::kDown, {5, 20}, DirDownNA, DirDownNA_mask, DirDownNotSelected, DirDownSelected,
     DirDownSelectedBlue},
    {"right", DirectionController::kRight, {20, 6}, DirRightNA, DirRightNA_mask, DirRightNotSelected, DirRightSelected,
     DirRightSelectedBlue},
};

// A point well inside the arrow: a pixel that its disabled-look mask makes fully opaque.
QPoint inside(const Arrow &arrow)
{
    // Searches from the mask's centre toward its lower right for a pixel that is opaque together
    // with its left and upper neighbours, so the point is off the arrow's edge; the result is in
    // pad coordinates.
    const QImage &mask = arrow.disabledMask()->Image();
    for (int y = mask.height() / 2; y < mask.height(); ++y)
        for (int x = mask.width() / 2; x < mask.width(); ++x)
            if (qRed(mask.pixel(x, y)) == 0 && qRed(mask.pixel(x - 1, y)) == 0 && qRed(mask.pixel(x, y - 1)) == 0)
                return arrow.at + QPoint(x, y);
    // A mask without such a point fails the test and yields (0, 0), a point the pad maps to no
    // arrow.
    ADD_FAILURE() << "no opaque pixel in " << arrow.name;
    return {};
}

class DirectionControllerTest : public ControlsFixture
{
protected:
    DirectionControllerTest()
    {
        window->SetWidth(200);
        window->SetHeight(200);
        pad = std::make_unique<DirectionController>(*window);
        pad->SetBounds(30, 30, 42, 42);
        // Mode 1 fires an arrow's event at the press; the mode test below covers 0 and 2.
        pad->Mode = 1;
        pad->OnUp = [this] { events << "up"; };
        pad->OnDown = [this] { events << "down"; };
        pad->OnLeft = [this] { events << "left"; };
        pad->OnRight = [this] { events << "right"; };
        pad->OnAction = [this] { events << "action"; };
    }

    // Whether the pad, as painted, shows the look at a pixel that the look covers fully.
    bool shows(const Arrow &arrow, std::shared_ptr<Picture> (*look)())
    {
        // Paints first, so Rendered() reflects the pad's current state.
        pad->RefreshNow();
        // p is the same point relative to the arrow: it indexes the look's picture directly and
        // the pad picture after adding the arrow's offset.
        const QPoint p = inside(arrow) - arrow.at;
        return pixel(pad->Rendered(), arrow.at.x() + p.x(), arrow.at.y() + p.y()) == pixel(look(), p.x(), p.y());
    }

    std::unique_ptr<DirectionController> pad;
    QStringList events;
};
}

TEST_F(DirectionControllerTest, TheMapAnswersEachArrowInsideItsShapeAndNoneElsewhere)
{
    EXPECT_EQ(pad->Width(), 42);
    // Stops here if the pad built no click map, since the last loop reads its image.
    ASSERT_TRUE(pad->ClickRegionMap);
    for (const Arrow &arrow : kArrows) {
        SCOPED_TRACE(arrow.name);
        const QImage &mask = arrow.disabledMask()->Image();
        int opaque = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const int code = pad->GetMousePosition(arrow.at.x() + x, arrow.at.y() + y);
                // Mask greys below 128 count as inside the arrow and must map to its code, and
                // fully transparent 255 must not; greys in between are edge pixels and are left
                // unchecked.
                if (qRed(mask.pixel(x, y)) < 128) {
                    ++opaque;
                    ASSERT_EQ(code, arrow.code) << x << "," << y;
                } else if (qRed(mask.pixel(x, y)) == 255) {
                    // Outside this arrow only black or another arrow's own shape.
                    ASSERT_NE(code, arrow.code) << x << "," << y;
                }
            }
        }
        // More than 50 opaque pixels shows the mask really covers an arrow.
        EXPECT_GT(opaque, 50);
    }
    // The centre, the corners and points off the 42x42 pad all give 0, no arrow.
    for (const QPoint p : {QPoint(21, 21), QPoint(0, 0), QPoint(41, 41), QPoint(-1, 20), QPoint(42, 20), QPoint(20, 500)})
        EXPECT_EQ(pad->GetMousePosition(p.x(), p.y()), 0) << p.x() << "," << p.y();
    // Every map pixel is black or one of the four greys exactly.
    const QImage &map = pad->ClickRegionMap->Image();
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x)
            ASSERT_TRUE(QList<int>({0, 50, 100, 150, 200}).contains(qRed(map.pixel(x, y)))) << x << "," << y;
}

TEST_F(DirectionControllerTest, PressedArrowIsDrawnSelectedInTheLookOfItsVariation)
{
    for (const Arrow &arrow : kArrows) {
        SCOPED_TRACE(arrow.name);
        EXPECT_TRUE(shows(arrow, arrow.normal));
        const QPoint p = inside(arrow);
        // Variation 1 draws the plain selected look, and each other value tried, 0 or 2, the blue
        // one.
        for (const int variation : {1, 0, 2}) {
            SCOPED_TRACE(variation);
            pad->Variation = variation;
            press(pad->Widget(), p.x(), p.y());
            EXPECT_TRUE(shows(arrow, variation == 1 ? arrow.selected : arrow.selectedBlue));
            release(pad->Widget(), p.x(), p.y());
            EXPECT_TRUE(shows(arrow, arrow.normal));
        }
    }
}

TEST_F(DirectionControllerTest, EventsComeAtThePressOrTheReleaseAsTheModeSays)
{
    const QPoint up = inside(kArrows[0]);
    struct Row
    {
        const char *name;
        int mode;
        QPoint releaseAt;
        QStringList atPress, atRelease;
    };
    // Events accumulate in one list, so atRelease includes what atPress already held: mode 1 fires
    // at the press only, mode 0 only at the release (even one off the pad), and mode 2 never.
    const Row rows[] = {
        {"mode 1", 1, up, {"up"}, {"up"}},
        {"mode 0 released inside", 0, up, {}, {"up"}},
        {"mode 0 released off the pad", 0, QPoint(100, -20), {}, {"up"}},
        {"mode 2", 2, up, {}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        pad->Mode = row.mode;
        events.clear();
        press(pad->Widget(), up.x(), up.y());
        EXPECT_EQ(events, row.atPress);
        release(pad->Widget(), row.releaseAt.x(), row.releaseAt.y());
        EXPECT_EQ(events, row.atRelease);
        // Every release clears the pressed direction, whatever the mode.
        EXPECT_EQ(pad->DirectionPressed, 0);
    }
}

TEST_F(DirectionControllerTest, AHeldArrowRepeatsUntilTheReleaseWhereverTheMouseGoes)
{
    const QPoint right = inside(kArrows[3]);
    press(pad->Widget(), right.x(), right.y());
    EXPECT_EQ(events, QStringList{"right"});
    // After half the first delay only the press itself has fired.
    QTest::qWait(DirectionController::kFirstRepeatMilliseconds / 2);
    EXPECT_EQ(events, QStringList{"right"}) << "a click counts once";
    // Moving off the pad does not stop the repeats.
    move(pad->Widget(), 200, 200);
    // Waits the first delay plus ten pauses; expecting at least 4 repeats is a loose lower bound.
    QTest::qWait(DirectionController::kFirstRepeatMilliseconds + 10 * DirectionController::kRepeatPauseMilliseconds);
    const int held = int(events.size());
    EXPECT_GE(held, 4) << "repeats without motion, off the pad";
    EXPECT_EQ(events.count("right"), held);
    release(pad->Widget(), 200, 200);
    // Waiting four pauses after the release checks that no repeat follows it.
    QTest::qWait(4 * DirectionController::kRepeatPauseMilliseconds);
    EXPECT_EQ(events.size(), held) << "nothing after the release";
}

TEST_F(DirectionControllerTest, ADisabledArrowIsGreyAndSilentButStillRecorded)
{
    const Arrow &left = kArrows[1];
    // Only the left arrow is disabled: it draws in its disabled look and records the press in
    // DirectionPressed, but raises no left event and leaves LeftValue false; in sticky mode the
    // release still raises action.
    pad->LeftEnabled = false;
    EXPECT_TRUE(shows(left, left.disabled));
    const QPoint p = inside(left);
    for (const bool sticky : {false, true}) {
        SCOPED_TRACE(sticky);
        pad->Sticky = sticky;
        events.clear();
        press(pad->Widget(), p.x(), p.y());
        EXPECT_EQ(pad->DirectionPressed, DirectionController::kLeft);
        EXPECT_TRUE(shows(left, left.disabled));
        release(pad->Widget(), p.x(), p.y());
        EXPECT_EQ(events, sticky ? QStringList{"action"} : QStringList{});
        EXPECT_FALSE(pad->LeftValue);
    }
}

TEST_F(DirectionControllerTest, StickyClicksFlipTheArrowAndRaiseAction)
{
    const Arrow &left = kArrows[1];
    // With Sticky on, each click flips LeftValue and raises left, then action; while the value is
    // true the arrow is drawn selected blue.
    pad->Sticky = true;
    const QPoint p = inside(left);
    click(pad->Widget(), p.x(), p.y());
    EXPECT_TRUE(pad->LeftValue);
    EXPECT_TRUE(shows(left, left.selectedBlue));
    click(pad->Widget(), p.x(), p.y());
    EXPECT_FALSE(pad->LeftValue);
    EXPECT_TRUE(shows(left, left.normal));
    EXPECT_EQ(events, (QStringList{"left", "action", "left", "action"}));
    // Outside every arrow: nothing but the action.
    events.clear();
    // (21, 21) is the pad's centre, outside every arrow, so only action comes.
    click(pad->Widget(), 21, 21);
    EXPECT_EQ(events, QStringList{"action"});
}

// A key event as the keyboard sends it; a held key repeats as presses marked so.
void sendKey(QWidget *widget, QEvent::Type type, Qt::Key key, bool repeat = false)
{
    // The last argument sets autoRepeat, which marks an event as part of a held key.
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(widget, &event);
}

TEST_F(DirectionControllerTest, AnArrowKeyWorksItsArrowAsThePressOfTheMouseDoes)
{
    pad->LeftEnabled = false;
    struct Row
    {
        int mode;
        bool sticky;
        Qt::Key key;
        QStringList atPress, whileHeld, atRelease;
    };
    // Each row sends a press, then an auto-repeat release and press, then the real release. Mode 1
    // fires at the first press and once during the repeat. Mode 0 fires once during the repeat and
    // once at the real release. The disabled left fires nothing. Sticky adds action at the final
    // release.
    const Row rows[] = {
        {1, false, Qt::Key_Up, {"up"}, {"up", "up"}, {"up", "up"}},
        {0, false, Qt::Key_Down, {}, {"down"}, {"down", "down"}},
        {1, false, Qt::Key_Left, {}, {}, {}},
        {1, true, Qt::Key_Right, {"right"}, {"right", "right"}, {"right", "right", "action"}},
    };
    QWidget *widget = pad->Widget();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key);
        pad->Mode = row.mode;
        pad->Sticky = row.sticky;
        events.clear();
        sendKey(widget, QEvent::KeyPress, row.key);
        EXPECT_EQ(events, row.atPress);
        EXPECT_NE(pad->DirectionPressed, DirectionController::kNone) << "drawn pressed while held";
        sendKey(widget, QEvent::KeyRelease, row.key, true);
        sendKey(widget, QEvent::KeyPress, row.key, true);
        EXPECT_EQ(events, row.whileHeld);
        sendKey(widget, QEvent::KeyRelease, row.key);
        EXPECT_EQ(events, row.atRelease);
        EXPECT_EQ(pad->DirectionPressed, DirectionController::kNone);
    }
    // Only the sticky row used the right arrow, so its value stays flipped on.
    EXPECT_TRUE(pad->RightValue);
}

TEST_F(DirectionControllerTest, AClickGivesThePadTheKeysAndLeavingDropsAHeldKey)
{
    // The window must be active for the pad to take focus, so the test waits for that.
    window->Show();
    window->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
    // A click at the centre, outside every arrow, still gives the pad focus.
    click(pad->Widget(), 21, 21);
    EXPECT_TRUE(pad->HasFocus());
    sendKey(pad->Widget(), QEvent::KeyPress, Qt::Key_Up);
    EXPECT_EQ(pad->DirectionPressed, DirectionController::kUp);
    // The focus goes elsewhere with the key still down: the press ends without its release.
    pad->Mode = 0;
    QWidget other(window->ContentWidget());
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(pad->DirectionPressed, DirectionController::kNone);
    sendKey(pad->Widget(), QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_EQ(events, QStringList{"up"});
}

using DirectionPadResources = ControlsFixture;

TEST_F(DirectionPadResources, AMissingArrowPictureLeavesThatArrowOut)
{
    // No up arrow at all (each test runs in a process of its own, so nothing is cached yet).
    useResourcesWithout({203, 204, 205, 206, 207, 208, 209, 210});
    // Built after the resources changed, so it loads its pictures from the partial bundle.
    DirectionController partial(*window);
    partial.SetBounds(100, 30, 42, 42);
    partial.Mode = 1;
    int ups = 0;
    partial.OnUp = [&] { ++ups; };
    // (21, 4) is near the top of the pad, where the up arrow would lie, and raises nothing.
    click(partial.Widget(), 21, 4);
    EXPECT_EQ(ups, 0);
    partial.RefreshNow();
    // The right arrow still answers at its usual point.
    EXPECT_EQ(partial.GetMousePosition(inside(kArrows[3]).x(), inside(kArrows[3]).y()), DirectionController::kRight);
}
