#pragma once

#include "CFRuntime.h"

// Dates count seconds from 1 January 2001 00:00:00 UTC.

using CFAbsoluteTime = double;
using CFTimeInterval = double;
using CFDateRef = const struct CFDateObject *;

// Seconds from 1 January 1970 (Unix time 0) to the reference date.
inline constexpr CFTimeInterval kCFAbsoluteTimeIntervalSince1970 = 978307200.0;

CFTypeID CFDateGetTypeID();
CFDateRef CFDateCreate(CFAllocatorRef allocator, CFAbsoluteTime at);
CFAbsoluteTime CFDateGetAbsoluteTime(CFDateRef date);
