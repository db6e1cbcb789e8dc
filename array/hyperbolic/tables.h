// The table of the hyperbolic sine and cosine. Entries are rounded to nearest.
#pragma once

#pragma GCC visibility push(hidden)
namespace qqmath {

// sinh a and e^-a / 2, for a = j ln 2 / 128.
extern const double hypPairTable[128][2];

}  // namespace qqmath
#pragma GCC visibility pop
