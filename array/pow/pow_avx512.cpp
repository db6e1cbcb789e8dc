// The AVX-512 double power. Its instructions take subnormals apart and scale into them, so it
// serves every lane itself: only signs, limits and NaNs are put right afterwards.
#include "array/pow/implement.h"
#include "array/pow/pow_fma.h"
#include "array/pow/special.h"

namespace qqmath::QQ_TIER {
namespace {

// log2 |x|. The head is not finite for a zero, an infinity or a NaN.
template <DoubleVector V>
HeadAndTail<V> log2InTwoParts(V x) {
  const V m = min(256 * getMantissa<_MM_MANT_SIGN_zero>(x), 512);  // a NaN must find a row too
  const auto [reciprocal, nodeLog] = lookupPair(powLog2Table257, roundToInt(m) - 256);
  const V exponent = select(m > 256.5 + lastRowBelowRootTwo, getExponent(x) + 1, getExponent(x));
  const auto [base, baseTail] = orderedSum(exponent, nodeLog);

  // The slope is log2(1 + r) / r.
  const V r = mulSub(reciprocal, m, 1);
  const V polynomial = horner(r, powLog2Coefficients);
  const V slope = mulAdd(polynomial, r, log2eHead);
  const V slopeTail = mulAdd(r, polynomial, log2eHead - slope) + log2eTail;

  const auto [rHead, rTail] = productMinusOne(m, reciprocal);
  const auto [rise, riseTail] = times(slope, {rHead, rTail});
  const auto [sum, sumTail] = orderedSum(base, rise);
  return {sum, (mulAdd(rHead, slopeTail, riseTail) + baseTail) + sumTail};
}

template <DoubleVector V>
V powKernelFma(V x, V y) {
  constexpr double shifter = 0x1.8p45;  // leaves 128 * node in the low bits
  const auto [t, tTail] = times(y, log2InTwoParts(x));
  const V node = roundBy<7 << 4 | _MM_FROUND_TO_NEG_INF>(t);  // down to seven fraction bits
  const V power = scale(exp2Mantissa(bits(node + shifter), (t - node) + tTail), node);
  if (all((x > 0) & (abs(t) <= 1075))) [[likely]]
    return power;

  // Near 1024 the tail of t decides whether the power overflows, so that is left to the scaling.
  const V magnitude = select(abs(t) <= 1075, power, keep(t > 0, V(infinity)));
  const V nan = select(isNan(x) & !isNan(y), x + x, pattern<V>(0xfff8000000000000));
  return withSpecialValues(magnitude, x, y, nan);
}

}  // namespace

QQ_POW(qqpow, powKernelFma, .registers = 4)
QQ_POWS(qqpows, powKernelFma, .registers = 4)

}  // namespace qqmath::QQ_TIER
