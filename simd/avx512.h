// The operations that only the AVX-512 tier has.
#pragma once

#include "simd/isa.h"

namespace qqmath::QQ_TIER {

// The classes that isAnyOf() tests for, to be combined with |.
namespace kind {
constexpr int nan = 0x81;
constexpr int zero = 0x06;
constexpr int plusInfinity = 0x08;
constexpr int minusInfinity = 0x10;
constexpr int infinite = plusInfinity | minusInfinity;
}  // namespace kind

// What fixUp() puts in a lane.
enum class Fix : uint32_t {
  keep = 0,
  operand = 1,
  quietedOperand = 2,
  defaultNan = 3,
  minusInfinity = 4,
  plusInfinity = 5,
  signedInfinity = 6,
  minusZero = 7,
  plusZero = 8,
  minusOne = 9,
  plusOne = 10,
  largest = 14,
  minusLargest = 15,
};

// A response for each class of operand. `negative` and `positive` are the remaining finite values.
struct FixUpTable {
  Fix quietNan{}, signallingNan{}, zero{}, one{}, minusInfinity{}, plusInfinity{}, negative{},
      positive{};

  constexpr uint32_t word() const {
    const Fix responses[] = {quietNan,      signallingNan, zero,     one,
                             minusInfinity, plusInfinity,  negative, positive};
    uint32_t packed = 0;
    for (int i = 0; i < 8; ++i) packed |= static_cast<uint32_t>(responses[i]) << 4 * i;
    return packed;
  }
};

namespace isa {

inline Double8 getExponent(Double8 x) { return _mm512_getexp_pd(x.raw); }
inline Float16 getExponent(Float16 x) { return _mm512_getexp_ps(x.raw); }
inline Double8 scale(Double8 x, Double8 e) { return _mm512_scalef_pd(x.raw, e.raw); }
inline Float16 scale(Float16 x, Float16 e) { return _mm512_scalef_ps(x.raw, e.raw); }
inline Double8 fixUp(Double8 result, Double8 operand, uint32_t word) {
  return _mm512_fixupimm_pd(result.raw, operand.raw, Bits<Double8>(word).raw, 0);
}
inline Float16 fixUp(Float16 result, Float16 operand, uint32_t word) {
  return _mm512_fixupimm_ps(result.raw, operand.raw, Bits<Float16>(word).raw, 0);
}
template <int kinds>
Mask<Double8> isAnyOf(Double8 x) {
  return {_mm512_fpclass_pd_mask(x.raw, kinds)};
}
template <int kinds>
Mask<Float16> isAnyOf(Float16 x) {
  return {_mm512_fpclass_ps_mask(x.raw, kinds)};
}
template <_MM_MANTISSA_SIGN_ENUM sign>
Double8 getMantissa(Double8 x) {
  return _mm512_getmant_pd(x.raw, _MM_MANT_NORM_1_2, sign);
}
template <_MM_MANTISSA_SIGN_ENUM sign>
Float16 getMantissa(Float16 x) {
  return _mm512_getmant_ps(x.raw, _MM_MANT_NORM_1_2, sign);
}

constexpr int toNearestQuietly = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;

inline Double8 subNearest(Double8 a, Double8 b) {
  return _mm512_sub_round_pd(a.raw, b.raw, toNearestQuietly);
}
inline Float16 subNearest(Float16 a, Float16 b) {
  return _mm512_sub_round_ps(a.raw, b.raw, toNearestQuietly);
}
inline Double8 mulNearest(Double8 a, Double8 b) {
  return _mm512_mul_round_pd(a.raw, b.raw, toNearestQuietly);
}
inline Float16 mulNearest(Float16 a, Float16 b) {
  return _mm512_mul_round_ps(a.raw, b.raw, toNearestQuietly);
}
inline Double8 scaleNearest(Double8 a, Double8 b) {
  return _mm512_scalef_round_pd(a.raw, b.raw, toNearestQuietly);
}
inline Float16 scaleNearest(Float16 a, Float16 b) {
  return _mm512_scalef_round_ps(a.raw, b.raw, toNearestQuietly);
}
inline Double8 mulAddNearest(Double8 a, Double8 b, Double8 c) {
  return _mm512_fmadd_round_pd(a.raw, b.raw, c.raw, toNearestQuietly);
}
inline Float16 mulAddNearest(Float16 a, Float16 b, Float16 c) {
  return _mm512_fmadd_round_ps(a.raw, b.raw, c.raw, toNearestQuietly);
}
inline Double8 mulSubNearest(Double8 a, Double8 b, Double8 c) {
  return _mm512_fmsub_round_pd(a.raw, b.raw, c.raw, toNearestQuietly);
}
inline Float16 mulSubNearest(Float16 a, Float16 b, Float16 c) {
  return _mm512_fmsub_round_ps(a.raw, b.raw, c.raw, toNearestQuietly);
}
inline Double8 negMulAddNearest(Double8 a, Double8 b, Double8 c) {
  return _mm512_fnmadd_round_pd(a.raw, b.raw, c.raw, toNearestQuietly);
}
inline Float16 negMulAddNearest(Float16 a, Float16 b, Float16 c) {
  return _mm512_fnmadd_round_ps(a.raw, b.raw, c.raw, toNearestQuietly);
}

constexpr int downQuietly = _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC;

inline Double8 addDown(Double8 a, Double8 b) {
  return _mm512_add_round_pd(a.raw, b.raw, downQuietly);
}
inline Float16 addDown(Float16 a, Float16 b) {
  return _mm512_add_round_ps(a.raw, b.raw, downQuietly);
}

}  // namespace isa

// floor(log2 |x|), exact for subnormals; -inf for a zero and +inf for an infinity.
QQ_LANEWISE(getExponent)

// |x| scaled into [1, 2), and 1 for zeros and infinities. By default it takes the sign of x.
template <_MM_MANTISSA_SIGN_ENUM sign = _MM_MANT_SIGN_src, Vector V>
V getMantissa(V x) {
  return perRegister([](auto r) { return isa::getMantissa<sign>(r); }, x);
}

// x * 2^floor(e), rounded once.
QQ_LANEWISE(scale)

template <int kinds, Vector V>
Mask<V> isAnyOf(V x) {
  return perRegister([](auto r) { return isa::isAnyOf<kinds>(r); }, x);
}

// The result, but for the lanes in which the table has another response to the operand's class.
template <FixUpTable table, Vector V>
V fixUp(V result, V operand) {
  constexpr uint32_t word = table.word();
  return perRegister([](auto r, auto x) { return isa::fixUp(r, x, word); }, result, operand);
}

// These round to nearest whatever the current rounding mode, and raise no exception.
QQ_LANEWISE(subNearest)
QQ_LANEWISE(mulNearest)
QQ_LANEWISE(scaleNearest)
QQ_LANEWISE(mulAddNearest)
QQ_LANEWISE(mulSubNearest)
QQ_LANEWISE(negMulAddNearest)

// a + b, rounded toward -inf.
QQ_LANEWISE(addDown)

}  // namespace qqmath::QQ_TIER
