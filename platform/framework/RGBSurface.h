#pragma once

#include "Color.h"

#include <QImage>

#include <array>
#include <memory>

// Direct pixel access to a picture (or a mask, whose pixels read as greys).
class RGBSurface
{
public:
    explicit RGBSurface(std::shared_ptr<QImage> image);

    // Black for a point outside the picture.
    Color Pixel(int x, int y) const;
    // Ignored outside the picture.
    void SetPixel(int x, int y, Color color);

    using Table = std::array<int, 256>;
    // Replaces every channel value v by table[v] (values limited to 0..255).
    void Transform(const Table &table);
    void Transform(const Table &red, const Table &green, const Table &blue);

private:
    std::shared_ptr<QImage> image;
};
