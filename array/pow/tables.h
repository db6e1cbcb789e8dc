// The tables of the double powers.
#pragma once

#pragma GCC visibility push(hidden)
namespace qqmath {

// Each row serves one interval, and its factor R is the reciprocal, rounded to 25 bits, of the end
// nearer to 1. The columns are 1/R - 1 as a head and a tail, R, a scale for the mantissa, and
// -log2 R as a head and a tail.
//
// Row i of the first stage serves [1 + i/256, 1 + (i + 1)/256), scaled by 1/2 from 1.5 on. Row j of
// the second serves [1 + (j - 128)/32768, 1 + (j - 127)/32768).
extern const double powLog2Stage1Table[256][6];
extern const double powLog2Stage2Table[256][6];

// {a, 2^a}, where a is the number in [j/128, j/128 + 2^-29), among the multiples of 2^-53, whose
// power lies nearest to a double. That double holds it to about 75 bits.
extern const double powExp2Table129[129][2];

// {r, -log2(s * r)}, where s is 256 for nodes below 256 * sqrt(2) and 512 above. r is the double
// nearest to 1/(256 + i) for which that logarithm lies within 2^-13 ulp of a double.
extern const double powLog2Table257[257][2];

}  // namespace qqmath
#pragma GCC visibility pop
