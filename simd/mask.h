// Mask: a truth value for each lane, as a comparison gives it. It is a mask register beside 512-bit
// vectors, and otherwise a vector whose true lanes have all their bits set.
#pragma once

#include "simd/operators.h"

namespace qqmath::QQ_TIER {

// The mask of vectors that fit one register. Mask<Double8> holds an __mmask8 and Mask<Float16> an
// __mmask16, while Mask<Double4> holds a vector of four 64-bit lanes. In the vector form a true
// lane must have all its bits set, as keep() ANDs with it, and a false lane none.
template <class Lane, int N>
struct LaneMask {
  static constexpr int lanes = N;
  static constexpr bool split = false;
  static constexpr bool inMaskRegister = N * sizeof(Lane) == 64;
  using Raw = std::conditional_t<inMaskRegister, std::conditional_t<N == 8, __mmask8, __mmask16>,
                                 Vec<Lane, N>>;
  Raw raw;

  // The cast matters for mask registers: their operands are promoted to int, which the braces
  // would refuse to narrow back.
  friend LaneMask operator&(LaneMask a, LaneMask b) { return {Raw(a.raw & b.raw)}; }
  friend LaneMask operator|(LaneMask a, LaneMask b) { return {Raw(a.raw | b.raw)}; }
  friend LaneMask operator^(LaneMask a, LaneMask b) { return {Raw(a.raw ^ b.raw)}; }
  // Complementing an __mmask8 of 0x0f gives the int 0xfffffff0; the cast cuts it to 0xf0, so no
  // bits beyond the lanes reach laneBits() or all().
  friend LaneMask operator!(LaneMask a) { return {Raw(~a.raw)}; }
};

// The mask of vectors wider than a register: two halves, which may be split again. Each operator
// works on the halves, down to the unsplit form above.
template <class Lane, int N>
requires(Vec<Lane, N>::split) struct LaneMask<Lane, N> {
  static constexpr int lanes = N;
  static constexpr bool split = true;
  LaneMask<Lane, N / 2> low, high;

  friend LaneMask operator&(LaneMask a, LaneMask b) { return {a.low & b.low, a.high & b.high}; }
  friend LaneMask operator|(LaneMask a, LaneMask b) { return {a.low | b.low, a.high | b.high}; }
  friend LaneMask operator^(LaneMask a, LaneMask b) { return {a.low ^ b.low, a.high ^ b.high}; }
  friend LaneMask operator!(LaneMask a) { return {!a.low, !a.high}; }
  friend auto lowHalf(LaneMask a) { return a.low; }
  friend auto highHalf(LaneMask a) { return a.high; }
};

// Vectors with the same number and size of lanes share one mask type.
template <class V>
using Mask = LaneMask<Element<Bits<V>>, V::lanes>;

// This compiles only where the mask of twice the lanes is split, since the unsplit form has a
// single member to initialise.
template <class Lane, int N>
LaneMask<Lane, 2 * N> join(LaneMask<Lane, N> low, LaneMask<Lane, N> high) {
  return {low, high};
}

// Bit i is set where lane i is true.
template <class Lane, int N>
uint64_t laneBits(LaneMask<Lane, N> mask) {
  if constexpr (mask.split) {
    // The high half's bits move up past those of the low half: with 16 lanes, lane 3 of the high
    // half becomes bit 11.
    return laneBits(mask.low) | laneBits(mask.high) << N / 2;
  } else if constexpr (mask.inMaskRegister) {
    return mask.raw;
  } else {
    // The movemask instructions collect the sign bit of each lane, which stands for the whole lane
    // because its bits are all alike. They take floating-point registers, hence fromBits().
    const auto signs = fromBits(mask.raw).raw;
    if constexpr (sizeof(Lane) == 8 && N == 4) return _mm256_movemask_pd(signs);
    if constexpr (sizeof(Lane) == 4 && N == 8) return _mm256_movemask_ps(signs);
    if constexpr (sizeof(Lane) == 8 && N == 2) return _mm_movemask_pd(signs);
    if constexpr (sizeof(Lane) == 4 && N == 4) return _mm_movemask_ps(signs);
    // Two 32-bit lanes fill half the register. The other half is no part of the mask, so its two
    // bits are dropped.
    if constexpr (sizeof(Lane) == 4 && N == 2) return _mm_movemask_ps(signs) & 3;
  }
}

template <class Lane, int N>
bool any(LaneMask<Lane, N> mask) {
  if constexpr (mask.split) {
    // Which lane is true does not matter, so the halves are merged first and a mask of any width
    // needs a single test.
    return any(mask.low | mask.high);
  } else {
    return laneBits(mask) != 0;
  }
}

template <class Lane, int N>
bool all(LaneMask<Lane, N> mask) {
  if constexpr (mask.split) {
    // A lane stays true only if it is true in both halves, so again one test at the end is enough.
    return all(mask.low & mask.high);
  } else {
    // Four lanes need 0b1111. An unsplit mask has at most 16 lanes, which keeps the shift within
    // 32 bits.
    return laneBits(mask) == (1u << N) - 1;
  }
}

// For vectors that fill a 512-bit register. The predicate is encoded in the instruction, so both
// are template arguments, and the element type picks one of the six returns.
template <int floatPredicate, int integerPredicate, class V>
Mask<V> compareInMaskRegister(V a, V b) {
  using T = Element<V>;
  // The two families of instructions number their predicates differently, so one value could not
  // serve both.
  constexpr int p = IntegerVector<V> ? integerPredicate : floatPredicate;
  if constexpr (std::is_same_v<T, double>) return {_mm512_cmp_pd_mask(a.raw, b.raw, p)};
  if constexpr (std::is_same_v<T, float>) return {_mm512_cmp_ps_mask(a.raw, b.raw, p)};
  if constexpr (std::is_same_v<T, int64_t>) return {_mm512_cmp_epi64_mask(a.raw, b.raw, p)};
  if constexpr (std::is_same_v<T, int32_t>) return {_mm512_cmp_epi32_mask(a.raw, b.raw, p)};
  // Unsigned lanes need their own instructions: 0x80000000 is above 1 here but would be below it
  // as a signed lane.
  if constexpr (std::is_same_v<T, uint64_t>) return {_mm512_cmp_epu64_mask(a.raw, b.raw, p)};
  if constexpr (std::is_same_v<T, uint32_t>) return {_mm512_cmp_epu32_mask(a.raw, b.raw, p)};
}

// As in scalar code, a NaN is unequal to everything and fails every other comparison.
#define QQ_COMPARISON(op, floatPredicate, integerPredicate)                                 \
  template <class A, class B>                                                               \
  requires Operands<A, B>                                                                   \
  auto operator op(A a, B b) {                                                              \
    const auto compare = []<class R>(R x, R y) -> Mask<R> {                                 \
      if constexpr (Mask<R>::inMaskRegister) {                                              \
        return compareInMaskRegister<floatPredicate, integerPredicate>(x, y);               \
      } else {                                                                              \
        return {bits(onBuiltins<Element<R>>([](auto p, auto q) { return p op q; }, x, y))}; \
      }                                                                                     \
    };                                                                                      \
    return perRegister(compare, VectorAmong<A, B>(a), VectorAmong<A, B>(b));                \
  }
// The O predicates are false for a NaN and the U one is true, which matches the built-in operators
// on the narrower vectors. Integers have no unordered case, so "not less or equal" serves as > and
// "not less" as >=.
QQ_COMPARISON(==, _CMP_EQ_OQ, _MM_CMPINT_EQ)
QQ_COMPARISON(!=, _CMP_NEQ_UQ, _MM_CMPINT_NE)
QQ_COMPARISON(<, _CMP_LT_OQ, _MM_CMPINT_LT)
QQ_COMPARISON(<=, _CMP_LE_OQ, _MM_CMPINT_LE)
QQ_COMPARISON(>, _CMP_GT_OQ, _MM_CMPINT_NLE)
QQ_COMPARISON(>=, _CMP_GE_OQ, _MM_CMPINT_NLT)
#undef QQ_COMPARISON

}  // namespace qqmath::QQ_TIER
