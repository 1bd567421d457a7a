#pragma once

#include "CFRuntime.h"
#include "FileManager.h"

#include <QString>

// File URLs over absolute paths.

enum CFURLPathStyle : CFIndex {
    kCFURLPOSIXPathStyle = 0,
    kCFURLHFSPathStyle = 1,
    kCFURLWindowsPathStyle = 2,
};

CFTypeID CFURLGetTypeID();

// Only absolute POSIX paths make a URL; anything else gives NULL.
CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef allocator, CFStringRef filePath, CFURLPathStyle pathStyle,
                                       Boolean isDirectory);
// NULL when the record names no existing item.
CFURLRef CFURLCreateFromFSRef(CFAllocatorRef allocator, const FSRefRecord *fsRef);
// Fills the record when the URL names an existing item.
Boolean CFURLGetFSRef(CFURLRef url, FSRefRecord *fsRef);
// The URL as text ("file:///..." with a trailing "/" for a folder); the URL keeps it.
CFStringRef CFURLGetString(CFURLRef url);
// The path of the URL, without a trailing "/" (except for the root).
CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle pathStyle);

// For the stand-in's own files: a URL of an absolute path.
CFURLRef CFURLCreateWithPath(const QString &absolutePath, bool isDirectory);
QString CFURLPath(CFURLRef url);
