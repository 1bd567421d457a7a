#pragma once

#include "CFRuntime.h"

#include <QString>

#include <memory>

// The base of every Core Foundation wrapper. It holds one reference and owns exactly one
// retain count on it, given back once: in Destructor, which runs when the wrapper is freed.
// A Create or Copy result is adopted (retain false); a Get result or a reference from
// somebody else is retained on wrapping (retain true). Wrappers are held as shared_ptr.
// Each kind's constructor from a reference refuses one of another type (OfType).
class CFObject
{
public:
    // Stores ref; a null ref raises CFNilObjectException ("Constructor", "CFObject") and retains nothing.
    CFObject(CFTypeRef ref, bool retain);
    virtual ~CFObject();
    CFObject(const CFObject &) = delete;
    CFObject &operator=(const CFObject &) = delete;

    // The reference, without a retain and without a check. A wrapper that has released its
    // reference answers null, so nothing reaches a freed object through it.
    CFTypeRef Handle() const;
    CFTypeRef GetReference() const;
    // Releases the reference the first time; later calls do nothing.
    void Destructor();
    // Raises CFNilObjectException(methodName, className) when the wrapper holds no reference
    // or has released it.
    void AssertValidObject(const QString &methodName, const QString &className) const;
    int GetRetainCount() const;
    // The reference's type identifier; 0 for a wrapper without a live reference.
    CFTypeID ID() const;
    // Compares values (CFEqual). A nil other raises NilObjectException.
    bool Equals(const std::shared_ptr<CFObject> &other) const;

protected:
    // For a subclass constructor that made its reference with a Create or Copy function:
    // adopts it and checks it with "Constructor" and the subclass's name.
    struct Created
    {
        const char *className;
    };
    CFObject(CFTypeRef created, Created check);

    // For the constructors that wrap a reference: ref itself, or CFException ("Constructor",
    // className) before anything is retained when ref is of another type than the wrapper's,
    // which every call of the wrapper would hand to the system as the wrong kind of object.
    static CFTypeRef OfType(CFTypeRef ref, CFTypeID type, const char *className);
    // For the constructors of the mutable wrappers: OfType, and CFException as well when ref
    // is of an immutable kind, which no mutable wrapper may change.
    static CFTypeRef Changeable(CFTypeRef ref, CFTypeID type, const char *className);

    // Releases the held reference (once) and takes over a new one, which the wrapper then owns.
    void ReplaceReference(CFTypeRef created);

    CFTypeRef pCFObjectRef = nullptr;
    bool pAlreadyDestroyed = false;
};
