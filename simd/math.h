// The lanewise operations that have no operator.
#pragma once

#include "simd/fields.h"
#include "simd/isa.h"

namespace qqmath::QQ_TIER {

namespace isa {

// Tiers without FMA round the product and then the sum.
template <class V>
requires(!hasFma) V mulAdd(V a, V b, V c) { return a * b + c; }
template <class V>
requires(!hasFma) V mulSub(V a, V b, V c) { return a * b - c; }
template <class V>
requires(!hasFma) V negMulAdd(V a, V b, V c) { return c - a * b; }

template <IntegerVector V>
V min(V a, V b) {
  return onBuiltins<Element<V>>([](auto x, auto y) { return x < y ? x : y; }, a, b);
}
template <IntegerVector V>
V max(V a, V b) {
  return onBuiltins<Element<V>>([](auto x, auto y) { return x > y ? x : y; }, a, b);
}

}  // namespace isa

// a * b + c, a * b - c and c - a * b: fused where the tier has FMA.
QQ_LANEWISE(mulAdd)
QQ_LANEWISE(mulSub)
QQ_LANEWISE(negMulAdd)

// Both give their second operand if either is a NaN, and for two zeros.
QQ_LANEWISE(min)
QQ_LANEWISE(max)

QQ_LANEWISE(sqrt)

// 14 good bits in 512-bit registers. Narrower ones have only float estimates, of 12 bits, which
// differ from one processor to the next.
QQ_LANEWISE(reciprocalEstimate)
QQ_LANEWISE(rsqrtEstimate)

// A NaN passes.
template <Vector V>
V clamp(V x, Element<V> lowest, Element<V> highest) {
  return min(highest, max(lowest, x));
}

// The polynomial in x whose coefficients are given from the highest power down.
template <Vector V, size_t count>
V horner(V x, const Element<V> (&coefficients)[count]) {
  V sum = coefficients[0];
#pragma GCC unroll 32
  for (size_t i = 1; i < count; ++i) sum = mulAdd(sum, x, coefficients[i]);
  return sum;
}

// To an integral value, by one of the _MM_FROUND controls.
template <int control, Vector V>
V roundBy(V x) {
  return lanewise([](auto r) { return isa::roundBy<control>(r); }, x);
}
auto floor(Vector auto x) { return roundBy<_MM_FROUND_TO_NEG_INF>(x); }
auto ceil(Vector auto x) { return roundBy<_MM_FROUND_TO_POS_INF>(x); }
auto trunc(Vector auto x) { return roundBy<_MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC>(x); }
auto roundEven(Vector auto x) { return roundBy<_MM_FROUND_TO_NEAREST_INT>(x); }

template <Vector V>
V abs(V x) {
  return x & ~V(-0.0);
}

template <Vector V>
V copySign(V magnitude, V sign) {
  return abs(magnitude) | signOf(sign);
}

auto isNan(Vector auto x) { return x != x; }
auto hasSignBit(Vector auto x) { return signedBits(x) < 0; }

template <Vector V>
Mask<V> isPositiveNormal(V x) {
  const V smallest = smallestNormal<V>;
  if constexpr (integerRegisterBytes < registerBytes) {
    return (x >= smallest) & (x < infinity);
  } else {
    // One binade up, infinities and NaNs turn negative, and nothing negative gets as far as two.
    const auto binade = signedBits(smallest);
    return signedBits(x) + binade > (binade << 1) - 1;
  }
}

// mask ? a : b in each lane. Two scalars give doubles or floats, as suits the mask.
template <class Lane, int N, class A, class B>
auto select(LaneMask<Lane, N> mask, A a, B b) {
  using V = VectorAmong<A, B, decltype(fromBits(Vec<Lane, N>()))>;
  const auto blend = [](auto m, auto x, auto y) { return isa::select(m, x, y); };
  return as<Element<V>>(lanewise(blend, mask, fromBits(bits(V(a))), fromBits(bits(V(b)))));
}

// mask ? x : +0 in each lane, which is cheaper than a select.
template <class Lane, int N, class A>
auto keep(LaneMask<Lane, N> mask, A x) {
  using V = VectorAmong<A, decltype(fromBits(Vec<Lane, N>()))>;
  const auto zeroOthers = [](auto m, auto r) { return isa::keep(m, r); };
  return as<Element<V>>(lanewise(zeroOthers, mask, fromBits(bits(V(x)))));
}

}  // namespace qqmath::QQ_TIER
