/*
 * Provides one generic factory for wrapping Core Foundation references. Each alias pairs a wrapper
 * class with its type-ID function, so code holding an iCFConstructor can ask which type it serves
 * and build the matching wrapper for a reference.
 */
#pragma once

#include "CFArray.h"
#include "CFBoolean.h"
#include "CFBundle.h"
#include "CFBundleFunctions.h"
#include "CFData.h"
#include "CFDate.h"
#include "CFDictionary.h"
#include "CFNumber.h"
#include "CFString.h"
#include "CFStringFunctions.h"
#include "CFURL.h"
#include "CFURLFunctions.h"
#include "iCFConstructor.h"

// The constructor of the wrapper class Wrapper for the type whose identifier typeID answers.
template <typename Wrapper, CFTypeID (*typeID)()>
class CFConstructor : public iCFConstructor
{
public:
    // Passes false for retain, so the new wrapper takes over the count the caller already holds
    // rather than adding one.
    std::shared_ptr<CFObject> CreateObject(CFTypeRef ref) const override { return std::make_shared<Wrapper>(ref, false); }
    // Asked on each call through the function given as the template argument.
    CFTypeID TypeID() const override { return typeID(); }
};

using CFArrayConstructor = CFConstructor<CFArray, CFArrayGetTypeID>;
using CFBooleanConstructor = CFConstructor<CFBoolean, CFBooleanGetTypeID>;
using CFBundleConstructor = CFConstructor<CFBundle, CFBundleGetTypeID>;
using CFDataConstructor = CFConstructor<CFData, CFDataGetTypeID>;
using CFDateConstructor = CFConstructor<CFDate, CFDateGetTypeID>;
using CFDictionaryConstructor = CFConstructor<CFDictionary, CFDictionaryGetTypeID>;
using CFNumberConstructor = CFConstructor<CFNumber, CFNumberGetTypeID>;
using CFStringConstructor = CFConstructor<CFString, CFStringGetTypeID>;
using CFURLConstructor = CFConstructor<CFURL, CFURLGetTypeID>;
