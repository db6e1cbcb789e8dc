// The AVX2 double power. It serves positive normal bases whose power is safely normal too, and
// leaves every other lane to the C library.
#include <cmath>

#include "array/pow/implement.h"
#include "array/pow/pow_fma.h"

namespace qqmath::QQ_TIER {
namespace {

// log2 x for a positive normal x.
template <DoubleVector V>
HeadAndTail<V> log2InTwoParts(V x) {
  // The row is the nearest node, and the exponent carries from the first row past the root of two.
  constexpr uint64_t binade = uint64_t{1} << 52, rowWidth = binade / 256;
  const auto fraction = bits(x) & (binade - 1);
  const auto [reciprocal, nodeLog] = lookupPair(powLog2Table257, (fraction + rowWidth / 2) >> 44);
  const auto biased = (bits(x) + (binade - lastRowBelowRootTwo * rowWidth - rowWidth / 2)) >> 52;
  const V exponent = (fromBits(biased) | V(0x1p52)) - (0x1p52 + 1023);
  const auto [base, baseTail] = orderedSum(exponent, nodeLog);

  const auto [rough, roughTail] = productMinusOne(fromBits(fraction) | V(256), reciprocal);
  const auto [r, rTail] = orderedSum(rough, roughTail);
  const auto twoTerms = [r = r](int i) {
    return mulAdd(powLog2Coefficients[i], r, powLog2Coefficients[i + 1]);
  };
  const V polynomial = mulAdd(r * r, mulAdd(r * r, twoTerms(0), twoTerms(2)), twoTerms(4));

  const V sum = mulAdd(log2eHead, r, base);
  const V linearTail = mulAdd(log2eHead, rTail, mulSub(r, log2eHead, sum - base));
  return orderedSum(sum, mulAdd(r, mulAdd(polynomial, r, log2eTail), linearTail) + baseTail);
}

template <DoubleVector V>
V powKernelFma(V x, V y) {
  const auto [t, tTail] = times(y, log2InTwoParts(x));
  const V shifted = mulAdd(128, t, integerShifter<V>);
  const V mantissa =
      exp2Mantissa(bits(shifted), mulAdd(shifted - integerShifter<V>, -0x1p-7, t) + tTail);
  const V power = fromBits(bits(mantissa) + (bits(shifted) >> 7 << 52));

  const auto served = isPositiveNormal(x) & (abs(t) <= 1021.5);
  return recompute(!served, power, QQ_KERNEL(std::pow), x, y);
}

}  // namespace

QQ_POW(qqpow, powKernelFma, .registers = 4)
QQ_POWS(qqpows, powKernelFma, .registers = 4)

}  // namespace qqmath::QQ_TIER
