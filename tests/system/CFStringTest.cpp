/*
 * Checks the CFString and CFMutableString wrappers against live strings. Text must round-trip
 * through QString unchanged, with lengths counted in UTF-16 units. Characters counts from 1, while
 * the substring constructor, Insert and Delete count from 0. Comparisons and copies are covered,
 * along with in-place edits. A released wrapper raises an exception naming the call that reached
 * the nil handle, and a position outside the text raises OutOfBoundsException with the text left
 * unchanged.
 */
#include "../platform/macos/LiveObjectTest.h"

#include "CFException.h"
#include "CFMutableString.h"
#include "CFStringFunctions.h"
#include "RuntimeException.h"

#include <functional>
#include <limits>

namespace {
class CFStringWrapper : public LiveObjectTest
{
};
}

TEST_F(CFStringWrapper, TextSurvivesTheRoundTrip)
{
    struct Case
    {
        QString text;
        // Counted in UTF-16 code units: each emoji counts as 2, so "go 🚀 now 😀" is 12.
        int units;
    };
    const Case cases[] = {{QString(), 0},
                          {QStringLiteral("abc"), 3},
                          {QStringLiteral("Crème brûlée"), 12},
                          {QStringLiteral("go \U0001F680 now \U0001F600"), 12}};
    for (const Case &test : cases) {
        const CFString string(test.text);
        EXPECT_EQ(string.Length(), test.units) << test.text.toStdString();
        EXPECT_EQ(string.Value(), test.text);
        EXPECT_EQ(string.UTF8String(), test.text);
        EXPECT_EQ(string.Operator_Convert(), test.text);
    }
    EXPECT_EQ(CFString().Length(), 0);
    // ASCIIString puts one "?" in place of each non-ASCII character, and the emoji becomes a
    // single "?" even though it is two units.
    EXPECT_EQ(CFString(QStringLiteral("Grüße \U0001F600")).ASCIIString(), QStringLiteral("Gr??e ?"));
    // Latin-1 keeps ü and ß; only the emoji becomes "?".
    EXPECT_EQ(CFString(QStringLiteral("Grüße \U0001F600")).Value(TextEncoding::Latin1), QStringLiteral("Grüße ?"));
}

TEST_F(CFStringWrapper, ReadingAndComparing)
{
    const CFString abc(QStringLiteral("abc"));
    EXPECT_EQ(abc.Characters(1, 2), QStringLiteral("ab"));
    EXPECT_EQ(abc.Operator_Add(QStringLiteral("!")), QStringLiteral("abc!"));
    EXPECT_EQ(abc.Operator_AddRight(QStringLiteral("<")), QStringLiteral("<abc"));
    // Operator_Compare ignores case: case-sensitively "abc" would sort after "ABD".
    EXPECT_EQ(abc.Operator_Compare(QStringLiteral("ABD")), -1);
    // A null argument compares as -1 instead of raising, unlike Compare below.
    EXPECT_EQ(abc.Operator_Compare(std::shared_ptr<CFString>()), -1);
    EXPECT_EQ(abc.Operator_Compare(std::make_shared<CFString>(QStringLiteral("ABC"))), 0);
    // With no flags Compare is case-sensitive, and lowercase sorts after uppercase.
    EXPECT_EQ(abc.Compare(std::make_shared<CFString>(QStringLiteral("ABC")), 0), 1);
    EXPECT_EQ(abc.Compare(std::make_shared<CFString>(QStringLiteral("ABC")), kCFCompareCaseInsensitive), 0);
    EXPECT_THROW(abc.Compare(nullptr, 0), NilObjectException);

    const auto source = std::make_shared<CFString>(QStringLiteral("a\U0001F600b"));
    EXPECT_EQ(CFString(source).Value(), source->Value());
    // The substring constructor counts from 0, in UTF-16 units: units 1 and 2 of "a😀b" are the
    // emoji.
    EXPECT_EQ(CFString(source, 1, 2).Value(), QStringLiteral("\U0001F600"));
    EXPECT_THROW(CFString(std::shared_ptr<CFString>()), NilObjectException);
}

