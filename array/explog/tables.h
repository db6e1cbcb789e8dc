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

// Row i serves the node 256 + i, in two columns that one load fetches:
//   rcpTable257   R = 1 / (256 + i);
//   log2Table257  -log2(256 R), or -log2(512 R) from i = 128 on. That R is the rounded one, so its
//                 rounding error cancels.
extern const double logNodes257[257][2];

// Row i is {node, logarithm of the node, scale, 1 / node} for the mantissas from 1 + i/256 to the
// next row's. Below 1.5 the scale is 1 and the node is the lower end. From there on the scale is
// 1/2 and the node is half the upper end. In rows 44, 139 and 235 the reciprocal is one ulp lower.
extern const double logRecordTable256[256][4];
extern const double log10RecordTable256[256][4];

// Tuned reciprocals R near 1 / (1 + j/8); the nodes 1 / R; and -log2 R, less 1 from j = 4 on.
extern const float rcpfTable8[8];
extern const float nodefTable8[8];
extern const float log2fTable8[8];

// Tuned reciprocals R near 1 / (1 + j/32), or twice that from j = 14 on; and -log2 R.
extern const float rcpfTable32[32];
extern const float log2fTable32[32];

}  // namespace qqmath
#pragma GCC visibility pop
