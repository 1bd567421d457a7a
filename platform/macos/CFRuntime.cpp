#include "CFRuntimeObject.h"
#include "CFStringFunctions.h"

#include <QtGlobal>

#include <set>
#include <unordered_map>
#include <utility>

namespace {
struct Registry
{
    std::unordered_map<const CFRuntimeObject *, std::unique_ptr<CFRuntimeObject>> objects;
    long systemHeld = 0;
};

// Never destroyed: objects that live to the end of the run (the main bundle) would
// otherwise be freed after the registry they release their parts through.
Registry &registry()
{
    static Registry &instance = *new Registry;
    return instance;
}
}

QString CFRuntimeObject::description() const
{
    return QStringLiteral("<CFType %1 %2>").arg(typeID).arg(quintptr(this), 0, 16);
}

void CFFatal(const char *function, const char *what)
{
    qFatal("%s: %s", function, what);
}

CFRuntimeObject *CFRegisterObject(std::unique_ptr<CFRuntimeObject> object)
{
    CFRuntimeObject *raw = object.get();
    registry().objects.emplace(raw, std::move(object));
    return raw;
}

CFRuntimeObject *CFLiveObject(CFTypeRef ref, const char *function)
{
    if (!ref)
        CFFatal(function, "a NULL reference");
    auto &objects = registry().objects;
    auto found = objects.find(static_cast<const CFRuntimeObject *>(ref));
    if (found == objects.end())
        CFFatal(function, "a reference to an object that is not alive");
    return found->second.get();
}

CFTypeRef CFRetain(CFTypeRef object)
{
    ++CFLiveObject(object, "CFRetain")->retainCount;
    return object;
}

void CFRelease(CFTypeRef object)
{
    CFRuntimeObject *live = CFLiveObject(object, "CFRelease");
    // What the system keeps (the main bundle, the two booleans) outlives any release of
    // somebody else's: their last count is the system's own.
    if (live->systemHeld && live->retainCount == 1)
        return;
    if (--live->retainCount > 0)
        return;
    // Taken out of the registry before it is destroyed, because its destructor may
    // release the objects it holds.
    auto node = registry().objects.extract(live);
    if (live->systemHeld)
        --registry().systemHeld;
}

CFIndex CFGetRetainCount(CFTypeRef object)
{
    return CFLiveObject(object, "CFGetRetainCount")->retainCount;
}

CFTypeID CFGetTypeID(CFTypeRef object)
{
    return CFLiveObject(object, "CFGetTypeID")->typeID;
}

Boolean CFEqual(CFTypeRef first, CFTypeRef second)
{
    const CFRuntimeObject *a = CFLiveObject(first, "CFEqual");
    const CFRuntimeObject *b = CFLiveObject(second, "CFEqual");
    if (a == b)
        return true;
    if (a->typeID != b->typeID)
        return false;
    // Collections that hold each other would compare without end: a pair met again while
    // it is being compared counts as equal, so only a difference found elsewhere decides.
    static std::set<std::pair<const CFRuntimeObject *, const CFRuntimeObject *>> comparing;
    const auto pair = std::make_pair(a, b);
    if (!comparing.insert(pair).second)
        return true;
    struct Done
    {
        decltype(pair) key;
        ~Done() { comparing.erase(key); }
    } done{pair};
    return a->equals(*b);
}

CFHashCode CFHash(CFTypeRef object)
{
    return CFLiveObject(object, "CFHash")->hash();
}

CFStringRef CFCopyDescription(CFTypeRef object)
{
    const QString text = CFLiveObject(object, "CFCopyDescription")->description();
    return CFStringCreateWithCharacters(kCFAllocatorDefault, reinterpret_cast<const UniChar *>(text.utf16()),
                                        text.size());
}

Boolean CFIsMutable(CFTypeRef object)
{
    return CFLiveObject(object, "CFIsMutable")->isMutable();
}

long CFLiveObjectCount()
{
    return long(registry().objects.size()) - registry().systemHeld;
}

void CFMarkSystemHeld(CFTypeRef object, bool held)
{
    CFRuntimeObject *live = CFLiveObject(object, "CFMarkSystemHeld");
    if (live->systemHeld == held)
        return;
    live->systemHeld = held;
    registry().systemHeld += held ? 1 : -1;
}
