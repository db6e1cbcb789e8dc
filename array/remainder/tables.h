// The tables of the cube roots. Each is filled up to a size that a register permute can read.
#pragma once

#pragma GCC visibility push(hidden)
namespace qqmath {

// Row 0 holds cbrt(2^floor(i / 3)), rounded to nearest, and row 1 what that leaves out.
extern const double cbrtRootTable3[2][8];
extern const float cbrtfRootTable3[2][8];

// cbrt(1 / node) for the nodes from 1/2 to 1, in steps of 1/16 for doubles and 1/32 for floats.
// Zeros follow.
extern const double cbrtReductionTable9[16];
extern const float cbrtfReductionTable17[32];

}  // namespace qqmath
#pragma GCC visibility pop
