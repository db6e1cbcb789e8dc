// The instructions on 512-bit registers that have a counterpart in the narrower tiers.
#pragma once

#include "simd/mask.h"

namespace qqmath::QQ_TIER {

using Double8 = Vec<double, 8>;
using Float16 = Vec<float, 16>;

namespace isa {

// A NaN in either operand, or two zeros, gives b, as in the narrower registers, so the order of
// the operands matters here too.
inline Double8 min(Double8 a, Double8 b) { return _mm512_min_pd(a.raw, b.raw); }
inline Float16 min(Float16 a, Float16 b) { return _mm512_min_ps(a.raw, b.raw); }
inline Double8 max(Double8 a, Double8 b) { return _mm512_max_pd(a.raw, b.raw); }
inline Float16 max(Float16 a, Float16 b) { return _mm512_max_ps(a.raw, b.raw); }
inline Double8 sqrt(Double8 x) { return _mm512_sqrt_pd(x.raw); }
inline Float16 sqrt(Float16 x) { return _mm512_sqrt_ps(x.raw); }
// The relative error is below 2^-14, and there are forms for doubles as well, which the narrower
// tiers lack.
inline Double8 reciprocalEstimate(Double8 x) { return _mm512_rcp14_pd(x.raw); }
inline Float16 reciprocalEstimate(Float16 x) { return _mm512_rcp14_ps(x.raw); }
inline Double8 rsqrtEstimate(Double8 x) { return _mm512_rsqrt14_pd(x.raw); }
inline Float16 rsqrtEstimate(Float16 x) { return _mm512_rsqrt14_ps(x.raw); }

// Bits 4 to 7 of the control give the number of fraction bits to keep. They must be zero for
// rounding to an integer, as roundBy does in the narrower tiers; with 1 there, the result would be
// a multiple of 0.5.
template <int control>
Double8 roundBy(Double8 x) {
  return _mm512_roundscale_pd(x.raw, control);
}
template <int control>
Float16 roundBy(Float16 x) {
  return _mm512_roundscale_ps(x.raw, control);
}

// Lanes whose mask bit is clear come from the first argument, hence b before the mask and a after
// it.
inline Double8 select(Mask<Double8> m, Double8 a, Double8 b) {
  return _mm512_mask_mov_pd(b.raw, m.raw, a.raw);
}
inline Float16 select(Mask<Float16> m, Float16 a, Float16 b) {
  return _mm512_mask_mov_ps(b.raw, m.raw, a.raw);
}
// The zeroing form clears the lanes whose mask bit is not set, giving +0.0 like the AND in the
// narrower tiers.
inline Double8 keep(Mask<Double8> m, Double8 x) { return _mm512_maskz_mov_pd(m.raw, x.raw); }
inline Float16 keep(Mask<Float16> m, Float16 x) { return _mm512_maskz_mov_ps(m.raw, x.raw); }

inline Vec<int32_t, 8> roundToInt(Double8 x) { return _mm512_cvtpd_epi32(x.raw); }
inline Vec<int32_t, 16> roundToInt(Float16 x) { return _mm512_cvtps_epi32(x.raw); }
inline Vec<int32_t, 8> truncateToInt(Double8 x) { return _mm512_cvttpd_epi32(x.raw); }
inline Vec<int32_t, 16> truncateToInt(Float16 x) { return _mm512_cvttps_epi32(x.raw); }
inline Double8 toDouble(Vec<int32_t, 8> x) { return _mm512_cvtepi32_pd(x.raw); }
inline Double8 toDouble(Vec<float, 8> x) { return _mm512_cvtps_pd(x.raw); }
inline Float16 toFloat(Vec<int32_t, 16> x) { return _mm512_cvtepi32_ps(x.raw); }
inline Vec<float, 8> toFloat(Double8 x) { return _mm512_cvtpd_ps(x.raw); }
inline Vec<int64_t, 8> widen(Vec<int32_t, 8> x) { return _mm512_cvtepi32_epi64(x.raw); }

// A count of 3 makes the mask 0b111. Lanes with a clear bit come from the padding, and their
// memory is not accessed, so p may end after count elements.
inline Double8 loadFirst(const double* p, int count, Double8 padding) {
  return _mm512_mask_loadu_pd(padding.raw, (1u << count) - 1, p);
}
// Elements from p[count] on are neither written nor touched.
inline void storeFirst(double* p, int count, Double8 x) {
  _mm512_mask_storeu_pd(p, (1u << count) - 1, x.raw);
}
// The count may go up to 16, where the mask is 0xffff and the padding goes unused.
inline Float16 loadFirst(const float* p, int count, Float16 padding) {
  return _mm512_mask_loadu_ps(padding.raw, (1u << count) - 1, p);
}
inline void storeFirst(float* p, int count, Float16 x) {
  _mm512_mask_storeu_ps(p, (1u << count) - 1, x.raw);
}

inline Double8 mulAdd(Double8 a, Double8 b, Double8 c) {
  return _mm512_fmadd_pd(a.raw, b.raw, c.raw);
}
inline Float16 mulAdd(Float16 a, Float16 b, Float16 c) {
  return _mm512_fmadd_ps(a.raw, b.raw, c.raw);
}
inline Double8 mulSub(Double8 a, Double8 b, Double8 c) {
  return _mm512_fmsub_pd(a.raw, b.raw, c.raw);
}
inline Float16 mulSub(Float16 a, Float16 b, Float16 c) {
  return _mm512_fmsub_ps(a.raw, b.raw, c.raw);
}
inline Double8 negMulAdd(Double8 a, Double8 b, Double8 c) {
  return _mm512_fnmadd_pd(a.raw, b.raw, c.raw);
}
inline Float16 negMulAdd(Float16 a, Float16 b, Float16 c) {
  return _mm512_fnmadd_ps(a.raw, b.raw, c.raw);
}

// Sixteen lanes read the low four bits of an index, so the table is repeated to fill the register.
// Index 13 finds the second copy of table[5], the same entry that three bits would pick.
inline Float16 permute(const float (&table)[8], Bits<Float16> index) {
  return _mm512_permutexvar_ps(index.raw, _mm512_broadcast_f32x8(_mm256_loadu_ps(table)));
}
inline Float16 permute(const float (&table)[16], Bits<Float16> index) {
  return _mm512_permutexvar_ps(index.raw, _mm512_loadu_ps(table));
}
// Bit 4 of the index chooses between the two registers and the low four bits the entry in it:
// index 21 reads entry 5 of the second, which is table[21]. Higher bits are ignored.
inline Float16 permute(const float (&table)[32], Bits<Float16> index) {
  return _mm512_permutex2var_ps(_mm512_loadu_ps(table), index.raw, _mm512_loadu_ps(table + 16));
}
// With eight lanes, only the low three bits of each 64-bit index count.
inline Double8 permute(const double (&table)[8], Bits<Double8> index) {
  return _mm512_permutexvar_pd(index.raw, _mm512_loadu_pd(table));
}
// Here bit 3 chooses the register: index 11 reads entry 3 of the second, which is table[11].
inline Double8 permute(const double (&table)[16], Bits<Double8> index) {
  return _mm512_permutex2var_pd(_mm512_loadu_pd(table), index.raw, _mm512_loadu_pd(table + 8));
}

}  // namespace isa
}  // namespace qqmath::QQ_TIER
