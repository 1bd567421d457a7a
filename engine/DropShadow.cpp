#include "DropShadow.h"

#include "Conversions.h"
#include "Graphics.h"
#include "Picture.h"
#include "RGBSurface.h"
#include "RuntimeException.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

// The shadow is computed on raw bytes instead of through whole-picture draws: the blur alone
// would take 8 x blur draws of the padded picture on every render. Every step gives exactly
// what drawing through a mask gives, because it uses the same weighting as the framework's
// compositing: weight w = 255 - mask, result = (source * w + target * (255 - w) + 127) / 255.

namespace DropShadow {

namespace {

inline uint8_t mix(unsigned source, unsigned target, unsigned weight)
{
    return static_cast<uint8_t>((source * weight + target * (255u - weight) + 127u) / 255u);
}

// One overlay of the blur: each byte becomes 127/255 of itself plus 128/255 of the source
// byte (the layer's uniform mask grey 127 gives weight 128).
inline void overlay(uint8_t *__restrict target, const uint8_t *__restrict source, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        target[i] = static_cast<uint8_t>((source[i] * 128u + target[i] * 127u + 127u) / 255u);
}

// A picture of interleaved channels seen as rows of bytes.
struct Bytes {
    uint8_t *data;
    size_t stride;  // bytes from one row to the next
    int width;      // pixels
    int height;
    int channels;   // bytes per pixel

