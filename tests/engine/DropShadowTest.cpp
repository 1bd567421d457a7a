#include "DropShadow.h"
#include "EngineFixtures.h"
#include "ReferenceShadow.h"

#include "Picture.h"
#include "RGBSurface.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace EngineFixtures;

namespace {

int maskAt(Picture &picture, int x, int y)
{
    return picture.Mask()->Image().constScanLine(y)[x];
}

// A button-like picture: a gradient of colours, transparent corners and a half-transparent
// edge, so every weighting of the shadow shows.
std::shared_ptr<Picture> button(int width, int height, quint32 seed)
{
    std::shared_ptr<Picture> picture = solid(width, height, RGB(0, 0, 0));
    QRandomGenerator random(seed);
    QImage &mask = picture->Mask()->Image();
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture->Image().scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = qRgb(x * 255 / width, y * 255 / height, int(random.bounded(256)));
            const bool corner = (x < 3 || x >= width - 3) && (y < 3 || y >= height - 3);
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            mask.scanLine(y)[x] = uchar(corner ? 255 : edge ? random.bounded(256) : 0);
        }
    }
    return picture;
}

}

TEST(DropShadow, GeometryOfTheWorkedExample)
{
    // 100 x 20, angle 0, blur 2, offset 5: pad 8, dx 5; the result is 113 x 28 with the
    // button at (6, 4) and the silhouette five pixels right of it.
    const std::shared_ptr<Picture> input = solid(100, 20, RGB(10, 20, 30));
    const std::shared_ptr<Picture> result = DropShadow::DropShadow(input, 0.0, 2, 0, 5);
    ASSERT_EQ(result->Width(), 113);
    ASSERT_EQ(result->Height(), 28);
    EXPECT_EQ(result->RGBSurface()->Pixel(6, 4), RGB(10, 20, 30));
    EXPECT_EQ(result->RGBSurface()->Pixel(105, 23), RGB(10, 20, 30));
    EXPECT_EQ(result->RGBSurface()->Pixel(5, 4), RGB(0, 0, 0));
    // The silhouette spans columns 11 to 110: opaque three pixels in from its right end,
    // beyond the button; left of the shadow rectangle (x 7) nothing but the ring covers.
    EXPECT_EQ(maskAt(*result, 107, 14), 0);
    EXPECT_EQ(maskAt(*result, 5, 14), 255);
    EXPECT_EQ(maskAt(*result, 0, 14), 0);

    // Blur 0 and offset 0: 104 x 24 with the button at (2, 2).
    const std::shared_ptr<Picture> plain = DropShadow::DropShadow(input, 0.0, 0, 0, 0);
    EXPECT_EQ(plain->Width(), 104);
    EXPECT_EQ(plain->Height(), 24);
    EXPECT_EQ(plain->RGBSurface()->Pixel(2, 2), RGB(10, 20, 30));
    EXPECT_EQ(plain->RGBSurface()->Pixel(1, 2), RGB(0, 0, 0));
}

TEST(DropShadow, OpacitySetsTheShadowCore)
{
    // A sharp shadow (blur 0) ten pixels to the right of an opaque 40 x 10 button: pad 4,
    // button at (7, 2), silhouette at (17, 2); (52, 7) lies in the shadow, clear of the button.
    const struct {
        int opacity, grey;
    } cases[] = {{0, 0}, {100, 100}, {255, 255}, {400, 255}};
    for (const auto &c : cases) {
        const std::shared_ptr<Picture> result = DropShadow::DropShadow(solid(40, 10, RGB(9, 9, 9)), 0.0, 0, c.opacity, 10);
        ASSERT_EQ(result->Width(), 54);
        EXPECT_EQ(maskAt(*result, 52, 7), c.grey) << "opacity " << c.opacity;
        EXPECT_EQ(maskAt(*result, 30, 7), 0) << "the button stays opaque";
        // The one-pixel ring is always opaque black.
        EXPECT_EQ(maskAt(*result, 53, 7), 0);
        EXPECT_EQ(maskAt(*result, 30, 0), 0);
        EXPECT_EQ(result->RGBSurface()->Pixel(52, 7), RGB(0, 0, 0));
    }
}

