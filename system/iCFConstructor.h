#pragma once

#include "CFRuntime.h"

#include <memory>

class CFObject;

// Makes the wrapper of one Core Foundation type for the type factory.
class iCFConstructor
{
public:
    virtual ~iCFConstructor() = default;
    // A new wrapper that adopts ref (no retain).
    virtual std::shared_ptr<CFObject> CreateObject(CFTypeRef ref) const = 0;
    // The type identifier this constructor serves.
    virtual CFTypeID TypeID() const = 0;
};
