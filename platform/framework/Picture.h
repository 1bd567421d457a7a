#pragma once

#include <QImage>

#include <memory>

class Graphics;
class RGBSurface;

// Pixels (RGB32) plus an optional grey mask of the same size (Grayscale8: 0 opaque,
// 255 transparent, greys partial). A mask is itself a Picture (grey, without a mask).
// Pictures are shared objects: hold them as std::shared_ptr<Picture>.
class Picture
{
public:
    // A new white, fully opaque picture; nullptr for a size that cannot be made
    // (0 or less, or too large to allocate). Depth 24 and 32 give the same picture.
    static std::shared_ptr<Picture> NewPicture(int width, int height, int depth = 32);
    // Whether a picture of that size can be made at all (NewPicture answers none otherwise).
    static bool SizeCanBeMade(int width, int height);
    // A picture of the image's pixels, without a mask; nullptr for a null image.
    static std::shared_ptr<Picture> FromImage(const QImage &image);
    // A picture whose mask holds 255 - alpha of the image; nullptr for a null image.
    static std::shared_ptr<Picture> FromImageWithAlpha(const QImage &image);

    int Width() const;
    int Height() const;
    // 32 for a picture, 8 for a mask.
    int Depth() const;

    // The drawing context; the same object (and so the same pen, colour and font) on every call.
    std::shared_ptr<::Graphics> Graphics();
    // The mask, made on first access all black (opaque), so reading it never changes
    // how the picture looks. A mask has no mask of its own: nullptr.
    std::shared_ptr<Picture> Mask();
    // Whether a mask has been made (a picture without one is fully opaque).
    bool HasMask() const;
    // Replaces the mask by a copy of the grey levels of another picture of the same size
    // (nullptr removes it).
    void SetMask(const std::shared_ptr<Picture> &mask);
    // Direct pixel access.
    std::shared_ptr<::RGBSurface> RGBSurface();

    // Whether this picture is a mask (grey levels).
    bool IsMask() const;
    // The pixels: RGB32 for a picture, Grayscale8 for a mask.
    const QImage &Image() const;
    QImage &Image();
    // A new picture with copies of the pixels and the mask (none where this has none);
    // nullptr when no copy can be made.
    std::shared_ptr<Picture> Copy() const;
    // The pixels joined with the mask as alpha (alpha = 255 - mask), ARGB32.
    QImage ToImageWithAlpha() const;

    // 0: the mask alone decides what shows. 1: white pixels are transparent as well.
    int Transparent = 0;

    // Internal: use NewPicture / FromImage.
    Picture(std::shared_ptr<QImage> pixels, bool isMask);

private:
    std::shared_ptr<QImage> pixels;
    bool isMask = false;
    std::shared_ptr<Picture> mask;
    std::shared_ptr<::Graphics> graphics;
    std::shared_ptr<::RGBSurface> surface;
};
