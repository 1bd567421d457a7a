#include "CoreFoundation.h"

#include "CFConstructor.h"
#include "RuntimeException.h"
#include "iCFDictionaryApplier.h"

#include <exception>
#include <unordered_map>
#include <vector>

namespace {
// Module state, from first use to the end of the run.
std::unique_ptr<std::unordered_map<CFTypeID, std::unique_ptr<iCFConstructor>>> pFactory;

struct ApplierState
{
    std::shared_ptr<iCFDictionaryApplier> applier;
    // Set while ApplyDictionary runs the system's enumeration.
    bool enumerating = false;
    std::exception_ptr failure;
};
ApplierState pCurDictionaryApplier;

template <typename Constructor>
void add()
{
    auto constructor = std::make_unique<Constructor>();
    const CFTypeID type = constructor->TypeID();
    pFactory->emplace(type, std::move(constructor));
}

void applyPair(const std::shared_ptr<iCFDictionaryApplier> &applier, const void *key, const void *value, void *context)
{
    const auto keyObject = CoreFoundation::CreateObjectFromReference(key, true);
    const auto valueObject = CoreFoundation::CreateObjectFromReference(value, true);
    applier->Apply(keyObject, valueObject, reinterpret_cast<std::intptr_t>(context));
}
}

namespace CoreFoundation {

void InitFactory()
{
    pFactory = std::make_unique<std::unordered_map<CFTypeID, std::unique_ptr<iCFConstructor>>>();
    add<CFStringConstructor>();
    add<CFDataConstructor>();
    add<CFBooleanConstructor>();
    add<CFURLConstructor>();
    add<CFBundleConstructor>();
    add<CFNumberConstructor>();
    add<CFDateConstructor>();
    add<CFArrayConstructor>();
    add<CFDictionaryConstructor>();
}

std::shared_ptr<CFObject> CreateObjectFromReference(CFTypeRef ref, bool retain)
{
    if (!ref)
        return nullptr;
    if (!pFactory)
        InitFactory();
    const CFTypeID type = GetTypeOfObject(ref);
    // Looked up before the retain, so a type without a wrapper leaves the count alone.
    const auto found = pFactory->find(type);
    if (found == pFactory->end())
        throw KeyNotFoundException(QStringLiteral("No wrapper class for Core Foundation type %1").arg(type));
    if (retain)
        Retain(ref);
    return found->second->CreateObject(ref);
}

void DictionaryApplierFunction(const void *key, const void *value, void *context)
{
    ApplierState &state = pCurDictionaryApplier;
    // Held here, so an applier that replaces the current one stays alive for its call.
    const std::shared_ptr<iCFDictionaryApplier> applier = state.applier;
    if (!applier || state.failure)
        return;
    if (!state.enumerating) {
        applyPair(applier, key, value, context);
        return;
    }
    try {
        applyPair(applier, key, value, context);
    } catch (...) {
        state.failure = std::current_exception();
    }
}

CFDictionaryApplierFunction GetDictionaryApplierFunction()
{
    return &DictionaryApplierFunction;
}

void CustomDictionaryApplier(std::shared_ptr<iCFDictionaryApplier> applier)
{
    pCurDictionaryApplier.applier = std::move(applier);
}

void ApplyDictionary(CFDictionaryRef dictionary, std::shared_ptr<iCFDictionaryApplier> applier, std::intptr_t context)
{
    // The applier may free or change the dictionary: it is held for the enumeration, and the
    // pairs are taken (and held) first, in the system's order, so a change takes effect in
    // the dictionary while the enumeration goes on over the pairs it started with.
    const CFIndex count = CFDictionaryGetCount(dictionary);
    std::vector<const void *> keys(static_cast<size_t>(count)), values(static_cast<size_t>(count));
    CFDictionaryGetKeysAndValues(dictionary, keys.data(), values.data());
    struct Held
    {
        std::vector<CFTypeRef> refs;
        ~Held()
        {
            for (CFTypeRef ref : refs)
                CFRelease(ref);
        }
    } held;
    held.refs.push_back(CFRetain(dictionary));
    for (const auto *list : {&keys, &values})
        for (const void *ref : *list)
            if (ref)
                held.refs.push_back(CFRetain(ref));
    ApplierState outer = std::exchange(pCurDictionaryApplier, ApplierState{std::move(applier), true, nullptr});
    for (CFIndex index = 0; index < count; ++index)
        DictionaryApplierFunction(keys[size_t(index)], values[size_t(index)], reinterpret_cast<void *>(context));
    const std::exception_ptr failure = std::exchange(pCurDictionaryApplier, std::move(outer)).failure;
    if (failure)
        std::rethrow_exception(failure);
}

}
