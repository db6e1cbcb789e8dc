// The tables with which large arguments are reduced.
#pragma once

#pragma GCC visibility push(hidden)
namespace qqmath {

// 45 rows of 4 columns. Each column adds up to 2^400 * 2/pi, in signed chunks of 27 bits: entry
// 4 * row + column is the multiple of 2^(401 - 27 * row + 8 * column) nearest to what the rows
// above it leave. The factor 2^400 keeps the last chunks from underflowing.
extern const double twoOverPiChunks[45 * 4];

// Row i serves the floats with a biased exponent of 2i or 2i + 1. It holds 1/pi, or 2/pi, less the
// nearest multiple of 2^(151 - 2i), whose product with such a float is an even integer; so rows 0
// to 75 hold all of it. The first column has 29 bits, which makes its product with a float exact,
// and the second has the rest.
extern const double invPiByExponent[128][2];
extern const double twoOverPiByExponent[128][2];

}  // namespace qqmath
#pragma GCC visibility pop
