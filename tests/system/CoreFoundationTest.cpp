/*
 * Tests the CoreFoundation bridge between raw Core Foundation references and the wrapper classes.
 * The callback records handed to arrays and dictionaries must be built once and must point at the
 * bridge's retain, release, describe, equal and hash functions, which also have to accept a null
 * object. CreateObjectFromReference must choose the wrapper class for each known type, both
 * retaining and adopting, and must raise for a type without one. The applier tests install an
 * applier through CustomDictionaryApplier, drive GetDictionaryApplierFunction directly or through
 * a real dictionary walk, and then set it back to nullptr.
 */
#include "../platform/macos/LiveObjectTest.h"

#include "CFArray.h"
#include "CFBoolean.h"
#include "CFBundle.h"
#include "CFBundleFunctions.h"
#include "CFData.h"
#include "CFDate.h"
#include "CFDictionary.h"
#include "CFNumber.h"
#include "CFRuntimeObject.h"
#include "CFString.h"
#include "CFStringFunctions.h"
#include "CFURL.h"
#include "CFURLFunctions.h"
#include "CoreFoundation.h"
#include "RuntimeException.h"
#include "iCFDictionaryApplier.h"

#include <functional>

namespace {
// An empty fixture that reuses LiveObjectTest's set-up and tear-down.
class CallbackRecords : public LiveObjectTest
{
};
}

TEST_F(CallbackRecords, AreBuiltOnceAndCarryTheCallbacks)
{
    // Getting the same pointer from a second call shows the record is built once and reused.
    const CFArrayCallBacks *array = CoreFoundation::ArrayCallbacks();
    EXPECT_EQ(CoreFoundation::ArrayCallbacks(), array);
    EXPECT_EQ(array->version, 0);
    EXPECT_EQ(array->retain, &CoreFoundation::RetainCallback);
    EXPECT_EQ(array->release, &CoreFoundation::ReleaseCallback);
    EXPECT_EQ(array->copyDescription, &CoreFoundation::CopyDescriptionCallback);
    EXPECT_EQ(array->equal, &CoreFoundation::EqualCallback);

    const CFDictionaryKeyCallBacks *keys = CoreFoundation::DictionaryKeyCallbacks();
    EXPECT_EQ(CoreFoundation::DictionaryKeyCallbacks(), keys);
    EXPECT_EQ(keys->hash, &CoreFoundation::HashCallback);
    EXPECT_EQ(keys->retain, &CoreFoundation::RetainCallback);
    const CFDictionaryValueCallBacks *values = CoreFoundation::DictionaryValueCallbacks();
    EXPECT_EQ(CoreFoundation::DictionaryValueCallbacks(), values);
    EXPECT_EQ(values->equal, &CoreFoundation::EqualCallback);
}

TEST_F(CallbackRecords, CallbacksWorkOnObjectsAndIgnoreZero)
{
    const CFString a(QStringLiteral("a")), alsoA(QStringLiteral("a"));
    // RetainCallback returns its object and raises the count from 1 to 2; ReleaseCallback brings
    // it back to 1.
    EXPECT_EQ(CoreFoundation::RetainCallback(nullptr, a.Handle()), a.Handle());
    EXPECT_EQ(a.GetRetainCount(), 2);
    CoreFoundation::ReleaseCallback(nullptr, a.Handle());
    EXPECT_EQ(a.GetRetainCount(), 1);
    // The two strings are separate objects with the same text, so equality and hash must go by
    // content, not identity.
    EXPECT_TRUE(CoreFoundation::EqualCallback(a.Handle(), alsoA.Handle()));
    EXPECT_EQ(CoreFoundation::HashCallback(a.Handle()), CoreFoundation::HashCallback(alsoA.Handle()));
    // The description is returned with a count the caller owns, so the wrapper adopts it (false)
    // and its release balances the copy.
    const CFString description(CoreFoundation::CopyDescriptionCallback(a.Handle()), false);
    EXPECT_EQ(description.Value(), QStringLiteral("a"));

    // A null object passes through every callback: retain returns null, release does nothing, hash
    // is 0 and the description is null.
    EXPECT_EQ(CoreFoundation::RetainCallback(nullptr, nullptr), nullptr);
    CoreFoundation::ReleaseCallback(nullptr, nullptr);
    EXPECT_EQ(CoreFoundation::HashCallback(nullptr), 0u);
    EXPECT_EQ(CoreFoundation::CopyDescriptionCallback(nullptr), nullptr);
}

