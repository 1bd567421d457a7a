#pragma once

#include <cstdint>

// The one real-to-integer conversion of the whole system: round to nearest,
// halves away from zero, NaN to 0, saturating at the 32-bit range.
// (28.999999999999996 gives 29, as zoom products need.)
int32_t RealToInteger(double value);
// The same conversion saturating at the 64-bit range, for sums of 32-bit values.
int64_t RealToInteger64(double value);
