#include "Strings.h"

QString Str(int32_t value) { return QString::number(value); }
QString Str(int64_t value) { return QString::number(value); }
QString Str(double value) { return QString::number(value); }
double Val(const QString &) { return 0; }
int32_t ValInteger(const QString &) { return 0; }
QString Format(double, const QString &) { return {}; }
QString Trim(const QString &text) { return text; }
QString LTrim(const QString &text) { return text; }
QString RTrim(const QString &text) { return text; }
QString Lowercase(const QString &text) { return text.toLower(); }
QString Uppercase(const QString &text) { return text.toUpper(); }
QString Titlecase(const QString &text) { return text; }
QString Left(const QString &text, int) { return text; }
QString Right(const QString &text, int) { return text; }
QString Mid(const QString &text, int) { return text; }
QString Mid(const QString &text, int, int) { return text; }
int Len(const QString &text) { return int(text.size()); }
int LenB(const QString &text) { return int(text.toUtf8().size()); }
QString Replace(const QString &text, const QString &, const QString &) { return text; }
QString ReplaceAll(const QString &text, const QString &, const QString &) { return text; }
QString ReplaceB(const QString &text, const QString &, const QString &) { return text; }
QString ReplaceAllB(const QString &text, const QString &, const QString &) { return text; }
int InStr(const QString &, const QString &) { return 0; }
int InStr(int, const QString &, const QString &) { return 0; }
int InStrB(int, const QString &, const QString &) { return 0; }
int CountFields(const QString &, const QString &) { return 0; }
QString NthField(const QString &, const QString &, int) { return {}; }
bool TextEquals(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
int StrComp(const QString &, const QString &, int) { return 0; }
QString Chr(uint32_t) { return {}; }
uint32_t Asc(const QString &) { return 0; }
QString EndOfLine() { return QStringLiteral("\n"); }
QByteArray ToUTF8(const QString &text) { return text.toUtf8(); }
QString FromUTF8(const QByteArray &bytes) { return QString::fromUtf8(bytes); }
