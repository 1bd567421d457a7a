/*
 * Tests the CFArray and CFMutableArray wrappers against live CoreFoundation arrays. The tests
 * cover the retain counts held for elements, bounds checks, arrays read from raw memory blocks,
 * clipping of ranges and clamping of indexes, independent mutable copies, and exceptions that name
 * the failing method and class. They also cover arrays without callbacks that store block
 * addresses, equality of arrays that hold each other, and elements handed back as new wrappers.
 * The abc() helper gives each test a fresh array of three strings, so every case starts from a, b,
 * c.
 */
#include "../platform/macos/LiveObjectTest.h"

#include "CFArrayFunctions.h"
#include "CFException.h"
#include "CFMutableArray.h"
#include "CFMutableDictionary.h"
#include "CFString.h"
#include "MemoryBlock.h"

#include <functional>

namespace {
class CFArrays : public LiveObjectTest
{
protected:
    std::shared_ptr<CFString> text(const char *value) { return std::make_shared<CFString>(QString::fromLatin1(value)); }

    // The texts of the elements, in order.
    static QStringList texts(const CFArray &array)
    {
        QStringList result;
        // Elements are read through their raw references and wrapped one at a time to take their
        // text.
        for (CFTypeRef element : array.RawValues(0, array.Count()))
            result << CFString(element, true).Value();
        return result;
    }

    // An array of a, b, c with its three strings.
    struct ABC
    {
        std::shared_ptr<CFString> a, b, c;
        CFMutableArray array;
    };
    std::unique_ptr<ABC> abc()
    {
        auto result = std::make_unique<ABC>();
        result->a = text("a");
        result->b = text("b");
        result->c = text("c");
        for (const auto &element : {result->a, result->b, result->c})
            result->array.Append(element);
        return result;
    }
};
}

TEST_F(CFArrays, ListsOfWrappersAreHeldByCount)
{
    const auto a = text("a"), b = text("b"), c = text("c");
    {
        const CFArray array({a, b, c});
        EXPECT_EQ(array.Count(), 3);
        // The count of 2 is our wrapper's hold plus the array's, and it drops back to 1 when the
        // array goes.
        EXPECT_EQ(a->GetRetainCount(), 2);
        EXPECT_TRUE(CFEqual(array.RawValue(2), c->Handle()));
        EXPECT_EQ(texts(array), QStringList({"a", "b", "c"}));
        // Raw reads outside 0 to Count - 1 throw rather than clamp.
        EXPECT_THROW(array.RawValue(3), OutOfBoundsException);
        EXPECT_THROW(array.RawValue(-1), OutOfBoundsException);
    }
    EXPECT_EQ(a->GetRetainCount(), 1);
    EXPECT_EQ(CFArray(std::vector<std::shared_ptr<CFObject>>{}).Count(), 0);
    EXPECT_EQ(CFArray().Count(), 0);
    EXPECT_THROW(CFArray({a, nullptr}), NilObjectException);
}

TEST_F(CFArrays, RawBlocksAreReadWithinTheirSize)
{
    const auto a = text("a"), b = text("b");
    auto block = std::make_shared<MemoryBlock>(int(2 * sizeof(CFTypeRef)));
    block->SetUInt64Value(0, reinterpret_cast<std::uintptr_t>(a->Handle()));
    block->SetUInt64Value(sizeof(CFTypeRef), reinterpret_cast<std::uintptr_t>(b->Handle()));
    EXPECT_EQ(texts(CFArray(block, 2)), QStringList({"a", "b"}));
    // Three references would need 24 bytes, but the block holds two, so the read is refused.
    EXPECT_THROW(CFArray(block, 3), OutOfBoundsException);
    EXPECT_THROW(CFArray(std::shared_ptr<MemoryBlock>(), 0), NilObjectException);
}

TEST_F(CFArrays, RangesAreCutToTheArray)
{
    const auto fixture = abc();
    const CFArray &array = fixture->array;
    struct Case
    {
        int start, count;
        QStringList expected;
    };
    // A negative start moves to 0 and keeps its count, so -5 with 2 reads a and b. Counts are cut
    // at the end, and a start past the end or a count of zero or less reads nothing.
    const Case cases[] = {{-5, 2, {"a", "b"}}, {0, 100, {"a", "b", "c"}}, {2, 5, {"c"}},
                          {1, 0, {}},          {7, 2, {}},              {0, -3, {}}};
    for (const Case &test : cases) {
        QStringList read;
        for (CFTypeRef element : array.RawValues(test.start, test.count))
            read << CFString(element, true).Value();
        EXPECT_EQ(read, test.expected) << test.start << ", " << test.count;
    }
}

TEST_F(CFArrays, MutableCopiesAreIndependent)
{
    const auto fixture = abc();
    const std::shared_ptr<CFMutableArray> copy = fixture->array.GetMutableCopy();
    ASSERT_NE(copy, nullptr);
    // The copy is a new array held only by its wrapper.
    EXPECT_EQ(copy->GetRetainCount(), 1);
    copy->Append(text("d"));
    EXPECT_EQ(copy->Count(), 4);
    EXPECT_EQ(fixture->array.Count(), 3);
    // Each string is held by our wrapper, by the original array and by the copy.
    EXPECT_EQ(fixture->a->GetRetainCount(), 3);
}

