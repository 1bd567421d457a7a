/*
 * Checks Picture together with its Graphics and RGBSurface: creation, a mask made on first access,
 * drawing weighted by the mask, clipped and scaled drawing, and conversion to and from a QImage
 * with alpha. A mask is itself a Picture whose grey level per pixel says how much of the source
 * shows, 0 for opaque and 255 for transparent. Drawing into a mask's Graphics changes only grey
 * levels. Neither creating a picture nor drawing onto one gives it a mask.
 */
#include "Graphics.h"
#include "Picture.h"
#include "RGBSurface.h"

#include <gtest/gtest.h>

namespace {
// Fills the whole w by h area with color as the foreground colour.
std::shared_ptr<Picture> filled(int w, int h, Color color)
{
    auto p = Picture::NewPicture(w, h);
    p->Graphics()->ForeColor = color;
    p->Graphics()->FillRect(0, 0, w, h);
    return p;
}

// A mask holds greys, so its red channel alone gives the grey level.
int greyAt(const std::shared_ptr<Picture> &mask, int x, int y)
{
    return mask->RGBSurface()->Pixel(x, y).Red();
}
}

TEST(Picture, NewPictureIsWhiteOpaqueAndRefusesSizesItCannotMake)
{
    auto p = Picture::NewPicture(3, 2, 32);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Width(), 3);
    EXPECT_EQ(p->Height(), 2);
    EXPECT_FALSE(p->HasMask());
    EXPECT_EQ(p->RGBSurface()->Pixel(2, 1), RGB(255, 255, 255));

    // Zero, negative and overly large sizes, including 100000 x 100000 and a width at the int
    // limit, give nullptr instead of a picture.
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {5, -3}, {100000, 100000}, {2147483647, 2}})
        EXPECT_EQ(Picture::NewPicture(w, h, 32), nullptr) << w << " x " << h;
}

