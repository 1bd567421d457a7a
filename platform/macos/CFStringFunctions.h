#pragma once

#include "CFRuntime.h"

// Strings are sequences of UTF-16 units; lengths, ranges and indexes count units.

enum : CFOptionFlags {
    kCFCompareCaseInsensitive = 1,
};

CFTypeID CFStringGetTypeID();

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef allocator, const UniChar *characters, CFIndex count);
CFStringRef CFStringCreateCopy(CFAllocatorRef allocator, CFStringRef string);
// The range must lie inside the string.
CFStringRef CFStringCreateWithSubstring(CFAllocatorRef allocator, CFStringRef string, CFRange range);
// maxLength 0 means no limit (the only kind this stand-in makes).
CFMutableStringRef CFStringCreateMutable(CFAllocatorRef allocator, CFIndex maxLength);
CFMutableStringRef CFStringCreateMutableCopy(CFAllocatorRef allocator, CFIndex maxLength, CFStringRef string);

CFIndex CFStringGetLength(CFStringRef string);
void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar *buffer);
CFComparisonResult CFStringCompare(CFStringRef first, CFStringRef second, CFOptionFlags options);

// Editing; each needs a mutable string.
void CFStringAppend(CFMutableStringRef string, CFStringRef appended);
void CFStringInsert(CFMutableStringRef string, CFIndex index, CFStringRef inserted);
void CFStringDelete(CFMutableStringRef string, CFRange range);
void CFStringCapitalize(CFMutableStringRef string, const void *locale);
void CFStringLowercase(CFMutableStringRef string, const void *locale);
void CFStringUppercase(CFMutableStringRef string, const void *locale);
// Grows the string to length with units of padString (starting at indexIntoPad, repeating),
// or cuts it to length.
void CFStringPad(CFMutableStringRef string, CFStringRef padString, CFIndex length, CFIndex indexIntoPad);
// Removes trimString from both ends, as often as it is found there.
void CFStringTrim(CFMutableStringRef string, CFStringRef trimString);
void CFStringTrimWhitespace(CFMutableStringRef string);
