/*
 * Tests how the splitter picks and paints its grip. A table of cases checks the style flags and
 * grip count that Open sets from HandleType, the splitter's shape and the window's Frame. Pixel
 * scans of a fresh paint check where the bars and dimples land and in which greys. Further tests
 * follow the pale look tied to the opening flag and to window activation, the outline shown while
 * a deferred drag is held, and the cursor chosen on mouse entry. Every control is made through the
 * fixture's add, so its bounds are set before anything opens.
 */
#include "SplitterFixture.h"

#include "Graphics.h"
#include "Picture.h"
#include "TabPanel.h"

#include <QCoreApplication>
#include <QEnterEvent>

namespace {
class Grip : public SplitterFixture
{
protected:
    // The grip type is set before opening because Open reads it. open() opens the whole window, so
    // the splitter's Open event runs along with every other control's.
    RuzovAvoduzod &openSplitter(int width, int height, int handleType = 0)
    {
        auto &s = add<RuzovAvoduzod>(100, 20, width, height);
        s.HandleType = handleType;
        open();
        return s;
    }

    // The painted grip: a fresh paint of the splitter's picture.
    static QImage painted(RuzovAvoduzod &s)
    {
        // RefreshNow forces a new paint, so the image reflects any flag or enabled state changed
        // just before the call.
        s.RefreshNow();
        return s.Rendered()->Image();
    }

    // The columns (vertical) or rows (horizontal) that hold a pixel of the colour.
    static std::vector<int> linesOf(const QImage &image, QColor colour, bool columns)
    {
        // Each column (or row) is scanned only until its first match, so each index appears once
        // and in increasing order. An empty result means the colour appears nowhere. The match is
        // exact QColor equality, so a grey one step off does not count.
        std::vector<int> lines;
        const int count = columns ? image.width() : image.height();
        for (int i = 0; i < count; ++i) {
            const int other = columns ? image.height() : image.width();
            for (int j = 0; j < other; ++j) {
                if (image.pixelColor(columns ? i : j, columns ? j : i) == colour) {
                    lines.push_back(i);
                    break;
                }
            }
        }
        return lines;
    }

    static void enter(RuzovAvoduzod &s)
    {
        // All three positions are 1,1, inside the widget. sendEvent delivers the event at once, so
        // the cursor update and OnMouseEnter have both run by the time it returns.
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(s.Widget(), &event);
    }
};
}

