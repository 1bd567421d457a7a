/*
 * Implements the framework's text functions over QString: number conversion and formatting,
 * trimming and case, 1-based slicing and searching, replacing, field splitting, comparison and
 * code points. Searching, replacing and splitting go through private helpers, and the plain and B
 * variants differ only in the case sensitivity they pass. Callers' 1-based positions become Qt's
 * 0-based indexes inside each function.
 */
#include "Strings.h"

#include "Conversions.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QString Str(int32_t value)
{
    return QString::number(value);
}

QString Str(int64_t value)
{
    return QString::number(value);
}

QString Str(double value)
{
    // FloatingPointShortest gives the fewest digits that read back exactly, e.g. 0.1 gives "0.1".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

double Val(const QString &text)
{
    int i = 0;
    // Only spaces and tabs are skipped; a leading line end makes the text read as 0.
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const QString rest = text.mid(i);
    if (rest.startsWith(QLatin1Char('&')) && rest.size() > 1) {
        const QChar kind = rest[1].toLower();
        // Any other letter after "&" gives base 0, and the text then falls to the decimal reader,
        // which finds no number and gives 0.
        const int base = kind == QLatin1Char('h') ? 16 : kind == QLatin1Char('o') ? 8 : kind == QLatin1Char('b') ? 2 : 0;
        if (base) {
            // Sixteen digits fill 64 bits: unsigned, so the largest reads as a large number
            // instead of overflowing.
            quint64 value = 0;
            for (int j = 2; j < rest.size() && j < 2 + 16; ++j) {
                // Hex letters are read for every base, then the base check stops at the first
                // digit too large, e.g. "&b102" reads "10" and gives 2.
                const int digit = rest[j].digitValue() >= 0 ? rest[j].digitValue()
                                : (rest[j].toLower() >= QLatin1Char('a') && rest[j].toLower() <= QLatin1Char('f'))
                                    ? rest[j].toLower().unicode() - 'a' + 10
                                    : -1;
                if (digit < 0 || digit >= base)
                    break;
                value = value * unsigned(base) + unsigned(digit);
            }
            // The value is never negated, so "&hFFFFFFFFFFFFFFFF" gives about 1.8e19; digits past
            // sixteen are ignored and "&h" alone gives 0.
            return double(value);
        }
    }
    // Anchored at the start, the match stops at the first character that no longer fits, e.g.
    // "12abc" gives 12, "1.5e3x" gives 1500 and "2e" gives 2.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(rest);
    if (!match.hasMatch())
        return 0;
    return QLocale::c().toDouble(match.captured(0));
}

int32_t ValInteger(const QString &text)
{
    return RealToInteger(Val(text));
}

QString Format(double value, const QString &pattern)
{
    // Literal text before and after the number pattern is kept as it stands.
    static const QRegularExpression numberPart(QStringLiteral("[#0,]*\\.?[#0]*"));
    QRegularExpressionMatch match;
    int start = 0;
    // The pattern also matches empty text at every position, so the first non-empty match is
    // taken, e.g. "#,##0.00" in "Total: #,##0.00 EUR".
    for (auto it = numberPart.globalMatch(pattern); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedLength() > 0) {
            match = m;
            break;
        }
    }
    if (!match.hasMatch())
        return pattern;
    start = int(match.capturedStart());
    const QString prefix = pattern.left(start);
    const QString suffix = pattern.mid(start + match.capturedLength());
    const QString placeholder = match.captured(0);
    // A "%" outside the number part scales the value, e.g. 0.256 with "0.0%" gives "25.6%".
    if (suffix.contains(QLatin1Char('%')) || prefix.contains(QLatin1Char('%')))
        value *= 100;
    const int dot = int(placeholder.indexOf(QLatin1Char('.')));
    const QString integerPart = dot < 0 ? placeholder : placeholder.left(dot);
    const QString fractionPart = dot < 0 ? QString() : placeholder.mid(dot + 1);
    // Each "0" demands a digit and each "#" allows one: "#,##0.0#" means at least one integer
    // digit and one or two decimals.
    const int minimumIntegers = int(integerPart.count(QLatin1Char('0')));
    const int maximumDecimals = int(fractionPart.size());
    const int minimumDecimals = int(fractionPart.count(QLatin1Char('0')));
    const bool grouped = integerPart.contains(QLatin1Char(','));

    QString digits = QString::number(std::fabs(value), 'f', maximumDecimals);
    QString integers = digits.section(QLatin1Char('.'), 0, 0);
    QString decimals = digits.section(QLatin1Char('.'), 1, 1);
    // Optional trailing zeros are dropped, e.g. 2.5 with "0.##" rounds to "2.50" and shows "2.5".
    while (decimals.size() > minimumDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    // With no "0" before the point a zero integer part is left out, so 0.5 with "#.##" gives ".5".
    if (integers == QLatin1String("0") && minimumIntegers == 0)
        integers.clear();
    while (integers.size() < minimumIntegers)
        integers.prepend(QLatin1Char('0'));
    // Commas go every three digits from the right: "1234567" becomes "1,234,567".
    if (grouped)
        for (int i = int(integers.size()) - 3; i > 0; i -= 3)
            integers.insert(i, QLatin1Char(','));
    QString result = integers;
    if (!decimals.isEmpty())
        result += QLatin1Char('.') + decimals;
    // A result with no nonzero digit gets no sign, so -0.001 with "0.00" gives "0.00".
    const bool zero = !result.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (value < 0 && !zero)
        result.prepend(QLatin1Char('-'));
    return prefix + result + suffix;
}

QString Trim(const QString &text)
{
    return text.trimmed();
}

QString LTrim(const QString &text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.mid(i);
}

QString RTrim(const QString &text)
{
    int i = int(text.size());
    while (i > 0 && text[i - 1].isSpace())
        --i;
    return text.left(i);
}

QString Lowercase(const QString &text)
{
    return text.toLower();
}

QString Uppercase(const QString &text)
{
    return text.toUpper();
}

QString Titlecase(const QString &text)
{
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar &c : result) {
        if (wordStart && c.isLetter())
            c = c.toTitleCase();
        // A word starts after any character that is neither letter nor digit, so "it's" gives
        // "It'S" and "3rd" stays "3rd".
        wordStart = !c.isLetterOrNumber();
    }
    return result;
}

