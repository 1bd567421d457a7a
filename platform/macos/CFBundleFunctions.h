#pragma once

#include "CFArrayFunctions.h"
#include "CFRuntime.h"
#include "CFURLFunctions.h"

// Bundles: a folder with Contents/Info.plist, Contents/Resources, Contents/PlugIns,
// Contents/MacOS (or the same directly in the folder when it has no Contents).
// The main bundle is the application's (MainBundlePath()); the system keeps it.
// Resource names are single file names: a name or type holding "/" or "..", or a
// subdirectory leaving the resources folder, finds nothing.
// The folder look-ups answer NULL for a folder the bundle does not have.

CFTypeID CFBundleGetTypeID();

// NULL when the application bundle's folder does not exist.
CFBundleRef CFBundleGetMainBundle();
// A bundle among those alive (the main one included) with that identifier, or NULL.
CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef bundleID);
// NULL when the URL is no existing folder.
CFBundleRef CFBundleCreate(CFAllocatorRef allocator, CFURLRef bundleURL);

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle);
CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle);
CFURLRef CFBundleCopyExecutableURL(CFBundleRef bundle);
CFURLRef CFBundleCopyAuxiliaryExecutableURL(CFBundleRef bundle, CFStringRef executableName);
CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle);
CFURLRef CFBundleCopySharedFrameworksURL(CFBundleRef bundle);
CFURLRef CFBundleCopyBuiltInPlugInsURL(CFBundleRef bundle);
CFURLRef CFBundleCopySharedSupportURL(CFBundleRef bundle);
CFURLRef CFBundleCopySupportFilesDirectoryURL(CFBundleRef bundle);

// The file name.type (name alone for an empty or NULL type) in the resources folder
// (or its subDirName), else in the development region's ".lproj" folder; NULL when missing.
// The names given confine it: a name or type that holds a "/" or is "..", or a subDirName
// that is absolute or has a ".." part, finds nothing; links inside the resources are followed.
CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, CFStringRef resourceName, CFStringRef resourceType,
                                 CFStringRef subDirName);
// URLs of the files (never folders) ending in "." + type (all files for an empty or NULL
// type), in name order; confined by the names given as CFBundleCopyResourceURL is.
CFArrayRef CFBundleCopyResourceURLsOfType(CFBundleRef bundle, CFStringRef resourceType, CFStringRef subDirName);
// The string for key in the table (an XML property list "<table>.strings", "Localizable" when
// NULL) of the development region's ".lproj" folder or the resources folder; when not found,
// a copy of value, or NULL when there is no value.
CFStringRef CFBundleCopyLocalizedString(CFBundleRef bundle, CFStringRef key, CFStringRef value, CFStringRef tableName);

// From Info.plist; NULL when missing. The bundle keeps the strings.
CFStringRef CFBundleGetDevelopmentRegion(CFBundleRef bundle);
CFStringRef CFBundleGetIdentifier(CFBundleRef bundle);
// CFBundlePackageType and CFBundleSignature as codes, '????' when missing.
void CFBundleGetPackageInfo(CFBundleRef bundle, UInt32 *packageType, UInt32 *packageCreator);
// CFBundleVersion ("1.2.3", "1.2b4", ...) packed as major (BCD) | minor.bug | stage | build.
UInt32 CFBundleGetVersionNumber(CFBundleRef bundle);
// This stand-in loads no code, so no symbol is found: NULL.
void *CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef symbolName);
