#pragma once

#include "CFObject.h"
#include "CFPropertyList.h"

#include "TextEncoding.h"

class CFMutableString;

// A Core Foundation string. Lengths and positions of the system calls count UTF-16 units,
// so text outside the Basic Multilingual Plane (emoji) passes whole.
class CFString : public CFObject, public CFPropertyList
{
public:
    // Wraps a reference (see CFObject); one of another type is refused with CFException ("Constructor", "CFString").
    CFString(CFTypeRef ref, bool retain);
    // The empty string.
    CFString();
    explicit CFString(const QString &text);
    // A copy of source; a nil source raises NilObjectException.
    explicit CFString(const std::shared_ptr<CFString> &source);
    // The units start .. start + length - 1 of source; a range outside the string raises
    // OutOfBoundsException.
    CFString(const std::shared_ptr<CFString> &source, int start, int length);

    // The conversion from text applied to this wrapper: the held string is released
    // and replaced by one made from text.
    virtual void Operator_Convert(const QString &text);
    // The conversion to text: Value().
    QString Operator_Convert() const;

    QString Value() const;
    // Value() converted to the encoding (characters it lacks become "?").
    QString Value(TextEncoding encoding) const;
    QString QuorString(TextEncoding encoding) const;
    QString QuorString() const;
    QString ASCIIString() const;
    QString UTF8String() const;
    // UTF-16 units.
    int Length() const;
    // Characters of Value() counted from 1 (cut at the end); a start below 1 or beyond the
    // position after the last character raises OutOfBoundsException.
    QString Characters(int start, int length) const;

    QString Operator_Add(const QString &text) const;
    QString Operator_AddRight(const QString &text) const;
    // StrComp in mode 1; a nil other compares as -1.
    int Operator_Compare(const QString &text) const;
    int Operator_Compare(const std::shared_ptr<CFString> &other) const;
    // CFStringCompare with the options unchanged: -1, 0 or 1.
    int Compare(const std::shared_ptr<CFString> &other, int options) const;

    std::shared_ptr<CFString> Copy() const;
    // nil when no copy can be made.
    std::shared_ptr<CFMutableString> GetMutableCopy() const;

    // The reference of a string argument after its checks: a nil one raises
    // NilObjectException, one without a live reference CFNilObjectException(methodName, className).
    static CFStringRef ReferenceOf(const std::shared_ptr<CFString> &string, const QString &methodName,
                                   const QString &className);

protected:
    using CFObject::CFObject;
    static CFStringRef CreateFromText(const QString &text);
    // OutOfBoundsException unless start .. start + length lies inside the string.
    static void CheckRange(CFStringRef string, int start, int length);

private:
    static CFStringRef createSubstring(const std::shared_ptr<CFString> &source, int start, int length);
};
