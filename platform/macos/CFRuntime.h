#pragma once

#include <cstdint>

// The Core Foundation stand-in: opaque reference-counted objects with type IDs.
// Create and Copy functions hand their result to the caller (who releases it);
// Get functions hand out a reference that the caller does not own.
// Misuse that the real system would crash on (releasing a dead object, mutating an
// immutable one, an index outside an array) stops the program with a message,
// so a fault shows in the test that caused it instead of corrupting memory.

using CFTypeRef = const void *;
using CFAllocatorRef = const void *;
using CFIndex = long;
using CFTypeID = unsigned long;
using CFHashCode = unsigned long;
using CFOptionFlags = unsigned long;
using Boolean = unsigned char;
using UniChar = char16_t;
using OSType = std::uint32_t;
using SInt32 = std::int32_t;
using UInt32 = std::uint32_t;

using CFStringRef = const struct CFStringObject *;
using CFMutableStringRef = struct CFStringObject *;
using CFArrayRef = const struct CFArrayObject *;
using CFMutableArrayRef = struct CFArrayObject *;
using CFURLRef = const struct CFURLObject *;
using CFBundleRef = struct CFBundleObject *;

// The default allocator is the only one.
inline constexpr CFAllocatorRef kCFAllocatorDefault = nullptr;

struct CFRange {
    CFIndex location;
    CFIndex length;
};

inline CFRange CFRangeMake(CFIndex location, CFIndex length)
{
    return CFRange{location, length};
}

enum CFComparisonResult : CFIndex {
    kCFCompareLessThan = -1,
    kCFCompareEqualTo = 0,
    kCFCompareGreaterThan = 1,
};

CFTypeRef CFRetain(CFTypeRef object);
void CFRelease(CFTypeRef object);
CFIndex CFGetRetainCount(CFTypeRef object);
CFTypeID CFGetTypeID(CFTypeRef object);
Boolean CFEqual(CFTypeRef first, CFTypeRef second);
CFHashCode CFHash(CFTypeRef object);
// A new string that describes the object (the caller releases it).
CFStringRef CFCopyDescription(CFTypeRef object);

// Not part of the system's interface: whether the object is of the mutable kind of its
// type (a mutable string, data, array or dictionary), so that a wrapper for changing an
// object can refuse one that may not be changed.
Boolean CFIsMutable(CFTypeRef object);

// The number of objects alive now, leaving out those the system keeps for the whole
// run (the main bundle). Tests compare it before and after to find leaks and
// double releases.
long CFLiveObjectCount();
