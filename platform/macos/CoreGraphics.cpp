/*
 * Implements reference-counted data providers and PNG-decoded images as objects registered through
 * CFRegisterObject. A provider only records the caller's pointer, size, info and release callback.
 * The image creator reads those bytes through a non-copying QByteArray, decodes them with QImage,
 * converts them to ARGB32 and keeps its own count on the provider, which ~CGImageObject releases.
 * Retain, Release and most getters check the reference's type through CFObjectOfType, and each
 * image getter answers 0, null or the default intent for a null image.
 */
#include "CoreGraphicsObjects.h"
#include "HIToolboxObjects.h"

#include <QByteArray>

CFTypeID CGDataProviderGetTypeID()
{
    return CGTypeIDs::DataProvider;
}

CFTypeID CGImageGetTypeID()
{
    return CGTypeIDs::Image;
}

namespace {
// Checks through CFObjectOfType that the reference is an image object, passing the caller's name
// along.
CGImageObject *imageOf(CGImageRef image, const char *function)
{
    return CFObjectOfType<CGImageObject>(image, CGTypeIDs::Image, function);
}
}

CGDataProviderRef CGDataProviderCreateWithData(void *info, const void *data, size_t size,
                                               CGDataProviderReleaseDataCallback releaseData)
{
    // Null data yields no provider, so a live provider's data pointer is never null when the PNG
    // decode reads it.
    if (!data)
        return nullptr;
    auto provider = std::make_unique<CGDataProviderObject>();
    provider->info = info;
    provider->data = data;
    provider->size = size;
    provider->releaseData = releaseData;
    return static_cast<CGDataProviderRef>(CFRegisterObject(std::move(provider)));
}

CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider)
{
    if (provider)
        CFRetain(CFObjectOfType<CGDataProviderObject>(provider, CGTypeIDs::DataProvider, "CGDataProviderRetain"));
    return provider;
}

void CGDataProviderRelease(CGDataProviderRef provider)
{
    if (provider)
        CFRelease(CFObjectOfType<CGDataProviderObject>(provider, CGTypeIDs::DataProvider, "CGDataProviderRelease"));
}

CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef source, const CGFloat *, bool,
                                            CGColorRenderingIntent intent)
{
    // A failure injected under this function's name answers null, the same as undecodable data.
    if (!source || HIToolboxInternal::InjectedFailure("CGImageCreateWithPNGDataProvider"))
        return nullptr;
    auto *provider = CFObjectOfType<CGDataProviderObject>(source, CGTypeIDs::DataProvider,
                                                          "CGImageCreateWithPNGDataProvider");
    // fromRawData wraps the provider's bytes without copying; they only need to stay valid for the
    // decode, because the decoded QImage owns its own pixels.
    const QByteArray bytes = QByteArray::fromRawData(static_cast<const char *>(provider->data), qsizetype(provider->size));
    QImage decoded;
    if (!decoded.loadFromData(bytes, "PNG"))
        return nullptr;
    auto image = std::make_unique<CGImageObject>();
    // Pixels are always stored as ARGB32, whatever the PNG held, so depth() reports 32 and a
    // 10-pixel-wide image reports 40 bytes per row.
    image->image = decoded.convertToFormat(QImage::Format_ARGB32);
    // The image takes its own count on the provider, so the caller may release source right after
    // this call.
    image->provider = CGDataProviderRetain(source);
    image->intent = intent;
    return static_cast<CGImageRef>(CFRegisterObject(std::move(image)));
}

CGImageRef CGImageRetain(CGImageRef image)
{
    if (image)
        CFRetain(imageOf(image, "CGImageRetain"));
    return image;
}

void CGImageRelease(CGImageRef image)
{
    if (image)
        CFRelease(imageOf(image, "CGImageRelease"));
}

size_t CGImageGetWidth(CGImageRef image)
{
    return image ? size_t(imageOf(image, "CGImageGetWidth")->image.width()) : 0;
}

size_t CGImageGetHeight(CGImageRef image)
{
    return image ? size_t(imageOf(image, "CGImageGetHeight")->image.height()) : 0;
}

size_t CGImageGetBitsPerComponent(CGImageRef image)
{
    // This is a fixed 8 for any live image because every image is stored as ARGB32.
    return image ? 8 : 0;
}

size_t CGImageGetBitsPerPixel(CGImageRef image)
{
    return image ? size_t(imageOf(image, "CGImageGetBitsPerPixel")->image.depth()) : 0;
}

size_t CGImageGetBytesPerRow(CGImageRef image)
{
    return image ? size_t(imageOf(image, "CGImageGetBytesPerRow")->image.bytesPerLine()) : 0;
}

CGColorRenderingIntent CGImageGetRenderingIntent(CGImageRef image)
{
    return image ? imageOf(image, "CGImageGetRenderingIntent")->intent : kCGRenderingIntentDefault;
}

bool CGImageIsMask(CGImageRef)
{
    // Only PNG images are made, and those are never masks.
    return false;
}

CGDataProviderRef CGImageGetDataProvider(CGImageRef image)
{
    // This returns the image's retained provider without adding a count.
    return image ? imageOf(image, "CGImageGetDataProvider")->provider : nullptr;
}

QImage CGImagePixels(CGImageRef image)
{
    // Returns the QImage by value; Qt's implicit sharing avoids a pixel copy until either side
    // writes.
    return image ? imageOf(image, "CGImagePixels")->image : QImage();
}
