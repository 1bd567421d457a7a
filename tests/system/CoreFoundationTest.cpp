#include "../platform/macos/LiveObjectTest.h"

#include "CFString.h"
#include "CoreFoundation.h"

namespace {
class CallbackRecords : public LiveObjectTest
{
};
}

TEST_F(CallbackRecords, AreBuiltOnceAndCarryTheCallbacks)
{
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
    EXPECT_EQ(CoreFoundation::RetainCallback(nullptr, a.Handle()), a.Handle());
    EXPECT_EQ(a.GetRetainCount(), 2);
    CoreFoundation::ReleaseCallback(nullptr, a.Handle());
    EXPECT_EQ(a.GetRetainCount(), 1);
    EXPECT_TRUE(CoreFoundation::EqualCallback(a.Handle(), alsoA.Handle()));
    EXPECT_EQ(CoreFoundation::HashCallback(a.Handle()), CoreFoundation::HashCallback(alsoA.Handle()));
    const CFString description(CoreFoundation::CopyDescriptionCallback(a.Handle()), false);
    EXPECT_EQ(description.Value(), QStringLiteral("a"));

    EXPECT_EQ(CoreFoundation::RetainCallback(nullptr, nullptr), nullptr);
    CoreFoundation::ReleaseCallback(nullptr, nullptr);
    EXPECT_EQ(CoreFoundation::HashCallback(nullptr), 0u);
    EXPECT_EQ(CoreFoundation::CopyDescriptionCallback(nullptr), nullptr);
}
