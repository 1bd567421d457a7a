/*
 * Computes a drop shadow the slow way, with whole-picture draws. DropShadow makes a grey
 * silhouette from the picture's mask and lightens it by opacity through Brightness. It then pads
 * the silhouette and blurs it through Blur, and draws it into the mask of a larger result, shifted
 * by offset along angle. The picture itself is drawn centred over a black fill. Brightness changes
 * its picture in place, while Blur answers a new picture.
 */
#include "ReferenceShadow.h"

#include "Conversions.h"
#include "Graphics.h"
#include "Picture.h"
#include "RGBSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ReferenceShadow {

void Brightness(const std::shared_ptr<Picture> &picture, int amount)
{
    if (amount == 0)
        return;
    RGBSurface::Table table{};
    for (int i = 0; i < 256; ++i)
        table[i] = std::max(std::min(i + amount, 255), 0);
    picture->RGBSurface()->Transform(table);
}

std::shared_ptr<Picture> Blur(const std::shared_ptr<Picture> &picture, int radius)
{
    if (radius == 0)
        return picture;
    const int width = picture->Width();
    const int height = picture->Height();
    std::shared_ptr<Picture> work = Picture::NewPicture(width, height, 32);
    work->Graphics()->UseOldRenderer = true;
    work->Graphics()->DrawPicture(picture, 0, 0);
    std::shared_ptr<Picture> layer = Picture::NewPicture(width, height, 32);
    layer->Graphics()->UseOldRenderer = true;
    layer->Mask()->Graphics()->UseOldRenderer = true;
    // The grey-127 mask makes each draw of the layer onto work about half transparent, so every
    // shifted copy is blended with what lies beneath it.
    layer->Mask()->Graphics()->ForeColor = RGB(127, 127, 127);
    layer->Mask()->Graphics()->FillRect(0, 0, width, height);
    // A negative radius blurs as its absolute value. Shifts run from the widest down to 1, four
    // per step, so radius 2 gives eight blends.
    for (int i = std::abs(radius); i >= 1; --i) {
        const int offsets[4][2] = {{-i, 0}, {i, 0}, {0, -i}, {0, i}};
        for (const auto &offset : offsets) {
            // The layer first takes a snapshot of work, so each draw blends work with a copy of
            // itself moved by the offset.
            layer->Graphics()->DrawPicture(work, 0, 0);
            work->Graphics()->DrawPicture(layer, offset[0], offset[1]);
        }
    }
    return work;
}

std::shared_ptr<Picture> DropShadow(const std::shared_ptr<Picture> &picture, double angle, int blur, int opacity,
                                    int offset)
{
    const int width = picture->Width();
    const int height = picture->Height();

    std::shared_ptr<Picture> silhouette = Picture::NewPicture(width, height, 32);
    // Drawing the mask as a picture turns its greys into pixel colours, which gives the shadow's
    // silhouette.
    silhouette->Graphics()->DrawPicture(picture->Mask(), 0, 0);

    std::shared_ptr<Picture> cutOut = Picture::NewPicture(width, height, 32);
    cutOut->Graphics()->DrawPicture(picture->Mask(), 0, 0);
    cutOut->SetMask(picture->Mask());

    // Mask grey 0 is opaque, so lightening the silhouette by a larger opacity makes the shadow
    // fainter.
    Brightness(silhouette, opacity);

    // The padding grows with the blur squared and is split evenly between the sides: blur 2 gives
    // 8, which is 4 pixels on each side.
    const int pad = blur * blur + 4;
    std::shared_ptr<Picture> padded = Picture::NewPicture(width + pad, height + pad, 32);
    padded->Graphics()->DrawPicture(silhouette, pad / 2, pad / 2);

    std::shared_ptr<Picture> blurred = Picture::NewPicture(width + pad, height + pad, 32);
    blurred->Graphics()->DrawPicture(Blur(padded, blur), 0, 0);

    // Converts the angle from degrees to radians.
    const double radians = angle * 0.01745329252;
    const double dx = offset * std::cos(radians);
    const double dy = offset * std::sin(radians);

    // With width 100, height 20, blur 2, offset 5 and angle 0, dx is 5 and dy is 0, so the result
    // is 108 + 5 = 113 wide and 28 high.
    const int resultWidth = RealToInteger((width + pad) + std::abs(dx));
    const int resultHeight = RealToInteger((height + pad) + std::abs(dy));
    std::shared_ptr<Picture> result = Picture::NewPicture(resultWidth, resultHeight, 32);
    result->Mask()->Graphics()->ClearRect(0, 0, resultWidth, resultHeight);
    // For that example the shadow lands at x = floor((113 - 108) / 2) + 5 = 7.
    result->Mask()->Graphics()->DrawPicture(
        blurred, RealToInteger(std::floor((resultWidth - (width + pad)) / 2.0) + dx),
        RealToInteger(std::floor((resultHeight - (height + pad)) / 2.0) + dy));

    // The picture is centred in the result: px = floor(13 / 2) = 6 and py = floor(8 / 2) = 4.
    const int px = int(std::floor((resultWidth - width) / 2.0));
    const int py = int(std::floor((resultHeight - height) / 2.0));
    result->Mask()->Graphics()->DrawPicture(cutOut, px, py);

    result->Graphics()->ForeColor = RGB(0, 0, 0);
    // The black fill is the colour that shows through the shadow's mask wherever the picture does
    // not cover it.
    result->Graphics()->FillRect(0, 0, resultWidth, resultHeight);
    result->Graphics()->DrawPicture(picture, px, py);

    result->Mask()->Graphics()->ForeColor = RGB(0, 0, 0);
    result->Mask()->Graphics()->DrawRect(0, 0, resultWidth, resultHeight);
    return result;
}

}
