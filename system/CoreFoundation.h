#pragma once

#include "CFDictionaryFunctions.h"
#include "CFRuntime.h"

// Module operations of the Core Foundation layer.
namespace CoreFoundation {
// CFRetain; a null reference is ignored.
void Retain(CFTypeRef ref);
// CFGetTypeID; ref must not be null.
CFTypeID GetTypeOfObject(CFTypeRef ref);

// The callback records of every array and dictionary the wrappers create, built on the
// first request and shared for the whole run: elements, keys and values are retained
// while held, compared with CFEqual and keys hashed with CFHash.
const CFArrayCallBacks *ArrayCallbacks();
const CFDictionaryKeyCallBacks *DictionaryKeyCallbacks();
const CFDictionaryValueCallBacks *DictionaryValueCallbacks();

// The callbacks the records carry; only Core Foundation calls them.
const void *RetainCallback(CFAllocatorRef allocator, const void *value);
void ReleaseCallback(CFAllocatorRef allocator, const void *value);
CFStringRef CopyDescriptionCallback(const void *value);
Boolean EqualCallback(const void *value1, const void *value2);
CFHashCode HashCallback(const void *value);
}
