// The instructions on 128-bit registers, which every tier has.
#pragma once

#include "simd/mask.h"

namespace qqmath::QQ_TIER {

using Double2 = Vec<double, 2>;
using Float4 = Vec<float, 4>;

namespace isa {

// The result is b when either operand is a NaN or both are zeros, so min and max do not commute
// for such lanes.
inline Double2 min(Double2 a, Double2 b) { return _mm_min_pd(a.raw, b.raw); }
inline Float4 min(Float4 a, Float4 b) { return _mm_min_ps(a.raw, b.raw); }
inline Double2 max(Double2 a, Double2 b) { return _mm_max_pd(a.raw, b.raw); }
inline Float4 max(Float4 a, Float4 b) { return _mm_max_ps(a.raw, b.raw); }
inline Double2 sqrt(Double2 x) { return _mm_sqrt_pd(x.raw); }
inline Float4 sqrt(Float4 x) { return _mm_sqrt_ps(x.raw); }
inline Float4 reciprocalEstimate(Float4 x) { return _mm_rcp_ps(x.raw); }
inline Float4 rsqrtEstimate(Float4 x) { return _mm_rsqrt_ps(x.raw); }

// This instruction, the blends and the widening below came with SSE4.1, so the baseline tier
// cannot be compiled for less.
template <int control>
Double2 roundBy(Double2 x) {
  return _mm_round_pd(x.raw, control);
}
template <int control>
Float4 roundBy(Float4 x) {
  return _mm_round_ps(x.raw, control);
}

// Only the sign bit of each mask lane decides: set takes a, clear takes b.
inline Double2 select(Mask<Double2> m, Double2 a, Double2 b) {
  return _mm_blendv_pd(b.raw, a.raw, fromBits(m.raw).raw);
}
inline Float4 select(Mask<Float4> m, Float4 a, Float4 b) {
  return _mm_blendv_ps(b.raw, a.raw, fromBits(m.raw).raw);
}
inline Double2 keep(Mask<Double2> m, Double2 x) { return _mm_and_pd(fromBits(m.raw).raw, x.raw); }
inline Float4 keep(Mask<Float4> m, Float4 x) { return _mm_and_ps(fromBits(m.raw).raw, x.raw); }

// The two integers land in the low half of the register, and the instruction zeroes the upper
// half.
inline Vec<int32_t, 2> roundToInt(Double2 x) { return _mm_cvtpd_epi32(x.raw); }
inline Vec<int32_t, 4> roundToInt(Float4 x) { return _mm_cvtps_epi32(x.raw); }
inline Vec<int32_t, 2> truncateToInt(Double2 x) { return _mm_cvttpd_epi32(x.raw); }
inline Vec<int32_t, 4> truncateToInt(Float4 x) { return _mm_cvttps_epi32(x.raw); }
inline Double2 toDouble(Vec<int32_t, 2> x) { return _mm_cvtepi32_pd(x.raw); }
// Reads the low two floats; whatever the upper half holds does not matter.
inline Double2 toDouble(Vec<float, 2> x) { return _mm_cvtps_pd(x.raw); }
inline Float4 toFloat(Vec<int32_t, 4> x) { return _mm_cvtepi32_ps(x.raw); }
inline Vec<float, 2> toFloat(Double2 x) { return _mm_cvtpd_ps(x.raw); }
inline Vec<int64_t, 2> widen(Vec<int32_t, 2> x) { return _mm_cvtepi32_epi64(x.raw); }

// There are no masked moves: a part of a register goes element by element.
inline Double2 loadFirst(const double* p, int, Double2 padding) {
  // The count is not looked at, since a proper part of two lanes can only be one element. The load
  // replaces the low lane and keeps the upper one of the padding.
  return _mm_loadl_pd(padding.raw, p);
}
// As in loadFirst, the count is taken to be 1.
inline void storeFirst(double* p, int, Double2 x) { p[0] = x[0]; }

// The count must be 1 to 3: p[0] is read unconditionally and the last lane is always padding. A
// count of 2 gives p[0], p[1], padding[2], padding[3].
inline Float4 loadFirst(const float* p, int count, Float4 padding) {
  return _mm_setr_ps(p[0], count > 1 ? p[1] : padding[1], count > 2 ? p[2] : padding[2],
                     padding[3]);
}
// p[0] is written whatever the count, and the fourth lane never is, so the count must be 1 to 3
// here as well.
inline void storeFirst(float* p, int count, Float4 x) {
  p[0] = x[0];
  if (count > 1) p[1] = x[1];
  if (count > 2) p[2] = x[2];
}

}  // namespace isa
}  // namespace qqmath::QQ_TIER
