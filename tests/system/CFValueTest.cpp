/*
 * Runs the CFNumber, CFBoolean and CFDate wrappers against live Core Foundation objects under the
 * LiveObjectTest fixture. The number tests cover four things: how a value is narrowed to the width
 * its type code allows, how equal numbers compare, hash and collapse into one dictionary key, and
 * how a write changes the retain count of the wrapped handle. Booleans must wrap the shared system
 * constants. Dates count seconds from the start of 2001 in UTC whatever the local zone. A wrapper
 * that has lost its value must raise a nil exception naming the method and class. LocalZone sets
 * TZ for the length of a scope so the date checks run in a known zone.
 */
#include "../platform/macos/LiveObjectTest.h"
#include "NilException.h"

#include "CFBoolean.h"
#include "CFDate.h"
#include "CFMutableDictionary.h"
#include "CFNumber.h"
#include "Date.h"
#include "RuntimeException.h"

#include <QDateTime>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {
// Adds nothing of its own and only gathers these tests under LiveObjectTest's set-up and
// tear-down.
class CFValues : public LiveObjectTest
{
};

// Local time set to a zone nine hours east of UTC for as long as the object lives.
class LocalZone
{
public:
    // Records both the old value and whether TZ was set at all, because restoring an absent
    // variable as an empty one would not be the same state.
    explicit LocalZone(const char *zone) : old(qgetenv("TZ")), hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // tzset makes the C library reread TZ; without it, local-time conversions would keep using
        // the previous zone.
        tzset();
    }
    ~LocalZone()
    {
        // Chooses between putting back the saved value and removing the variable, depending on
        // whether it existed before.
        if (hadZone)
            qputenv("TZ", old);
        else
            qunsetenv("TZ");
        // Rereads the restored zone so later tests see the original local time again.
        tzset();
    }

private:
    QByteArray old;
    bool hadZone;
};
}

TEST_F(CFValues, NumbersKeepTheValueTheirTypeCanHold)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        int type;
        double value;
        double expected;
        int reportedType, byteSize;
        bool isFloat;
    };
    // Each case holds the requested type code, the input, the value read back, the reported type
    // code, the byte size and whether the type is a float. Narrow integers keep their low bits:
    // 300 in 8 bits is 300 − 256 = 44, and 70000 in 16 bits is 70000 − 65536 = 4464. Fractions
    // round away from zero (2.5 → 3, −2.5 → −3). Out-of-range values saturate (1e12 → 2147483647,
    // −inf → −2147483648). NaN becomes 0.
    const Case cases[] = {
        {1, 300, 44, 1, 1, false},             // the low 8 bits
        {1, -1, -1, 1, 1, false},
        {7, 300, 44, 1, 1, false},
        {1, 1e10, -1, 1, 1, false},            // saturated to 2147483647 first
        {1, nan, 0, 1, 1, false},
        {2, 70000, 4464, 2, 2, false},
        {8, -32769, 32767, 2, 2, false},
        {3, 2.5, 3, 3, 4, false},
        {9, -2.5, -3, 3, 4, false},
        {3, 1e12, 2147483647, 3, 4, false},
        {9, -inf, -2147483648.0, 3, 4, false},
        {10, 5e9, 5e9, 4, 8, false},           // long and index are 8 bytes
        {14, -5e9, -5e9, 4, 8, false},
        {10, inf, 9223372036854775807.0, 4, 8, false},
        {14, nan, 0, 4, 8, false},
        {5, 0.1, double(0.1f), 5, 4, true},
        {6, 0.1, 0.1, 6, 8, true},
        {13, 0.1, 0.1, 6, 8, true},
        {4, 12345.5, 12345.5, 6, 8, true},     // other 64-bit types become 64-bit floats
        {11, 7.5, 7.5, 6, 8, true},
        {12, 7.25, 7.25, 6, 8, true},
        {99, 1.5, 1.5, 6, 8, true},
    };
    for (const Case &test : cases) {
        // Every case runs the same expectations, so the trace names the type and value of the case
        // that failed.
        SCOPED_TRACE(testing::Message() << "type " << test.type << " value " << test.value);
        const CFNumber number(test.value, test.type);
        // Exact comparison works because each expected value is exactly representable; the
        // single-precision case expects double(0.1f), the value after storing in 4 bytes.
        EXPECT_EQ(number.Value(), test.expected);
        EXPECT_EQ(number.Type(), test.reportedType);
        // Type and GetType are both checked, and they must report the same code.
        EXPECT_EQ(number.GetType(), test.reportedType);
        EXPECT_EQ(number.ByteSize(), test.byteSize);
        EXPECT_EQ(number.IsFloatType(), test.isFloat);
    }
}