TEST_F(CFArrays, IndexesAreClampedWhereTheyMayBe)
{
    struct Case
    {
        const char *name;
        std::function<void(CFMutableArray &, const std::shared_ptr<CFString> &)> change;
        QStringList expected;
    };
    // When the array has elements, inserts clamp into 0 to Count, assignments into 0 to Count - 1
    // (so 7 replaces c and -2 replaces a), and removals outside the array do nothing.
    const Case cases[] = {
        {"insert below 0", [](auto &array, auto &x) { array.Insert(-1, x); }, {"x", "a", "b", "c"}},
        {"insert far beyond", [](auto &array, auto &x) { array.Insert(13, x); }, {"a", "b", "c", "x"}},
        {"insert inside", [](auto &array, auto &x) { array.RawInsert(1, x->Handle()); }, {"a", "x", "b", "c"}},
        {"assign beyond", [](auto &array, auto &x) { array.Value(7, x); }, {"a", "b", "x"}},
        {"assign below 0", [](auto &array, auto &x) { array.RawValue(-2, x->Handle()); }, {"x", "b", "c"}},
        {"remove below 0", [](auto &array, auto &) { array.Remove(-1); }, {"a", "b", "c"}},
        {"remove at count", [](auto &array, auto &) { array.Remove(3); }, {"a", "b", "c"}},
        {"remove first", [](auto &array, auto &) { array.Remove(0); }, {"b", "c"}},
        {"exchange", [](auto &array, auto &) { array.Exchange(0, 2); }, {"c", "b", "a"}},
    };
    for (const Case &test : cases) {
        const auto fixture = abc();
        const auto x = text("x");
        test.change(fixture->array, x);
        EXPECT_EQ(texts(fixture->array), test.expected) << test.name;
    }
}

TEST_F(CFArrays, RemovingGivesTheArraysCountBack)
{
    const auto fixture = abc();
    const auto x = text("x");
    // Replacing a drops the array's hold on a and takes one on x.
    fixture->array.Value(0, x);
    EXPECT_EQ(fixture->a->GetRetainCount(), 1);
    EXPECT_EQ(x->GetRetainCount(), 2);
    fixture->array.RemoveAll();
    EXPECT_EQ(fixture->array.Count(), 0);
    for (const auto &element : {x, fixture->b, fixture->c})
        EXPECT_EQ(element->GetRetainCount(), 1);
    // Once the array is empty there is no index to clamp to, so assigning or exchanging throws.
    EXPECT_THROW(fixture->array.Value(0, x), OutOfBoundsException);
    EXPECT_THROW(fixture->array.Exchange(0, 0), OutOfBoundsException);
}

TEST_F(CFArrays, MissingElementsAndArraysNameTheOperation)
{
    struct Case
    {
        const char *method;
        std::function<void(CFMutableArray &)> call;
    };
    // Overloads are named in the exception with a suffix that tells them apart, as in
    // RawAppend:Integer.
    const Case cases[] = {
        {"Append", [](CFMutableArray &array) { array.Append(nullptr); }},
        {"RawAppend:Integer", [](CFMutableArray &array) { array.RawAppend(CFTypeRef(nullptr)); }},
        {"RawAppend:MemoryBlock", [](CFMutableArray &array) { array.RawAppend(std::shared_ptr<MemoryBlock>()); }},
        {"Insert", [](CFMutableArray &array) { array.Insert(0, nullptr); }},
        {"RawInsert:Integer", [](CFMutableArray &array) { array.RawInsert(0, CFTypeRef(nullptr)); }},
        {"Value", [](CFMutableArray &array) { array.Value(0, nullptr); }},
        {"RawValue:Integer", [](CFMutableArray &array) { array.RawValue(0, CFTypeRef(nullptr)); }},
    };
    for (const Case &test : cases) {
        CFMutableArray array;
        try {
            test.call(array);
            ADD_FAILURE() << test.method;
        } catch (const CFNilObjectException &error) {
            EXPECT_EQ(error.MethodName, QString::fromLatin1(test.method));
            EXPECT_EQ(error.CFClassName, QStringLiteral("CFMutableArray"));
        }
    }
    CFMutableArray released;
    // After Destructor the array's reference is gone, and Count, which is inherited, names CFArray
    // instead of the mutable class.
    released.Destructor();
    try {
        released.Count();
        ADD_FAILURE();
    } catch (const CFNilObjectException &error) {
        EXPECT_EQ(error.MethodName, QStringLiteral("Count"));
        EXPECT_EQ(error.CFClassName, QStringLiteral("CFArray"));
    }
}

TEST_F(CFArrays, ArraysOfPlainValuesTakeBlockAddresses)
{
    // An array without callbacks, as a system call may hand one over.
    CFMutableArray array(CFArrayCreateMutable(kCFAllocatorDefault, 0, nullptr), false);
    auto first = std::make_shared<MemoryBlock>(4);
    auto second = std::make_shared<MemoryBlock>(4);
    // Without retain callbacks the array stores each block's address as it stands.
    array.RawAppend(first);
    array.RawInsert(0, second);
    EXPECT_EQ(array.RawValue(0), second->Data());
    array.RawValue(1, second);
    EXPECT_EQ(array.RawValue(1), second->Data());
}