TEST_F(Grip, TheStyleComesFromTheTypeTheShapeAndTheWindow)
{
    // With type 0, the shape and the frame pick the style. Types 1 to 4 pick it whatever the
    // shape: type 1 at 16x40 on frame 9 keeps three small bars, where type 0 gives one large
    // dimple.
    struct Case {
        const char *name;
        int type, width, height, frame;
        bool dimple, large;
        int count;
    } cases[] = {
        {"editor window: three small bars", 0, 16, 17, 0, false, false, 3},
        {"metal window: three small dimples", 0, 16, 17, 9, true, false, 3},
        {"metal window, long: one large dimple", 0, 16, 40, 9, true, true, 1},
        {"thin: two small bars", 0, 4, 200, 0, false, false, 2},
        {"wide and long: two large bars", 0, 14, 300, 0, false, true, 2},
        {"horizontal, wide and long", 0, 300, 14, 0, false, true, 2},
        {"type 1", 1, 16, 40, 9, false, false, 3},
        {"type 2", 2, 16, 17, 0, false, true, 2},
        {"type 3", 3, 16, 17, 0, true, false, 3},
        {"type 4", 4, 4, 200, 0, true, true, 1},
        {"unknown type: no grip, the flags as they were", 7, 16, 17, 0, true, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window->Frame = c.frame;
        auto &s = add<RuzovAvoduzod>(100, 20, c.width, c.height);
        // For the unknown type 7, both flags are still true afterwards and the count is 0, so Open
        // leaves the flags as it found them when it does not recognise the type.
        s.handleLarge = s.handleDimple = true; // never decides the style
        s.HandleType = c.type;
        // Open is called on each splitter directly rather than opening the window again. The
        // earlier cases' splitters stay alive in owned. Frame must already be set at this point,
        // because the expected style depends on it.
        s.Open();
        EXPECT_EQ(s.handleDimple, c.dimple);
        EXPECT_EQ(s.handleLarge, c.large);
        EXPECT_EQ(s.handleCount, c.count);
    }
}

TEST_F(Grip, BarsAreDrawnAlongTheMiddleInTheDarkGrey)
{
    auto &editor = openSplitter(16, 17);
    QImage image = painted(editor);
    // 0.55 is colorDark for a non-dark window. Columns 6, 8 and 10 are three one-pixel bars, two
    // apart, around column 8 of the 16-wide splitter.
    const QColor dark = HSV(0, 0, 0.55).ToQColor();
    EXPECT_EQ(linesOf(image, dark, true), (std::vector<int>{6, 8, 10}));
    EXPECT_EQ(linesOf(image, dark, false), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}))
        << "11 pixels around the middle row, 9";

    struct Case {
        const char *name;
        int width, height, type;
        std::vector<int> columns;
    } cases[] = {
        {"two small bars", 4, 200, 0, {1, 3}},
        {"two large bars, light at -2 and 1 with medium left of each", 14, 300, 0, {4, 5, 7, 8}},
    };
    // All three greys (dark, light, medium) are collected, sorted and de-duplicated, so the check
    // covers only which columns are painted, not in which grey.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto &s = add<RuzovAvoduzod>(200, 20, c.width, c.height);
        s.Open();
        image = painted(s);
        std::vector<int> drawn;
        for (const QColor colour : {HSV(0, 0, 0.55).ToQColor(), HSV(0, 0, 0.75).ToQColor(), HSV(0, 0, 0.62).ToQColor()})
            for (int column : linesOf(image, colour, true))
                drawn.push_back(column);
        std::sort(drawn.begin(), drawn.end());
        drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
        EXPECT_EQ(drawn, c.columns);
    }
}

TEST_F(Grip, DimplesAreShadedFromTheirTables)
{
    // Frame 9 makes the background dark, so the dimple table is used unscaled. The three small
    // dimples sit at column 8, one above and one below the middle row.
    window->Frame = 9;
    auto &three = openSplitter(16, 17);
    QImage image = painted(three);
    const QColor centre = HSV(0, 0, 0.3).ToQColor();
    EXPECT_EQ(linesOf(image, centre, false), (std::vector<int>{3, 9, 15})) << "offsets -6, 0 and 6 from row 9";
    EXPECT_EQ(image.pixelColor(8, 9), centre);
    EXPECT_EQ(image.pixelColor(7, 8), HSV(0, 0, 0.68).ToQColor()) << "the dark ground's fill";
    EXPECT_EQ(image.pixelColor(7, 9), HSV(0, 0, 0.44).ToQColor());
    EXPECT_EQ(image.pixelColor(9, 9), HSV(0, 0, 0.6).ToQColor());

    // Frame 0 is the light window, whose dimple table is the dark one times 1.1. Type 4 forces a
    // single large dimple, centred at 8,20 of the 16x40 splitter.
    window->Frame = 0;
    auto &large = add<RuzovAvoduzod>(200, 20, 16, 40);
    large.HandleType = 4;
    large.Open();
    image = painted(large);
    const int x = 8, y = 20;
    // Pixel 0,0 lies outside the dimple, so it gives the ground colour. Table cells with negative
    // values, such as the corners, are left as ground.
    const QColor ground = image.pixelColor(0, 0);
    EXPECT_EQ(image.pixelColor(x - 2, y - 2), ground) << "corners are not drawn";
    EXPECT_EQ(image.pixelColor(x + 2, y + 2), ground);
    EXPECT_EQ(image.pixelColor(x, y + 1), QColor(255, 255, 255)) << "100 x 1.1 is brightness 1.1, limited to white";
    EXPECT_EQ(image.pixelColor(x - 1, y - 2), HSV(0, 0, 0.49 * 1.1).ToQColor()) << "column 2 of the top row";
    EXPECT_EQ(image.pixelColor(x - 2, y), HSV(0, 0, 0.11 * 1.1).ToQColor());
}