TEST_F(CFStringWrapper, CharactersCountFromOneAndRefuseAStartOutsideTheText)
{
    const CFString text(QStringLiteral("abcdef"));
    const QString outOfBounds = QStringLiteral("(out of bounds)");
    const struct
    {
        int start, length;
        QString expected;
    } cases[] = {
        {1, 2, QStringLiteral("ab")},
        {5, 10, QStringLiteral("ef")},
        {7, 2, QString()},
        {3, 0, QString()},
        {0, 2, outOfBounds},
        {-5, 2, outOfBounds},
        {std::numeric_limits<int>::min(), 2, outOfBounds},
        {8, 1, outOfBounds},
        {std::numeric_limits<int>::max(), 1, outOfBounds},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(testing::Message() << "Characters(" << test.start << ", " << test.length << ")");
        QString answer;
        try {
            answer = text.Characters(test.start, test.length);
        } catch (const OutOfBoundsException &) {
            answer = outOfBounds;
        }
        EXPECT_EQ(answer.toStdString(), test.expected.toStdString());
    }
}

TEST_F(CFStringWrapper, CopiesAreOwnedAndIndependent)
{
    const auto original = std::make_shared<CFString>(QStringLiteral("abc"));
    const std::shared_ptr<CFString> copy = original->Copy();
    // The copy is owned by its new wrapper alone.
    EXPECT_EQ(copy->GetRetainCount(), 1);
    EXPECT_TRUE(copy->Equals(original));

    const std::shared_ptr<CFMutableString> mutableCopy = original->GetMutableCopy();
    ASSERT_NE(mutableCopy, nullptr);
    EXPECT_EQ(mutableCopy->GetRetainCount(), 1);
    // Editing the mutable copy leaves the original alone, as the next two checks show.
    mutableCopy->Append(std::make_shared<CFString>(QStringLiteral("def")));
    EXPECT_EQ(mutableCopy->Value(), QStringLiteral("abcdef"));
    EXPECT_EQ(original->Value(), QStringLiteral("abc"));
}

TEST_F(CFStringWrapper, MutableStringsEditInPlace)
{
    CFMutableString text;
    text.Operator_Convert(QStringLiteral("abc"));
    text.Append(std::make_shared<CFString>(QStringLiteral("def")));
    EXPECT_EQ(text.Value(), QStringLiteral("abcdef"));
    // Keeps the first 2 units: "ab".
    text.Truncate(2);
    EXPECT_EQ(text.Value(), QStringLiteral("ab"));
    // Insert counts from 0: "a😀b", 4 units.
    text.Insert(1, std::make_shared<CFString>(QStringLiteral("\U0001F600")));
    EXPECT_EQ(text.Length(), 4);
    // Removes the emoji's two units, which leaves "ab".
    text.Delete(1, 2);
    // Pads to 5 units by repeating "xy" from its index 0: "ab" plus "xyx".
    text.Pad(5, std::make_shared<CFString>(QStringLiteral("xy")), 0);
    EXPECT_EQ(text.Value(), QStringLiteral("abxyx"));
    text.ToUppercase();
    // Removes X from both ends only: "ABXYX" becomes "ABXY".
    text.Trim(std::make_shared<CFString>(QStringLiteral("X")));
    EXPECT_EQ(text.Value(), QStringLiteral("ABXY"));
    text.ToLowercase();
    text.Capitalize();
    EXPECT_EQ(text.Value(), QStringLiteral("Abxy"));
    text.Operator_Convert(QStringLiteral("  spaced \t"));
    text.Trim();
    EXPECT_EQ(text.Value(), QStringLiteral("spaced"));
    EXPECT_THROW(text.Append(nullptr), NilObjectException);
}

