#include "CFMutableString.h"

#include "CFStringFunctions.h"
#include "RuntimeException.h"

namespace {
const QString kClass = QStringLiteral("CFMutableString");

CFStringRef argument(const std::shared_ptr<CFString> &s, const char *method)
{
    return CFString::ReferenceOf(s, QString::fromLatin1(method), kClass);
}
}
CFMutableString::CFMutableString(CFTypeRef ref, bool retain) : CFString(ref, retain)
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
    ReplaceReference(CFStringCreateMutable(kCFAllocatorDefault, 0));
    AssertValidObject(QStringLiteral("Constructor"), kClass);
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
    CFStringDelete(string(), CFRangeMake(start, length));
}

void CFMutableString::Insert(int index, const std::shared_ptr<CFString> &s)
{
    check("Insert");
    CFStringInsert(string(), index, argument(s, "Insert"));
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
    CFStringPad(string(), argument(padString, "Pad"), length, indexIntoPad);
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
    Delete(length, Length() - length);
}
