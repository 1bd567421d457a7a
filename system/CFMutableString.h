#pragma once

#include "CFString.h"

// A Core Foundation string that can be edited in place. Positions and lengths count
// UTF-16 units from 0; a position or range outside the string (Delete, Insert, Truncate,
// a negative Pad length or a pad index outside the pad string) raises OutOfBoundsException.
class CFMutableString : public CFString
{
public:
    // An object of another type or of the immutable kind is refused with
    // CFException ("Constructor", "CFMutableString").
    CFMutableString(CFTypeRef ref, bool retain);
    // An empty mutable string.
    CFMutableString();

    // Replaces the held string by a new mutable one holding text.
    void Operator_Convert(const QString &text) override;
    using CFString::Operator_Convert;

    void Append(const std::shared_ptr<CFString> &s);
    void Capitalize();
    void Delete(int start, int length);
    void Insert(int index, const std::shared_ptr<CFString> &s);
    void ToLowercase();
    void ToUppercase();
    void Pad(int length, const std::shared_ptr<CFString> &padString, int indexIntoPad);
    // Removes trimString from both ends.
    void Trim(const std::shared_ptr<CFString> &trimString);
    // Removes white space from both ends.
    void Trim();
    // Keeps the first length units.
    void Truncate(int length);

private:
    CFMutableStringRef string() const { return static_cast<CFMutableStringRef>(const_cast<void *>(pCFObjectRef)); }
    void check(const char *method) const;
};
