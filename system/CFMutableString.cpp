/*
 * Edits a Core Foundation string in place. Most methods first check that the wrapper is live under
 * their own method name. They then turn any string argument into a reference through
 * CFString::ReferenceOf, check positions with CheckRange and make one CoreFoundation call.
 * Operator_Convert swaps in a fresh empty mutable string and appends the text, so it also works on
 * a released wrapper. Truncate is a Delete of the tail.
 */
#include "CFMutableString.h"

#include "CFStringFunctions.h"
#include "RuntimeException.h"

namespace {
const QString kClass = QStringLiteral("CFMutableString");

CFStringRef argument(const std::shared_ptr<CFString> &s, const char *method)
{
    // The method name is passed along so a bad argument is reported against the calling method.
    return CFString::ReferenceOf(s, QString::fromLatin1(method), kClass);
}
}
CFMutableString::CFMutableString(CFTypeRef ref, bool retain) : CFString(Changeable(ref, CFStringGetTypeID(), "CFMutableString"), retain)
{
}

CFMutableString::CFMutableString() : CFString(CFStringCreateMutable(kCFAllocatorDefault, 0), Created{"CFMutableString"})
{
}

void CFMutableString::check(const char *method) const
{
    AssertValidObject(QString::fromLatin1(method), kClass);
}

void CFMutableString::Operator_Convert(const QString &text)
{
    // The new string is made as the argument, before the old one is released; a null result is
    // caught by the check that follows.
    ReplaceReference(CFStringCreateMutable(kCFAllocatorDefault, 0));
    AssertValidObject(QStringLiteral("Constructor"), kClass);
    // The text goes through a temporary CFString wrapper, which lets its reference go when the
    // shared pointer drops.
    Append(std::make_shared<CFString>(text));
}

void CFMutableString::Append(const std::shared_ptr<CFString> &s)
{
    check("Append");
    CFStringAppend(string(), argument(s, "Append"));
}

void CFMutableString::Capitalize()
{
    check("Capitalize");
    CFStringCapitalize(string(), nullptr);
}

void CFMutableString::Delete(int start, int length)
{
    check("Delete");
    // Checked before the call so a range past the end raises OutOfBoundsException rather than
    // reaching CoreFoundation.
    CheckRange(string(), start, length);
    CFStringDelete(string(), CFRangeMake(start, length));
}

void CFMutableString::Insert(int index, const std::shared_ptr<CFString> &s)
{
    check("Insert");
    // The argument is resolved before the index check, so a nil string is reported ahead of a bad
    // index.
    CFStringRef inserted = argument(s, "Insert");
    // Checked as an empty range at index, so the end of the string is a valid place to insert.
    CheckRange(string(), index, 0);
    CFStringInsert(string(), index, inserted);
}

void CFMutableString::ToLowercase()
{
    check("ToLowercase");
    CFStringLowercase(string(), nullptr);
}

void CFMutableString::ToUppercase()
{
    check("ToUppercase");
    CFStringUppercase(string(), nullptr);
}

void CFMutableString::Pad(int length, const std::shared_ptr<CFString> &padString, int indexIntoPad)
{
    check("Pad");
    CFStringRef pad = argument(padString, "Pad");
    // Growing takes units from the pad string from indexIntoPad on.
    if (length < 0 || (length > CFStringGetLength(string()) &&
                       (indexIntoPad < 0 || indexIntoPad >= CFStringGetLength(pad))))
        throw OutOfBoundsException();
    // When length is no more than the current length the string is only cut and indexIntoPad goes
    // unchecked: padding a 6-unit string to 3 accepts any pad index.
    CFStringPad(string(), pad, length, indexIntoPad);
}

void CFMutableString::Trim(const std::shared_ptr<CFString> &trimString)
{
    check("Trim(CFString)");
    CFStringTrim(string(), argument(trimString, "Trim(CFString)"));
}

void CFMutableString::Trim()
{
    check("Trim");
    CFStringTrimWhitespace(string());
}

void CFMutableString::Truncate(int length)
{
    // With 5 units, Truncate(2) deletes 3 units from 2, and Truncate(5) deletes 0 units at 5.
    const int size = Length();
    if (length < 0 || length > size)
        throw OutOfBoundsException();
    Delete(length, size - length);
}