TEST_F(CFValues, NumbersCompareAndConvert)
{
    // The three numbers are built with different type codes, so Compare has to work by value
    // across integer and float types: 2 against 2.0 gives 0.
    const auto two = std::make_shared<CFNumber>(2, 3);
    const auto one = std::make_shared<CFNumber>(1.0, 6);
    const auto alsoTwo = std::make_shared<CFNumber>(2.0, 13);
    EXPECT_EQ(two->Compare(one), 1);
    EXPECT_EQ(one->Compare(two), -1);
    EXPECT_TRUE(two->GreaterThan(one));
    EXPECT_FALSE(one->GreaterThan(two));
    EXPECT_TRUE(one->LessThan(two));
    EXPECT_EQ(two->Compare(alsoTwo), 0);
    EXPECT_FALSE(two->GreaterThan(alsoTwo));
    EXPECT_FALSE(two->LessThan(alsoTwo));
    EXPECT_TRUE(two->Equals(alsoTwo));
    // A null argument raises rather than returning an order.
    EXPECT_THROW(two->Compare(nullptr), NilObjectException);

    CFNumber number(0, 1);
    // The number was built with an 8-bit type, yet 0.1 + 0.2 reads back exactly, so a double write
    // is not narrowed to the old type.
    number.Operator_Convert(0.1 + 0.2);
    EXPECT_EQ(number.Operator_Convert(), 0.1 + 0.2);
    EXPECT_EQ(number.GetValue(), 0.1 + 0.2);
    number.Value(-7.75);
    EXPECT_EQ(number.Value(), -7.75);
    // After a double write the type becomes code 6, the 8-byte float, whatever the type was
    // before.
    EXPECT_EQ(number.Type(), 6);
}

TEST_F(CFValues, EqualNumbersHashAlikeAndAreOneKey)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Builds the number through CFNumberCreate with a 64-bit integer type, and the wrapper adopts
    // the create's count (false) instead of adding a retain.
    const auto sixtyFourBits = [](std::int64_t value) {
        return std::make_shared<CFNumber>(CFNumberCreate(nullptr, kCFNumberSInt64Type, &value), false);
    };
    // Each pair must be equal. 2^53 + 1 = 9007199254740993 has no exact double, yet it is expected
    // to equal 9007199254740992.0 and hash like it.
    const struct
    {
        const char *name;
        std::shared_ptr<CFNumber> first, second;
    } cases[] = {
        {"NaN and -NaN", std::make_shared<CFNumber>(nan, 6), std::make_shared<CFNumber>(-nan, 6)},
        {"NaN and a 32-bit -NaN", std::make_shared<CFNumber>(nan, 6), std::make_shared<CFNumber>(-nan, 5)},
        {"0.0 and -0.0", std::make_shared<CFNumber>(0.0, 6), std::make_shared<CFNumber>(-0.0, 6)},
        {"-0.0 and the integer 0", std::make_shared<CFNumber>(-0.0, 5), std::make_shared<CFNumber>(0, 3)},
        {"the integer 3 and 3.0", std::make_shared<CFNumber>(3, 3), std::make_shared<CFNumber>(3.0, 6)},
        {"2^53 + 1 and 2^53.0", sixtyFourBits((std::int64_t(1) << 53) + 1), std::make_shared<CFNumber>(9007199254740992.0, 6)},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // ASSERT stops an unequal pair here, before the hash and dictionary checks, which only
        // make sense for equal objects.
        ASSERT_TRUE(test.first->Equals(test.second));
        // Equal keys that hashed differently would land in separate buckets, and the dictionary
        // below would end up with two entries.
        EXPECT_EQ(CFHash(test.first->Handle()), CFHash(test.second->Handle()));
        CFMutableDictionary dictionary;
        dictionary.Value(test.first, test.first);
        // The second insert hits the first key, so it replaces the entry: the count stays at 1,
        // and a lookup by the first key returns the second object.
        dictionary.Value(test.second, test.second);
        EXPECT_EQ(dictionary.Count(), 1);
        EXPECT_EQ(dictionary.Value(test.first)->Handle(), test.second->Handle());
    }
}

TEST_F(CFValues, AWriteReleasesTheOldNumberOnce)
{
    CFNumber number(5, 3);
    // The extra retain keeps the old number alive after the write, so its count can still be read.
    CFTypeRef old = number.Handle();
    CFRetain(old);
    number.SetValue(300, 2);
    // A count of exactly 1 after the write shows the wrapper gave up its own count once, no more
    // and no less.
    EXPECT_EQ(CFGetRetainCount(old), 1);
    CFRelease(old);
    EXPECT_EQ(number.Value(), 300);
    EXPECT_EQ(number.Type(), 2);
    // The new handle carries only the wrapper's single count.
    EXPECT_EQ(number.GetRetainCount(), 1);
}

