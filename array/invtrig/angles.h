// The angles that the inverse functions add their corrections to, and the NaN for no angle at all.
#pragma once

#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// Each is rounded to the lanes' precision where it is used.
constexpr double pi = 0x1.921fb54442d18p+1;
constexpr double halfPi = pi / 2;
constexpr double quarterPi = pi / 4;

// What the double halfPi lacks.
constexpr double halfPiLow = 0x1.1a62633145c07p-54;

// Quiet and without payload, like the processor's default NaN, but with its sign bit clear.
constexpr double positiveNan = std::numeric_limits<double>::quiet_NaN();

}  // namespace qqmath::QQ_TIER
