#include "Color.h"

#include <algorithm>

Color Color::FromQColor(const QColor &color)
{
    return RGB(color.red(), color.green(), color.blue());
}

Color RGB(int red, int green, int blue)
{
    const auto channel = [](int v) { return std::clamp(v, 0, 255); };
    return Color((channel(red) << 16) | (channel(green) << 8) | channel(blue));
}
