// The tables with which large arguments are reduced.
#pragma once

#pragma GCC visibility push(hidden)
namespace qqmath {

// 45 rows of 4 columns. Each column adds up to 2^400 * 2/pi, in signed chunks of 27 bits: entry
// 4 * row + column is the multiple of 2^(401 - 27 * row + 8 * column) nearest to what the rows
// above it leave. The factor 2^400 keeps the last chunks from underflowing.
extern const double twoOverPiChunks[45 * 4];

}  // namespace qqmath
#pragma GCC visibility pop
