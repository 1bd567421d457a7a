/*
 * Stores numbers as registered objects that keep one of six canonical types, with integers held in
 * an int64 and reals in a double. canonicalType folds every accepted type code onto its canonical
 * one, so creation reads the caller's value at that width and CFNumberGetType reports the
 * canonical code. CFNumberGetValue converts into any requested type with saturation and reports
 * whether the result is exact. Comparison, equality and hashing share one ordering that puts NaN
 * below every other value, and the two boolean constants are separate objects made when the
 * program starts.
 */
#include "CFNumberFunctions.h"
#include "CFRuntimeObject.h"

#include <QHash>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {
// The canonical type of each type, or 0 for an unknown one.
CFNumberType canonicalType(CFNumberType type)
{
    switch (type) {
    case kCFNumberSInt8Type:
    case kCFNumberCharType:
        return kCFNumberSInt8Type;
    case kCFNumberSInt16Type:
    case kCFNumberShortType:
        return kCFNumberSInt16Type;
    case kCFNumberSInt32Type:
    case kCFNumberIntType:
        return kCFNumberSInt32Type;
    case kCFNumberSInt64Type:
    case kCFNumberLongType:
    case kCFNumberLongLongType:
    case kCFNumberCFIndexType:
    case kCFNumberNSIntegerType:
        return kCFNumberSInt64Type;
    case kCFNumberFloat32Type:
    case kCFNumberFloatType:
        return kCFNumberFloat32Type;
    case kCFNumberFloat64Type:
    case kCFNumberDoubleType:
    case kCFNumberCGFloatType:
        return kCFNumberFloat64Type;
    default:
        return 0;
    }
}

bool isFloat(CFNumberType canonical)
{
    return canonical == kCFNumberFloat32Type || canonical == kCFNumberFloat64Type;
}

CFIndex byteSize(CFNumberType canonical)
{
    // Only canonical codes reach here, so the default covers SInt64 and Float64.
    switch (canonical) {
    case kCFNumberSInt8Type:
        return 1;
    case kCFNumberSInt16Type:
        return 2;
    case kCFNumberSInt32Type:
    case kCFNumberFloat32Type:
        return 4;
    default:
        return 8;
    }
}

template <typename T>
T readValue(const void *from)
{
    T value;
    // memcpy is used rather than a pointer cast, so valuePtr needs no particular alignment.
    std::memcpy(&value, from, sizeof value);
    return value;
}

template <typename T>
void writeValue(void *to, T value)
{
    std::memcpy(to, &value, sizeof value);
}

