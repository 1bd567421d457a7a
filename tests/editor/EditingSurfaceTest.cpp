/*
 * Tests the cButtonEditor editing surface, set to 400 x 300 in a plain Window, on a bundle that
 * holds only the "Plain" template of solid-colour pieces. Each test loads a button made by
 * newButton and paints into an image filled beforehand with an odd colour. It then reads single
 * pixels: by EditorFixture::PieceColor, their colours tell which piece and which look was drawn.
 * Pixel coordinates follow from the surface size and the button's size, so changing the bounds in
 * SetUp or the piece sizes in the fixture means recomputing every expected coordinate.
 */
#include "EditorFixture.h"

#include "Graphics.h"
#include "Picture.h"
#include "Window.h"
#include "cButton.h"
#include "cButtonEditor.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class EditingSurfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The bundle must exist before any button is made, since newButton's SetTheme("Plain")
        // looks the template up in the main bundle that MakeBundle points at.
        EditorFixture::MakeBundle({"Plain"});
        window = NewWindow<Window>();
        surface = std::make_unique<cButtonEditor>(*window);
        // Every coordinate below rests on this 400 x 300 size, for example the centred left edge
        // (400 - 150) / 2 = 125.
        surface->SetBounds(0, 0, 400, 300);
    }

    // Width 150 at zoom 50 renders at 1.00x, so the picture is 150 x 20, 20 being the template
    // height EditorFixture::kHeight.
    std::shared_ptr<cButton> newButton(int width = 150, int zoom = 50)
    {
        auto button = std::make_shared<cButton>();
        button->ButtonWidth = width;
        button->Zoom = zoom;
        button->TextFont = "Arial";
        button->TextSize = 14;
        EXPECT_TRUE(button->SetTheme("Plain"));
        return button;
    }

    QImage paint()
    {
        // The fill colour (1, 2, 3) is used by no frame, ground or piece, so a pixel that keeps it
        // was never painted by the surface.
        auto image = std::make_shared<QImage>(surface->Width(), surface->Height(), QImage::Format_RGB32);
        image->fill(QColor(1, 2, 3));
        Graphics g(image);
        surface->Paint(g);
        return *image;
    }

    std::shared_ptr<Window> window;
    std::unique_ptr<cButtonEditor> surface;
};

QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// Reads the button's own rendered picture rather than the surface, so the look can be checked
// wherever the button sits.
QColor renderedColor(const cButton &button, int x, int y)
{
    return QColor(button.FinalButtonPicture->Image().pixel(x, y));
}

TEST_F(EditingSurfaceTest, WithoutAButtonItPaintsNothingAndRefusesPresses)
{
    const QImage untouched = paint();
    EXPECT_EQ(pixel(untouched, 200, 150), QColor(1, 2, 3));
    EXPECT_EQ(pixel(untouched, 0, 0), QColor(1, 2, 3));
    // Every mouse event and a redraw leave the surface without a button and unpainted.
    EXPECT_FALSE(surface->MouseDown(200, 150));
    surface->MouseMove(200, 150);
    surface->MouseUp(200, 150);
    surface->MouseExit();
    surface->Update();
    EXPECT_EQ(surface->MyButton, nullptr);
    EXPECT_EQ(paint(), untouched);

    // The same events on a real widget, through the event loop.
    window->Show();
    QWidget &widget = *surface->Widget();
    QTest::mouseMove(&widget, QPoint(200, 150));
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(&widget, QPoint(390, 290));
    EXPECT_EQ(surface->MyButton, nullptr);
    EXPECT_EQ(paint(), untouched);
}

TEST_F(EditingSurfaceTest, PaintsTheButtonCentredOnAGroundInsideAFrame)
{
    surface->LoadButton(newButton());
    // The caption is cleared so that no text covers the piece pixels sampled below.
    surface->MyButton->Caption.clear();
    surface->Update();
    const QImage image = paint();
    // The outermost row and column are the frame (170 grey); one pixel in, the ground (232 grey)
    // begins.
    EXPECT_EQ(pixel(image, 0, 0), QColor(170, 170, 170));
    EXPECT_EQ(pixel(image, 399, 299), QColor(170, 170, 170));
    EXPECT_EQ(pixel(image, 398, 298), QColor(232, 232, 232));
    // 150 x 20 at ((400 - 150) / 2, (300 - 20) / 2) = (125, 140).
    EXPECT_EQ(pixel(image, 124, 150), QColor(232, 232, 232));
    // The left cap spans x 125..134 (10 wide), the middle tiles 135..264 and the right cap
    // 265..274, so 127, 200 and 272 fall in one piece each.
    EXPECT_EQ(pixel(image, 127, 150), EditorFixture::PieceColor(0, 0));
    EXPECT_EQ(pixel(image, 200, 150), EditorFixture::PieceColor(0, 1));
    EXPECT_EQ(pixel(image, 272, 150), EditorFixture::PieceColor(0, 2));
    EXPECT_EQ(pixel(image, 275, 150), QColor(232, 232, 232));
    // Row 139 is just above the top at 140 and row 160 is just below the last row, 140 + 20 - 1 =
    // 159.
    EXPECT_EQ(pixel(image, 200, 139), QColor(232, 232, 232));
    EXPECT_EQ(pixel(image, 200, 160), QColor(232, 232, 232));
}