TEST_F(CFStringWrapper, AWrapperWithoutAStringNamesTheOperation)
{
    struct Case
    {
        const char *method;
        std::function<void(CFMutableString &)> call;
        const char *className;
    };
    // The reported method and class are those of the inner call that met the nil handle: Truncate
    // reports Length in CFString, and Characters and Operator_Compare report Value.
    const Case cases[] = {
        {"ToUppercase", [](CFMutableString &s) { s.ToUppercase(); }, "CFMutableString"},
        {"Trim(CFString)", [](CFMutableString &s) { s.Trim(std::make_shared<CFString>(QStringLiteral("x"))); }, "CFMutableString"},
        {"Trim", [](CFMutableString &s) { s.Trim(); }, "CFMutableString"},
        {"Length", [](CFMutableString &s) { s.Truncate(0); }, "CFString"},
        {"Value", [](CFMutableString &s) { s.Characters(1, 1); }, "CFString"},
        {"Value", [](CFMutableString &s) { s.Operator_Compare(QStringLiteral("x")); }, "CFString"},
        {"GetMutableCopy", [](CFMutableString &s) { s.GetMutableCopy(); }, "CFString"},
    };
    for (const Case &test : cases) {
        CFMutableString released;
        released.Destructor();
        try {
            test.call(released);
            ADD_FAILURE() << test.method << " raised nothing";
        } catch (const CFNilObjectException &error) {
            EXPECT_EQ(error.MethodName, QString::fromLatin1(test.method));
            EXPECT_EQ(error.CFClassName, QString::fromLatin1(test.className)) << test.method;
        }
    }
}

TEST_F(CFStringWrapper, PositionsOutsideTheStringRaiseOutOfBounds)
{
    const auto abc = std::make_shared<CFString>(QStringLiteral("abc"));
    const auto x = std::make_shared<CFString>(QStringLiteral("x"));
    // Each call starts on a fresh "abc" and must raise before the text changes.
    const std::pair<const char *, std::function<void(CFMutableString &)>> calls[] = {
        {"substring 2, 5", [&](CFMutableString &) { CFString(abc, 2, 5); }},
        {"substring -1, 1", [&](CFMutableString &) { CFString(abc, -1, 1); }},
        {"substring 1, -1", [&](CFMutableString &) { CFString(abc, 1, -1); }},
        {"Truncate(10)", [](CFMutableString &text) { text.Truncate(10); }},
        {"Truncate(-1)", [](CFMutableString &text) { text.Truncate(-1); }},
        {"Insert(-1)", [&](CFMutableString &text) { text.Insert(-1, x); }},
        {"Insert(4)", [&](CFMutableString &text) { text.Insert(4, x); }},
        {"Delete(2, 5)", [](CFMutableString &text) { text.Delete(2, 5); }},
        {"Delete(-1, 1)", [](CFMutableString &text) { text.Delete(-1, 1); }},
        {"Pad(-1)", [&](CFMutableString &text) { text.Pad(-1, x, 0); }},
        {"Pad past the pad string", [&](CFMutableString &text) { text.Pad(6, x, 1); }},
    };
    for (const auto &[name, call] : calls) {
        SCOPED_TRACE(name);
        CFMutableString text;
        text.Operator_Convert(QStringLiteral("abc"));
        EXPECT_THROW(call(text), OutOfBoundsException);
        EXPECT_EQ(text.Value(), QStringLiteral("abc"));
    }
    // The limits themselves are inside.
    CFMutableString text;
    text.Operator_Convert(QStringLiteral("abc"));
    // Inserting at the length (3) appends, giving "abcx".
    text.Insert(3, x);
    // Truncating to the current length changes nothing.
    text.Truncate(4);
    // Deleting from 0 through the length empties the text.
    text.Delete(0, 4);
    EXPECT_EQ(text.Value(), QString());
    // A start equal to the length with length 0 is allowed and gives an empty string.
    EXPECT_EQ(CFString(abc, 3, 0).Value(), QString());
}
