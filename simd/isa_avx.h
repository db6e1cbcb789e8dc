// The instructions on 256-bit registers that came with AVX.
#pragma once

#include "simd/mask.h"

namespace qqmath::QQ_TIER {

using Double4 = Vec<double, 4>;
using Float8 = Vec<float, 8>;

namespace isa {

// A lane takes b when either operand is a NaN or both are zeros: min(NaN, 1) is 1, but min(1, NaN)
// is NaN. Swapping the operands therefore changes results; max behaves alike.
inline Double4 min(Double4 a, Double4 b) { return _mm256_min_pd(a.raw, b.raw); }
inline Float8 min(Float8 a, Float8 b) { return _mm256_min_ps(a.raw, b.raw); }
inline Double4 max(Double4 a, Double4 b) { return _mm256_max_pd(a.raw, b.raw); }
inline Float8 max(Float8 a, Float8 b) { return _mm256_max_ps(a.raw, b.raw); }
inline Double4 sqrt(Double4 x) { return _mm256_sqrt_pd(x.raw); }
inline Float8 sqrt(Float8 x) { return _mm256_sqrt_ps(x.raw); }
// About 12 bits are right. AVX has this estimate and the next for floats only, so neither has a
// Double4 overload.
inline Float8 reciprocalEstimate(Float8 x) { return _mm256_rcp_ps(x.raw); }
inline Float8 rsqrtEstimate(Float8 x) { return _mm256_rsqrt_ps(x.raw); }

// The rounding mode is encoded in the instruction itself, so it has to be a template argument and
// not a function argument.
template <int control>
Double4 roundBy(Double4 x) {
  return _mm256_round_pd(x.raw, control);
}
template <int control>
Float8 roundBy(Float8 x) {
  return _mm256_round_ps(x.raw, control);
}

// The blend takes its second source where the sign bit of the mask lane is set, hence b before a.
inline Double4 select(Mask<Double4> m, Double4 a, Double4 b) {
  return _mm256_blendv_pd(b.raw, a.raw, fromBits(m.raw).raw);
}
inline Float8 select(Mask<Float8> m, Float8 a, Float8 b) {
  return _mm256_blendv_ps(b.raw, a.raw, fromBits(m.raw).raw);
}
// A false lane has no bits set, so the AND leaves +0.0 there.
inline Double4 keep(Mask<Double4> m, Double4 x) {
  return _mm256_and_pd(fromBits(m.raw).raw, x.raw);
}
inline Float8 keep(Mask<Float8> m, Float8 x) { return _mm256_and_ps(fromBits(m.raw).raw, x.raw); }

inline Vec<int32_t, 4> roundToInt(Double4 x) { return _mm256_cvtpd_epi32(x.raw); }
inline Vec<int32_t, 8> roundToInt(Float8 x) { return _mm256_cvtps_epi32(x.raw); }
inline Vec<int32_t, 4> truncateToInt(Double4 x) { return _mm256_cvttpd_epi32(x.raw); }
inline Vec<int32_t, 8> truncateToInt(Float8 x) { return _mm256_cvttps_epi32(x.raw); }
inline Double4 toDouble(Vec<int32_t, 4> x) { return _mm256_cvtepi32_pd(x.raw); }
inline Double4 toDouble(Vec<float, 4> x) { return _mm256_cvtps_pd(x.raw); }
inline Float8 toFloat(Vec<int32_t, 8> x) { return _mm256_cvtepi32_ps(x.raw); }
inline Vec<float, 4> toFloat(Double4 x) { return _mm256_cvtpd_ps(x.raw); }

#ifndef __AVX2__
// AVX permutes only within 128 bits, so each half of the table goes by itself.
inline Float8 permute(const float (&table)[8], Bits<Float8> index) {
  // The permutation reads the low two bits of each index, so the same four entries go into both
  // 128-bit halves. Index 6 has 2 in those bits and picks entry 2 of either half-table.
  const auto fromHalf = [index](const float* half) -> Float8 {
    const __m128 entries = _mm_loadu_ps(half);
    return _mm256_permutevar_ps(_mm256_set_m128(entries, entries), index.raw);
  };
  // Bit 2 of the index chooses the half-table: index 6 gives 4 > 0 and so table[6]. The comparison
  // is on floats because AVX has no 256-bit integer comparison.
  return select(Float8(_mm256_cvtepi32_ps((index & 4).raw)) > 0, fromHalf(table + 4),
                fromHalf(table));
}
#endif

// The mask of a register's first bytes is a window on a run of ones followed by zeros.
inline __m256i firstBytes(size_t count) {
  // The last eight elements are zero. For 12 bytes the window starts at ramp[5] and holds three
  // ones-lanes, then five zeros. The count must be a multiple of 4 from 0 to 32, or the window is
  // wrong or leaves the array.
  alignas(64) static constexpr int32_t ramp[16] = {-1, -1, -1, -1, -1, -1, -1, -1};
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ramp + 8 - count / 4));
}

inline Double4 loadFirst(const double* p, int count, Double4 padding) {
  // The masked load gives zero in the inactive lanes and does not access their memory, so p may
  // end after count elements. The OR then fills just those lanes from the padding.
  const __m256i active = firstBytes(count * sizeof *p);
  return Double4(_mm256_maskload_pd(p, active)) | (padding & ~Double4::fromBuiltin(active));
}
inline void storeFirst(double* p, int count, Double4 x) {
  // Memory behind the inactive lanes keeps its contents.
  _mm256_maskstore_pd(p, firstBytes(count * sizeof *p), x.raw);
}
inline Float8 loadFirst(const float* p, int count, Float8 padding) {
  const __m256i active = firstBytes(count * sizeof *p);
  return Float8(_mm256_maskload_ps(p, active)) | (padding & ~Float8::fromBuiltin(active));
}
inline void storeFirst(float* p, int count, Float8 x) {
  _mm256_maskstore_ps(p, firstBytes(count * sizeof *p), x.raw);
}

}  // namespace isa
}  // namespace qqmath::QQ_TIER
