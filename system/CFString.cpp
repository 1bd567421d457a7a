/*
 * Wraps an immutable Core Foundation string and converts it to and from QString. Text goes in as
 * UTF-16 units through CreateFromText and comes out through Value, which the text accessors,
 * concatenations and StrComp comparisons all read. Each reading method first checks that the
 * wrapper still holds a live reference, and string arguments pass through ReferenceOf, so a
 * released wrapper raises instead of reaching freed memory. Substring ranges count from 0,
 * Characters from 1.
 */
#include "CFString.h"

#include "CFException.h"
#include "CFMutableString.h"
#include "CFStringFunctions.h"
#include "RuntimeException.h"
#include "Strings.h"

namespace {
const QString kClass = QStringLiteral("CFString");

// Each character the encoding lacks becomes one "?".
QString withoutMissing(const QString &text, char32_t limit)
{
    QString result;
    for (char32_t character : text.toUcs4())
        result += character > limit ? QStringLiteral("?") : QString::fromUcs4(&character, 1);
    return result;
}
}

// The reference of a string argument; one that has been released raises rather than
// reaching a freed object.
CFStringRef CFString::ReferenceOf(const std::shared_ptr<CFString> &string, const QString &methodName,
                                  const QString &className)
{
    Checked(string).AssertValidObject(methodName, className);
    return static_cast<CFStringRef>(string->GetReference());
}

CFStringRef CFString::CreateFromText(const QString &text)
{
    // An empty text makes an empty string without handing over a buffer; otherwise the UTF-16
    // units go in as they are, with size() counting units.
    if (text.isEmpty())
        return CFStringCreateWithCharacters(kCFAllocatorDefault, nullptr, 0);
    return CFStringCreateWithCharacters(kCFAllocatorDefault, reinterpret_cast<const UniChar *>(text.utf16()),
                                        text.size());
}

CFString::CFString(CFTypeRef ref, bool retain) : CFObject(OfType(ref, CFStringGetTypeID(), "CFString"), retain)
{
}

CFString::CFString() : CFObject(CFStringCreateWithCharacters(kCFAllocatorDefault, nullptr, 0), Created{"CFString"})
{
}

CFString::CFString(const QString &text) : CFObject(CreateFromText(text), Created{"CFString"})
{
}

CFString::CFString(const std::shared_ptr<CFString> &source)
    : CFObject(CFStringCreateCopy(kCFAllocatorDefault, ReferenceOf(source, QStringLiteral("Constructor"), kClass)),
               Created{"CFString"})
{
}

CFStringRef CFString::createSubstring(const std::shared_ptr<CFString> &source, int start, int length)
{
    // The source is checked before the range, so a nil or released source raises its own exception
    // ahead of OutOfBoundsException.
    CFStringRef whole = ReferenceOf(source, QStringLiteral("Constructor"), kClass);
    CheckRange(whole, start, length);
    return CFStringCreateWithSubstring(kCFAllocatorDefault, whole, CFRangeMake(start, length));
}

void CFString::CheckRange(CFStringRef string, int start, int length)
{
    const CFIndex size = CFStringGetLength(string);
    // Widened to CFIndex so that start + length cannot overflow int. With a string of 5 units,
    // start 3 and length 2 end at 5 and pass; length 3 ends at 6 and raises.
    if (start < 0 || length < 0 || CFIndex(start) + CFIndex(length) > size)
        throw OutOfBoundsException();
}

CFString::CFString(const std::shared_ptr<CFString> &source, int start, int length)
    : CFObject(createSubstring(source, start, length), Created{"CFString"})
{
}

void CFString::Operator_Convert(const QString &text)
{
    // The old string is released before the new one is checked, so when creation fails the wrapper
    // holds nothing and the check raises CFNilObjectException.
    ReplaceReference(CreateFromText(text));
    AssertValidObject(QStringLiteral("Constructor"), kClass);
}

QString CFString::Operator_Convert() const
{
    return Value();
}

QString CFString::Value() const
{
    AssertValidObject(QStringLiteral("Value"), kClass);
    const auto string = static_cast<CFStringRef>(pCFObjectRef);
    const CFIndex length = CFStringGetLength(string);
    // Sized to the unit count and filled in place, since QChar and UniChar are both 16-bit units;
    // an empty string copies nothing.
    QString text(length, Qt::Uninitialized);
    CFStringGetCharacters(string, CFRangeMake(0, length), reinterpret_cast<UniChar *>(text.data()));
    return text;
}

QString CFString::Value(TextEncoding encoding) const
{
    switch (encoding) {
    case TextEncoding::ASCII:
        return withoutMissing(Value(), 0x7f);
    case TextEncoding::Latin1:
        return withoutMissing(Value(), 0xff);
    case TextEncoding::UTF8:
    case TextEncoding::UTF16:
        // UTF-8 and UTF-16 can carry every character, so these fall through to the plain value.
        break;
    }
    return Value();
}

QString CFString::QuorString(TextEncoding encoding) const
{
    return Value(encoding);
}

QString CFString::QuorString() const
{
    return Value();
}

QString CFString::ASCIIString() const
{
    return Value(TextEncoding::ASCII);
}

QString CFString::UTF8String() const
{
    return Value(TextEncoding::UTF8);
}

int CFString::Length() const
{
    AssertValidObject(QStringLiteral("Length"), kClass);
    return int(CFStringGetLength(static_cast<CFStringRef>(pCFObjectRef)));
}

QString CFString::Characters(int start, int length) const
{
    // Value() raises first for a released wrapper. With the text "abc", start 4 passes the check
    // and start 5 raises.
    const QString text = Value();
    // Positions count from 1 up to the one just after the last character; a start outside
    // them is out of bounds, as for every other position of the string wrappers.
    if (start < 1 || start > Len(text) + 1)
        throw OutOfBoundsException();
    return Mid(text, start, length);
}

QString CFString::Operator_Add(const QString &text) const
{
    return Value() + text;
}

QString CFString::Operator_AddRight(const QString &text) const
{
    return text + Value();
}

int CFString::Operator_Compare(const QString &text) const
{
    return StrComp(Value(), text, 1);
}

int CFString::Operator_Compare(const std::shared_ptr<CFString> &other) const
{
    // A nil other answers -1 without reading this wrapper.
    if (!other)
        return -1;
    return StrComp(Value(), other->Value(), 1);
}

int CFString::Compare(const std::shared_ptr<CFString> &other, int options) const
{
    // This wrapper is checked before other, so a released receiver is reported ahead of a bad
    // argument.
    AssertValidObject(QStringLiteral("Compare"), kClass);
    return int(CFStringCompare(static_cast<CFStringRef>(pCFObjectRef),
                               ReferenceOf(other, QStringLiteral("Compare"), kClass), CFOptionFlags(options)));
}

std::shared_ptr<CFString> CFString::Copy() const
{
    AssertValidObject(QStringLiteral("Copy"), kClass);
    return std::make_shared<CFString>(CFStringCreateCopy(kCFAllocatorDefault, static_cast<CFStringRef>(pCFObjectRef)),
                                      false);
}

std::shared_ptr<CFMutableString> CFString::GetMutableCopy() const
{
    AssertValidObject(QStringLiteral("GetMutableCopy"), kClass);
    // A maximum length of 0 lets the copy grow without limit; the new wrapper adopts the result's
    // only count.
    CFMutableStringRef copy = CFStringCreateMutableCopy(kCFAllocatorDefault, 0, static_cast<CFStringRef>(pCFObjectRef));
    if (!copy)
        return nullptr;
    return std::make_shared<CFMutableString>(copy, false);
}