// A real as an integer of type T: toward zero, NaN 0, saturating at T's range.
template <typename T>
T saturated(double value)
{
    // The value is compared as a double before the cast, because converting a double outside T's
    // range is undefined; for int8, 300.7 gives 127 and -3.9 gives -3.
    if (std::isnan(value))
        return 0;
    if (value <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (value >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(value);
}

template <typename T>
T saturated(std::int64_t value)
{
    if (value < std::int64_t(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (value > std::int64_t(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(value);
}
}

struct CFNumberObject : CFRuntimeObject
{
    CFNumberObject(CFNumberType canonical, std::int64_t integer, double real)
        : CFRuntimeObject(CFTypeIDs::Number), type(canonical), integer(integer), real(real)
    {
    }

    // Whether a number is floating depends on its canonical type, not its stored value, so a
    // Float64 holding 2.0 still compares through doubles.
    bool floating() const { return isFloat(type); }
    double asReal() const { return floating() ? real : double(integer); }

    int compare(const CFNumberObject &other) const
    {
        // Two integers compare exactly in int64; a real on either side turns both into doubles.
        if (!floating() && !other.floating())
            return integer < other.integer ? -1 : integer > other.integer ? 1 : 0;
        const double a = asReal(), b = other.asReal();
        if (std::isnan(a) || std::isnan(b))
            return std::isnan(a) == std::isnan(b) ? 0 : std::isnan(a) ? -1 : 1;
        return a < b ? -1 : a > b ? 1 : 0;
    }

    bool equals(const CFRuntimeObject &other) const override
    {
        return compare(static_cast<const CFNumberObject &>(other)) == 0;
    }
    // Equal numbers hash alike: compare takes every NaN for every other, whatever its sign and
    // payload, and an integer for the real it converts to (qHash already hashes -0.0 as 0.0).
    CFHashCode hash() const override
    {
        const double value = asReal();
        return qHash(std::isnan(value) ? std::numeric_limits<double>::quiet_NaN() : value);
    }
    QString description() const override
    {
        return floating() ? QString::number(real, 'g', 17) : QString::number(integer);
    }

    const CFNumberType type;
    const std::int64_t integer;
    const double real;
};

struct CFBooleanObject : CFRuntimeObject
{
    explicit CFBooleanObject(bool value) : CFRuntimeObject(CFTypeIDs::Boolean), value(value) {}
    QString description() const override { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    const bool value;
};

namespace {
const CFNumberObject *numberObject(CFTypeRef ref, const char *function)
{
    return CFObjectOfType<CFNumberObject>(ref, CFTypeIDs::Number, function);
}

CFBooleanRef systemBoolean(bool value)
{
    CFRuntimeObject *object = CFRegisterObject(std::make_unique<CFBooleanObject>(value));
    CFMarkSystemHeld(object, true);
    return static_cast<CFBooleanRef>(object);
}
}

// Created during dynamic initialization, since systemBoolean is an ordinary function, so code run
// while other files are being initialized cannot count on these yet.
const CFBooleanRef kCFBooleanTrue = systemBoolean(true);
const CFBooleanRef kCFBooleanFalse = systemBoolean(false);

CFTypeID CFNumberGetTypeID()
{
    return CFTypeIDs::Number;
}

CFNumberRef CFNumberCreate(CFAllocatorRef, CFNumberType type, const void *valuePtr)
{
    const CFNumberType canonical = canonicalType(type);
    if (canonical == 0 || !valuePtr)
        return nullptr;
    std::int64_t integer = 0;
    double real = 0;
    // The value is read at the width of the canonical type; for kCFNumberIntType that is 4 bytes,
    // sign-extended into integer. real stays 0 for integers, and integer stays 0 for reals.
    switch (canonical) {
    case kCFNumberSInt8Type:
        integer = readValue<std::int8_t>(valuePtr);
        break;
    case kCFNumberSInt16Type:
        integer = readValue<std::int16_t>(valuePtr);
        break;
    case kCFNumberSInt32Type:
        integer = readValue<std::int32_t>(valuePtr);
        break;
    case kCFNumberSInt64Type:
        integer = readValue<std::int64_t>(valuePtr);
        break;
    case kCFNumberFloat32Type:
        real = readValue<float>(valuePtr);
        break;
    default:
        real = readValue<double>(valuePtr);
        break;
    }
    return static_cast<CFNumberRef>(CFRegisterObject(std::make_unique<CFNumberObject>(canonical, integer, real)));
}

CFNumberType CFNumberGetType(CFNumberRef number)
{
    return numberObject(number, "CFNumberGetType")->type;
}

CFIndex CFNumberGetByteSize(CFNumberRef number)
{
    return byteSize(numberObject(number, "CFNumberGetByteSize")->type);
}

Boolean CFNumberIsFloatType(CFNumberRef number)
{
    return numberObject(number, "CFNumberIsFloatType")->floating();
}

Boolean CFNumberGetValue(CFNumberRef ref, CFNumberType type, void *valuePtr)
{
    const CFNumberObject *number = numberObject(ref, "CFNumberGetValue");
    const CFNumberType wanted = canonicalType(type);
    // Nothing is written for an unknown type or a NULL pointer; otherwise the converted value is
    // always written, even when the result is false.
    if (wanted == 0 || !valuePtr)
        return false;
    const double real = number->asReal();
    // An integer of type T from the number, and whether it holds the value exactly.
    auto integer = [&](auto zero) {
        using T = decltype(zero);
        // A real 3.5 read as SInt32 writes 3 and returns false; an integer 300 read as SInt8
        // writes 127 and returns false.
        const T value = number->floating() ? saturated<T>(real) : saturated<T>(number->integer);
        writeValue(valuePtr, value);
        return number->floating() ? double(value) == real : std::int64_t(value) == number->integer;
    };
    switch (wanted) {
    case kCFNumberSInt8Type:
        return integer(std::int8_t(0));
    case kCFNumberSInt16Type:
        return integer(std::int16_t(0));
    case kCFNumberSInt32Type:
        return integer(std::int32_t(0));
    case kCFNumberSInt64Type:
        return integer(std::int64_t(0));
    case kCFNumberFloat32Type:
        writeValue(valuePtr, float(real));
        // NaN counts as exact even though NaN != NaN; 0.1 held as a double does not survive float,
        // so it gives false.
        return std::isnan(real) || double(float(real)) == real;
    default:
        writeValue(valuePtr, real);
        // An integer beyond 2^53 may lose bits in the double: 9007199254740993 becomes
        // 9007199254740992, which converts back to a different integer, so the result is false.
        return number->floating() || saturated<std::int64_t>(real) == number->integer;
    }
}

CFComparisonResult CFNumberCompare(CFNumberRef number, CFNumberRef otherNumber, void *)
{
    const int order = numberObject(number, "CFNumberCompare")->compare(*numberObject(otherNumber, "CFNumberCompare"));
    // compare yields -1, 0 or 1, and that value is cast directly to the comparison result.
    return CFComparisonResult(order);
}

CFTypeID CFBooleanGetTypeID()
{
    return CFTypeIDs::Boolean;
}

Boolean CFBooleanGetValue(CFBooleanRef boolean)
{
    return CFObjectOfType<CFBooleanObject>(boolean, CFTypeIDs::Boolean, "CFBooleanGetValue")->value;
}
