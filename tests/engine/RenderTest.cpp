#include "EngineFixtures.h"

#include "Graphics.h"
#include "Picture.h"
#include "cButton.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <limits>
#include <map>

using namespace EngineFixtures;

namespace {

const Color kRed = RGB(255, 0, 0);
const Color kBlue = RGB(0, 0, 255);

Color pixel(Picture &picture, int x, int y)
{
    const QRgb p = picture.Image().pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// The colours of row 0 of the last render.
std::vector<Color> row(cButton &button)
{
    std::vector<Color> result;
    for (int x = 0; x < button.FinalButtonPicture->Width(); ++x)
        result.push_back(pixel(*button.FinalButtonPicture, x, 0));
    return result;
}

}

TEST(Render, TilesCoverTheCapsInnerColumns)
{
    // Caps 10 wide; tiles of 1 and of 4 columns, each column its own colour.
    const std::vector<Color> tile4 = {RGB(0, 100, 0), RGB(0, 110, 0), RGB(0, 120, 0), RGB(0, 130, 0)};
    const struct {
        int buttonWidth;
        std::vector<Color> tile;
    } cases[] = {{150, {RGB(0, 200, 0)}}, {150, tile4}, {15, tile4}};
    for (const auto &c : cases) {
        cButton button;
        button.ButtonWidth = c.buttonWidth;
        setPieces(button, solid(10, 30, kRed), columns(30, c.tile), solid(10, 30, kBlue));
        button.DrawButton();
        ASSERT_EQ(button.FinalButtonPicture->Width(), c.buttonWidth);
        ASSERT_EQ(button.FinalButtonPicture->Height(), 30);
        const std::vector<Color> colours = row(button);
        const int tileWidth = int(c.tile.size());
        for (int x = 0; x < c.buttonWidth; ++x) {
            Color expected;
            if (c.buttonWidth == 15)
                expected = x < 5 ? kRed : kBlue;  // the right cap at x 5 lies over the left; no tile
            else if (x < 9)
                expected = kRed;
            else if (x <= 140)
                expected = c.tile[(x - 9) % tileWidth];  // the last tile ends at column 140
            else
                expected = kBlue;
            EXPECT_EQ(colours[x], expected) << "width " << c.buttonWidth << " tile " << tileWidth << " column " << x;
        }
    }
}

TEST(Render, NothingChangesWithoutPiecesOrWidth)
{
    cButton button;
    setPieces(button, solid(10, 30, kRed), solid(1, 30, kRed), solid(10, 30, kBlue));
    button.DrawButton();
    const std::shared_ptr<Picture> previous = button.FinalButtonPicture;

    button.ButtonWidth = 0;
    button.DrawButton();
    EXPECT_EQ(button.FinalButtonPicture, previous);

    button.ButtonWidth = 150;
    button.ButtonOnMiddle = nullptr;
    button.MouseOver = true;
    button.DrawButton();
    EXPECT_EQ(button.FinalButtonPicture, previous);
    EXPECT_EQ(button.GetWidth(), 150);
    EXPECT_EQ(button.GetHeight(), 30);

    // A button without any template renders nothing and reports the defaults.
    cButton empty;
    empty.DrawButton();
    EXPECT_EQ(empty.FinalButtonPicture, nullptr);
    EXPECT_EQ(empty.GetWidth(), 0);
    EXPECT_EQ(empty.GetHeight(), 5);
}

TEST(Render, StateChoosesPiecesAndCaptionColour)
{
    cButton button;
    button.LeftButtonPicture = button.MiddleButtonPicture = button.RightButtonPicture = solid(10, 40, RGB(1, 1, 1));
    button.ButtonOnLeft = button.ButtonOnMiddle = button.ButtonOnRight = solid(10, 40, RGB(2, 2, 2));
    button.ButtonDownLeft = button.ButtonDownMiddle = button.ButtonDownRight = solid(10, 40, RGB(3, 3, 3));
    button.Caption = QStringLiteral("MMMM");
    button.TextFont = QStringLiteral("Arial");
    button.TextSize = 30;
    button.Bold = true;
    button.Align = 2;
    const Color captions[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    button.TextColor = captions[0];
    button.MOTextColor = captions[1];
    button.MDTextColor = captions[2];
    const struct {
        bool over, down;
        int state;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "over " << c.over << " down " << c.down);
        button.MouseOver = c.over;
        button.MouseDown = c.down;
        button.DrawButton();
        const int grey = c.state + 1;
        EXPECT_EQ(pixel(*button.FinalButtonPicture, 2, 2), RGB(grey, grey, grey));
        EXPECT_EQ(button.MouseOver, c.over);
        EXPECT_EQ(button.MouseDown, c.down);
        // The caption's solid pixels are in the state's colour, and no pixel is in another's.
        std::map<int32_t, int> counts;
        const QImage &image = button.FinalButtonPicture->Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[pixel(*button.FinalButtonPicture, x, y).ToInteger()];
        for (int state = 0; state < 3; ++state) {
            if (state == c.state)
                EXPECT_GT(counts[captions[state].ToInteger()], 20);
            else
                EXPECT_EQ(counts[captions[state].ToInteger()], 0) << "colour of state " << state;
        }
    }
}

TEST(Render, ZoomScalesBothSidesAndNeverBelowOnePixel)
{
    const struct {
        int zoom, width, height;
    } cases[] = {{0, 150, 30}, {50, 150, 30}, {100, 300, 60}, {1, 3, 1}, {-20, 1, 1}, {75, 225, 45}};
    for (const auto &c : cases) {
        cButton button;
        setPieces(button, solid(10, 30, kRed), solid(1, 30, kRed), solid(10, 30, kBlue));
        button.Zoom = c.zoom;
        button.DrawButton();
        EXPECT_EQ(button.GetWidth(), c.width) << "zoom " << c.zoom;
        EXPECT_EQ(button.GetHeight(), c.height) << "zoom " << c.zoom;
        EXPECT_EQ(button.FinalButtonPicture->Width(), c.width);
        EXPECT_EQ(button.FinalButtonPicture->Height(), c.height);
    }
}

namespace {

// The button rendered without its caption, with the caption then drawn by hand where it
// belongs: what a render with the caption must give.
std::shared_ptr<Picture> expectedWithCaption(cButton &button, int x, int yTop)
{
    const QString caption = button.Caption;
    button.Caption.clear();
    button.DrawButton();
    std::shared_ptr<Picture> picture = button.FinalButtonPicture;
    button.Caption = caption;
    std::shared_ptr<Graphics> g = picture->Graphics();
    g->TextFont = button.TextFont;
    g->TextSize = button.TextSize;
    g->Bold = button.Bold;
    g->ForeColor = button.TextColor;
    g->DrawString(caption, x, yTop + g->TextAscent());
    return picture;
}

int lineHeight(cButton &button)
{
    std::shared_ptr<Picture> probe = Picture::NewPicture(1, 1, 32);
    std::shared_ptr<Graphics> g = probe->Graphics();
    g->TextFont = button.TextFont;
    g->TextSize = button.TextSize;
    return g->TextHeight();
}

}

namespace {

// The pixels the caption changes in the current state: the render with the caption against
// the same render without it.
QImage captionPixels(cButton &button)
{
    const QString caption = button.Caption;
    button.Caption.clear();
    button.DrawButton();
    const QImage without = button.FinalButtonPicture->Image();
    button.Caption = caption;
    button.DrawButton();
    const QImage with = button.FinalButtonPicture->Image();
    QImage changed(with.size(), QImage::Format_Grayscale8);
    changed.fill(0);
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                changed.scanLine(y)[x] = 255;
    return changed;
}

QRect boundingBox(const QImage &changed)
{
    QRect box;
    for (int y = 0; y < changed.height(); ++y)
        for (int x = 0; x < changed.width(); ++x)
            if (changed.constScanLine(y)[x])
                box |= QRect(x, y, 1, 1);
    return box;
}

}

TEST(Render, CaptionIsPlacedFromTheUnscaledNormalCaps)
{
    const struct {
        int align, zoom, deltaX, deltaY;
        bool shadow;
    } cases[] = {
        {1, 100, 0, 0, false}, {0, 0, 0, 0, false}, {2, 0, 0, 0, false}, {3, 100, 0, 0, false},
        {4, 0, 7, 0, false},   {1, 0, 3, -4, false}, {1, 0, 0, 0, true},  {2, 50, 0, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align << " zoom " << c.zoom << " shadow " << c.shadow);
        cButton button;
        // Normal caps 10 and 14 wide; the other states have caps of other widths, other
        // colours and other caption colours, none of which may move the caption.
        setPieces(button, solid(10, 30, kRed), solid(1, 30, kRed), solid(14, 30, kRed));
        button.ButtonOnLeft = solid(3, 30, RGB(0, 255, 0));
        button.ButtonOnMiddle = solid(2, 30, RGB(0, 255, 0));
        button.ButtonOnRight = solid(25, 30, RGB(0, 255, 0));
        button.ButtonDownLeft = solid(30, 30, kBlue);
        button.ButtonDownMiddle = solid(5, 30, kBlue);
        button.ButtonDownRight = solid(5, 30, kBlue);
        button.Caption = QStringLiteral("Click Here!");
        button.TextFont = QStringLiteral("Arial");
        button.TextSize = 14;
        button.TextColor = RGB(255, 255, 255);
        button.MOTextColor = RGB(255, 0, 255);
        button.MDTextColor = RGB(255, 255, 0);
        button.Align = c.align;
        button.Zoom = c.zoom;
        button.DeltaX = c.deltaX;
        button.DeltaY = c.deltaY;
        button.shadowDrawShadow = c.shadow;
        button.shadowBlur = 2;
        button.shadowOffset = 5;

        const QImage normal = captionPixels(button);
        const QRect box = boundingBox(normal);
        ASSERT_FALSE(box.isEmpty());
        button.MouseOver = true;
        EXPECT_EQ(captionPixels(button), normal) << "over";
        button.MouseOver = false;
        button.MouseDown = true;
        EXPECT_EQ(captionPixels(button), normal) << "down";
        button.MouseDown = false;

        // Where the caption stands: the glyphs' own side bearings allow a few pixels.
        const int width = button.GetWidth();
        switch (c.align) {
        case 0:
        case 1: EXPECT_NEAR(box.left(), 10 + c.deltaX, 3); break;
        case 2: EXPECT_NEAR(box.center().x(), width / 2 + c.deltaX, 3); break;
        case 3: EXPECT_NEAR(box.right(), width - 14 - 1 + c.deltaX, 3); break;
        default: EXPECT_NEAR(box.left(), c.deltaX, 3); break;
        }
        EXPECT_NEAR(box.center().y(), button.GetHeight() / 2 + c.deltaY, 3);
    }
}

TEST(Render, CaptionTopDividesTowardZero)
{
    // A button 5 pixels lower than a line of text: (H - line) / 2 is -5 / 2 = -2, not -3.
    cButton button;
    button.TextFont = QStringLiteral("Arial");
    button.TextSize = 20;
    button.Caption = QStringLiteral("Hg");
    button.TextColor = RGB(255, 255, 255);
    button.Align = 1;
    const int height = lineHeight(button) - 5;
    ASSERT_GT(height, 0);
    setPieces(button, solid(10, height, kRed), solid(1, height, kRed), solid(10, height, kBlue));
    const std::shared_ptr<Picture> expected = expectedWithCaption(button, 10, -2);
    button.DrawButton();
    EXPECT_EQ(difference(*expected, *button.FinalButtonPicture), QString());
}

TEST(Render, CaptionNeverTouchesTheMask)
{
    // A half-transparent button with a transparent strip; the caption moved over the strip
    // changes pixels only.
    cButton button;
    setPieces(button, solid(10, 30, kRed, 128), solid(1, 30, kRed, 255), solid(10, 30, kBlue, 0));
    button.TextFont = QStringLiteral("Arial");
    button.TextSize = 14;
    button.Align = 2;
    button.DeltaY = 5;
    button.TextColor = RGB(255, 255, 0);
    button.DrawButton();
    const QImage without = button.FinalButtonPicture->Mask()->Image();
    const QImage pixelsWithout = button.FinalButtonPicture->Image();
    button.Caption = QStringLiteral("Caption over glass");
    button.DrawButton();
    EXPECT_EQ(button.FinalButtonPicture->Mask()->Image(), without);
    EXPECT_NE(button.FinalButtonPicture->Image(), pixelsWithout);
}

TEST(Render, ShadowGivesTheSizeAndKeepsTheButtonCentredUnlessTooLargeToMake)
{
    cButton button;
    button.ButtonWidth = 100;
    setPieces(button, solid(10, 20, kRed), solid(1, 20, kRed), solid(10, 20, kBlue));
    button.shadowDrawShadow = true;
    button.shadowBlur = 2;
    button.shadowOffset = 5;
    button.DrawButton();
    EXPECT_EQ(button.GetWidth(), 113);
    EXPECT_EQ(button.GetHeight(), 28);
    EXPECT_EQ(pixel(*button.FinalButtonPicture, 6, 4), kRed);
    EXPECT_EQ(pixel(*button.FinalButtonPicture, 105, 23), kBlue);
    EXPECT_EQ(button.FinalButtonPicture->Mask()->Image().constScanLine(4)[6], 0);

    // A shadow too large to make is left out: a blur of 30000 pads by 900 million pixels.
    for (const int blur : {30000, -46340, 2}) {
        SCOPED_TRACE(blur);
        button.shadowBlur = blur;
        button.shadowOffset = blur == 2 ? std::numeric_limits<int>::max() : 5;
        button.DrawButton();
        EXPECT_EQ(button.GetWidth(), 100);
        EXPECT_EQ(button.GetHeight(), 20);
        EXPECT_EQ(pixel(*button.FinalButtonPicture, 1, 1), kRed);
    }
}

namespace {

// How a picture shows: its pixels with 255 - mask as alpha, premultiplied, so that a pixel
// nobody sees compares equal whatever colour it keeps.
QImage shown(Picture &picture)
{
    QImage image = picture.Image().convertToFormat(QImage::Format_ARGB32);
    const QImage &mask = picture.Mask()->Image();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - mask.constScanLine(y)[x]);
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Where two pictures of the same size first differ; empty when they do not.
QString firstDifference(const QImage &expected, const QImage &actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return QStringLiteral("(%1, %2): expected %3, got %4")
                    .arg(x)
                    .arg(y)
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'));
    return QString();
}

}

TEST(Render, LooksAsThePiecesLaidDownOneOverTheOther)
{
    // Half-transparent pieces of uneven widths, laid down by Qt's painter: each piece replaces
    // what lies under it, its transparency included; caps first, then the tiles. The right cap,
    // higher than the tile, is cut off at the bottom.
    const std::shared_ptr<Picture> left = solid(7, 12, RGB(200, 10, 10), 90);
    const std::shared_ptr<Picture> middle = columns(12, {RGB(10, 200, 10), RGB(10, 150, 60), RGB(60, 10, 150)});
    QImage &middleMask = middle->Mask()->Image();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 3; ++x)
            middleMask.scanLine(y)[x] = uchar((x * 70 + y * 13) % 256);
    const std::shared_ptr<Picture> right = solid(5, 14, RGB(10, 10, 200), 30);
    for (const int width : {40, 11, 3, 100}) {
        SCOPED_TRACE(width);
        cButton button;
        button.ButtonWidth = width;
        setPieces(button, left, middle, right);
        button.DrawButton();

        QImage expected(width, 12, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, shown(*left));
        painter.drawImage(width - 5, 0, shown(*right));
        for (int x = 6; x <= width - 5; x += 3)
            painter.drawImage(x, 0, shown(*middle));
        painter.end();
        EXPECT_EQ(firstDifference(expected, shown(*button.FinalButtonPicture)), QString());
    }
}

