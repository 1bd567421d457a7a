/*
 * Converts between Color and the text form used by documents and style sheets. ToHex formats the
 * three channels as upper-case hexadecimal. HexToColor drops every '#', replaces a recognised
 * colour name with its digits, and reads three two-digit pairs through channel, which uses
 * hexDigit.
 */
#include "mColor.h"

#include <array>
#include <utility>

namespace mColor {

namespace {

// Each name is compared with the whole text after '#' removal, so "red" matches but "reddish" does
// not and is read as digits instead.
const std::array<std::pair<const char *, const char *>, 16> kNamedColours = {{
    {"black", "000000"},  {"silver", "C0C0C0"}, {"gray", "808080"},  {"white", "FFFFFF"},
    {"maroon", "800000"}, {"red", "FF0000"},    {"purple", "800080"}, {"fuchsia", "FF00FF"},
    {"green", "008000"},  {"lime", "00FF00"},   {"olive", "808000"}, {"yellow", "FFFF00"},
    {"navy", "000080"},   {"blue", "0000FF"},   {"teal", "008080"},  {"aqua", "00FFFF"},
}};

// Gives the value of one hexadecimal digit in either letter case, or -1 for any other character.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// The pair at index (0-based) as a channel; a missing pair is 0, and reading stops at the
// first character that is not a hexadecimal digit, as reading a number does.
int channel(const QString &digits, int index)
{
    int value = 0;
    for (int i = index; i < index + 2 && i < digits.size(); ++i) {
        const int digit = hexDigit(digits.at(i));
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

}

QString ToHex(Color colour)
{
    return QStringLiteral("#%1%2%3")
        .arg(colour.Red(), 2, 16, QLatin1Char('0'))
        .arg(colour.Green(), 2, 16, QLatin1Char('0'))
        .arg(colour.Blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

Color HexToColor(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('#'));
    for (const auto &[name, value] : kNamedColours) {
        if (digits.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            digits = QLatin1String(value);
            break;
        }
    }
    // Example: "#0a8" becomes "0a8", giving channels 0x0A, 0x08, and 0 for the missing third pair.
    return RGB(channel(digits, 0), channel(digits, 2), channel(digits, 4));
}

}
