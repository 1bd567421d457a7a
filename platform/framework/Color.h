#pragma once

#include <QColor>

#include <cstdint>

// A 24-bit RGB colour held in one 32-bit word: red in bits 16-23, green in 8-15,
// blue in 0-7. The top byte is kept as given but plays no part in the channels.
class Color
{
public:
    constexpr Color() = default;
    constexpr explicit Color(int32_t word) : value(word) {}

    constexpr int Red() const { return (value >> 16) & 0xFF; }
    constexpr int Green() const { return (value >> 8) & 0xFF; }
    constexpr int Blue() const { return value & 0xFF; }
    // The 24-bit integer form, red << 16 | green << 8 | blue, top byte included as stored.
    constexpr int32_t ToInteger() const { return value; }

    QColor ToQColor() const { return QColor(Red(), Green(), Blue()); }
    static Color FromQColor(const QColor &color);

    constexpr bool operator==(const Color &other) const { return value == other.value; }
    constexpr bool operator!=(const Color &other) const { return value != other.value; }

private:
    int32_t value = 0;
};

// A colour from its three channels; a channel outside 0..255 is limited to that range.
Color RGB(int red, int green, int blue);
// A colour from hue, saturation and value, each from 0 to 1 (values outside are limited to
// that range; a hue of 1 is red again, like 0).
Color HSV(double hue, double saturation, double value);
