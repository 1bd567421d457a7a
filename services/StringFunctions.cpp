/*
 * Text helpers used by the feedback and problem-report windows: trimming a server answer,
 * percent-encoding the parts of a mailto: URL, and normalising line breaks in a mail body.
 */
#include "StringFunctions.h"

namespace {
bool isWhiteSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool passesUnencoded(uchar c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
}

namespace StringFunctions {

QString TrimWhiteSpaces(const QString &text)
{
    // Two indices close in from both ends. Text that is all whitespace meets in the middle and
    // gives an empty string.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isWhiteSpace(text.at(first)))
        ++first;
    while (last > first && isWhiteSpace(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString EncodeURL(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QString result;
    // Three characters per byte is the worst case, so the result is never reallocated.
    result.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        const auto c = static_cast<uchar>(byte);
        // Worked example: "a é" gives the UTF-8 bytes 61 20 C3 A9, which encode as "a%20%C3%A9".
        if (passesUnencoded(c)) {
            result += QChar(c);
        } else {
            result += u'%';
            // The high four bits pick the first hex digit and the low four bits the second, e.g.
            // 0xC3 gives "C" and "3".
            result += QChar(hex[c >> 4]);
            result += QChar(hex[c & 0xF]);
        }
    }
    return result;
}

QString MailLineBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            // A CR directly followed by LF is consumed as one break, so "a\r\nb\rc\n" becomes
            // "a\r\nb\r\nc\r\n" rather than doubling the first break.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            result += QStringLiteral("\r\n");
        } else if (c == u'\n') {
            result += QStringLiteral("\r\n");
        } else {
            result += c;
        }
    }
    return result;
}

}
