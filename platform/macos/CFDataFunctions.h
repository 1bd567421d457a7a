#pragma once

#include "CFRuntime.h"

#include <cstdint>

// Data: a run of bytes. Ranges and lengths must describe bytes that exist; anything
// else stops the program, as the other misuses of the stand-in do.

using UInt8 = std::uint8_t;
using CFDataRef = const struct CFDataObject *;
using CFMutableDataRef = struct CFDataObject *;

CFTypeID CFDataGetTypeID();

// NULL for a negative length, or bytes missing where length is not 0.
CFDataRef CFDataCreate(CFAllocatorRef allocator, const UInt8 *bytes, CFIndex length);
// capacity 0 means no limit.
CFMutableDataRef CFDataCreateMutable(CFAllocatorRef allocator, CFIndex capacity);
CFMutableDataRef CFDataCreateMutableCopy(CFAllocatorRef allocator, CFIndex capacity, CFDataRef data);

CFIndex CFDataGetLength(CFDataRef data);
// Valid until the data changes or is freed.
const UInt8 *CFDataGetBytePtr(CFDataRef data);
void CFDataGetBytes(CFDataRef data, CFRange range, UInt8 *buffer);

// Changing; each needs mutable data. New bytes are zero.
void CFDataSetLength(CFMutableDataRef data, CFIndex length);
void CFDataIncreaseLength(CFMutableDataRef data, CFIndex extraLength);
void CFDataAppendBytes(CFMutableDataRef data, const UInt8 *bytes, CFIndex length);
// The bytes of range are replaced by newLength bytes.
void CFDataReplaceBytes(CFMutableDataRef data, CFRange range, const UInt8 *newBytes, CFIndex newLength);
void CFDataDeleteBytes(CFMutableDataRef data, CFRange range);
