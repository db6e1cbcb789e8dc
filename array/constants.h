// The mathematical constants that several families use. Floats take them rounded.
#pragma once

namespace qqmath {

constexpr double pi = 0x1.921fb54442d18p+1;
constexpr double halfPi = pi / 2;
constexpr double quarterPi = pi / 4;

// What the double halfPi lacks.
constexpr double halfPiLow = 0x1.1a62633145c07p-54;

constexpr double ln2 = 0x1.62e42fefa39efp-1;

}  // namespace qqmath
