#pragma once

#include "CFDataFunctions.h"
#include "CFRuntime.h"

// Property lists: dictionaries (with string keys), arrays, strings, numbers, booleans,
// data and dates. This stand-in reads the XML form only (binary property lists are not
// read), and makes immutable containers and leaves.

using CFPropertyListRef = CFTypeRef;

enum : CFOptionFlags {
    kCFPropertyListImmutable = 0,
};

// The root object of the XML property list in the data, which the caller releases; NULL
// for bytes that are no property list, with a new string that says why in errorString
// (when given; the caller releases it). mutabilityOption must be kCFPropertyListImmutable.
CFPropertyListRef CFPropertyListCreateFromXMLData(CFAllocatorRef allocator, CFDataRef xmlData,
                                                  CFOptionFlags mutabilityOption, CFStringRef *errorString);
