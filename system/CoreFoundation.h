#pragma once

#include "CFDictionaryFunctions.h"
#include "CFRuntime.h"

#include <cstdint>
#include <memory>

class CFObject;
class iCFDictionaryApplier;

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

// The type factory: a new wrapper of the class that matches the reference's type (CFArray,
// CFBoolean, CFBundle, CFData, CFDate, CFDictionary, CFNumber, CFString, CFURL; the
// immutable class for mutable objects too), or nil for a null reference. With retain the
// wrapper takes a count of its own (the caller does not own ref); without, it adopts the
// caller's. A type without a wrapper class raises KeyNotFoundException before anything is
// retained.
std::shared_ptr<CFObject> CreateObjectFromReference(CFTypeRef ref, bool retain);
// Builds the map from type identifier to constructor; CreateObjectFromReference runs it once.
void InitFactory();

// The dictionary bridge: hands each pair, as new wrappers, to the current applier.
// Inside ApplyDictionary an exception from the applier (or the factory) is kept, the
// remaining pairs are skipped, and it is raised again once the enumeration has returned,
// so it never passes through the system's frames.
void DictionaryApplierFunction(const void *key, const void *value, void *context);
CFDictionaryApplierFunction GetDictionaryApplierFunction();
// Makes applier the current one (nil clears it).
void CustomDictionaryApplier(std::shared_ptr<iCFDictionaryApplier> applier);
// Enumerates the dictionary's pairs through applier with the context, then puts back the
// applier that was current before, so an enumeration started from inside an applier
// leaves the outer one intact.
void ApplyDictionary(CFDictionaryRef dictionary, std::shared_ptr<iCFDictionaryApplier> applier, std::intptr_t context);
}