TEST(Picture, MaskMadeOnFirstAccessIsOpaqueAndKeepsTheLook)
{
    auto target = filled(4, 4, RGB(0, 0, 255));
    auto source = filled(2, 2, RGB(255, 0, 0));
    // The first access creates a mask that is all black, so the source draws as it did without
    // one.
    auto mask = source->Mask();
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->IsMask());
    EXPECT_EQ(mask, source->Mask()) << "the same mask on every access";
    EXPECT_EQ(mask->Width(), 2);
    EXPECT_EQ(greyAt(mask, 1, 1), 0);
    // A mask has no mask of its own.
    EXPECT_EQ(mask->Mask(), nullptr);

    // The 2x2 source at (1,1) covers columns and rows 1 and 2, so (0,0) keeps the target's blue.
    target->Graphics()->DrawPicture(source, 1, 1);
    EXPECT_EQ(target->RGBSurface()->Pixel(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(target->RGBSurface()->Pixel(0, 0), RGB(0, 0, 255));
}

// A grey level v covers with weight (255 - v) / 255.
TEST(Picture, DrawingWeightsTheSourceByItsMask)
{
    struct Case {
        int maskGrey;
        int expectedRed;
        int expectedBlue;
    } cases[] = {
        {0, 200, 0},         // opaque: the source
        {255, 0, 220},       // transparent: the target stays
        {127, 100, 110},     // 128/255 of the source, 127/255 of the target
        {100, 122, 86},      // weight 155
    };
    for (const Case &c : cases) {
        auto target = filled(3, 1, RGB(0, 0, 220));
        auto source = filled(1, 1, RGB(200, 0, 0));
        // Mask() returns the same picture on each call, so both calls paint one mask.
        source->Mask()->Graphics()->ForeColor = RGB(c.maskGrey, c.maskGrey, c.maskGrey);
        source->Mask()->Graphics()->FillRect(0, 0, 1, 1);
        // Worked numbers: grey 100 gives weight 155, so red is 200*155/255 = 121.6, rounded to
        // 122, and blue is 220*100/255 = 86.3, rounded to 86; grey 127 gives 200*128/255 = 100.4,
        // rounded to 100, and 220*127/255 = 109.6, rounded to 110.
        target->Graphics()->DrawPicture(source, 1, 0);
        const Color got = target->RGBSurface()->Pixel(1, 0);
        EXPECT_EQ(got.Red(), c.expectedRed) << "mask " << c.maskGrey;
        EXPECT_EQ(got.Blue(), c.expectedBlue) << "mask " << c.maskGrey;
        EXPECT_EQ(target->RGBSurface()->Pixel(0, 0), RGB(0, 0, 220)) << "nothing outside the drawn picture";
        EXPECT_FALSE(target->HasMask()) << "drawing onto pixels leaves the mask alone";
    }
}

TEST(Picture, DrawingIntoAMaskChangesGreyLevelsOnlyAndHonoursTheSourceMask)
{
    auto target = filled(3, 1, RGB(10, 20, 30));
    auto targetMask = target->Mask();
    targetMask->Graphics()->ForeColor = RGB(255, 255, 255);
    targetMask->Graphics()->FillRect(0, 0, 3, 1);

    // A cut-out: pixels black, and a mask that is opaque on the left, transparent on the right.
    auto cutOut = Picture::NewPicture(2, 1);
    cutOut->Graphics()->ForeColor = RGB(0, 0, 0);
    cutOut->Graphics()->FillRect(0, 0, 2, 1);
    cutOut->Mask()->Graphics()->ForeColor = RGB(255, 255, 255);
    cutOut->Mask()->Graphics()->FillRect(1, 0, 1, 1);

    // The cut-out's pixels are black, so where its mask is opaque the target mask turns grey 0,
    // and where its mask is transparent the target mask keeps 255.
    targetMask->Graphics()->DrawPicture(cutOut, 0, 0);
    EXPECT_EQ(greyAt(targetMask, 0, 0), 0) << "opaque part turns the mask black";
    EXPECT_EQ(greyAt(targetMask, 1, 0), 255) << "transparent part leaves the mask";
    EXPECT_EQ(greyAt(targetMask, 2, 0), 255);
    EXPECT_EQ(target->RGBSurface()->Pixel(0, 0), RGB(10, 20, 30)) << "pixels untouched";

    // A colour drawn into a mask becomes its grey.
    targetMask->Graphics()->ForeColor = RGB(127, 127, 127);
    targetMask->Graphics()->FillRect(2, 0, 1, 1);
    EXPECT_EQ(greyAt(targetMask, 2, 0), 127);
}

TEST(Picture, DrawingIsClippedToTheTargetAndAPictureMayBeDrawnOntoItself)
{
    auto target = filled(4, 4, RGB(0, 0, 0));
    auto source = filled(3, 3, RGB(255, 0, 0));
    // At (-2,2) only source column 2 lands in the target, at column 0 in rows 2 and 3; the rest
    // falls outside and is dropped.
    target->Graphics()->DrawPicture(source, -2, 2);
    EXPECT_EQ(target->RGBSurface()->Pixel(0, 2), RGB(255, 0, 0));
    EXPECT_EQ(target->RGBSurface()->Pixel(0, 3), RGB(255, 0, 0));
    EXPECT_EQ(target->RGBSurface()->Pixel(1, 2), RGB(0, 0, 0));
    // This lies wholly outside the target, so nothing is drawn and nothing fails.
    target->Graphics()->DrawPicture(source, 10, 10);

    auto self = filled(2, 1, RGB(0, 0, 0));
    self->RGBSurface()->SetPixel(0, 0, RGB(9, 9, 9));
    // Source pixel 0 lands on pixel 1 of the same picture, and source pixel 1 falls outside and is
    // clipped.
    self->Graphics()->DrawPicture(self, 1, 0);
    EXPECT_EQ(self->RGBSurface()->Pixel(1, 0), RGB(9, 9, 9));
}

TEST(Picture, ScaledDrawStretchesPixelsAndMaskTogether)
{
    // Left half opaque red, right half fully transparent.
    auto source = filled(2, 1, RGB(255, 0, 0));
    source->Mask()->Graphics()->ForeColor = RGB(255, 255, 255);
    source->Mask()->Graphics()->FillRect(1, 0, 1, 1);

    auto target = filled(8, 4, RGB(0, 0, 255));
    // Stretching 2x1 to 8x4 turns each source pixel into a 4x4 block, so x 0 to 3 become red and x
    // 4 to 7 keep blue behind the transparent half.
    target->Graphics()->DrawPicture(source, 0, 0, 8, 4, 0, 0, 2, 1);
    EXPECT_EQ(target->RGBSurface()->Pixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(target->RGBSurface()->Pixel(1, 3), RGB(255, 0, 0));
    EXPECT_EQ(target->RGBSurface()->Pixel(7, 3), RGB(0, 0, 255)) << "transparent part stays transparent when scaled";

    // The mask scaled into a mask the same way.
    auto zoomed = Picture::NewPicture(8, 4);
    // A mask drawn into a mask scales the same way: grey 0 on the left block and 255 on the right.
    zoomed->Mask()->Graphics()->DrawPicture(source->Mask(), 0, 0, 8, 4, 0, 0, 2, 1);
    EXPECT_EQ(greyAt(zoomed->Mask(), 0, 0), 0);
    EXPECT_EQ(greyAt(zoomed->Mask(), 7, 2), 255);

    // A stretch to a size that cannot be made draws nothing instead of failing.
    target->Graphics()->DrawPicture(source, 0, 0, 200000, 200000, 0, 0, 2, 1);
    EXPECT_EQ(target->RGBSurface()->Pixel(7, 3), RGB(0, 0, 255));

    // -10000 stands for the full size.
    auto copy = Picture::NewPicture(2, 1);
    copy->Graphics()->DrawPicture(source, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    EXPECT_EQ(copy->RGBSurface()->Pixel(0, 0), RGB(255, 0, 0));
    // The copy's right pixel keeps the new picture's white, because the source is transparent
    // there.
    EXPECT_EQ(copy->RGBSurface()->Pixel(1, 0), RGB(255, 255, 255));
}

TEST(Picture, ImageWithAlphaSplitsAndJoinsTheMask)
{
    QImage argb(2, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(10, 20, 30, 255));
    argb.setPixel(1, 0, qRgba(40, 50, 60, 64));
    // Alpha becomes mask grey 255 - alpha, so 255 gives 0 and 64 gives 191. The colour is kept as
    // given, and ToImageWithAlpha rebuilds alpha 64 from the mask.
    auto p = Picture::FromImageWithAlpha(argb);
    ASSERT_TRUE(p);
    EXPECT_EQ(greyAt(p->Mask(), 0, 0), 0);
    EXPECT_EQ(greyAt(p->Mask(), 1, 0), 191);
    EXPECT_EQ(p->RGBSurface()->Pixel(1, 0), RGB(40, 50, 60));
    EXPECT_EQ(p->ToImageWithAlpha().pixel(1, 0), qRgba(40, 50, 60, 64));
    // A null QImage gives nullptr.
    EXPECT_EQ(Picture::FromImageWithAlpha(QImage()), nullptr);
}

TEST(RGBSurface, TransformAppliesOneTableToEveryChannel)
{
    auto p = Picture::NewPicture(1, 1);
    p->RGBSurface()->SetPixel(0, 0, RGB(0, 100, 250));
    RGBSurface::Table table;
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = i + 50;
    p->RGBSurface()->Transform(table);
    EXPECT_EQ(p->RGBSurface()->Pixel(0, 0), RGB(50, 150, 255));
    EXPECT_EQ(p->RGBSurface()->Pixel(5, 5), Color()) << "outside reads black";
}
