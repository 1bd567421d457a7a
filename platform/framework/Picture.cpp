#include "Picture.h"

#include "Graphics.h"
#include "RGBSurface.h"

#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// Every render makes and drops pictures of a few hundred kilobytes. By default the allocator
// maps blocks that large afresh and hands them back to the system when freed, so each render
// touches fresh pages, and on some machines the first touch of a page costs more than the
// render itself. Serving them from the heap and keeping freed memory (up to a bound) lets the
// next render reuse the previous one's memory. Set once, before the first picture.
void keepFreedPictureMemory()
{
#if defined(__GLIBC__)
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the largest the allocator takes
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)done;
#endif
}

std::shared_ptr<QImage> makeImage(int width, int height, QImage::Format format, uint fill)
{
    if (!Picture::SizeCanBeMade(width, height))
        return nullptr;
    keepFreedPictureMemory();
    auto image = std::make_shared<QImage>(width, height, format);
    if (image->isNull())
        return nullptr;
    image->fill(fill);
    return image;
}
}

// QImage keeps an image in one allocation of at most 2 GB; refuse larger sizes up front
// instead of letting the allocation abort.
bool Picture::SizeCanBeMade(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    // Both sides are below 2^31, so their product fits in 64 bits.
    return qint64(width) * qint64(height) < qint64(std::numeric_limits<int>::max()) / 4;
}

Picture::Picture(std::shared_ptr<QImage> pixels, bool isMask) : pixels(std::move(pixels)), isMask(isMask) {}

std::shared_ptr<Picture> Picture::NewPicture(int width, int height, int /*depth*/)
{
    auto image = makeImage(width, height, QImage::Format_RGB32, 0xFFFFFFFF);
    if (!image)
        return nullptr;
    return std::make_shared<Picture>(std::move(image), false);
}

std::shared_ptr<Picture> Picture::FromImage(const QImage &image)
{
    if (image.isNull())
        return nullptr;
    auto pixels = std::make_shared<QImage>(image.convertToFormat(QImage::Format_RGB32));
    if (pixels->isNull())
        return nullptr;
    return std::make_shared<Picture>(std::move(pixels), false);
}

std::shared_ptr<Picture> Picture::FromImageWithAlpha(const QImage &image)
{
    if (image.isNull())
        return nullptr;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    auto pixels = makeImage(argb.width(), argb.height(), QImage::Format_RGB32, 0xFFFFFFFF);
    auto maskImage = makeImage(argb.width(), argb.height(), QImage::Format_Grayscale8, 0);
    if (!pixels || !maskImage)
        return nullptr;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        auto *target = reinterpret_cast<QRgb *>(pixels->scanLine(y));
        uchar *grey = maskImage->scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            target[x] = source[x] | 0xFF000000u;
            grey[x] = uchar(255 - qAlpha(source[x]));
        }
    }
    auto picture = std::make_shared<Picture>(std::move(pixels), false);
    picture->mask = std::make_shared<Picture>(std::move(maskImage), true);
    return picture;
}

int Picture::Width() const
{
    return pixels->width();
}

int Picture::Height() const
{
    return pixels->height();
}

int Picture::Depth() const
{
    return isMask ? 8 : 32;
}

std::shared_ptr<Graphics> Picture::Graphics()
{
    if (!graphics)
        graphics = std::make_shared<::Graphics>(pixels);
    return graphics;
}

std::shared_ptr<Picture> Picture::Mask()
{
    if (isMask)
        return nullptr;
    if (!mask) {
        // Black: a mask made now must not change how the picture looks.
        auto image = std::make_shared<QImage>(pixels->width(), pixels->height(), QImage::Format_Grayscale8);
        image->fill(0);
        mask = std::make_shared<Picture>(std::move(image), true);
    }
    return mask;
}

bool Picture::HasMask() const
{
    return mask != nullptr;
}

void Picture::SetMask(const std::shared_ptr<Picture> &newMask)
{
    if (isMask)
        return;
    if (!newMask) {
        mask.reset();
        return;
    }
    auto target = Mask();
    target->Image().fill(0);
    target->Graphics()->DrawPicture(newMask, 0, 0);
}

std::shared_ptr<RGBSurface> Picture::RGBSurface()
{
    if (!surface)
        surface = std::make_shared<::RGBSurface>(pixels);
    return surface;
}

bool Picture::IsMask() const
{
    return isMask;
}

const QImage &Picture::Image() const
{
    return *pixels;
}

QImage &Picture::Image()
{
    return *pixels;
}

std::shared_ptr<Picture> Picture::Copy() const
{
    auto copy = std::make_shared<Picture>(std::make_shared<QImage>(pixels->copy()), isMask);
    if (copy->pixels->isNull())
        return nullptr;
    if (mask) {
        copy->mask = mask->Copy();
        if (!copy->mask)
            return nullptr;
    }
    copy->Transparent = Transparent;
    return copy;
}

QImage Picture::ToImageWithAlpha() const
{
    QImage result = pixels->convertToFormat(QImage::Format_ARGB32);
    if (!mask)
        return result;
    const QImage &grey = mask->Image();
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        const uchar *m = grey.constScanLine(y);
        for (int x = 0; x < result.width(); ++x)
            line[x] = (line[x] & 0x00FFFFFFu) | (uint(255 - m[x]) << 24);
    }
    return result;
}
