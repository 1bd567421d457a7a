/*
 * Checks the CFDictionary and CFMutableDictionary wrappers. Keys match by value, and parallel
 * lists or raw reference blocks are validated before use. Mutable edits release the values they
 * replace, and keys and values come back as wrappers or as raw blocks. ApplyFunction hands every
 * pair and the context to an iCFDictionaryApplier, even when the applier nests, frees, edits or
 * throws. Helpers build string and number wrappers and flatten a dictionary into a map ordered by
 * key. RecordingApplier logs each call and can run a hook that drives those cases. Released
 * wrappers are expected to raise nil errors naming the method and class.
 */
#include "../platform/macos/LiveObjectTest.h"
#include "NilException.h"

#include "CFMutableDictionary.h"
#include "CFNumber.h"
#include "CFString.h"
#include "MemoryBlock.h"
#include "ReferenceBlock.h"
#include "RuntimeException.h"
#include "iCFDictionaryApplier.h"

#include <map>

namespace {
// Unlike the bundle tests, this helper decodes the text as UTF-8.
std::shared_ptr<CFString> text(const char *value)
{
    return std::make_shared<CFString>(QString::fromUtf8(value));
}

std::shared_ptr<CFNumber> number(double value)
{
    return std::make_shared<CFNumber>(value, 6);
}

// A missing object reads as "(nil)", so a missing key shows up in an expectation instead of
// crashing.
QString textOf(const std::shared_ptr<CFObject> &object)
{
    return object ? std::dynamic_pointer_cast<CFString>(object)->Value() : QStringLiteral("(nil)");
}

double numberOf(const std::shared_ptr<CFObject> &object)
{
    return std::dynamic_pointer_cast<CFNumber>(object)->Value();
}

// The pairs of a dictionary of strings to numbers, by key.
std::map<QString, double> pairsOf(const CFDictionary &dictionary)
{
    std::vector<std::shared_ptr<CFObject>> keys, values;
    dictionary.GetKeysAndValues(keys, values);
    EXPECT_EQ(keys.size(), values.size());
    std::map<QString, double> pairs;
    for (size_t i = 0; i < keys.size(); ++i)
        pairs[textOf(keys[i])] = numberOf(values[i]);
    return pairs;
}

// Fresh wrappers for each test. Retain-count checks count each wrapper's own reference as one, so
// a count of 2 means one other holder.
class CFDictionaries : public LiveObjectTest
{
protected:
    std::shared_ptr<CFString> a = text("a"), b = text("b");
    std::shared_ptr<CFNumber> one = number(1), two = number(2);
};

// Records what it is handed; may run a nested enumeration or raise.
class RecordingApplier : public iCFDictionaryApplier
{
public:
    // Records the key's text, the context and the key wrapper's retain count on every call. The
    // value is recorded only when present.
    void Apply(const std::shared_ptr<CFObject> &key, const std::shared_ptr<CFObject> &value,
               std::intptr_t context) override
    {
        keys << textOf(key);
        contexts.push_back(context);
        retainCounts.push_back(key->GetRetainCount());
        if (value)
            values.push_back(numberOf(value));
        // The hook runs after recording, so a hook that throws still leaves the current key
        // logged.
        if (onApply)
            onApply();
    }

    QStringList keys;
    std::vector<double> values;
    std::vector<std::intptr_t> contexts;
    std::vector<int> retainCounts;
    std::function<void()> onApply;
};
}

TEST_F(CFDictionaries, KeysCompareByValue)
{
    const CFDictionary dictionary({a, b}, {one, two});
    EXPECT_EQ(dictionary.Count(), 2);
    const auto otherA = text("a");
    // otherA is a separate CFString with the same text. Finding its value shows that keys are
    // compared by content, not by handle.
    EXPECT_EQ(dictionary.RawValue(otherA->Handle()), one->Handle());
    EXPECT_EQ(numberOf(dictionary.Value(otherA)), 1);
    EXPECT_EQ(dictionary.Value(text("c")), nullptr);
    EXPECT_EQ(dictionary.RawValue(text("c")->Handle()), nullptr);
    EXPECT_TRUE(dictionary.HasKey(otherA));
    // HasKey answers false for nil keys, while Value with nil raises.
    EXPECT_FALSE(dictionary.HasKey(CFTypeRef(nullptr)));
    EXPECT_FALSE(dictionary.HasKey(std::shared_ptr<CFObject>()));
    EXPECT_THROW(dictionary.Value(nullptr), NilObjectException);
    // Both counts are 2: our wrapper and the dictionary each hold one.
    EXPECT_EQ(a->GetRetainCount(), 2);
    EXPECT_EQ(one->GetRetainCount(), 2);
}