    uint8_t *row(int y) const { return data + stride * static_cast<size_t>(y); }
};

// The blur's overlays in place. Each overlay reads the picture as the previous one left it;
// rows and columns are visited so that every source is read before it is overwritten.
void blurInPlace(const Bytes &picture, int64_t radius)
{
    std::vector<uint8_t> line(static_cast<size_t>(picture.width) * picture.channels);
    const size_t rowBytes = line.size();
    for (int64_t i = std::min<int64_t>(radius, std::max(picture.width, picture.height)); i >= 1; --i) {
        const int shift = static_cast<int>(i);
        // Left and right: the shifted copy of each row comes from a copy of that row.
        if (shift < picture.width) {
            const size_t bytes = static_cast<size_t>(shift) * picture.channels;
            const size_t covered = rowBytes - bytes;
            for (int y = 0; y < picture.height; ++y) {
                uint8_t *row = picture.row(y);
                std::memcpy(line.data(), row, rowBytes);
                overlay(row, line.data() + bytes, covered);
            }
            for (int y = 0; y < picture.height; ++y) {
                uint8_t *row = picture.row(y);
                std::memcpy(line.data(), row, rowBytes);
                overlay(row + bytes, line.data(), covered);
            }
        } else {
            // A shift of the whole width or more covers nothing; the rows stay.
        }
        // Up: row y takes row y + shift, which is still unchanged when rows go downwards.
        for (int y = 0; y + shift < picture.height; ++y)
            overlay(picture.row(y), picture.row(y + shift), rowBytes);
        // Down: row y takes row y - shift; rows go upwards for the same reason.
        for (int y = picture.height - 1; y - shift >= 0; --y)
            overlay(picture.row(y), picture.row(y - shift), rowBytes);
    }
}

std::array<uint8_t, 256> brightnessTable(int amount)
{
    std::array<uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(std::clamp(static_cast<int64_t>(i) + amount, int64_t{0}, int64_t{255}));
    return table;
}

// A side of a picture, or 0 where no picture can be that large.
int sideOrZero(int64_t size)
{
    return size < 1 || size > std::numeric_limits<int>::max() ? 0 : static_cast<int>(size);
}

int64_t floorHalf(int64_t value)
{
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

}

void Brightness(const std::shared_ptr<Picture> &picture, int amount)
{
    if (amount == 0)
        return;
    RGBSurface::Table table{};
    const std::array<uint8_t, 256> bytes = brightnessTable(amount);
    std::copy(bytes.begin(), bytes.end(), table.begin());
    Checked(Checked(picture).RGBSurface()).Transform(table);
}

std::shared_ptr<Picture> Blur(const std::shared_ptr<Picture> &picture, int radius)
{
    if (radius == 0)
        return picture;
    Picture &input = Checked(picture);
    std::shared_ptr<Picture> work = Picture::NewPicture(input.Width(), input.Height(), 32);
    Checked(work).Graphics()->DrawPicture(picture, 0, 0);
    QImage &image = work->Image();
    blurInPlace({image.bits(), static_cast<size_t>(image.bytesPerLine()), image.width(), image.height(), 4},
                std::abs(static_cast<int64_t>(radius)));
    return work;
}

std::shared_ptr<Picture> DropShadow(const std::shared_ptr<Picture> &picture, double angle, int blur, int opacity,
                                    int offset)
{
    Picture &input = Checked(picture);
    const int width = input.Width();
    const int height = input.Height();
    const QImage &inputMask = Checked(input.Mask()).Image();
    const QImage &inputPixels = input.Image();

    // The silhouette (the input's mask, lightened by the opacity) in the middle of a white
    // padded square, one grey byte per pixel: every channel of it is the same grey.
    const int64_t pad = static_cast<int64_t>(blur) * blur + 4;
    const int paddedWidth = sideOrZero(width + pad);
    const int paddedHeight = sideOrZero(height + pad);
    // The result is at least as large as the padded square: when it cannot be made, neither
    // is the shadow, and nothing is allocated for it.
    if (!Picture::SizeCanBeMade(paddedWidth, paddedHeight))
        return nullptr;
    // Rows start on cache-line boundaries, which keeps the overlays' vector loads whole.
    const size_t stride = (static_cast<size_t>(paddedWidth) + 63) / 64 * 64;
    std::vector<uint8_t> storage(stride * paddedHeight + 64, 255);
    uint8_t *const padded = storage.data() + (64 - reinterpret_cast<uintptr_t>(storage.data()) % 64) % 64;
    const std::array<uint8_t, 256> table = brightnessTable(opacity);
    const int inset = static_cast<int>(pad / 2);
    for (int y = 0; y < height; ++y) {
        const uint8_t *maskRow = inputMask.constScanLine(y);
        uint8_t *row = padded + static_cast<size_t>(y + inset) * stride + inset;
        for (int x = 0; x < width; ++x)
            row[x] = table[maskRow[x]];
    }
    blurInPlace({padded, stride, paddedWidth, paddedHeight, 1}, std::abs(static_cast<int64_t>(blur)));

    // Direction: the y axis grows downward, so 0 degrees casts to the right and 90 below.
    const double radians = angle * 0.01745329252;
    const double dx = offset * std::cos(radians);
    const double dy = offset * std::sin(radians);
    const int resultWidth = sideOrZero(RealToInteger(paddedWidth + std::abs(dx)));
    const int resultHeight = sideOrZero(RealToInteger(paddedHeight + std::abs(dy)));
    std::shared_ptr<Picture> result = Picture::NewPicture(resultWidth, resultHeight, 32);
    if (!result)
        return nullptr;
    Picture &shadowed = *result;
    QImage &mask = Checked(shadowed.Mask()).Image();
    QImage &pixels = shadowed.Image();

    // The shadow: the blurred square in the mask, moved by (dx, dy), clipped; white elsewhere.
    mask.fill(255);
    const int64_t shadowX = RealToInteger(static_cast<double>(floorHalf(resultWidth - paddedWidth)) + dx);
    const int64_t shadowY = RealToInteger(static_cast<double>(floorHalf(resultHeight - paddedHeight)) + dy);
    const int64_t fromX = std::max<int64_t>(shadowX, 0);
    const int64_t toX = std::min<int64_t>(shadowX + paddedWidth, resultWidth);
    if (fromX < toX) {
        for (int64_t y = std::max<int64_t>(shadowY, 0); y < std::min<int64_t>(shadowY + paddedHeight, resultHeight); ++y) {
            const uint8_t *source = padded + static_cast<size_t>(y - shadowY) * stride + (fromX - shadowX);
            std::memcpy(mask.scanLine(static_cast<int>(y)) + fromX, source, static_cast<size_t>(toX - fromX));
        }
    }

    // The button, centred: its shape goes into the mask through its own mask, so it turns
    // opaque where the button is; the pixels are black (the shadow's colour) under it.
    const int left = static_cast<int>(floorHalf(resultWidth - width));
    const int top = static_cast<int>(floorHalf(resultHeight - height));
    pixels.fill(qRgb(0, 0, 0));
    for (int y = 0; y < height; ++y) {
        const uint8_t *maskRow = inputMask.constScanLine(y);
        const auto *sourceRow = reinterpret_cast<const QRgb *>(inputPixels.constScanLine(y));
        uint8_t *targetMask = mask.scanLine(y + top) + left;
        auto *targetRow = reinterpret_cast<QRgb *>(pixels.scanLine(y + top)) + left;
        for (int x = 0; x < width; ++x) {
            const unsigned weight = 255u - maskRow[x];
            targetMask[x] = mix(maskRow[x], targetMask[x], weight);
            const QRgb s = sourceRow[x];
            targetRow[x] = qRgb(mix(qRed(s), 0, weight), mix(qGreen(s), 0, weight), mix(qBlue(s), 0, weight));
        }
    }

    // A ring of opaque black around the whole picture.
    std::memset(mask.scanLine(0), 0, static_cast<size_t>(resultWidth));
    std::memset(mask.scanLine(resultHeight - 1), 0, static_cast<size_t>(resultWidth));
    for (int y = 0; y < resultHeight; ++y) {
        uint8_t *row = mask.scanLine(y);
        row[0] = 0;
        row[resultWidth - 1] = 0;
    }
    return result;
}

}