namespace {
class TypeFactory : public LiveObjectTest
{
};

// Counts the pairs it is handed.
class CountingApplier : public iCFDictionaryApplier
{
public:
    // Ignores the key, value and context, and only counts how often it is called.
    void Apply(const std::shared_ptr<CFObject> &, const std::shared_ptr<CFObject> &, std::intptr_t) override { ++count; }
    int count = 0;
};
}

TEST_F(TypeFactory, EachKnownTypeGetsItsWrapperClass)
{
    const double value = 1.5;
    const UInt8 bytes[] = {1, 2};
    struct Case
    {
        const char *name;
        CFTypeRef created;   // owned by the case (nullptr: use borrowed)
        CFTypeRef borrowed;
        std::function<bool(const std::shared_ptr<CFObject> &)> isExpectedClass;
    };
    // Builds a predicate from a typed null pointer. typeid compares the exact dynamic type, so a
    // subclass of the expected wrapper would not match.
    auto is = [](auto *wrapper) {
        using Wrapper = std::remove_pointer_t<decltype(wrapper)>;
        return [](const std::shared_ptr<CFObject> &object) { return object && typeid(*object) == typeid(Wrapper); };
    };
    // Created references belong to the case and are adopted below. Borrowed ones, the true
    // constant and the main bundle, are never released by the test. Mutable and immutable variants
    // expect the same wrapper class.
    const Case cases[] = {
        {"string", CFStringCreateWithCharacters(nullptr, u"s", 1), nullptr, is((CFString *)nullptr)},
        {"mutable string", CFStringCreateMutable(nullptr, 0), nullptr, is((CFString *)nullptr)},
        {"data", CFDataCreate(nullptr, bytes, 2), nullptr, is((CFData *)nullptr)},
        {"boolean", nullptr, kCFBooleanTrue, is((CFBoolean *)nullptr)},
        {"url", CFURLCreateWithPath(QStringLiteral("/tmp"), true), nullptr, is((CFURL *)nullptr)},
        {"bundle", nullptr, CFBundleGetMainBundle(), is((CFBundle *)nullptr)},
        {"number", CFNumberCreate(nullptr, kCFNumberFloat64Type, &value), nullptr, is((CFNumber *)nullptr)},
        {"date", CFDateCreate(nullptr, 86400), nullptr, is((CFDate *)nullptr)},
        {"array", CFArrayCreate(nullptr, nullptr, 0, nullptr), nullptr, is((CFArray *)nullptr)},
        {"mutable array", CFArrayCreateMutable(nullptr, 0, nullptr), nullptr, is((CFArray *)nullptr)},
        {"dictionary", CFDictionaryCreate(nullptr, nullptr, nullptr, 0, nullptr, nullptr), nullptr,
         is((CFDictionary *)nullptr)},
        {"mutable dictionary", CFDictionaryCreateMutable(nullptr, 0, nullptr, nullptr), nullptr,
         is((CFDictionary *)nullptr)},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const CFTypeRef ref = test.created ? test.created : test.borrowed;
        ASSERT_NE(ref, nullptr);
        // The starting count is recorded because borrowed objects may have other holders; only the
        // change is checked.
        const CFIndex before = CFGetRetainCount(ref);
        {
            // With true the wrapper adds one retain, and it gives that retain back when it leaves
            // the scope.
            const auto retained = CoreFoundation::CreateObjectFromReference(ref, true);
            EXPECT_TRUE(test.isExpectedClass(retained));
            EXPECT_EQ(retained->Handle(), ref);
            EXPECT_EQ(retained->ID(), CFGetTypeID(ref));
            EXPECT_EQ(CFGetRetainCount(ref), before + 1);
        }
        EXPECT_EQ(CFGetRetainCount(ref), before);
        // Only owned references are adopted; adopting a borrowed one would release a count the
        // test never held.
        if (test.created) {
            // Adopted: the wrapper's release is the last.
            const auto adopted = CoreFoundation::CreateObjectFromReference(test.created, false);
            EXPECT_TRUE(test.isExpectedClass(adopted));
        }
    }
    // A null reference gives a null wrapper, not an exception.
    EXPECT_EQ(CoreFoundation::CreateObjectFromReference(nullptr, true), nullptr);
}

