#pragma once

#include "CoreGraphics.h"
#include "CFRuntimeObject.h"

#include <QImage>

// The inside of the Core Graphics stand-in, for the stand-in's own files.
namespace CGTypeIDs {
inline constexpr CFTypeID DataProvider = 310;
inline constexpr CFTypeID Image = 311;
}

struct CGDataProviderObject : CFRuntimeObject
{
    CGDataProviderObject() : CFRuntimeObject(CGTypeIDs::DataProvider) {}
    ~CGDataProviderObject() override
    {
        if (releaseData)
            releaseData(info, data, size);
    }

    void *info = nullptr;
    const void *data = nullptr;
    size_t size = 0;
    CGDataProviderReleaseDataCallback releaseData = nullptr;
};

struct CGImageObject : CFRuntimeObject
{
    CGImageObject() : CFRuntimeObject(CGTypeIDs::Image) {}
    ~CGImageObject() override { CGDataProviderRelease(provider); }

    QImage image;
    CGDataProviderRef provider = nullptr;
    CGColorRenderingIntent intent = kCGRenderingIntentDefault;
};

// The pixels of a live image (ARGB32); a null image for null.
QImage CGImagePixels(CGImageRef image);
