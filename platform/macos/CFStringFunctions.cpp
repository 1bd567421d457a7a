/*
 * Implements the Core Foundation string calls over CFStringObject, which keeps its text as a
 * QString of UTF-16 units. Every call first resolves its reference through CFObjectOfType, so a
 * dead reference or an object of another type stops the program. Editing calls go through
 * mutableObject, which also stops the program for an immutable string. Bad indexes and ranges are
 * handled by CFFatal rather than by clamping. Each new string is registered with a retain count of
 * 1, and the caller owns it.
 */
#include "CFStringFunctions.h"
#include "CFStringObject.h"

namespace {
// Resolves a reference to a live string; any other type is fatal.
CFStringObject *stringObject(CFTypeRef ref, const char *function)
{
    return CFObjectOfType<CFStringObject>(ref, CFTypeIDs::String, function);
}

// Stops the program when the string was not created with the mutable flag, so an immutable string
// is never edited in place.
CFStringObject *mutableObject(CFTypeRef ref, const char *function)
{
    CFStringObject *object = stringObject(ref, function);
    if (!object->mutableString)
        CFFatal(function, "an immutable string");
    return object;
}

// Registers the new object and hands back its address as the reference, with a retain count of 1.
CFStringRef newString(QString text, bool isMutable)
{
    return static_cast<CFStringRef>(CFRegisterObject(std::make_unique<CFStringObject>(std::move(text), isMutable)));
}

// For a 5-unit string, location 3 with length 2 passes, because 3+2 is not more than 5; location 3
// with length 3 stops the program.
void checkRange(const QString &text, CFRange range, const char *function)
{
    if (range.location < 0 || range.length < 0 || range.location + range.length > text.size())
        CFFatal(function, "a range outside the string");
}
}

CFStringRef CFStringCreateWithText(const QString &text)
{
    return newString(text, false);
}

QString CFStringText(CFStringRef string)
{
    return stringObject(string, "CFStringText")->text;
}

CFTypeID CFStringGetTypeID()
{
    return CFTypeIDs::String;
}

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar *characters, CFIndex count)
{
    // A negative count, or characters missing for a non-empty count, gives NULL instead of a fatal
    // error. A count of 0 with a NULL pointer makes an empty string.
    if (count < 0 || (count > 0 && !characters))
        return nullptr;
    return newString(QString(reinterpret_cast<const QChar *>(characters), count), false);
}

CFStringRef CFStringCreateCopy(CFAllocatorRef, CFStringRef string)
{
    return newString(stringObject(string, "CFStringCreateCopy")->text, false);
}

CFStringRef CFStringCreateWithSubstring(CFAllocatorRef, CFStringRef string, CFRange range)
{
    const QString &text = stringObject(string, "CFStringCreateWithSubstring")->text;
    checkRange(text, range, "CFStringCreateWithSubstring");
    return newString(text.mid(range.location, range.length), false);
}

// maxLength is ignored; the string grows without a limit.
CFMutableStringRef CFStringCreateMutable(CFAllocatorRef, CFIndex)
{
    return const_cast<CFMutableStringRef>(newString(QString(), true));
}

CFMutableStringRef CFStringCreateMutableCopy(CFAllocatorRef, CFIndex, CFStringRef string)
{
    return const_cast<CFMutableStringRef>(newString(stringObject(string, "CFStringCreateMutableCopy")->text, true));
}

CFIndex CFStringGetLength(CFStringRef string)
{
    return stringObject(string, "CFStringGetLength")->text.size();
}

void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar *buffer)
{
    const QString &text = stringObject(string, "CFStringGetCharacters")->text;
    checkRange(text, range, "CFStringGetCharacters");
    // The buffer must have room for range.length units; nothing is terminated.
    std::copy_n(reinterpret_cast<const UniChar *>(text.utf16()) + range.location, range.length, buffer);
}