// A partly transparent rim keeps the colour it was designed in, so that the render laid over
// any ground (the editor's grey, a dark or a white page) shows what the piece shows there,
// zoomed or not, in the render and in the export pictures alike.
TEST(Render, PartlyTransparentPixelsKeepTheirOwnColour)
{
    const Color rim = RGB(200, 40, 0);
    const int grey = 128;  // about half transparent
    for (const int zoom : {0, 100}) {
        cButton button;
        setPieces(button, solid(10, 30, rim, grey), solid(4, 30, rim, grey), solid(10, 30, rim, grey));
        button.Zoom = zoom;
        button.DrawButton();
        const std::shared_ptr<Picture> sprite = button.OutCSSGetButton(true);
        const std::shared_ptr<Picture> single = button.OutHTMLGetButton();
        for (const auto &[name, picture] : {std::pair{"render", button.FinalButtonPicture},
                                            std::pair{"sprite", sprite}, std::pair{"single picture", single}}) {
            for (const int ground : {0, 232, 255}) {
                SCOPED_TRACE(std::string(name) + ", zoom " + std::to_string(zoom) + ", ground " + std::to_string(ground));
                const QRgb p = picture->Image().pixel(3, 3);
                const int shown = 255 - picture->Mask()->Image().constScanLine(3)[3];
                const auto over = [&](int colour, int alpha) { return (colour * alpha + ground * (255 - alpha)) / 255.0; };
                EXPECT_NEAR(over(qRed(p), shown), over(rim.Red(), 255 - grey), 1.0);
                EXPECT_NEAR(over(qGreen(p), shown), over(rim.Green(), 255 - grey), 1.0);
                EXPECT_NEAR(over(qBlue(p), shown), over(rim.Blue(), 255 - grey), 1.0);
            }
        }
    }
}

