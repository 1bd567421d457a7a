#pragma once

#include "CFRuntime.h"

#include <QString>

#include <memory>

// The inside of the stand-in: every reference handed out is the address of one of
// these, registered while it lives. Only the stand-in's own files use this header.
struct CFRuntimeObject
{
    explicit CFRuntimeObject(CFTypeID type) : typeID(type) {}
    virtual ~CFRuntimeObject() = default;
    CFRuntimeObject(const CFRuntimeObject &) = delete;
    CFRuntimeObject &operator=(const CFRuntimeObject &) = delete;

    // Value equality for objects of the same type.
    virtual bool equals(const CFRuntimeObject &other) const { return this == &other; }
    virtual CFHashCode hash() const { return CFHashCode(reinterpret_cast<std::uintptr_t>(this)); }
    virtual QString description() const;
    // Whether the object may be changed in place (the mutable kind of its type).
    virtual bool isMutable() const { return false; }

    const CFTypeID typeID;
    CFIndex retainCount = 1;
    // Kept by the system for the whole run (or until replaced); left out of the live count,
    // and never freed by a release of somebody else while the system keeps it.
    bool systemHeld = false;
};

namespace CFTypeIDs {
inline constexpr CFTypeID String = 7;
inline constexpr CFTypeID Set = 17;
inline constexpr CFTypeID Dictionary = 18;
inline constexpr CFTypeID Array = 19;
inline constexpr CFTypeID Data = 20;
inline constexpr CFTypeID Boolean = 21;
inline constexpr CFTypeID Number = 22;
inline constexpr CFTypeID URL = 29;
inline constexpr CFTypeID Bundle = 31;
inline constexpr CFTypeID Date = 42;
}

// Stops the program: the stand-in was used in a way the system does not allow.
[[noreturn]] void CFFatal(const char *function, const char *what);

// Takes ownership of a new object (retain count 1) and returns it as a reference.
CFRuntimeObject *CFRegisterObject(std::unique_ptr<CFRuntimeObject> object);
// The live object behind a reference, or a fatal error for a dead or foreign one.
CFRuntimeObject *CFLiveObject(CFTypeRef ref, const char *function);

// Marks an object as kept by the system (left out of the live count) or no longer.
void CFMarkSystemHeld(CFTypeRef object, bool held);

// A live object of the expected kind; a fatal error for anything else.
template <typename T>
T *CFObjectOfType(CFTypeRef ref, CFTypeID type, const char *function)
{
    CFRuntimeObject *object = CFLiveObject(ref, function);
    if (object->typeID != type)
        [[unlikely]] CFFatal(function, "an object of another type");
    return static_cast<T *>(object);
}