CFComparisonResult CFStringCompare(CFStringRef first, CFStringRef second, CFOptionFlags options)
{
    const Qt::CaseSensitivity sensitivity =
        (options & kCFCompareCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const int result = QString::compare(stringObject(first, "CFStringCompare")->text,
                                        stringObject(second, "CFStringCompare")->text, sensitivity);
    // Reduces QString::compare's signed difference to -1, 0 or 1.
    return result < 0 ? kCFCompareLessThan : result > 0 ? kCFCompareGreaterThan : kCFCompareEqualTo;
}

void CFStringAppend(CFMutableStringRef string, CFStringRef appended)
{
    // The appended text is copied before the target is resolved, so appending a string to itself
    // doubles it; for example "ab" becomes "abab".
    const QString tail = stringObject(appended, "CFStringAppend")->text;
    mutableObject(string, "CFStringAppend")->text.append(tail);
}

void CFStringInsert(CFMutableStringRef string, CFIndex index, CFStringRef inserted)
{
    // The inserted text is copied first for the same reason as in CFStringAppend. The index may
    // equal the length, which appends.
    const QString part = stringObject(inserted, "CFStringInsert")->text;
    QString &text = mutableObject(string, "CFStringInsert")->text;
    if (index < 0 || index > text.size())
        CFFatal("CFStringInsert", "an index outside the string");
    text.insert(index, part);
}

void CFStringDelete(CFMutableStringRef string, CFRange range)
{
    QString &text = mutableObject(string, "CFStringDelete")->text;
    checkRange(text, range, "CFStringDelete");
    text.remove(range.location, range.length);
}

void CFStringCapitalize(CFMutableStringRef string, const void *)
{
    QString &text = mutableObject(string, "CFStringCapitalize")->text;
    // A letter becomes upper case only at the start of a word, and every other letter becomes
    // lower case. A digit or an apostrophe continues a word, and any other non-letter starts a new
    // one. For example, "it's 2ND-go" becomes "It's 2nd-Go".
    bool wordStart = true;
    for (QChar &unit : text) {
        if (unit.isLetter()) {
            unit = wordStart ? unit.toUpper() : unit.toLower();
            wordStart = false;
        } else {
            wordStart = !unit.isLetterOrNumber() && unit != u'\'';
        }
    }
}

void CFStringLowercase(CFMutableStringRef string, const void *)
{
    QString &text = mutableObject(string, "CFStringLowercase")->text;
    text = text.toLower();
}

void CFStringUppercase(CFMutableStringRef string, const void *)
{
    QString &text = mutableObject(string, "CFStringUppercase")->text;
    text = text.toUpper();
}

void CFStringPad(CFMutableStringRef string, CFStringRef padString, CFIndex length, CFIndex indexIntoPad)
{
    QString &text = mutableObject(string, "CFStringPad")->text;
    if (length < 0)
        CFFatal("CFStringPad", "a negative length");
    // When the string shrinks or keeps its length, padString and indexIntoPad are never checked,
    // so a NULL pad is allowed here.
    if (length <= text.size()) {
        text.truncate(length);
        return;
    }
    if (!padString)
        CFFatal("CFStringPad", "no pad string to grow with");
    const QString pad = stringObject(padString, "CFStringPad")->text;
    if (pad.isEmpty() || indexIntoPad < 0 || indexIntoPad >= pad.size())
        CFFatal("CFStringPad", "an index outside the pad string");
    // Cycles through the pad units starting at indexIntoPad. For example, text "ab", pad "xyz",
    // length 6 and index 1 give "abyzxy".
    for (CFIndex index = indexIntoPad; text.size() < length; index = (index + 1) % pad.size())
        text.append(pad.at(index));
}

void CFStringTrim(CFMutableStringRef string, CFStringRef trimString)
{
    const QString trim = stringObject(trimString, "CFStringTrim")->text;
    QString &text = mutableObject(string, "CFStringTrim")->text;
    // An empty trim string would match at every position, so returning here keeps the loops below
    // from running forever.
    if (trim.isEmpty())
        return;
    // Removes whole copies of the trim string only. For example, "ababXab" trimmed with "ab"
    // becomes "X", while "aXa" trimmed with "ab" is left unchanged.
    while (text.startsWith(trim))
        text.remove(0, trim.size());
    while (text.endsWith(trim))
        text.chop(trim.size());
}

void CFStringTrimWhitespace(CFMutableStringRef string)
{
    QString &text = mutableObject(string, "CFStringTrimWhitespace")->text;
    // QString::trimmed removes the Unicode whitespace units at both ends.
    text = text.trimmed();
}
