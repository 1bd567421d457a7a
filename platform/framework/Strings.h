#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The framework's text functions. Positions count characters from 1. Searching and
// replacing ignore letter case, as the framework's text comparison does.

// Decimal digits with a leading "-" when negative.
QString Str(int32_t value);
QString Str(int64_t value);
// The shortest text that reads back as the same double (Val(Str(x)) == x).
QString Str(double value);
// The number a text begins with (leading blanks skipped; sign, fraction, exponent; "&h" hex);
// 0 when it begins with none.
double Val(const QString &text);
// Val converted with the one real-to-integer conversion.
int32_t ValInteger(const QString &text);
// Number formatting by a pattern of "#", "0", "." and "," (e.g. "0.00", "#,##0").
QString Format(double value, const QString &pattern);

QString Trim(const QString &text);
QString LTrim(const QString &text);
QString RTrim(const QString &text);
QString Lowercase(const QString &text);
QString Uppercase(const QString &text);
QString Titlecase(const QString &text);
// The first count characters (all when count exceeds the length, none when below 1).
QString Left(const QString &text, int count);
QString Right(const QString &text, int count);
// From start (1-based) to the end, or count characters; empty when start is beyond the end.
QString Mid(const QString &text, int start);
QString Mid(const QString &text, int start, int count);
int Len(const QString &text);
// Bytes of the text in UTF-8.
int LenB(const QString &text);

// Replaces the first occurrence (ignoring case); the text unchanged when not found or empty.
QString Replace(const QString &text, const QString &find, const QString &replacement);
// Replaces every occurrence (ignoring case), left to right, without rescanning replacements.
QString ReplaceAll(const QString &text, const QString &find, const QString &replacement);
// Case-sensitive variants.
QString ReplaceB(const QString &text, const QString &find, const QString &replacement);
QString ReplaceAllB(const QString &text, const QString &find, const QString &replacement);
// 1-based position of find (ignoring case) from start, 0 when absent; an empty find gives start.
int InStr(const QString &text, const QString &find);
int InStr(int start, const QString &text, const QString &find);
// Case-sensitive InStr.
int InStrB(int start, const QString &text, const QString &find);

// Fields separated by a delimiter (ignoring case), counted from 1.
int CountFields(const QString &text, const QString &delimiter);
QString NthField(const QString &text, const QString &delimiter, int index);

// Equality ignoring letter case (the framework's text "=").
bool TextEquals(const QString &a, const QString &b);
// Lexicographic comparison: -1, 0 or 1. mode 0 compares exactly, any other ignores case.
int StrComp(const QString &a, const QString &b, int mode);

// The character of a Unicode code point (empty for an invalid one).
QString Chr(uint32_t codePoint);
// The code point of the first character; 0 for the empty text.
uint32_t Asc(const QString &text);
// The platform's line end ("\n").
QString EndOfLine();

// Text encoding conversions.
QByteArray ToUTF8(const QString &text);
QString FromUTF8(const QByteArray &bytes);
