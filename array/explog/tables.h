// The tables of the exponentials and logarithms. Entries are rounded to nearest.
#pragma once

#pragma GCC visibility push(hidden)
namespace qqmath {

// 2^(j/128).
extern const double exp2Table128[128];

// 2^(j/128) - 1 for j from -128 to 127, indexed by the low eight bits of j.
extern const double expm1Table256[256];

// 2^((j - 64)/128) - 1.
extern const double expm1HalfTable128[128];

// 2^(j/32).
extern const float exp2fTable32[32];

}  // namespace qqmath
#pragma GCC visibility pop
