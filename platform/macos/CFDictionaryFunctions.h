#pragma once

#include "CFArrayFunctions.h"

// The callback records of dictionaries: keys are retained, released, compared and
// hashed through the key record, values retained, released and compared through the
// value record.
using CFDictionaryRetainCallBack = CFArrayRetainCallBack;
using CFDictionaryReleaseCallBack = CFArrayReleaseCallBack;
using CFDictionaryCopyDescriptionCallBack = CFArrayCopyDescriptionCallBack;
using CFDictionaryEqualCallBack = CFArrayEqualCallBack;
using CFDictionaryHashCallBack = CFHashCode (*)(const void *value);

struct CFDictionaryKeyCallBacks {
    CFIndex version;
    CFDictionaryRetainCallBack retain;
    CFDictionaryReleaseCallBack release;
    CFDictionaryCopyDescriptionCallBack copyDescription;
    CFDictionaryEqualCallBack equal;
    CFDictionaryHashCallBack hash;
};

struct CFDictionaryValueCallBacks {
    CFIndex version;
    CFDictionaryRetainCallBack retain;
    CFDictionaryReleaseCallBack release;
    CFDictionaryCopyDescriptionCallBack copyDescription;
    CFDictionaryEqualCallBack equal;
};

using CFDictionaryRef = const struct CFDictionaryObject *;
using CFMutableDictionaryRef = struct CFDictionaryObject *;
using CFDictionaryApplierFunction = void (*)(const void *key, const void *value, void *context);

CFTypeID CFDictionaryGetTypeID();

// A dictionary without key callbacks compares and hashes keys by address; without value
// callbacks it holds plain values. NULL for a negative count, or blocks missing.
CFDictionaryRef CFDictionaryCreate(CFAllocatorRef allocator, const void **keys, const void **values, CFIndex count,
                                   const CFDictionaryKeyCallBacks *keyCallBacks,
                                   const CFDictionaryValueCallBacks *valueCallBacks);
// capacity 0 means no limit.
CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef allocator, CFIndex capacity,
                                                 const CFDictionaryKeyCallBacks *keyCallBacks,
                                                 const CFDictionaryValueCallBacks *valueCallBacks);
// A mutable copy with the source's callbacks; it holds its own counts.
CFMutableDictionaryRef CFDictionaryCreateMutableCopy(CFAllocatorRef allocator, CFIndex capacity,
                                                     CFDictionaryRef dictionary);

CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary);
// The value of the key, or NULL when the key is absent.
const void *CFDictionaryGetValue(CFDictionaryRef dictionary, const void *key);
Boolean CFDictionaryContainsKey(CFDictionaryRef dictionary, const void *key);
// Fills the blocks (each of CFDictionaryGetCount entries, or NULL for none) in one order.
void CFDictionaryGetKeysAndValues(CFDictionaryRef dictionary, const void **keys, const void **values);
// Calls the applier once for each pair; the dictionary must not change meanwhile.
void CFDictionaryApplyFunction(CFDictionaryRef dictionary, CFDictionaryApplierFunction applier, void *context);

// Changing; each needs a mutable dictionary. Setting adds the pair or replaces the value.
void CFDictionarySetValue(CFMutableDictionaryRef dictionary, const void *key, const void *value);
void CFDictionaryRemoveValue(CFMutableDictionaryRef dictionary, const void *key);
void CFDictionaryRemoveAllValues(CFMutableDictionaryRef dictionary);

// Callbacks that retain, release, compare and hash keys and values as Core Foundation
// objects; the stand-in uses them for the dictionaries it makes itself (property lists).
extern const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks;
extern const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks;