QString Left(const QString &text, int count)
{
    return count <= 0 ? QString() : text.left(count);
}

QString Right(const QString &text, int count)
{
    return count <= 0 ? QString() : text.right(count);
}

QString Mid(const QString &text, int start)
{
    // A start below 1 counts as 1; e.g. Mid("abc", 0) and Mid("abc", 1) both give "abc".
    return text.mid(std::max(start, 1) - 1);
}

QString Mid(const QString &text, int start, int count)
{
    if (count <= 0)
        return QString();
    return text.mid(std::max(start, 1) - 1, count);
}

int Len(const QString &text)
{
    return int(text.size());
}

int LenB(const QString &text)
{
    return int(text.toUtf8().size());
}

namespace {
QString replaceIn(const QString &text, const QString &find, const QString &replacement, Qt::CaseSensitivity cs,
                  bool all)
{
    if (find.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(find, from, cs);
        if (at < 0)
            break;
        // Searching resumes in the original text after each match, so replacements are not
        // searched again, e.g. ReplaceAll("aaa", "a", "aa") gives "aaaaaa".
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + find.size();
        if (!all)
            break;
    }
    result += QStringView(text).mid(from);
    return result;
}

int find(int start, const QString &text, const QString &find, Qt::CaseSensitivity cs)
{
    start = std::max(start, 1);
    // An empty find is found at start itself while start is at most one past the end, e.g.
    // InStr(4, "abc", "") gives 4 and InStr(5, "abc", "") gives 0.
    if (find.isEmpty())
        return start <= text.size() + 1 ? start : 0;
    if (start > text.size())
        return 0;
    return int(text.indexOf(find, start - 1, cs)) + 1;
}

QStringList fields(const QString &text, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return {text};
    // Empty parts are kept, so "a,,b" has three fields and an empty text has one.
    return text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}
}

QString Replace(const QString &text, const QString &find, const QString &replacement)
{
    return replaceIn(text, find, replacement, Qt::CaseInsensitive, false);
}

QString ReplaceAll(const QString &text, const QString &find, const QString &replacement)
{
    return replaceIn(text, find, replacement, Qt::CaseInsensitive, true);
}

QString ReplaceB(const QString &text, const QString &find, const QString &replacement)
{
    return replaceIn(text, find, replacement, Qt::CaseSensitive, false);
}

QString ReplaceAllB(const QString &text, const QString &find, const QString &replacement)
{
    return replaceIn(text, find, replacement, Qt::CaseSensitive, true);
}

int InStr(const QString &text, const QString &what)
{
    return find(1, text, what, Qt::CaseInsensitive);
}

int InStr(int start, const QString &text, const QString &what)
{
    return find(start, text, what, Qt::CaseInsensitive);
}

int InStrB(int start, const QString &text, const QString &what)
{
    return find(start, text, what, Qt::CaseSensitive);
}

int CountFields(const QString &text, const QString &delimiter)
{
    return int(fields(text, delimiter).size());
}

QString NthField(const QString &text, const QString &delimiter, int index)
{
    const QStringList parts = fields(text, delimiter);
    return index >= 1 && index <= parts.size() ? parts.at(index - 1) : QString();
}

bool TextEquals(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int StrComp(const QString &a, const QString &b, int mode)
{
    const int c = a.compare(b, mode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

QString Chr(uint32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return QString();
    const char32_t c = codePoint;
    return QString::fromUcs4(&c, 1);
}

uint32_t Asc(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Two UTF-16 units hold the first code point even when it is a surrogate pair.
    const auto points = text.left(2).toUcs4();
    return points.isEmpty() ? 0 : points.first();
}

QString EndOfLine()
{
    return QStringLiteral("\n");
}

QByteArray ToUTF8(const QString &text)
{
    return text.toUtf8();
}

QString FromUTF8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}