TEST_F(CFArrays, MutableCopiesOfEmptyArraysHoldWhatIsAdded)
{
    const std::pair<const char *, std::function<std::shared_ptr<CFArray>()>> sources[] = {
        {"CFArray()", [] { return std::make_shared<CFArray>(); }},
        {"CFArray({})", [] { return std::make_shared<CFArray>(std::vector<std::shared_ptr<CFObject>>{}); }},
    };
    for (const auto &[name, make] : sources) {
        SCOPED_TRACE(name);
        const auto copy = make()->GetMutableCopy();
        ASSERT_NE(copy, nullptr);
        // The temporary wrapper is destroyed at the end of the statement, so the text survives
        // only because the copy retains what it holds.
        copy->Append(text("kept"));   // the wrapper goes at once
        copy->Insert(0, text("first"));
        EXPECT_EQ(texts(*copy), QStringList({"first", "kept"}));
    }
}

TEST_F(CFArrays, ArraysThatRetainTheirElementsRefuseBlockAddresses)
{
    const auto fixture = abc();
    CFMutableArray &array = fixture->array;
    const auto block = std::make_shared<MemoryBlock>(4);
    const std::pair<const char *, std::function<void()>> calls[] = {
        {"RawAppend:MemoryBlock", [&] { array.RawAppend(block); }},
        {"RawInsert:MemoryBlock", [&] { array.RawInsert(1, block); }},
        {"RawValue:MemoryBlock", [&] { array.RawValue(1, block); }},
    };
    for (const auto &[method, call] : calls) {
        SCOPED_TRACE(method);
        try {
            // An array that retains its elements would treat a block's address as an object, so
            // the call throws and the array keeps its contents.
            call();
            ADD_FAILURE() << "the address was taken";
        } catch (const CFException &error) {
            EXPECT_EQ(error.MethodName, QString::fromLatin1(method));
            EXPECT_EQ(error.CFClassName, QStringLiteral("CFMutableArray"));
        }
        EXPECT_EQ(texts(array), QStringList({"a", "b", "c"}));
    }
}

TEST_F(CFArrays, ArraysThatHoldEachOtherCompareWithAnAnswer)
{
    // first holds second and second holds first; so do third and fourth, one element longer.
    CFMutableArray first, second, third, fourth;
    first.Append(std::make_shared<CFMutableArray>(second.Handle(), true));
    second.Append(std::make_shared<CFMutableArray>(first.Handle(), true));
    third.Append(std::make_shared<CFMutableArray>(fourth.Handle(), true));
    fourth.Append(std::make_shared<CFMutableArray>(third.Handle(), true));
    // Comparing and hashing these cycles finishes, and it finds first and third equal.
    EXPECT_TRUE(CFEqual(first.Handle(), third.Handle()));
    EXPECT_EQ(CFHash(first.Handle()), CFHash(third.Handle()));

    // The same as keys of a dictionary.
    CFMutableDictionary byArray;
    byArray.Value(std::make_shared<CFArray>(first.Handle(), true), text("found"));
    EXPECT_TRUE(byArray.HasKey(std::make_shared<CFArray>(third.Handle(), true)));
    byArray.RemoveAll();

    // One extra element makes fourth longer than second, so the pairs no longer compare equal.
    fourth.Append(text("more"));
    EXPECT_FALSE(CFEqual(first.Handle(), third.Handle()));

    // Untied again, so that they can be freed.
    for (CFMutableArray *array : {&first, &second, &third, &fourth})
        array->RemoveAll();
}

TEST_F(CFArrays, ElementsComeBackAsNewWrappersOfTheirType)
{
    const auto fixture = abc();
    const CFArray &array = fixture->array;
    const auto first = std::dynamic_pointer_cast<CFString>(array.Value(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Value(), QStringLiteral("a"));
    // Each read makes another wrapper, so two reads of the same element never give the same
    // pointer.
    EXPECT_NE(array.Value(0), first);
    EXPECT_EQ(fixture->a->GetRetainCount(), 3);   // ours, the array's and the new wrapper's
    QStringList read;
    for (const auto &element : array.Values(0, array.Count()))
        read << std::dynamic_pointer_cast<CFString>(element)->Value();
    EXPECT_EQ(read, QStringList({"a", "b", "c"}));
    // Values clips its range the same way RawValues does.
    EXPECT_EQ(array.Values(-4, 2).size(), 2u);
    EXPECT_THROW(array.Value(3), OutOfBoundsException);

    // A mutable element comes back as the immutable class.
    CFMutableArray outer;
    outer.Append(std::make_shared<CFMutableArray>());
    const auto inner = outer.Value(0);
    // The wrapper's class follows the element's type, and a mutable array held inside comes back
    // wrapped as the immutable class.
    EXPECT_EQ(typeid(*inner), typeid(CFArray));
}
