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

// Processors with wider vectors run a copy of the overlay the compiler made for them; others
// the baseline's. Both give the same bytes.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VM_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define VM_WIDE_VECTORS
#endif

// One overlay of the blur: out = source over target. The layer's uniform mask grey 127 gives
// the source weight 128, and (source * 128 + target * 127 + 127) / 255 is exactly the mean of
// the two bytes rounded toward the source: the rounded-up mean, less one where the target lies
// above the source by an odd amount. Written so that the compiler makes byte-wide vector
// averages of it.
VM_WIDE_VECTORS void overlay(uint8_t *__restrict out, const uint8_t *__restrict source, const uint8_t *__restrict target,
                    size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const uint8_t s = source[i];
        const uint8_t t = target[i];
        const uint8_t mean = static_cast<uint8_t>((unsigned{s} + t + 1u) >> 1);
        const uint8_t above = static_cast<uint8_t>(std::max(s, t) - s);
        out[i] = static_cast<uint8_t>(mean - (above & 1u));
    }
}

// A picture of interleaved channels seen as rows of bytes, and the part of it that the blur
// still has to visit: outside [left, right) x [top, bottom) (in pixels) every byte holds the
// value outside. An overlay of that value on itself gives it again, so each overlay only
// widens the part by its shift, and the rest is never read.
struct Bytes {
    uint8_t *data;
    size_t stride;  // bytes from one row to the next
    int width;      // pixels
    int height;
    int channels;   // bytes per pixel
    int left = 0, top = 0, right = width, bottom = height;
    uint8_t outside = 0;

    uint8_t *row(int y) const { return data + stride * static_cast<size_t>(y); }
};

// What one shift does along one axis of a part [begin, end) of a picture size long: the
// overlay from further on (each place takes the one shift beyond it) changes [backFrom,
// backTo), the overlay from before (each place takes the one shift before it) changes
// [onFrom, onTo), and afterwards the part is [begin, end) again, widened.
struct Reach {
    int backFrom, backTo;
    int begin;  // the part's new start, which the overlay from before starts at the earliest
    int onFrom, onTo;
    int end;

    Reach(int partBegin, int partEnd, int size, int shift)
        : backFrom(std::max(partBegin - shift, 0)), backTo(std::min(partEnd, size - shift)),
          begin(backFrom < backTo ? backFrom : partBegin), onFrom(std::max(begin, shift)),
          onTo(std::min(partEnd + shift, size)), end(onFrom < onTo ? onTo : partEnd)
    {
    }
    bool back() const { return backFrom < backTo; }
    bool on() const { return onFrom < onTo; }
};

// The blur's overlays in place, each reading the picture as the previous one left it. The
// four overlays of one shift go down the rows together, so that the rows they share are
// still in the cache: a row has its left and right overlays before any other overlay reads
// it; the overlay from below (row y takes row y + shift) reaches row y while row y + shift
// is still untouched by it; and its results go to a ring of the last shift + 1 rows, where
// the overlay from above (row y takes row y - shift) reads them.
void blurInPlace(Bytes picture, int64_t radius)
{
    const size_t channels = static_cast<size_t>(picture.channels);
    const size_t rowBytes = static_cast<size_t>(picture.width) * channels;
    std::vector<uint8_t> line(rowBytes);
    const std::vector<uint8_t> plain(rowBytes, picture.outside);
    std::vector<uint8_t> ring;
    for (int64_t i = std::min<int64_t>(radius, std::max(picture.width, picture.height)); i >= 1; --i) {
        const int shift = static_cast<int>(i);
        // Left (each pixel takes the one shift to its right), then right; in bytes.
        const Reach across(picture.left, picture.right, picture.width, shift);
        const int leftFrom = across.backFrom, leftTo = across.backTo;
        const int rightFrom = across.onFrom, rightTo = across.onTo;
        const bool toLeft = across.back();
        const bool toRight = across.on();
        const size_t s = static_cast<size_t>(shift) * channels;
        const size_t lf = static_cast<size_t>(leftFrom) * channels, lt = static_cast<size_t>(leftTo) * channels;
        const size_t rf = static_cast<size_t>(rightFrom) * channels, rt = static_cast<size_t>(rightTo) * channels;
        uint8_t *const work = line.data();
        // The left overlay goes into the line; the right one reads the line (completed with
        // the row's bytes the left one did not change) and writes the row.
        const auto sideways = [&](uint8_t *row) {
            if (toLeft) {
                overlay(work + lf, row + lf + s, row + lf, lt - lf);
                if (toRight) {
                    std::memcpy(work + rf - s, row + rf - s, lf - (rf - s));
                    std::memcpy(work + lt, row + lt, rt - lt);
                    overlay(row + rf, work + rf - s, work + rf, rt - rf);
                    std::memcpy(row + lf, work + lf, rf - lf);
                } else {
                    std::memcpy(row + lf, work + lf, lt - lf);
                }
            } else if (toRight) {
                std::memcpy(work + rf - s, row + rf - s, rt - (rf - s));
                overlay(row + rf, work + rf - s, work + rf, rt - rf);
            }
        };
        const int sidewaysEnd = toLeft || toRight ? picture.bottom : picture.top;

        const size_t from = static_cast<size_t>(across.begin) * channels;
        const size_t count = static_cast<size_t>(across.end - across.begin) * channels;
        const bool vertical = shift < picture.height;
        const Reach down(picture.top, picture.bottom, picture.height, shift);
        const int upFrom = down.backFrom, upTo = down.backTo;
        const int downFrom = down.onFrom, downTo = down.onTo;
        const int top = down.begin, bottom = down.end;
        const size_t ringRows = static_cast<size_t>(shift) + 1;
        if (vertical)
            ring.resize(ringRows * count);

        int sidewaysDone = picture.top;
        for (int y = top; y < bottom; ++y) {
            for (; sidewaysDone < sidewaysEnd && sidewaysDone <= y + shift; ++sidewaysDone)
                sideways(picture.row(sidewaysDone));
            if (!vertical)
                continue;
            uint8_t *row = picture.row(y) + from;
            uint8_t *kept = ring.data() + static_cast<size_t>(y) % ringRows * count;
            const bool up = y >= upFrom && y < upTo;
            if (up)
                overlay(kept, picture.row(y + shift) + from, row, count);
            else
                std::memcpy(kept, row, count);
            if (y >= downFrom && y < downTo) {
                const uint8_t *above =
                    y - shift >= top ? ring.data() + static_cast<size_t>(y - shift) % ringRows * count : plain.data();
                overlay(row, above, kept, count);
            } else if (up) {
                std::memcpy(row, kept, count);
            }
        }
        for (; sidewaysDone < sidewaysEnd; ++sidewaysDone)
            sideways(picture.row(sidewaysDone));
        picture.left = across.begin;
        picture.right = across.end;
        picture.top = top;
        picture.bottom = bottom;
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
    // Around the silhouette the square is white.
    blurInPlace({padded, stride, paddedWidth, paddedHeight, 1, inset, inset, inset + width, inset + height, 255},
                std::abs(static_cast<int64_t>(blur)));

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
