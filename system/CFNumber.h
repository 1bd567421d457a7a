#pragma once

#include "CFNumberFunctions.h"
#include "CFObject.h"
#include "CFPropertyList.h"

// A Core Foundation number made from a Double and a number type. Integer types take the
// value rounded (halves away from zero) and saturated at their range first, then keep
// their low bits (300 as a signed 8-bit number is 44); long and index are 8 bytes here.
// The 64-bit integer types other than long and index, and unknown types, become
// 64-bit floats. A write makes the new number before it lets the old one go, so a failed
// write keeps the old value.
class CFNumber : public CFObject, public CFPropertyList
{
public:
    CFNumber(CFTypeRef ref, bool retain);
    CFNumber(double value, int type);

    int Type() const;
    int GetType() const;
    bool IsFloatType() const;
    int ByteSize() const;
    // -1, 0 or 1; a nil other raises NilObjectException.
    int Compare(const std::shared_ptr<CFNumber> &other) const;
    bool GreaterThan(const std::shared_ptr<CFNumber> &other) const;
    bool LessThan(const std::shared_ptr<CFNumber> &other) const;

    // The value as a 64-bit float.
    double Value() const;
    double GetValue() const;
    double Operator_Convert() const;
    // Writes: a 64-bit float, or a value of the type.
    void Value(double value);
    void Operator_Convert(double value);
    void SetValue(double value, int type);

protected:
    using CFObject::CFObject;

private:
    CFNumberRef number() const { return static_cast<CFNumberRef>(pCFObjectRef); }
    static CFNumberRef CreateNumberOfType(double value, int type);
    void replaceWith(double value, int type, const QString &methodName);
};
