#pragma once

#include "CFRuntime.h"

#include <cstddef>

// The Core Graphics stand-in: data providers over bytes and images decoded from PNG data.
// Both are reference-counted objects of the Core Foundation stand-in; their Release
// functions accept null.

using CGDataProviderRef = struct CGDataProviderObject *;
using CGImageRef = struct CGImageObject *;
using CGFloat = double;
using CGDataProviderReleaseDataCallback = void (*)(void *info, const void *data, size_t size);

enum CGColorRenderingIntent : int {
    kCGRenderingIntentDefault = 0,
    kCGRenderingIntentAbsoluteColorimetric = 1,
    kCGRenderingIntentRelativeColorimetric = 2,
    kCGRenderingIntentPerceptual = 3,
    kCGRenderingIntentSaturation = 4,
};

CFTypeID CGDataProviderGetTypeID();
CFTypeID CGImageGetTypeID();

// A provider over size bytes at data, which stay the caller's until the provider goes and
// calls releaseData (which may be null). Null for null data.
CGDataProviderRef CGDataProviderCreateWithData(void *info, const void *data, size_t size,
                                               CGDataProviderReleaseDataCallback releaseData);
CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider);
void CGDataProviderRelease(CGDataProviderRef provider);

// The image of the provider's PNG bytes; null when they are no PNG. The image holds a count
// on its provider. decode and shouldInterpolate are accepted and not used.
CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef source, const CGFloat *decode, bool shouldInterpolate,
                                            CGColorRenderingIntent intent);
CGImageRef CGImageRetain(CGImageRef image);
void CGImageRelease(CGImageRef image);
// A null image answers 0 (false, null).
size_t CGImageGetWidth(CGImageRef image);
size_t CGImageGetHeight(CGImageRef image);
size_t CGImageGetBitsPerComponent(CGImageRef image);
size_t CGImageGetBitsPerPixel(CGImageRef image);
size_t CGImageGetBytesPerRow(CGImageRef image);
CGColorRenderingIntent CGImageGetRenderingIntent(CGImageRef image);
bool CGImageIsMask(CGImageRef image);
// The image's own provider; not the caller's.
CGDataProviderRef CGImageGetDataProvider(CGImageRef image);
