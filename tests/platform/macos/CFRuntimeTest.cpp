/*
 * Checks the Core Foundation runtime layer: exact retain counts and freeing at zero, the
 * live-object count, UTF-16 strings, equality, hashing and comparison by value, edits on mutable
 * copies, arrays with and without retaining callbacks, and misuse that must abort the process.
 * makeString and textOf move text between QString and CFString as raw UTF-16 units, so the tests
 * see exactly what the runtime stores. Each test releases every object it creates, so the
 * live-object count can return to the liveAtStart value that the LiveObjectTest fixture provides.
 */
#include "CFArrayFunctions.h"
#include "CFStringFunctions.h"
#include "LiveObjectTest.h"

#include <QString>

#include <functional>

namespace {
CFStringRef makeString(const QString &text)
{
    // Passes UTF-16 code units, not characters, so a character outside the Basic Multilingual
    // Plane arrives as a surrogate pair of two units. The returned string starts with a retain
    // count of 1, and the caller owns it.
    return CFStringCreateWithCharacters(kCFAllocatorDefault, reinterpret_cast<const UniChar *>(text.utf16()), text.size());
}

QString textOf(CFStringRef string)
{
    // Qt::Uninitialized only sizes the buffer. That is enough because the next call covers the
    // whole range and writes every unit.
    QString text(CFStringGetLength(string), Qt::Uninitialized);
    CFStringGetCharacters(string, CFRangeMake(0, text.size()), reinterpret_cast<UniChar *>(text.data()));
    return text;
}

class CFRuntime : public LiveObjectTest
{
};
}

// Follows one string through create (count 1), retain (2), release (1) and a final release that
// must free it. The live-object count rises by exactly one at creation and falls back at the end.
TEST_F(CFRuntime, RetainAndReleaseCountExactlyAndFreeAtZero)
{
    CFStringRef string = makeString(QStringLiteral("x"));
    EXPECT_EQ(CFLiveObjectCount(), liveAtStart + 1);
    EXPECT_EQ(CFGetRetainCount(string), 1);
    EXPECT_EQ(CFRetain(string), string);
    EXPECT_EQ(CFGetRetainCount(string), 2);
    CFRelease(string);
    EXPECT_EQ(CFGetRetainCount(string), 1);
    CFRelease(string);
    EXPECT_EQ(CFLiveObjectCount(), liveAtStart);
}

TEST_F(CFRuntime, ReleasingADeadObjectStopsTheProgram)
{
    // EXPECT_DEATH runs the block in a child process. The first release frees the string, so the
    // second targets a dead object and must abort with a message matching this pattern.
    EXPECT_DEATH(
        {
            CFStringRef string = makeString(QStringLiteral("x"));
            CFRelease(string);
            CFRelease(string);
        },
        "CFRelease: a reference to an object that is not alive");
}

TEST_F(CFRuntime, StringsKeepEveryUTF16Unit)
{
    // The cases cover an empty string, plain ASCII, accented Latin text and two surrogate pairs.
    // The last string is 6 units long: a, two units, b, two units.
    for (const QString &text : {QString(), QStringLiteral("abc"), QStringLiteral("Grüße, señor"),
                                QStringLiteral("a\U0001F600b\U0001F680")}) {
        CFStringRef string = makeString(text);
        EXPECT_EQ(CFStringGetLength(string), text.size()) << text.toStdString();
        EXPECT_EQ(textOf(string), text);
        CFRelease(string);
    }
}

