#pragma once

#include <cstdint>

// The one real-to-integer conversion of the whole system: round to nearest,
// halves away from zero, NaN to 0, saturating at the 32-bit range.
// (28.999999999999996 gives 29, as zoom products need.)
int32_t RealToInteger(double value);
