// The instructions that came with AVX2 and FMA.
#pragma once

#include "simd/isa_avx.h"
#include "simd/isa_baseline.h"

namespace qqmath::QQ_TIER::isa {

// a * b + c, rounded once at the end and not after the product.
inline Double4 mulAdd(Double4 a, Double4 b, Double4 c) {
  return _mm256_fmadd_pd(a.raw, b.raw, c.raw);
}
inline Float8 mulAdd(Float8 a, Float8 b, Float8 c) { return _mm256_fmadd_ps(a.raw, b.raw, c.raw); }
// a * b - c. With c the rounded product of a and b, this gives that product's rounding error,
// exactly unless it underflows.
inline Double4 mulSub(Double4 a, Double4 b, Double4 c) {
  return _mm256_fmsub_pd(a.raw, b.raw, c.raw);
}
inline Float8 mulSub(Float8 a, Float8 b, Float8 c) { return _mm256_fmsub_ps(a.raw, b.raw, c.raw); }
// c - a * b, also with one rounding.
inline Double4 negMulAdd(Double4 a, Double4 b, Double4 c) {
  return _mm256_fnmadd_pd(a.raw, b.raw, c.raw);
}
inline Float8 negMulAdd(Float8 a, Float8 b, Float8 c) {
  return _mm256_fnmadd_ps(a.raw, b.raw, c.raw);
}

inline Vec<int64_t, 4> widen(Vec<int32_t, 4> x) { return _mm256_cvtepi32_epi64(x.raw); }

// This permutation crosses the 128-bit halves and reads the low three bits of an index, so 13
// picks table[5].
inline Float8 permute(const float (&table)[8], Bits<Float8> index) {
  return _mm256_permutevar8x32_ps(_mm256_loadu_ps(table), index.raw);
}

}  // namespace qqmath::QQ_TIER::isa