TEST_F(CFRuntime, EqualAndHashGoByValue)
{
    CFStringRef a = makeString(QStringLiteral("same"));
    CFStringRef b = makeString(QStringLiteral("same"));
    CFStringRef c = makeString(QStringLiteral("other"));
    EXPECT_TRUE(CFEqual(a, b));
    EXPECT_EQ(CFHash(a), CFHash(b));
    EXPECT_FALSE(CFEqual(a, c));
    // The first differing units are 's' and 'o', and 's' sorts after 'o', so "same" compares
    // greater than "other".
    EXPECT_EQ(CFStringCompare(a, c, 0), kCFCompareGreaterThan);
    CFStringRef upper = makeString(QStringLiteral("SAME"));
    EXPECT_EQ(CFStringCompare(a, upper, kCFCompareCaseInsensitive), kCFCompareEqualTo);
    // Without kCFCompareCaseInsensitive, the same pair must differ.
    EXPECT_NE(CFStringCompare(a, upper, 0), kCFCompareEqualTo);
    for (CFStringRef string : {a, b, c, upper})
        CFRelease(string);
}

TEST_F(CFRuntime, MutableStringEdits)
{
    // Each case names the start text, an edit on a mutable copy of it, and the text expected
    // afterwards.
    struct Case
    {
        const char *name;
        QString start;
        std::function<void(CFMutableStringRef)> edit;
        QString expected;
    };
    CFStringRef dash = makeString(QStringLiteral("-+"));
    CFStringRef star = makeString(QStringLiteral("*"));
    // Ends in a surrogate pair followed by '!', so the append case can show that both halves of
    // the pair are copied.
    CFStringRef tail = makeString(QStringLiteral("\U0001F600!"));
    // The pad case takes pad units starting at index 1 of "-+" and cycles: "ab" plus '+', '-', '+'
    // gives "ab+-+". The delete case removes range (1, 3), which is "bcd" in "abcdef", leaving
    // "aef". The pad-cuts case shortens to length 2.
    const Case cases[] = {
        {"append keeps a surrogate pair", QStringLiteral("ab"), [&](auto s) { CFStringAppend(s, tail); },
         QStringLiteral("ab\U0001F600!")},
        {"insert", QStringLiteral("ac"), [&](auto s) { CFStringInsert(s, 1, star); }, QStringLiteral("a*c")},
        {"delete", QStringLiteral("abcdef"), [](auto s) { CFStringDelete(s, CFRangeMake(1, 3)); }, QStringLiteral("aef")},
        {"capitalize", QStringLiteral("hello wORLD"), [](auto s) { CFStringCapitalize(s, nullptr); },
         QStringLiteral("Hello World")},
        {"upper", QStringLiteral("abc"), [](auto s) { CFStringUppercase(s, nullptr); }, QStringLiteral("ABC")},
        {"lower", QStringLiteral("ÀBC"), [](auto s) { CFStringLowercase(s, nullptr); }, QStringLiteral("àbc")},
        {"pad grows from the pad index", QStringLiteral("ab"), [&](auto s) { CFStringPad(s, dash, 5, 1); },
         QStringLiteral("ab+-+")},
        {"pad cuts", QStringLiteral("abcdef"), [](auto s) { CFStringPad(s, nullptr, 2, 0); }, QStringLiteral("ab")},
        {"trim both ends repeatedly", QStringLiteral("**a*b**"), [&](auto s) { CFStringTrim(s, star); },
         QStringLiteral("a*b")},
        {"trim white space", QStringLiteral(" \t a b \n"), [](auto s) { CFStringTrimWhitespace(s); },
         QStringLiteral("a b")},
    };
    for (const Case &test : cases) {
        CFStringRef start = makeString(test.start);
        CFMutableStringRef string = CFStringCreateMutableCopy(kCFAllocatorDefault, 0, start);
        test.edit(string);
        EXPECT_EQ(textOf(string), test.expected) << test.name;
        EXPECT_EQ(textOf(start), test.start) << test.name << ": the copy changed its source";
        CFRelease(string);
        CFRelease(start);
    }
    // These shared strings are released only after every case has run, because the lambdas capture
    // them by reference.
    for (CFStringRef string : {dash, star, tail})
        CFRelease(string);
}