TEST_F(Grip, AnInactiveOrDisabledSplitterTakesThePaleLookOnceOpeningIsOver)
{
    window->VisibleAtOpen = false; // opens behind: not active
    auto &s = openSplitter(16, 17);
    // While the hidden window has never been active, opening stays true through a paint, and the
    // disabled splitter still draws normal 0.55 bars.
    EXPECT_TRUE(s.opening);
    s.SetEnabled(false);
    EXPECT_EQ(linesOf(painted(s), HSV(0, 0, 0.55).ToQColor(), true).size(), 3u) << "normal while opening";
    EXPECT_TRUE(s.opening);
    // Activation is asserted because the pale look depends on it. One paint while active clears
    // opening; only then do the disabled bars switch to 0.70, and re-enabling brings back 0.55.
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
    painted(s);
    EXPECT_FALSE(s.opening) << "drawn once while active";
    EXPECT_EQ(linesOf(painted(s), HSV(0, 0, 0.70).ToQColor(), true), (std::vector<int>{6, 8, 10}));
    s.SetEnabled(true);
    EXPECT_EQ(linesOf(painted(s), HSV(0, 0, 0.55).ToQColor(), true), (std::vector<int>{6, 8, 10}));
}

TEST_F(Grip, ADeferredDragOutlinesTheSplitter)
{
    auto &s = openSplitter(16, 300);
    // DisableLiveDrag is set after opening. The press alone starts the deferred drag. While the
    // button is held, the paint shows a colorDark border with white inside, and the release
    // removes it.
    s.DisableLiveDrag = true;
    QTest::mousePress(s.Widget(), Qt::LeftButton, {}, QPoint(8, 150));
    QImage image = painted(s);
    EXPECT_EQ(image.pixelColor(0, 5), s.colorDark.ToQColor());
    EXPECT_EQ(image.pixelColor(15, 299), s.colorDark.ToQColor());
    EXPECT_EQ(image.pixelColor(3, 5), QColor(255, 255, 255)) << "cleared inside";
    QTest::mouseRelease(s.Widget(), Qt::LeftButton, {}, QPoint(8, 150));
    image = painted(s);
    EXPECT_NE(image.pixelColor(0, 5), s.colorDark.ToQColor());
}

TEST_F(Grip, TheCursorShowsTheDirectionOfTravelUnlessConcealedOrDisabled)
{
    // 16x17 is taller than wide, so this splitter is vertical and gets SplitHCursor; the 100x8 one
    // is horizontal and gets SplitVCursor.
    auto &vertical = openSplitter(16, 17);
    auto &horizontal = add<RuzovAvoduzod>(200, 20, 100, 8);
    horizontal.Open();
    EXPECT_EQ(vertical.Widget()->cursor().shape(), Qt::SplitHCursor);
    EXPECT_EQ(horizontal.Widget()->cursor().shape(), Qt::SplitVCursor);

    int entries = 0;
    // setConceal removes the grip at once, but the cursor changes only on the next entry. The
    // counter shows OnMouseEnter runs on all three entries: concealed, shown again and disabled.
    vertical.OnMouseEnter = [&] { ++entries; };
    vertical.setConceal(true);
    EXPECT_EQ(vertical.Widget()->cursor().shape(), Qt::SplitHCursor) << "until the next entry";
    EXPECT_TRUE(linesOf(painted(vertical), HSV(0, 0, 0.55).ToQColor(), true).empty()) << "no grip";
    enter(vertical);
    EXPECT_EQ(vertical.Widget()->cursor().shape(), Qt::ArrowCursor);
    vertical.setConceal(false);
    enter(vertical);
    EXPECT_EQ(vertical.Widget()->cursor().shape(), Qt::SplitHCursor);
    vertical.SetEnabled(false);
    enter(vertical);
    EXPECT_EQ(vertical.Widget()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(entries, 3);
}