TEST_F(TypeFactory, ATypeWithoutAWrapperRaisesAndRetainsNothing)
{
    // A set: a Core Foundation type the layer has no wrapper class for.
    CFRuntimeObject *set = CFRegisterObject(std::make_unique<CFRuntimeObject>(CFTypeIDs::Set));
    // Types with no entry raise KeyNotFoundException, and the count staying at 1 shows no retain
    // is left behind.
    EXPECT_THROW(CoreFoundation::CreateObjectFromReference(set, true), KeyNotFoundException);
    EXPECT_EQ(CFGetRetainCount(set), 1);
    // Releases the count that came with registration.
    CFRelease(set);
}

TEST_F(TypeFactory, TheBridgeWithoutAnApplierTouchesNothing)
{
    const CFString key(QStringLiteral("k"));
    CoreFoundation::CustomDictionaryApplier(nullptr);
    // With no applier installed, the bridge function returns without wrapping anything, so the
    // key's count is unchanged.
    CoreFoundation::DictionaryApplierFunction(key.Handle(), key.Handle(), nullptr);
    EXPECT_EQ(key.GetRetainCount(), 1);

    const auto applier = std::make_shared<CountingApplier>();
    CoreFoundation::CustomDictionaryApplier(applier);
    // With an applier installed, one call means one Apply.
    CoreFoundation::GetDictionaryApplierFunction()(key.Handle(), key.Handle(), nullptr);
    EXPECT_EQ(applier->count, 1);
    CoreFoundation::CustomDictionaryApplier(nullptr);
    // The wrappers made for the call gave their retains back, leaving the key at 1.
    EXPECT_EQ(key.GetRetainCount(), 1);
}

namespace {
// Lets go of the dictionary it is handed the pairs of at the first pair, and keeps the keys' texts.
class ReleasingApplier : public iCFDictionaryApplier
{
public:
    // Keeps the raw dictionary reference without retaining it.
    explicit ReleasingApplier(CFDictionaryRef dictionary) : dictionary(dictionary) {}
    void Apply(const std::shared_ptr<CFObject> &key, const std::shared_ptr<CFObject> &, std::intptr_t) override
    {
        // An empty key list marks the first pair, so the dictionary is released exactly once.
        if (keys.isEmpty())
            CFRelease(dictionary);
        // The cast assumes every key is a string.
        keys << std::dynamic_pointer_cast<CFString>(key)->Value();
    }
    CFDictionaryRef dictionary;
    QStringList keys;
};
}

TEST_F(TypeFactory, TheSystemsWalkHoldsTheDictionaryAnApplierLetsGoOf)
{
    // Runs with one pair and with three, so the release happens both on the only pair and with
    // pairs still to come.
    for (const QStringList &names : {QStringList{"a"}, QStringList{"a", "b", "c"}}) {
        SCOPED_TRACE(names.join(u',').toStdString());
        std::vector<CFTypeRef> keys;
        for (const QString &name : names)
            keys.push_back(CFStringCreateWithCharacters(nullptr, reinterpret_cast<const UniChar *>(name.utf16()), name.size()));
        // The bridge's callbacks make the dictionary retain each key and value; each key is also
        // its own value.
        CFDictionaryRef dictionary =
            CFDictionaryCreate(nullptr, keys.data(), keys.data(), CFIndex(keys.size()),
                               CoreFoundation::DictionaryKeyCallbacks(), CoreFoundation::DictionaryValueCallbacks());
        // Dropping the create counts leaves the dictionary as the only holder of the strings.
        for (CFTypeRef key : keys)
            CFRelease(key);
        // The applier's release is the dictionary's last count.
        const auto applier = std::make_shared<ReleasingApplier>(dictionary);
        CoreFoundation::CustomDictionaryApplier(applier);
        // The walk must go on delivering the remaining keys after the applier's release, so the
        // walk itself is expected to keep the dictionary alive.
        CFDictionaryApplyFunction(dictionary, CoreFoundation::GetDictionaryApplierFunction(), nullptr);
        CoreFoundation::CustomDictionaryApplier(nullptr);
        // The order of dictionary pairs is not fixed, so the keys are sorted before they are
        // compared.
        applier->keys.sort();
        EXPECT_EQ(applier->keys, names);
    }
}
