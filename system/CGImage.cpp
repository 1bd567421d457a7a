/*
 * Wraps one Core Graphics image and passes its reference straight to the Core Graphics getters,
 * narrowing their size_t results to int.
 */
#include "CGImage.h"

#include "CGDataProvider.h"

CGImage::CGImage(CGImageRef handle) : pHandle(handle)
{
}

CGImage::~CGImage()
{
    CGImageRelease(pHandle);
}

int CGImage::BitsPerComponent() const
{
    return int(CGImageGetBitsPerComponent(pHandle));
}

int CGImage::BitsPerPixel() const
{
    return int(CGImageGetBitsPerPixel(pHandle));
}

int CGImage::BytesPerRow() const
{
    return int(CGImageGetBytesPerRow(pHandle));
}

std::shared_ptr<CGDataProvider> CGImage::DataProvider() const
{
    // The provider comes from a Get call, so it is retained before the CGDataProvider adopts that
    // count and gives it back in its destructor.
    return std::make_shared<CGDataProvider>(CGDataProviderRetain(CGImageGetDataProvider(pHandle)));
}

int CGImage::Height() const
{
    return int(CGImageGetHeight(pHandle));
}

int CGImage::RenderingIntent() const
{
    return int(CGImageGetRenderingIntent(pHandle));
}

int CGImage::Width() const
{
    return int(CGImageGetWidth(pHandle));
}

bool CGImage::IsMask() const
{
    return CGImageIsMask(pHandle);
}
