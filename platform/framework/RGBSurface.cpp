/*
 * Reads, writes and remaps pixels of a shared QImage. An 8-bit grey image is treated as one byte
 * per pixel, and any other format as 32-bit RGB words. Transform runs lookup tables over every
 * pixel in place.
 */
#include "RGBSurface.h"

#include <algorithm>

namespace {
// Table entries may lie outside 0..255: -5 becomes 0 and 300 becomes 255.
int limited(int value)
{
    return std::clamp(value, 0, 255);
}
}

RGBSurface::RGBSurface(std::shared_ptr<QImage> image) : image(std::move(image)) {}

Color RGBSurface::Pixel(int x, int y) const
{
    if (!image->valid(x, y))
        return Color();
    // A grey pixel is one byte, returned with equal red, green and blue.
    if (image->format() == QImage::Format_Grayscale8) {
        const int v = image->constScanLine(y)[x];
        return RGB(v, v, v);
    }
    const QRgb p = reinterpret_cast<const QRgb *>(image->constScanLine(y))[x];
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

void RGBSurface::SetPixel(int x, int y, Color color)
{
    if (!image->valid(x, y))
        return;
    // Writing to a grey image keeps only the colour's qGray luminance, so the hue is lost.
    if (image->format() == QImage::Format_Grayscale8)
        image->scanLine(y)[x] = uchar(qGray(color.Red(), color.Green(), color.Blue()));
    else
        reinterpret_cast<QRgb *>(image->scanLine(y))[x] = qRgb(color.Red(), color.Green(), color.Blue());
}

void RGBSurface::Transform(const Table &table)
{
    Transform(table, table, table);
}

void RGBSurface::Transform(const Table &red, const Table &green, const Table &blue)
{
    // For a grey image only the red table is used, and it is applied to the single byte.
    const bool grey = image->format() == QImage::Format_Grayscale8;
    for (int y = 0; y < image->height(); ++y) {
        if (grey) {
            uchar *line = image->scanLine(y);
            for (int x = 0; x < image->width(); ++x)
                line[x] = uchar(limited(red[line[x]]));
            continue;
        }
        auto *line = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = 0; x < image->width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(limited(red[qRed(p)]), limited(green[qGreen(p)]), limited(blue[qBlue(p)]));
        }
    }
}
