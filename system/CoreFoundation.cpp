/*
 * A retain helper, type lookup and shared callback records that make Core Foundation collections
 * retain, release, describe, compare and hash their members, with null members allowed.
 */
#include "CoreFoundation.h"

namespace CoreFoundation {

void Retain(CFTypeRef ref)
{
    if (ref)
        CFRetain(ref);
}

CFTypeID GetTypeOfObject(CFTypeRef ref)
{
    return CFGetTypeID(ref);
}

const CFArrayCallBacks *ArrayCallbacks()
{
    // The leading 0 is the record's version; the function-local static is built once, and its
    // address stays valid for every collection.
    static const CFArrayCallBacks record{0, RetainCallback, ReleaseCallback, CopyDescriptionCallback, EqualCallback};
    return &record;
}

const CFDictionaryKeyCallBacks *DictionaryKeyCallbacks()
{
    static const CFDictionaryKeyCallBacks record{0, RetainCallback, ReleaseCallback, CopyDescriptionCallback,
                                                 EqualCallback, HashCallback};
    return &record;
}

const CFDictionaryValueCallBacks *DictionaryValueCallbacks()
{
    static const CFDictionaryValueCallBacks record{0, RetainCallback, ReleaseCallback, CopyDescriptionCallback,
                                                   EqualCallback};
    return &record;
}

const void *RetainCallback(CFAllocatorRef, const void *value)
{
    if (value)
        CFRetain(value);
    return value;
}

void ReleaseCallback(CFAllocatorRef, const void *value)
{
    if (value)
        CFRelease(value);
}

CFStringRef CopyDescriptionCallback(const void *value)
{
    return value ? CFCopyDescription(value) : nullptr;
}

Boolean EqualCallback(const void *value1, const void *value2)
{
    // Two nulls count as equal and one null as unequal, so CFEqual is never handed null.
    if (!value1 || !value2)
        return value1 == value2;
    return CFEqual(value1, value2);
}

CFHashCode HashCallback(const void *value)
{
    // A null member hashes to 0.
    return value ? CFHash(value) : 0;
}

}
