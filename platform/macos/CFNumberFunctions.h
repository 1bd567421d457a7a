#pragma once

#include "CFRuntime.h"

// Numbers and the two booleans. A number keeps the value in the canonical type of the
// type it was made with (on this 64-bit system long, index and NSInteger are 64-bit
// integers, float is a 32-bit and CGFloat a 64-bit float); CFNumberGetType answers that type.

using CFNumberRef = const struct CFNumberObject *;
using CFBooleanRef = const struct CFBooleanObject *;
using CFNumberType = CFIndex;

enum : CFNumberType {
    kCFNumberSInt8Type = 1,
    kCFNumberSInt16Type = 2,
    kCFNumberSInt32Type = 3,
    kCFNumberSInt64Type = 4,
    kCFNumberFloat32Type = 5,
    kCFNumberFloat64Type = 6,
    kCFNumberCharType = 7,
    kCFNumberShortType = 8,
    kCFNumberIntType = 9,
    kCFNumberLongType = 10,
    kCFNumberLongLongType = 11,
    kCFNumberFloatType = 12,
    kCFNumberDoubleType = 13,
    kCFNumberCFIndexType = 14,
    kCFNumberNSIntegerType = 15,
    kCFNumberCGFloatType = 16,
    kCFNumberMaxType = 16,
};

CFTypeID CFNumberGetTypeID();

// valuePtr points to a value of the type; NULL for an unknown type or no value.
CFNumberRef CFNumberCreate(CFAllocatorRef allocator, CFNumberType type, const void *valuePtr);
CFNumberType CFNumberGetType(CFNumberRef number);
CFIndex CFNumberGetByteSize(CFNumberRef number);
Boolean CFNumberIsFloatType(CFNumberRef number);
// Writes the value converted to the type (integers saturate, NaN gives 0); true when
// the conversion lost nothing.
Boolean CFNumberGetValue(CFNumberRef number, CFNumberType type, void *valuePtr);
CFComparisonResult CFNumberCompare(CFNumberRef number, CFNumberRef otherNumber, void *context);

CFTypeID CFBooleanGetTypeID();
// The two booleans live for the whole run; they are retained and released like any object.
extern const CFBooleanRef kCFBooleanTrue;
extern const CFBooleanRef kCFBooleanFalse;
Boolean CFBooleanGetValue(CFBooleanRef boolean);