TEST_F(EditingSurfaceTest, HitAreaIsTheCentredPictureWithStrictBounds)
{
    struct Case
    {
        int buttonWidth;
        int left;
    };
    // Integer division drops the remainder toward zero: (400 - 401) / 2 is 0.
    for (const Case c : {Case{150, 125}, Case{151, 124}, Case{401, 0}}) {
        SCOPED_TRACE(c.buttonWidth);
        surface->LoadButton(newButton(c.buttonWidth));
        ASSERT_EQ(surface->MyButton->GetWidth(), c.buttonWidth);
        const int right = c.left + c.buttonWidth;
        // The hit test is strict on all sides: the left column and the row 140 are outside, as are
        // x = left + width and y = 160; only 141..159 counts as inside vertically.
        EXPECT_FALSE(surface->InButton(c.left, 150));
        EXPECT_TRUE(surface->InButton(c.left + 1, 150));
        EXPECT_TRUE(surface->InButton(right - 1, 150));
        EXPECT_FALSE(surface->InButton(right, 150));
        EXPECT_FALSE(surface->InButton(c.left + 5, 140));
        EXPECT_TRUE(surface->InButton(c.left + 5, 141));
        EXPECT_TRUE(surface->InButton(c.left + 5, 159));
        EXPECT_FALSE(surface->InButton(c.left + 5, 160));
    }
}

TEST_F(EditingSurfaceTest, MouseSwitchesTheLooksAndRendersOnlyOnChange)
{
    surface->LoadButton(newButton());
    cButton &button = *surface->MyButton;
    button.Caption.clear();
    surface->Update();

    enum Action { Move, Press, Release, Exit };
    struct Step
    {
        Action action;
        int x, y;
        bool over, down, renders;
        int state; // the look of the rendered picture
    };
    // Each row gives the MouseOver and MouseDown flags after the action, whether a new picture was
    // rendered, and the look shown; a release at (10, 10) keeps MouseOver true until the next
    // move, and a repeated move inside or outside renders nothing.
    const Step steps[] = {
        {Move, 200, 150, true, false, true, 1},
        {Move, 210, 150, true, false, false, 1},
        {Press, 200, 150, true, true, true, 2},
        {Release, 10, 10, true, false, true, 1},
        {Move, 10, 10, false, false, true, 0},
        {Move, 12, 12, false, false, false, 0},
        {Exit, 0, 0, false, false, true, 0},
        {Press, 125, 150, false, false, false, 0}, // the picture's first column is outside
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(int(&step - steps));
        // Rendering replaces FinalButtonPicture, so a pointer that differs afterwards means the
        // action caused a render.
        const auto before = button.FinalButtonPicture;
        switch (step.action) {
        case Move:
            surface->MouseMove(step.x, step.y);
            break;
        case Press:
            EXPECT_EQ(surface->MouseDown(step.x, step.y), step.renders);
            break;
        case Release:
            surface->MouseUp(step.x, step.y);
            break;
        case Exit:
            surface->MouseExit();
            break;
        }
        EXPECT_EQ(button.MouseOver, step.over);
        EXPECT_EQ(button.MouseDown, step.down);
        EXPECT_EQ(button.FinalButtonPicture != before, step.renders);
        // Pixel (3, 10) lies in the 10 x 20 left cap, whose colour alone tells the normal,
        // mouse-over or mouse-down look.
        EXPECT_EQ(renderedColor(button, 3, 10), EditorFixture::PieceColor(step.state, 0));
    }
}

TEST_F(EditingSurfaceTest, NoteGivesTheRenderedSizeAndTheZoomFactor)
{
    struct Case
    {
        int zoom;
        QString note;
    };
    // The size scales by zoom / 50: at zoom 25, 150 x 20 becomes 75 x 10 and the factor is 0.50x.
    for (const Case &c : {Case{50, "150x20 Pixels\nZoom: 1.00x"}, Case{25, "75x10 Pixels\nZoom: 0.50x"},
                          Case{75, "225x30 Pixels\nZoom: 1.50x"}, Case{100, "300x40 Pixels\nZoom: 2.00x"}}) {
        surface->LoadButton(newButton(150, c.zoom));
        EXPECT_EQ(surface->Note(), c.note);
    }
}

TEST_F(EditingSurfaceTest, ButtonWithoutItsTemplateIsAskedToRenderAtEachPaint)
{
    auto button = std::make_shared<cButton>();
    button->Zoom = 50;
    // SetTheme fails because no such template folder is in the bundle, so the button has nothing
    // to render from.
    EXPECT_FALSE(button->SetTheme("Not Installed"));
    surface->LoadButton(button);
    const QImage image = paint();
    // Painting leaves the picture null, yet the frame and ground are still drawn and the note
    // still reports a size.
    EXPECT_EQ(button->FinalButtonPicture, nullptr);
    EXPECT_EQ(pixel(image, 0, 0), QColor(170, 170, 170));
    EXPECT_EQ(pixel(image, 200, 150), QColor(232, 232, 232));
    EXPECT_EQ(surface->Note(), "0x5 Pixels\nZoom: 1.00x");
}

}