TEST(DropShadow, BrightnessTable)
{
    const struct {
        int amount;
        Color before, after;
    } cases[] = {
        {50, RGB(0, 100, 250), RGB(50, 150, 255)},
        {-50, RGB(0, 100, 250), RGB(0, 50, 200)},
        {0, RGB(0, 100, 250), RGB(0, 100, 250)},
        {300, RGB(0, 100, 250), RGB(255, 255, 255)},
    };
    for (const auto &c : cases) {
        const std::shared_ptr<Picture> picture = solid(3, 2, c.before, 77);
        DropShadow::Brightness(picture, c.amount);
        EXPECT_EQ(picture->RGBSurface()->Pixel(2, 1), c.after) << "amount " << c.amount;
        EXPECT_EQ(maskAt(*picture, 2, 1), 77);
    }
}

TEST(DropShadow, BlurOfZeroIsTheInputAndNegativeRadiusIsItsSize)
{
    const std::shared_ptr<Picture> input = button(30, 12, 7);
    EXPECT_EQ(DropShadow::Blur(input, 0), input);
    const std::shared_ptr<Picture> left = DropShadow::Blur(input, -3);
    const std::shared_ptr<Picture> right = DropShadow::Blur(input, 3);
    EXPECT_NE(left, input);
    EXPECT_EQ(difference(*right, *left), QString());
    EXPECT_EQ(difference(*ReferenceShadow::Blur(input, 3), *right), QString());
}

TEST(DropShadow, SameAsTheStepByStepComposition)
{
    const struct {
        int width, height;
        double angle;
        int blur, opacity, offset;
    } cases[] = {
        {100, 20, 0, 2, 0, 5},    {100, 20, 0, 0, 0, 0},     {60, 25, 45, 3, 100, 7},   {60, 25, 135, 1, 50, -6},
        {33, 17, 270, 4, -40, 9}, {33, 17, 90, 5, 255, 12},  {20, 9, 200, -2, 30, 4},   {5, 3, 30, 6, 10, 40},
        {80, 30, 315, 10, 80, 6}, {1, 1, 0, 2, 0, 1},
    };
    int seed = 1;
    for (const auto &c : cases) {
        const std::shared_ptr<Picture> input = button(c.width, c.height, quint32(seed++));
        const std::shared_ptr<Picture> expected =
            ReferenceShadow::DropShadow(input, c.angle, c.blur, c.opacity, c.offset);
        const std::shared_ptr<Picture> actual = DropShadow::DropShadow(input, c.angle, c.blur, c.opacity, c.offset);
        EXPECT_EQ(difference(*expected, *actual), QString())
            << c.width << "x" << c.height << " angle " << c.angle << " blur " << c.blur << " opacity " << c.opacity
            << " offset " << c.offset;
    }
}

TEST(DropShadow, SameAsTheStepByStepCompositionForRandomSettings)
{
    // Every blur from 0 to 25, each with a random size, angle, opacity and offset; the seed is
    // fixed so that a failure can be run again. Blurs over the button's size spread the
    // silhouette across the whole padded square.
    QRandomGenerator random(20261214);
    for (int blur = 0; blur <= 25; ++blur) {
        const int width = 1 + int(random.bounded(60));
        const int height = 1 + int(random.bounded(30));
        const double angle = random.bounded(720.0) - 360.0;
        const int opacity = int(random.bounded(600)) - 250;
        const int offset = int(random.bounded(81)) - 40;
        const int signedBlur = random.bounded(4) == 0 ? -blur : blur;
        SCOPED_TRACE(QStringLiteral("%1x%2 angle %3 blur %4 opacity %5 offset %6")
                         .arg(width).arg(height).arg(angle).arg(signedBlur).arg(opacity).arg(offset).toStdString());
        const std::shared_ptr<Picture> input = button(width, height, random.generate());
        const std::shared_ptr<Picture> expected = ReferenceShadow::DropShadow(input, angle, signedBlur, opacity, offset);
        const std::shared_ptr<Picture> actual = DropShadow::DropShadow(input, angle, signedBlur, opacity, offset);
        EXPECT_EQ(difference(*expected, *actual), QString());
    }
    // The blur alone, on pictures of every colour, for shifts past the picture's size too.
    for (const int radius : {1, 4, 9, 17}) {
        SCOPED_TRACE(radius);
        const std::shared_ptr<Picture> input = button(13, 7, random.generate());
        EXPECT_EQ(difference(*ReferenceShadow::Blur(input, radius), *DropShadow::Blur(input, radius)), QString());
    }
}

TEST(DropShadow, InputIsNotChanged)
{
    const std::shared_ptr<Picture> input = button(40, 14, 3);
    const QImage pixels = input->Image();
    const QImage mask = input->Mask()->Image();
    DropShadow::DropShadow(input, 30.0, 3, 60, 5);
    EXPECT_EQ(input->Image(), pixels);
    EXPECT_EQ(input->Mask()->Image(), mask);
}