TEST_F(CFRuntime, ArraysWithCallbacksHoldACountOnEachElement)
{
    CFStringRef a = makeString(QStringLiteral("a"));
    CFStringRef b = makeString(QStringLiteral("b"));
    const void *values[] = {a, b};
    // kCFTypeArrayCallBacks makes the array retain each element, so a goes from 1 to 2.
    CFArrayRef array = CFArrayCreate(kCFAllocatorDefault, values, 2, &kCFTypeArrayCallBacks);
    EXPECT_EQ(CFGetRetainCount(a), 2);

    CFMutableArrayRef copy = CFArrayCreateMutableCopy(kCFAllocatorDefault, 0, array);
    // The copy retains again. After the append on the next line, a is held by the test, the array
    // and two slots of the copy, for a count of 4.
    EXPECT_EQ(CFGetRetainCount(a), 3);
    EXPECT_TRUE(CFEqual(array, copy));
    CFArrayAppendValue(copy, a);
    // Appending to the copy leaves the source array at its two elements.
    EXPECT_EQ(CFArrayGetCount(array), 2);
    EXPECT_FALSE(CFEqual(array, copy));

    // Setting an element to itself keeps it alive; removing gives its count back.
    CFArraySetValueAtIndex(copy, 1, b);
    // b stays at 3 (test, array and copy). Replacing a slot with the same value must not release
    // it first, or its count would drop and it could be freed.
    EXPECT_EQ(CFGetRetainCount(b), 3);
    CFArrayExchangeValuesAtIndices(copy, 0, 1);
    EXPECT_EQ(CFArrayGetValueAtIndex(copy, 0), b);
    // After the exchange, index 0 holds b, so this removal releases one count from b.
    CFArrayRemoveValueAtIndex(copy, 0);
    EXPECT_EQ(CFGetRetainCount(b), 2);
    CFArrayRemoveAllValues(copy);
    // Clearing the copy gives back both of a's slots, so a drops from 4 to 2.
    EXPECT_EQ(CFGetRetainCount(a), 2);

    CFRelease(copy);
    CFRelease(array);
    // Releasing both arrays returns every count they held, leaving only the test's own count.
    EXPECT_EQ(CFGetRetainCount(a), 1);
    CFRelease(a);
    CFRelease(b);
}

TEST_F(CFRuntime, ArraysWithoutCallbacksHoldPlainValues)
{
    int plain[2] = {1, 2};
    // With null callbacks the array stores raw pointers and neither retains nor releases them, so
    // addresses of stack ints are allowed.
    CFMutableArrayRef array = CFArrayCreateMutable(kCFAllocatorDefault, 0, nullptr);
    CFArrayAppendValue(array, &plain[0]);
    CFArrayInsertValueAtIndex(array, 0, &plain[1]);
    const void *read[2] = {};
    // The insert at index 0 pushed the first value to index 1, so the order read back is
    // &plain[1], then &plain[0].
    CFArrayGetValues(array, CFRangeMake(0, 2), read);
    EXPECT_EQ(read[0], &plain[1]);
    EXPECT_EQ(read[1], &plain[0]);
    CFRelease(array);
}

TEST_F(CFRuntime, MisuseStopsTheProgram)
{
    // Each block runs in its own child process. An empty array has no index 0.
    EXPECT_DEATH(
        {
            CFArrayRef array = CFArrayCreate(kCFAllocatorDefault, nullptr, 0, nullptr);
            CFArrayGetValueAtIndex(array, 0);
        },
        "an index outside the array");
    // The array from CFArrayCreate stays immutable even after the const_cast, so appending to it
    // must abort.
    EXPECT_DEATH(
        {
            CFArrayRef array = CFArrayCreate(kCFAllocatorDefault, nullptr, 0, nullptr);
            CFArrayAppendValue(const_cast<CFMutableArrayRef>(array), nullptr);
        },
        "an immutable array");
    // makeString returns an immutable string, so appending to it must abort even though it is cast
    // to a mutable reference.
    EXPECT_DEATH(
        {
            CFStringRef string = makeString(QStringLiteral("x"));
            CFStringAppend(const_cast<CFMutableStringRef>(string), string);
        },
        "an immutable string");
}
