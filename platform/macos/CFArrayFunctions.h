#pragma once

#include "CFRuntime.h"

// The callbacks an array calls on its elements: retain on the way in, release on the
// way out, equal for comparisons. An array made without callbacks holds plain values.
using CFArrayRetainCallBack = const void *(*)(CFAllocatorRef allocator, const void *value);
using CFArrayReleaseCallBack = void (*)(CFAllocatorRef allocator, const void *value);
using CFArrayCopyDescriptionCallBack = CFStringRef (*)(const void *value);
using CFArrayEqualCallBack = Boolean (*)(const void *value1, const void *value2);

struct CFArrayCallBacks {
    CFIndex version;
    CFArrayRetainCallBack retain;
    CFArrayReleaseCallBack release;
    CFArrayCopyDescriptionCallBack copyDescription;
    CFArrayEqualCallBack equal;
};

CFTypeID CFArrayGetTypeID();

CFArrayRef CFArrayCreate(CFAllocatorRef allocator, const void **values, CFIndex count,
                         const CFArrayCallBacks *callBacks);
// capacity 0 means no limit.
CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef allocator, CFIndex capacity, const CFArrayCallBacks *callBacks);
// A mutable copy with the source's callbacks; it holds its own count on each element.
CFMutableArrayRef CFArrayCreateMutableCopy(CFAllocatorRef allocator, CFIndex capacity, CFArrayRef array);

CFIndex CFArrayGetCount(CFArrayRef array);
// Indexes and ranges must lie inside the array.
const void *CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index);
void CFArrayGetValues(CFArrayRef array, CFRange range, const void **values);

// Changing; each needs a mutable array. An insert or set index may equal the count (appending).
void CFArrayAppendValue(CFMutableArrayRef array, const void *value);
void CFArrayInsertValueAtIndex(CFMutableArrayRef array, CFIndex index, const void *value);
void CFArraySetValueAtIndex(CFMutableArrayRef array, CFIndex index, const void *value);
void CFArrayRemoveValueAtIndex(CFMutableArrayRef array, CFIndex index);
void CFArrayRemoveAllValues(CFMutableArrayRef array);
void CFArrayExchangeValuesAtIndices(CFMutableArrayRef array, CFIndex index1, CFIndex index2);

// Not part of the system's interface: whether the array's callbacks retain what goes in,
// so that a caller can keep addresses that are no objects out of such an array.
Boolean CFArrayRetainsValues(CFArrayRef array);

// Callbacks that retain, release and compare elements as Core Foundation objects;
// the stand-in uses them for the arrays it makes itself (lists of resource URLs).
extern const CFArrayCallBacks kCFTypeArrayCallBacks;
