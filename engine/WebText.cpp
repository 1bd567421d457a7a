#include "WebText.h"

#include <array>

namespace WebText {

QString Html(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': result += QLatin1String("&amp;"); break;
        case '<': result += QLatin1String("&lt;"); break;
        case '>': result += QLatin1String("&gt;"); break;
        case '"': result += QLatin1String("&quot;"); break;
        case '\'': result += QLatin1String("&#39;"); break;
        default: result += c;
        }
    }
    return result;
}

QString CssString(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\'':
        case '"':
        case '\\':
            result += QLatin1Char('\\');
            result += c;
            break;
        // A line break cannot stand in a CSS string; it is written as its code point,
        // ended by a blank so that a following hexadecimal digit is not taken into it.
        case '\n': result += QLatin1String("\\a "); break;
        case '\r': result += QLatin1String("\\d "); break;
        case '\f': result += QLatin1String("\\c "); break;
        default: result += c;
        }
    }
    return result;
}

QString Address(const QString &fileName)
{
    QString result;
    result.reserve(fileName.size());
    for (const QChar c : fileName) {
        const char16_t u = c.unicode();
        const bool encode = u < 0x20 || u == 0x7F || u == ' ' || u == '#' || u == '?' || u == '%'
                            || u == '"' || u == '\'' || u == ':';
        if (encode)
            result += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        else
            result += c;
    }
    return result;
}

QString SafeLink(const QString &url)
{
    // Read the scheme the way a browser does: blanks and control characters around the
    // address are dropped and tabs and line breaks inside it are ignored, so "java\tscript:"
    // counts as "javascript:".
    QString cleaned;
    for (const QChar c : url) {
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            cleaned += c;
    }
    qsizetype start = 0;
    qsizetype end = cleaned.size();
    while (start < end && cleaned.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && cleaned.at(end - 1).unicode() <= 0x20)
        --end;
    cleaned = cleaned.mid(start, end - start);

    // A ":" before the first "/", "?" or "#" names a scheme; without one the link is relative.
    const qsizetype colon = cleaned.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return url;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = cleaned.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#'))
            return url;
    }
    static const std::array<const char *, 5> kAllowed = {"http", "https", "mailto", "ftp", "tel"};
    const QString scheme = cleaned.left(colon);
    for (const char *allowed : kAllowed) {
        if (scheme.compare(QLatin1String(allowed), Qt::CaseInsensitive) == 0)
            return url;
    }
    return QString();
}

}
