/*
 * Holds one Core Foundation reference per wrapper and tracks whether it has been released.
 * Constructors either retain a borrowed reference or adopt a created one, and both refuse null
 * through AssertValidObject. Destructor releases once and marks the wrapper destroyed; from then
 * on Handle gives null and checks raise CFNilObjectException. ReplaceReference releases the old
 * reference, adopts a new one and clears that mark.
 */
#include "CFObject.h"

#include "CFException.h"
#include "CoreFoundation.h"

CFObject::CFObject(CFTypeRef ref, bool retain) : pCFObjectRef(ref)
{
    // The check comes before the retain, so a null reference is refused before it is retained.
    AssertValidObject(QStringLiteral("Constructor"), QStringLiteral("CFObject"));
    if (retain)
        CoreFoundation::Retain(ref);
}

CFObject::CFObject(CFTypeRef created, Created check) : pCFObjectRef(created)
{
    // A created reference is already owned, so it is not retained; the check only names the
    // subclass when creation gave null.
    AssertValidObject(QStringLiteral("Constructor"), QString::fromLatin1(check.className));
}

CFObject::~CFObject()
{
    Destructor();
}

CFTypeRef CFObject::Handle() const
{
    return pAlreadyDestroyed ? nullptr : pCFObjectRef;
}

CFTypeRef CFObject::GetReference() const
{
    return Handle();
}

void CFObject::Destructor()
{
    // Releases at most once: a second call, or a null reference, does nothing.
    if (pAlreadyDestroyed || !pCFObjectRef)
        return;
    CFRelease(pCFObjectRef);
    pAlreadyDestroyed = true;
}

void CFObject::AssertValidObject(const QString &methodName, const QString &className) const
{
    if (!pCFObjectRef || pAlreadyDestroyed)
        throw CFNilObjectException(methodName, className);
}

int CFObject::GetRetainCount() const
{
    AssertValidObject(QStringLiteral("GetRetainCount"), QStringLiteral("CFObject"));
    return int(CFGetRetainCount(pCFObjectRef));
}

CFTypeID CFObject::ID() const
{
    const CFTypeRef ref = Handle();
    // A released wrapper reports type 0 rather than raising.
    return ref ? CoreFoundation::GetTypeOfObject(ref) : 0;
}

bool CFObject::Equals(const std::shared_ptr<CFObject> &other) const
{
    AssertValidObject(QStringLiteral("Equals"), QStringLiteral("CFObject"));
    Checked(other).AssertValidObject(QStringLiteral("Equals"), QStringLiteral("CFObject"));
    return CFEqual(pCFObjectRef, other->GetReference());
}

void CFObject::ReplaceReference(CFTypeRef created)
{
    Destructor();
    pCFObjectRef = created;
    // Cleared so the new reference counts as live; a null one is still refused by later checks.
    pAlreadyDestroyed = false;
}

CFTypeRef CFObject::OfType(CFTypeRef ref, CFTypeID type, const char *className)
{
    // Null passes through, so the constructor's own check reports it as CFNilObjectException.
    if (ref && CFGetTypeID(ref) != type)
        throw CFException(QStringLiteral("Constructor"), QString::fromLatin1(className));
    return ref;
}

CFTypeRef CFObject::Changeable(CFTypeRef ref, CFTypeID type, const char *className)
{
    // OfType returns the reference, so null skips the mutability test and is left to the
    // constructor's check.
    if (OfType(ref, type, className) && !CFIsMutable(ref))
        throw CFException(QStringLiteral("Constructor"), QString::fromLatin1(className));
    return ref;
}
