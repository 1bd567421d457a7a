/*
 * Tests Canvas painting and mouse tracking inside a 200×100 window. The fixture places a 40×20
 * canvas at 10,10 and logs each mouse callback as text. Its down callback returns take, which
 * accepts or refuses the press. The painting test reads back the picture the canvas last rendered.
 * The mouse tests drive the widget with QTest and compare the logged sequence.
 */
#include "Application.h"
#include "Canvas.h"
#include "Graphics.h"
#include "Picture.h"
#include "Window.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class CanvasTest : public ::testing::Test
{
protected:
    CanvasTest()
    {
        window->SetWidth(200);
        window->SetHeight(100);
        canvas.SetBounds(10, 10, 40, 20);
        canvas.OnMouseDown = [this](int x, int y) {
            events << QStringLiteral("down %1,%2").arg(x).arg(y);
            // The value returned here decides whether the press is taken. A refused press gets no
            // drag, move or up afterwards.
            return take;
        };
        canvas.OnMouseDrag = [this](int x, int y) { events << QStringLiteral("drag %1,%2").arg(x).arg(y); };
        canvas.OnMouseUp = [this](int x, int y) { events << QStringLiteral("up %1,%2").arg(x).arg(y); };
        canvas.OnMouseMove = [this](int x, int y) { events << QStringLiteral("move %1,%2").arg(x).arg(y); };
    }
    // Close takes the window out of the application's window list.
    ~CanvasTest() override { window->Close(); }

    Application app;
    // Members initialize in declaration order, so the application exists before the window and the
    // window before the canvas that is built on it.
    std::shared_ptr<Window> window = NewWindow<Window>();
    Canvas canvas{*window};
    QStringList events;
    bool take = true;
};
}

// Where the mask is white (the right half, x 20 to 39), the widget's palette window color shows
// instead of the backdrop. The rest shows the blue backdrop, and OnPaint draws on top of both.
TEST_F(CanvasTest, ShowsTheBackdropThroughItsMaskAndThenWhatPaintDraws)
{
    auto backdrop = Picture::NewPicture(40, 20);
    backdrop->Graphics()->ForeColor = RGB(0, 0, 255);
    backdrop->Graphics()->FillRect(0, 0, 40, 20);
    backdrop->Mask()->Graphics()->ForeColor = RGB(255, 255, 255);
    backdrop->Mask()->Graphics()->FillRect(20, 0, 20, 20);
    canvas.OnPaint = [](Graphics &g) {
        g.ForeColor = RGB(255, 0, 0);
        g.FillRect(0, 0, 5, 5);
    };
    canvas.SetBackdrop(backdrop);
    // Later drawing into the picture is not shown until it is set again.
    backdrop->Graphics()->ForeColor = RGB(0, 255, 0);
    backdrop->Graphics()->FillRect(0, 0, 40, 20);
    canvas.RefreshNow();
    const auto shown = canvas.Rendered();
    ASSERT_TRUE(shown);
    // The point 2,2 lies in the 5×5 red square that OnPaint draws over the backdrop.
    EXPECT_EQ(QColor(shown->Image().pixel(2, 2)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shown->Image().pixel(10, 10)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(shown->Image().pixel(30, 10)), canvas.Widget()->palette().color(QPalette::Window));
    EXPECT_EQ(canvas.Backdrop(), backdrop);
}

TEST_F(CanvasTest, ATakenPressDragsUntilItsReleaseAndARefusedOneGetsNothing)
{
    QTest::mousePress(canvas.Widget(), Qt::LeftButton, {}, QPoint(3, 4));
    // The pointer at x 60 is outside the 40-wide canvas, yet it is still reported as a drag
    // because the press was taken.
    QTest::mouseMove(canvas.Widget(), QPoint(60, 4));
    QTest::mouseRelease(canvas.Widget(), Qt::LeftButton, {}, QPoint(60, 5));
    EXPECT_EQ(events, (QStringList{"down 3,4", "drag 60,4", "up 60,5"}));

    events.clear();
    take = false;
    QTest::mousePress(canvas.Widget(), Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseMove(canvas.Widget(), QPoint(6, 7));
    QTest::mouseRelease(canvas.Widget(), Qt::LeftButton, {}, QPoint(6, 7));
    EXPECT_EQ(events, QStringList{"down 3,4"}) << "no drag, no move and no up for a refused press";

    events.clear();
    // A right-button press logs nothing, not even a down.
    QTest::mousePress(canvas.Widget(), Qt::RightButton, {}, QPoint(3, 4));
    QTest::mouseRelease(canvas.Widget(), Qt::RightButton, {}, QPoint(3, 4));
    EXPECT_TRUE(events.isEmpty()) << "only the main button presses";
}

TEST_F(CanvasTest, AHeldPressRepeatsTheDragWithoutMotion)
{
    QTest::mousePress(canvas.Widget(), Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseMove(canvas.Widget(), QPoint(8, 9));
    // Waiting five repeat periods without motion should give at least three drags at the last
    // point. The log then holds the down, those drags and the up.
    QTest::qWait(5 * Canvas::kDragRepeatMilliseconds);
    QTest::mouseRelease(canvas.Widget(), Qt::LeftButton, {}, QPoint(8, 9));
    const int drags = int(events.count("drag 8,9"));
    EXPECT_GE(drags, 3);
    EXPECT_EQ(events.size(), drags + 2);
    EXPECT_EQ(events.last(), "up 8,9");
    QTest::qWait(3 * Canvas::kDragRepeatMilliseconds);
    EXPECT_EQ(events.size(), drags + 2) << "the repeat ends with the release";

    // Disabling the canvas ends a press: no more drags.
    events.clear();
    QTest::mousePress(canvas.Widget(), Qt::LeftButton, {}, QPoint(3, 4));
    // Disabling the canvas while the button is held drops the press, so the repeat never fires.
    canvas.SetEnabled(false);
    QTest::qWait(3 * Canvas::kDragRepeatMilliseconds);
    EXPECT_EQ(events, QStringList{"down 3,4"});
}
