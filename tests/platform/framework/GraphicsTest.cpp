/*
 * Draws into fresh pictures and checks exactly which pixels were touched, through inkOf. inkOf
 * scans every pixel and counts the non-white ones along with their bounding box. The tests pin
 * down how pen size extends rectangles and lines, how fills are clipped, and that ovals stay in
 * their box. They also check that text metrics match a QFont at a pixel size, where the baseline
 * falls, and that a mask draws in grey.
 */
#include "Graphics.h"
#include "Picture.h"
#include "RGBSurface.h"

#include <QFontMetrics>
#include <QRect>

#include <gtest/gtest.h>

namespace {
// The bounding box and count of the pixels that are not white.
struct Ink {
    QRect box;
    int count = 0;
};

Ink inkOf(const std::shared_ptr<Picture> &p)
{
    Ink ink;
    for (int y = 0; y < p->Height(); ++y)
        for (int x = 0; x < p->Width(); ++x)
            if (p->RGBSurface()->Pixel(x, y) != RGB(255, 255, 255)) {
                // Uniting an empty QRect with a pixel gives that pixel, so the first ink found
                // starts the box.
                ink.box = ink.box.united(QRect(x, y, 1, 1));
                ++ink.count;
            }
    return ink;
}
}

TEST(Graphics, DrawRectCoversExactlyWidthByHeight)
{
    // A rectangle is outlined inside its box. 5x3 with pen 1 inks 15 minus 3 inner pixels, giving
    // 12. 6x6 with pen 2 leaves a 2x2 hole, giving 36 - 4 = 32. 4x4 with pen 3 fills all 16.
    struct Case {
        int w, h, pen, expectedCount;
    } cases[] = {
        {1, 1, 1, 1}, {5, 3, 1, 12}, {6, 6, 2, 32}, {4, 4, 3, 16}, {2, 7, 1, 14},
    };
    for (const Case &c : cases) {
        auto p = Picture::NewPicture(20, 20);
        auto g = p->Graphics();
        g->ForeColor = RGB(0, 0, 0);
        g->PenWidth = c.pen;
        g->PenHeight = c.pen;
        g->DrawRect(3, 4, c.w, c.h);
        const Ink ink = inkOf(p);
        EXPECT_EQ(ink.box, QRect(3, 4, c.w, c.h)) << c.w << "x" << c.h << " pen " << c.pen;
        EXPECT_EQ(ink.count, c.expectedCount) << c.w << "x" << c.h << " pen " << c.pen;
    }
    auto p = Picture::NewPicture(5, 5);
    // A zero width draws nothing at all.
    p->Graphics()->DrawRect(1, 1, 0, 3);
    EXPECT_EQ(inkOf(p).count, 0);
}

TEST(Graphics, PenCoversThePixelsRightOfAndBelowTheLine)
{
    auto p = Picture::NewPicture(20, 20);
    auto g = p->Graphics();
    g->ForeColor = RGB(0, 0, 0);
    g->PenWidth = 3;
    g->PenHeight = 2;
    g->DrawLine(2, 5, 10, 5);
    // The line spans x 2 to 10, which is 9 pixels, and the 3-wide pen adds 2 to the right. The pen
    // height of 2 sets the height.
    EXPECT_EQ(inkOf(p).box, QRect(2, 5, 9 + 2, 2));

    auto q = Picture::NewPicture(20, 20);
    q->Graphics()->ForeColor = RGB(0, 0, 0);
    q->Graphics()->DrawLine(4, 1, 4, 9);
    // Both end points are drawn, so y 1 to 9 makes 9 pixels.
    EXPECT_EQ(inkOf(q).box, QRect(4, 1, 1, 9));
    EXPECT_EQ(inkOf(q).count, 9);
}

TEST(Graphics, FillClearAndOvalsStayInsideTheirBox)
{
    auto p = Picture::NewPicture(30, 30);
    auto g = p->Graphics();
    g->ForeColor = RGB(10, 10, 10);
    g->FillRect(-5, -5, 10, 10);
    // The fill is clipped to the picture: of x and y -5 to 4, only 0 to 4 remains.
    EXPECT_EQ(inkOf(p).box, QRect(0, 0, 5, 5));
    g->ClearRect(0, 0, 30, 30);
    EXPECT_EQ(inkOf(p).count, 0);
    EXPECT_EQ(g->ForeColor, RGB(10, 10, 10)) << "ClearRect keeps the drawing colour";
    g->FillOval(5, 6, 10, 8);
    EXPECT_TRUE(QRect(5, 6, 10, 8).contains(inkOf(p).box));
    EXPECT_EQ(p->RGBSurface()->Pixel(10, 10), RGB(10, 10, 10));
}

TEST(Graphics, TextMetricsComeFromTheFontAtAPixelSize)
{
    auto p = Picture::NewPicture(200, 60);
    auto g = p->Graphics();
    g->TextFont = QStringLiteral("Arial");
    g->TextSize = 14;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    // TextSize is a pixel size, so the metrics match a QFont built with setPixelSize.
    EXPECT_EQ(g->StringWidth(QStringLiteral("Click Here!")), metrics.horizontalAdvance(QStringLiteral("Click Here!")));
    EXPECT_EQ(g->TextHeight(), metrics.height());
    EXPECT_EQ(g->TextAscent(), metrics.ascent());

    const int plain = g->StringWidth(QStringLiteral("Click Here!"));
    g->Bold = true;
    EXPECT_GT(g->StringWidth(QStringLiteral("Click Here!")), plain);
    g->TextSize = 28;
    EXPECT_GT(g->TextHeight(), metrics.height() * 3 / 2);
    EXPECT_EQ(g->StringWidth(QString()), 0);
}

TEST(Graphics, DrawStringPutsTheBaselineAtY)
{
    auto p = Picture::NewPicture(100, 60);
    auto g = p->Graphics();
    g->TextFont = QStringLiteral("Arial");
    g->TextSize = 20;
    g->ForeColor = RGB(0, 0, 0);
    g->DrawString(QStringLiteral("HI"), 10, 40);
    // Ink ending on row 39 means the glyphs stand on the baseline at y 40, with nothing drawn on
    // that row.
    const Ink ink = inkOf(p);
    ASSERT_GT(ink.count, 0);
    // Capitals sit on the baseline and reach up at most the ascent.
    EXPECT_EQ(ink.box.bottom(), 39);
    EXPECT_GE(ink.box.top(), 40 - g->TextAscent());
    EXPECT_GE(ink.box.left(), 10);
    EXPECT_LE(ink.box.right(), 10 + g->StringWidth(QStringLiteral("HI")));
}

TEST(Graphics, TextOnAMaskDrawsGreys)
{
    auto p = Picture::NewPicture(60, 30);
    auto mask = p->Mask();
    mask->Graphics()->ForeColor = RGB(255, 255, 255);
    mask->Graphics()->FillRect(0, 0, 60, 30);
    mask->Graphics()->ForeColor = RGB(0, 0, 0);
    mask->Graphics()->TextSize = 20;
    mask->Graphics()->DrawString(QStringLiteral("X"), 5, 25);
    EXPECT_TRUE(mask->IsMask());
    // A mask stores a single grey channel.
    EXPECT_EQ(mask->Image().format(), QImage::Format_Grayscale8);
    EXPECT_LT(inkOf(mask).count, 60 * 30);
    EXPECT_GT(inkOf(mask).count, 0);
}
