#pragma once

#include "CoreGraphics.h"

#include <memory>

class CGDataProvider;

// One Core Graphics image; the object owns one count on it and gives it back once. The
// getters pass the reference to Core Graphics, which answers 0 for a null image.
class CGImage
{
public:
    // Adopts a reference the caller owned (a Create result).
    explicit CGImage(CGImageRef handle);
    ~CGImage();
    CGImage(const CGImage &) = delete;
    CGImage &operator=(const CGImage &) = delete;

    CGImageRef Handle() const { return pHandle; }
    int BitsPerComponent() const;
    int BitsPerPixel() const;
    int BytesPerRow() const;
    // A new object with a count of its own on the image's provider.
    std::shared_ptr<CGDataProvider> DataProvider() const;
    int Height() const;
    int RenderingIntent() const;
    int Width() const;
    bool IsMask() const;
    void SetShadow() {}

private:
    CGImageRef pHandle = nullptr;
};
