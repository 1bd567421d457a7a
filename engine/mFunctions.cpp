#include "mFunctions.h"

#include "FourCharCode.h"

#include <QByteArray>

#include <cctype>

namespace mFunctions {

QString BoolToString(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

bool StringToBool(const QString &text)
{
    // Only the leading plain decimal counts (sign and fraction included); a text
    // that does not begin with one reads as 0. Read in the C locale, whatever
    // the user's decimal separator is.
    const QByteArray bytes = text.trimmed().toLatin1();
    qsizetype end = 0;
    if (end < bytes.size() && (bytes[end] == '+' || bytes[end] == '-'))
        ++end;
    // Digits with at most one decimal point: "1.2.3" reads as 1.2.
    bool point = false;
    while (end < bytes.size()
           && (std::isdigit(static_cast<unsigned char>(bytes[end])) || (bytes[end] == '.' && !point))) {
        point = point || bytes[end] == '.';
        ++end;
    }
    bool ok = false;
    const double number = bytes.left(end).toDouble(&ok);
    return ok && number > 0.0;
}

uint32_t OSTypeToUInt(const QString &code)
{
    return OSTypeFromText(code);
}

}
