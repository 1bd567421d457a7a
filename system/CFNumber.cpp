/*
 * Builds Core Foundation numbers from a double and a number type and reads them back as doubles.
 * CreateNumberOfType converts the double to the C type that the number type names, then hands its
 * address to CFNumberCreate. Each write makes the new number first and only then swaps it in
 * through ReplaceReference. Reads and comparisons check that the wrapper is live, naming the
 * calling method in any exception.
 */
#include "CFNumber.h"

#include "CFException.h"
#include "Conversions.h"
#include "RuntimeException.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
const QString kClass = QStringLiteral("CFNumber");

// A real as a 64-bit integer: halves away from zero, NaN 0, saturating at the range.
std::int64_t realToInt64(double value)
{
    // NaN has no integer value and maps to 0; otherwise 2.5 rounds to 3 and -2.5 to -3.
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    // Bounds are tested as doubles before any cast, since casting an out-of-range double to int64
    // is undefined; the upper literal is 2^63 as a double.
    if (rounded >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    // -2^63 is exact as a double, so reaching it or going below gives the minimum.
    if (rounded <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(rounded);
}

template <typename T>
CFNumberRef create(CFNumberType type, T value)
{
    // The value is copied into a local of type T, so CFNumberCreate reads exactly sizeof(T) bytes
    // from its address.
    return CFNumberCreate(kCFAllocatorDefault, type, &value);
}
}

CFNumberRef CFNumber::CreateNumberOfType(double value, int type)
{
    switch (type) {
    case kCFNumberSInt8Type:
    case kCFNumberCharType:
        // The saturated 32-bit value keeps only its low byte: 300 becomes 44, and 200 becomes -56.
        return create(type, std::int8_t(std::uint8_t(std::uint32_t(RealToInteger(value)) & 0xff)));
    case kCFNumberSInt16Type:
    case kCFNumberShortType:
        // The same for 16 bits: 40000 keeps its low 16 bits and becomes -25536.
        return create(type, std::int16_t(std::uint16_t(std::uint32_t(RealToInteger(value)) & 0xffff)));
    case kCFNumberSInt32Type:
    case kCFNumberIntType:
        return create(type, RealToInteger(value));
    case kCFNumberLongType:
    case kCFNumberCFIndexType:
        // Long and index go through the 64-bit helper, so they are not limited to the 32-bit
        // range.
        return create(type, realToInt64(value));
    case kCFNumberFloat32Type:
        return create(type, float(value));
    case kCFNumberFloat64Type:
    case kCFNumberDoubleType:
        return create(type, value);
    default:
        return create(kCFNumberFloat64Type, value);
    }
}

CFNumber::CFNumber(CFTypeRef ref, bool retain) : CFObject(OfType(ref, CFNumberGetTypeID(), "CFNumber"), retain)
{
}

CFNumber::CFNumber(double value, int type) : CFObject(CreateNumberOfType(value, type), Created{"CFNumber"})
{
}

void CFNumber::replaceWith(double value, int type, const QString &methodName)
{
    CFNumberRef created = CreateNumberOfType(value, type);
    // Checked here because ReplaceReference would otherwise release the old number and hold null.
    if (!created)
        throw CFNilObjectException(methodName, kClass);
    ReplaceReference(created);
}

int CFNumber::Type() const
{
    AssertValidObject(QStringLiteral("Type"), kClass);
    return int(CFNumberGetType(number()));
}

int CFNumber::GetType() const
{
    return Type();
}

bool CFNumber::IsFloatType() const
{
    AssertValidObject(QStringLiteral("IsFloat"), kClass);
    return CFNumberIsFloatType(number());
}

int CFNumber::ByteSize() const
{
    AssertValidObject(QStringLiteral("ByteSize"), kClass);
    return int(CFNumberGetByteSize(number()));
}

int CFNumber::Compare(const std::shared_ptr<CFNumber> &other) const
{
    AssertValidObject(QStringLiteral("Compare"), kClass);
    // The other number is checked after this one, so a nil other raises only once this wrapper is
    // known to be live.
    Checked(other).AssertValidObject(QStringLiteral("Compare"), kClass);
    return int(CFNumberCompare(number(), other->number(), nullptr));
}

bool CFNumber::GreaterThan(const std::shared_ptr<CFNumber> &other) const
{
    // Relies on the comparison results being exactly -1, 0 and 1, as CFComparisonResult defines
    // them.
    return Compare(other) == 1;
}

bool CFNumber::LessThan(const std::shared_ptr<CFNumber> &other) const
{
    return Compare(other) == -1;
}

double CFNumber::Value() const
{
    AssertValidObject(QStringLiteral("Value"), kClass);
    double value = 0;
    // Every number is read as a 64-bit float, whatever type it was made with, so large 64-bit
    // integers can lose precision.
    CFNumberGetValue(number(), kCFNumberFloat64Type, &value);
    return value;
}

double CFNumber::GetValue() const
{
    return Value();
}

double CFNumber::Operator_Convert() const
{
    return Value();
}

void CFNumber::Value(double value)
{
    // A write without a type stores a 64-bit float, so a number made with an integer type changes
    // type.
    replaceWith(value, kCFNumberFloat64Type, QStringLiteral("Value"));
}

void CFNumber::Operator_Convert(double value)
{
    replaceWith(value, kCFNumberFloat64Type, QStringLiteral("Operator_Convert"));
}

void CFNumber::SetValue(double value, int type)
{
    replaceWith(value, type, QStringLiteral("SetValue"));
}