TEST(Render, EveryRenderIsNewAndFollowsEveryChange)
{
    // One button rendered after each change must look as a new button with the same settings
    // does, also where a change leaves the button under the caption as it was, and where a
    // piece or a render handed out is changed in place.
    const std::shared_ptr<Picture> left = solid(7, 12, RGB(200, 10, 10), 90);
    const std::shared_ptr<Picture> middle = columns(12, {RGB(10, 200, 10), RGB(10, 150, 60)});
    const std::shared_ptr<Picture> right = solid(5, 12, RGB(10, 10, 200), 30);
    struct Settings {
        Color text = RGB(255, 255, 255);
        bool over = false;
        int width = 60, zoom = 0, blur = 0;
        bool shadow = false;
    } settings;
    const auto configure = [&](cButton &button) {
        setPieces(button, left, middle, right);
        button.Caption = "Go";
        button.TextFont = "Arial";
        button.TextSize = 9;
        button.Align = 2;
        button.TextColor = button.MOTextColor = settings.text;
        button.MouseOver = settings.over;
        button.ButtonWidth = settings.width;
        button.Zoom = settings.zoom;
        button.shadowDrawShadow = settings.shadow;
        button.shadowBlur = settings.blur;
        button.shadowOffset = 3;
    };
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"first render", [] {}},
        {"caption colour", [&] { settings.text = RGB(0, 0, 0); }},
        {"mouse over", [&] { settings.over = true; }},
        {"normal again", [&] { settings.over = false; }},
        {"width", [&] { settings.width = 45; }},
        {"zoom", [&] { settings.zoom = 75; }},
        {"shadow", [&] { settings.shadow = true; }},
        {"blur", [&] { settings.blur = 3; }},
        {"left cap's pixels", [&] { left->Image().fill(qRgb(90, 90, 0)); }},
        {"tile's mask", [&] { middle->Mask()->Image().fill(200); }},
    };
    cButton button;
    std::shared_ptr<Picture> previous;
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        configure(button);
        button.DrawButton();
        cButton fresh;
        configure(fresh);
        fresh.DrawButton();
        ASSERT_NE(button.FinalButtonPicture, nullptr);
        EXPECT_NE(button.FinalButtonPicture, previous);
        EXPECT_EQ(difference(*fresh.FinalButtonPicture, *button.FinalButtonPicture), QString());
        EXPECT_EQ(button.GetWidth(), fresh.GetWidth());
        EXPECT_EQ(button.GetHeight(), fresh.GetHeight());
        // What a caller does to the render it got never reaches the next one.
        previous = button.FinalButtonPicture;
        previous->Image().fill(qRgb(1, 2, 3));
        previous->Mask()->Image().fill(77);
    }
}