TEST_F(CFDictionaries, ListsAndBlocksAreCheckedBeforeTheyAreRead)
{
    // Two keys against one value are refused. The next test shows that extra values are not
    // refused.
    EXPECT_THROW(CFDictionary({a, b}, {one}), OutOfBoundsException);
    EXPECT_THROW(CFMutableDictionary({a, b}, {one}), OutOfBoundsException);
    EXPECT_THROW(CFDictionary({a, nullptr}, {one, two}), NilObjectException);
    EXPECT_THROW(CFDictionary({a}, {nullptr}), NilObjectException);
    // With one key and two values, only the first value is paired, giving a→1.
    EXPECT_EQ(pairsOf(CFDictionary({a}, {one, two})), (std::map<QString, double>{{"a", 1}}));
    EXPECT_EQ(CFDictionary(std::vector<std::shared_ptr<CFObject>>{}, {}).Count(), 0);

    const auto keys = ReferenceBlock::Of({a->Handle(), b->Handle()});
    const auto values = ReferenceBlock::Of({one->Handle(), two->Handle()});
    // The blocks hold raw handles that ReferenceBlock::Of packed one word each. The count says how
    // many pairs to read.
    EXPECT_EQ(pairsOf(CFDictionary(keys, values, 2)), (std::map<QString, double>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(CFDictionary(keys, values, 1).Count(), 1);
    const auto shortValues = ReferenceBlock::Of({one->Handle()});
    EXPECT_THROW(CFDictionary(keys, shortValues, 2), OutOfBoundsException);
    // A count larger than either block is refused, as is a negative count.
    EXPECT_THROW(CFDictionary(keys, values, 3), OutOfBoundsException);
    EXPECT_THROW(CFDictionary(keys, values, -1), OutOfBoundsException);
    // A nil block on either side is reported under Constructor(MemoryBlocks).
    EXPECT_EQ(nilException([&] { CFDictionary(keys, nullptr, 0); }), Names("Constructor(MemoryBlocks)", "CFDictionary"));
    EXPECT_EQ(nilException([&] { CFDictionary(nullptr, values, 0); }), Names("Constructor(MemoryBlocks)", "CFDictionary"));
}

TEST_F(CFDictionaries, MutableDictionariesChangeAndGiveCountsBack)
{
    const CFDictionary source({a, b}, {one, two});
    const auto copy = source.GetMutableCopy();
    ASSERT_NE(copy, nullptr);
    copy->Value(text("c"), number(3));
    EXPECT_EQ(copy->Count(), 3);
    // Adding to the copy leaves the source at two pairs.
    EXPECT_EQ(source.Count(), 2);

    // Each of the mutable dictionary's constructors makes a dictionary that can change.
    CFMutableDictionary fromLists({a}, {one});
    CFMutableDictionary fromBlocks(ReferenceBlock::Of({a->Handle()}), ReferenceBlock::Of({one->Handle()}), 1);
    // The same edit is checked on a dictionary from each constructor, so none of them gives a
    // fixed dictionary.
    for (CFMutableDictionary *dictionary : {&fromLists, &fromBlocks, copy.get()}) {
        dictionary->Value(a, two);
        EXPECT_EQ(numberOf(dictionary->Value(a)), 2);
    }
    EXPECT_EQ(one->GetRetainCount(), 2);   // ours and the source's: replaced values were let go

    CFMutableDictionary dictionary;
    dictionary.Value(a, one);
    dictionary.RawValue(b->Handle(), two->Handle());
    EXPECT_EQ(pairsOf(dictionary), (std::map<QString, double>{{"a", 1}, {"b", 2}}));
    // Setting a nil value removes the key. A separate wrapper with the same text finds it.
    dictionary.Value(text("a"), nullptr);
    EXPECT_FALSE(dictionary.HasKey(a));
    dictionary.RawValue(b->Handle(), nullptr);
    EXPECT_EQ(dictionary.Count(), 0);
    dictionary.Value(a, one);
    // Removing a key that is not there is not an error.
    dictionary.RemoveRaw(text("absent")->Handle());
    dictionary.Remove(text("a"));
    EXPECT_EQ(dictionary.Count(), 0);
    dictionary.Value(a, one);
    dictionary.RemoveAll();
    EXPECT_EQ(dictionary.Count(), 0);
    // After RemoveAll, the last dictionary no longer holds a, so only the count comment's holders
    // remain.
    EXPECT_EQ(a->GetRetainCount(), 5);   // ours and the four dictionaries'
    EXPECT_THROW(dictionary.Remove(nullptr), NilObjectException);
}

TEST_F(CFDictionaries, KeysValuesAndPairsComeBackAsWrappers)
{
    const CFDictionary dictionary({a, b, text("c")}, {one, two, number(3)});
    const auto keys = dictionary.GetKeys();
    const auto values = dictionary.GetValues();
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(values.size(), 3u);
    EXPECT_EQ(pairsOf(dictionary), (std::map<QString, double>{{"a", 1}, {"b", 2}, {"c", 3}}));

    std::shared_ptr<MemoryBlock> rawKeys, rawValues;
    dictionary.GetRawKeysAndValues(rawKeys, rawValues);
    // Three keys take three words of ReferenceBlock::kWordSize each.
    EXPECT_EQ(rawKeys->Size(), 3 * ReferenceBlock::kWordSize);
    EXPECT_EQ(ReferenceBlock::Read(rawKeys, 3), ReferenceBlock::Read(dictionary.GetRawKeys(), 3));
    EXPECT_EQ(ReferenceBlock::Read(rawValues, 3), ReferenceBlock::Read(dictionary.GetRawValues(), 3));
    const auto pairs = ReferenceBlock::Read(rawKeys, 3);
    // Each raw key looks up the raw value at the same index, so both blocks are in the same pair
    // order.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dictionary.RawValue(pairs[i]), ReferenceBlock::Read(rawValues, 3)[i]);
}

TEST_F(CFDictionaries, AppliersGetEveryPairWithTheContext)
{
    const CFDictionary dictionary({a, b, text("c")}, {one, two, number(3)});
    const auto applier = std::make_shared<RecordingApplier>();
    // 42 is just a marker, checked to reach every call unchanged.
    dictionary.ApplyFunction(applier, 42);
    applier->keys.sort();
    EXPECT_EQ(applier->keys, QStringList({"a", "b", "c"}));
    EXPECT_EQ(applier->contexts, std::vector<std::intptr_t>(3, 42));
    for (int count : applier->retainCounts)
        EXPECT_GE(count, 2);   // the dictionary's and the wrapper's own
    // Back to 2 after the enumeration, so the wrappers handed to the applier were released.
    EXPECT_EQ(a->GetRetainCount(), 2);
    EXPECT_EQ(nilException([&] { dictionary.ApplyFunction(nullptr, 0); }), Names("ApplyFunction", "CFDictionary"));
}

TEST_F(CFDictionaries, ANestedEnumerationLeavesTheOuterOneItsApplier)
{
    const CFDictionary outer({a, b}, {one, two});
    const CFDictionary inner({text("x")}, {number(9)});
    const auto outerApplier = std::make_shared<RecordingApplier>();
    const auto innerApplier = std::make_shared<RecordingApplier>();
    // The inner enumeration runs once for each outer pair, so the inner applier sees x twice.
    outerApplier->onApply = [&] { inner.ApplyFunction(innerApplier, 2); };
    outer.ApplyFunction(outerApplier, 1);
    EXPECT_EQ(outerApplier->keys.size(), 2);
    EXPECT_EQ(innerApplier->keys, QStringList({"x", "x"}));
    // Every outer call still gets context 1, so the nested call did not leave its applier or
    // context in place.
    EXPECT_EQ(outerApplier->contexts, std::vector<std::intptr_t>(2, 1));
}

TEST_F(CFDictionaries, AnApplierMayFreeOrChangeTheDictionaryItEnumerates)
{
    // Freeing the only wrapper, and with it the dictionary, at the first pair.
    auto owned = std::make_shared<CFDictionary>(std::vector<std::shared_ptr<CFObject>>{a, b},
                                                std::vector<std::shared_ptr<CFObject>>{one, two});
    CFDictionary *enumerated = owned.get();
    const auto freeing = std::make_shared<RecordingApplier>();
    // The wrapper is destroyed from inside the first call. Both keys are still expected to arrive.
    freeing->onApply = [&] { owned.reset(); };
    enumerated->ApplyFunction(freeing, 0);
    freeing->keys.sort();
    EXPECT_EQ(freeing->keys, QStringList({"a", "b"}));

    // Changing it: the changes take effect, and the enumeration goes on over the pairs it began with.
    CFMutableDictionary editable({a, b}, {one, two});
    const auto editing = std::make_shared<RecordingApplier>();
    // Runs on every call: removes b and adds c. The enumeration still visits a and b, and the
    // final contents show both edits.
    editing->onApply = [&] {
        editable.Remove(b);
        editable.Value(text("c"), number(3));
    };
    editable.ApplyFunction(editing, 0);
    editing->keys.sort();
    EXPECT_EQ(editing->keys, QStringList({"a", "b"}));
    EXPECT_EQ(pairsOf(editable), (std::map<QString, double>{{"a", 1}, {"c", 3}}));
}

TEST_F(CFDictionaries, AnExceptionInAnApplierStopsTheEnumerationAndComesThrough)
{
    const CFDictionary dictionary({a, b, text("c")}, {one, two, number(3)});
    const auto applier = std::make_shared<RecordingApplier>();
    // Throws from the first call, so only one key is logged before the exception leaves
    // ApplyFunction with its message intact.
    applier->onApply = [] { throw OutOfBoundsException(QStringLiteral("from the applier")); };
    try {
        dictionary.ApplyFunction(applier, 0);
        ADD_FAILURE() << "nothing raised";
    } catch (const OutOfBoundsException &error) {
        EXPECT_EQ(error.Message, QStringLiteral("from the applier"));
    }
    EXPECT_EQ(applier->keys.size(), 1);
    // The next enumeration starts clean.
    const auto next = std::make_shared<RecordingApplier>();
    // A full enumeration afterwards shows that the thrown exception left no leftover state in the
    // dictionary.
    dictionary.ApplyFunction(next, 0);
    EXPECT_EQ(next->keys.size(), 3);
}

TEST_F(CFDictionaries, AWrapperWithoutADictionaryNamesTheOperation)
{
    struct Case
    {
        const char *method;
        std::function<void(CFMutableDictionary &)> call;
        const char *className;
    };
    const auto key = text("k");
    // Several public methods report the raw method they go through, for example Value(key) as
    // RawValue and GetKeys as GetRawKeys.
    const Case cases[] = {
        {"Count", [](CFMutableDictionary &d) { d.Count(); }, "CFDictionary"},
        {"RawValue", [&](CFMutableDictionary &d) { d.CFDictionary::Value(key); }, "CFDictionary"},
        {"HasKey", [&](CFMutableDictionary &d) { d.HasKey(key); }, "CFDictionary"},
        {"GetRawKeys", [](CFMutableDictionary &d) { d.GetKeys(); }, "CFDictionary"},
        {"GetRawValues", [](CFMutableDictionary &d) { d.GetValues(); }, "CFDictionary"},
        {"GetRawKeysAndValues",
         [](CFMutableDictionary &d) {
             std::vector<std::shared_ptr<CFObject>> keys, values;
             d.GetKeysAndValues(keys, values);
         },
         "CFDictionary"},
        {"GetMutableCopy", [](CFMutableDictionary &d) { d.GetMutableCopy(); }, "CFDictionary"},
        {"Value", [&](CFMutableDictionary &d) { d.Value(key, key); }, "CFMutableDictionary"},
        {"Remove", [&](CFMutableDictionary &d) { d.Remove(key); }, "CFMutableDictionary"},
        {"RemoveAll", [](CFMutableDictionary &d) { d.RemoveAll(); }, "CFMutableDictionary"},
    };
    for (const Case &test : cases) {
        CFMutableDictionary released;
        released.Destructor();
        EXPECT_EQ(nilException([&] { test.call(released); }),
                  Names(QString::fromLatin1(test.method), QString::fromLatin1(test.className)));
    }
    // Keys that are missing, and keys and values that are released, change and find nothing.
    CFMutableDictionary dictionary;
    const auto gone = text("gone");
    gone->Destructor();
    // A nil key, a released key and a released value are all reported under Value in the mutable
    // class.
    EXPECT_EQ(nilException([&] { dictionary.Value(nullptr, key); }), Names("Value", "CFMutableDictionary"));
    EXPECT_EQ(nilException([&] { dictionary.Value(gone, key); }), Names("Value", "CFMutableDictionary"));
    EXPECT_EQ(nilException([&] { dictionary.Value(key, gone); }), Names("Value", "CFMutableDictionary"));
    EXPECT_EQ(nilException([&] { dictionary.CFDictionary::Value(gone); }), Names("Value", "CFDictionary"));
    EXPECT_EQ(nilException([&] { dictionary.Remove(gone); }), Names("Remove", "CFMutableDictionary"));
    EXPECT_EQ(nilException([&] { dictionary.RawValue(CFTypeRef(nullptr), key->Handle()); }),
              Names("RawValue", "CFMutableDictionary"));
    // RemoveRaw with nil is reported as Remove.
    EXPECT_EQ(nilException([&] { dictionary.RemoveRaw(nullptr); }), Names("Remove", "CFMutableDictionary"));
    // None of the refused calls added a pair.
    EXPECT_EQ(dictionary.Count(), 0);
}