TEST_F(CFValues, BooleansAreTheSystemConstants)
{
    // The constants are shared by the whole process and may have other holders, so every check is
    // made relative to these starting counts.
    const CFIndex trueCount = CFGetRetainCount(kCFBooleanTrue);
    const CFIndex falseCount = CFGetRetainCount(kCFBooleanFalse);
    {
        CFBoolean yes(true);
        const CFBoolean no(false);
        EXPECT_TRUE(yes.Value());
        EXPECT_TRUE(yes.Operator_Convert());
        EXPECT_FALSE(no.Value());
        EXPECT_FALSE(no.Operator_Convert());
        EXPECT_EQ(yes.Handle(), kCFBooleanTrue);
        // Wrapping true takes one retain on the shared constant.
        EXPECT_EQ(CFGetRetainCount(kCFBooleanTrue), trueCount + 1);
        yes.Operator_Convert(false);
        EXPECT_FALSE(yes.Value());
        EXPECT_EQ(CFGetRetainCount(kCFBooleanTrue), trueCount);
        // The +2 comes from two wrappers now holding false: no, and yes after its conversion.
        EXPECT_EQ(CFGetRetainCount(kCFBooleanFalse), falseCount + 2);
    }
    EXPECT_EQ(CFGetRetainCount(kCFBooleanTrue), trueCount);
    EXPECT_EQ(CFGetRetainCount(kCFBooleanFalse), falseCount);
}

TEST_F(CFValues, TheBooleanConstantsOutliveReleasesNobodyOwed)
{
    // A wrapper that adopts a constant it was never given a count of releases it when freed.
    for (CFBooleanRef constant : {kCFBooleanTrue, kCFBooleanFalse}) {
        // Each round adopts the constant without retaining it and then releases it through
        // Destructor, three times per constant.
        for (int round = 0; round < 3; ++round)
            CFBoolean(constant, false).Destructor();
        // The constant keeps at least one count, so it stays usable after releases nobody owed.
        EXPECT_GE(CFGetRetainCount(constant), 1);
    }
    EXPECT_TRUE(CFBoolean(true).Value());
    EXPECT_FALSE(CFBoolean(false).Value());
}

TEST_F(CFValues, DatesCountFromTheStartOf2001InUTC)
{
    // Nine hours east of UTC the reference moment is 09:00 local time.
    const LocalZone tokyo("JST-9");
    // 2001-01-01 09:00 at nine hours east of UTC is 00:00 UTC, which is absolute time 0.
    EXPECT_EQ(CFDateGetAbsoluteTime(static_cast<CFDateRef>(CFDate(Date(2001, 1, 1, 9)).Handle())), 0.0);

    // 86400 seconds is one day after the reference moment, so the result is 2001-01-02 00:00 UTC.
    const CFDate secondDay(CFDateCreate(kCFAllocatorDefault, 86400), false);
    const QDateTime utc = secondDay.Operator_Convert().ToQDateTime().toUTC();
    EXPECT_EQ(utc, QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC));

    // These dates round-trip through CFDate with the same total seconds, including dates before
    // 2001, which have negative absolute times.
    for (const Date &date : {Date(2026, 12, 14, 10, 30, 15), Date(1999, 7, 1, 23, 59, 59), Date(1904, 1, 1)}) {
        SCOPED_TRACE(date.SQLDateTime().toStdString());
        EXPECT_EQ(CFDate(date).Operator_Convert().TotalSeconds(), date.TotalSeconds());
    }
}

TEST_F(CFValues, AWrapperWithoutAValueNamesTheOperation)
{
    struct Case
    {
        const char *method;
        std::function<void()> call;
        const char *className;
    };
    const auto other = std::make_shared<CFNumber>(1, 3);
    // Calls Destructor to drop the handle and returns the same wrapper, now without a value.
    auto released = [](auto wrapper) {
        wrapper->Destructor();
        return wrapper;
    };
    const auto number = released(std::make_shared<CFNumber>(1, 3));
    const auto boolean = released(std::make_shared<CFBoolean>(true));
    const auto date = released(std::make_shared<CFDate>(Date(2001, 1, 1)));
    // The reported method name is not always the one called: GetType reports Type, and
    // Operator_Convert reports Value on numbers. The second Compare case shows the released
    // wrapper is named even when it is the argument.
    const Case cases[] = {
        {"Type", [&] { number->GetType(); }, "CFNumber"},
        {"IsFloat", [&] { number->IsFloatType(); }, "CFNumber"},
        {"ByteSize", [&] { number->ByteSize(); }, "CFNumber"},
        {"Compare", [&] { number->GreaterThan(other); }, "CFNumber"},
        {"Compare", [&] { other->LessThan(number); }, "CFNumber"},
        {"Value", [&] { number->Operator_Convert(); }, "CFNumber"},
        {"Value", [&] { boolean->Operator_Convert(); }, "CFBoolean"},
        {"Operator_Convert", [&] { date->Operator_Convert(); }, "CFDate"},
    };
    for (const Case &test : cases)
        EXPECT_EQ(nilException(test.call), Names(QString::fromLatin1(test.method), QString::fromLatin1(test.className)));
}
