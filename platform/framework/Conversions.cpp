#include "Conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

int64_t RealToInteger64(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value); // halves away from zero
    // 2^63 is exact in a double; everything from there on is out of range.
    if (rounded >= 0x1p63)
        return std::numeric_limits<int64_t>::max();
    if (rounded <= -0x1p63)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rounded);
}

int32_t RealToInteger(double value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(RealToInteger64(value), std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
