/*
 * Builds packed 24-bit colours. RGB clamps each channel and shifts it into place. HSV works
 * through the six sectors of the colour wheel and hands the rounded channels to RGB.
 */
#include "Color.h"

#include <algorithm>
#include <cmath>

Color Color::FromQColor(const QColor &color)
{
    return RGB(color.red(), color.green(), color.blue());
}

Color RGB(int red, int green, int blue)
{
    // Because of the clamp, callers may pass any int: RGB(300, -5, 128) packs as 255, 0, 128.
    const auto channel = [](int v) { return std::clamp(v, 0, 255); };
    return Color((channel(red) << 16) | (channel(green) << 8) | channel(blue));
}

Color HSV(double hue, double saturation, double value)
{
    const auto unit = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); };
    // Only the fractional part of the hue counts, so 1.25 and -0.75 both give 0.25; NaN gives 0.
    double h = std::isnan(hue) ? 0.0 : hue - std::floor(hue);
    const double s = unit(saturation);
    const double v = unit(value);
    // The usual six sectors of the colour wheel.
    h *= 6.0;
    // For example, hue 0.5 with s and v at 1 gives h = 3, sector 3 and f = 0, so r = p = 0 and g =
    // b = 1, which is cyan. A product of exactly 6 from rounding folds back to sector 0.
    const int sector = int(h) % 6;
    const double f = h - std::floor(h);
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // These defaults are sector 0, red towards yellow.
    double r = v, g = t, b = p;
    switch (sector) {
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    case 5: r = v; g = p; b = q; break;
    default: break;
    }
    // Rounds to nearest, so a channel of 0.5 becomes 128.
    const auto channel = [](double x) { return int(std::lround(x * 255.0)); };
    return RGB(channel(r), channel(g), channel(b));
}
