// The double power without FMA, nearly correctly rounded. Two table stages bring the mantissa
// within 2^-15 of 1, which gives log2 x as a 26-bit head and a tail. With y * log2 x = k + a + z,
// the power is 2^k times 2^a from an accurate table times a polynomial for 2^z.
#include "array/head_and_tail.h"
#include "array/pow/implement.h"
#include "array/pow/special.h"
#include "array/pow/tables.h"

namespace qqmath::QQ_TIER {
namespace {

constexpr double log2e = 0x1.71547652b82fep+0;
constexpr double log2eHead = 0x1.7154768p+0, log2eTail = -0x1.6a3e80f444178p-27;

// (r - r^2/2 - ln(1 + r)) / r^3 for |r| < 2^-15.
constexpr double logCoefficients[] = {0x1.000000000a19ep-2, -0x1.55555555554ffp-2};

// (2^z - 1) / z for |z| < 2^-8.
constexpr double exp2Coefficients[] = {0x1.5e52272e0eaecp-10, 0x1.3b2a8abda3d8fp-7,
                                       0x1.c6b08d78310b8p-5, 0x1.ebfbdff82bda7p-3,
                                       0x1.62e42fefa39efp-1};

// x * factor - product, exactly, for a factor of 25 bits.
template <DoubleVector V>
V productError(V x, V factor, V product) {
  const V head = truncateTo26Bits(x);
  return (x - head) * factor + (head * factor - product);
}

// The estimate is good to about an ulp, and head + tail to some 20 bits more.
template <class V>
struct Logarithm {
  V estimate, head, tail;
};

// log2 x + shift, for a positive normal x.
template <DoubleVector V>
Logarithm<V> log2Classic(V x, V shift) {
  const auto word = highWords(x);
  const auto row1 = word >> 12 & 255;
  const auto [node1, node1Tail] = lookupPair(powLog2Stage1Table, row1);
  const auto [factor1, scale] = lookupPair(powLog2Stage1Table, row1, 2);
  const V exponent = toDouble((word - 0x3fe80000) >> 20) + shift;  // that of x / 0.75
  const V mantissa = fractionField(x) | V(1);
  const V distance = (scale * mantissa - 1) - node1;
  const V u = distance - node1Tail;
  const V r1 = factor1 * u;
  const V r1Tail = ((distance - u) - node1Tail) * factor1 + productError(u, factor1, r1);

  const auto row2 = highWords(r1 + 0x1.01p+0) >> 5 & 255;
  const auto [node2, node2Tail] = lookupPair(powLog2Stage2Table, row2);
  const V factor2 = lookupPair(powLog2Stage2Table, row2, 2).first;
  const V w = ((r1 - node2) + r1Tail) - node2Tail;
  const V wTail = (r1Tail + ((r1 - node2) - w)) - node2Tail;
  const V r = factor2 * w;
  const V rTail = wTail * factor2 + productError(w, factor2, r);

  const auto [log1, log1Tail] = lookupPair(powLog2Stage1Table, row1, 4);
  const auto [log2, log2Tail] = lookupPair(powLog2Stage2Table, row2, 4);
  const V square = r * r;
  const V estimate = (r - square * 0.5) * log2e + ((log1 + exponent) + log2);
  const V head = roundTo26Bits(estimate);
  const V rHead = roundTo26Bits(r), rRest = r - rHead;
  const V large = rHead * log2eHead + (log2 + (log1 + (exponent - head)));
  const V small =
      (rRest * log2eHead + rHead * log2eTail) + (rRest * log2eTail + (log1Tail + log2Tail));
  const V higherOrders =
      ((rTail - r * rTail) - square * 0.5) - square * (horner(r, logCoefficients) * r);
  return {estimate, head, higherOrders * log2e + (small + large)};
}

template <class V>
struct Unscaled {
  V mantissa, exponent;
};

// 2^(y * log), where t is y * log.estimate and must be finite: it chooses a row of the table.
template <DoubleVector V>
Unscaled<V> exp2OfProduct(V y, Logarithm<V> log, V t) {
  const V k = floor(t);
  const auto [a, node] = lookupPair(powExp2Table129, roundToInt((t - k) * 128));
  const V reduced = select(k == -1, t - (a - 1), (t - k) - a);  // t + 1 would lose bits of t
  const V yHead = roundTo26Bits(y), yTail = y - yHead;
  const V crossTerms = log.head * yTail + log.tail * yHead;
  const V z = (yTail * log.tail + (crossTerms + (yHead * log.head - t))) + reduced;
  return {horner(z, exp2Coefficients) * z * node + node, k};
}

auto powerOfTwo(DoubleVector auto k) { return fromBits(bits(k + (0x1p52 + 1023)) << 52); }

template <DoubleVector V>
V powOfAnyOperands(V x, V y) {
  const auto subnormal = abs(x) < smallestNormal<V>;
  const V normalised = select(subnormal, (abs(x) | V(1)) - 1, abs(x));
  const Logarithm<V> log = log2Classic(normalised, keep(subnormal, V(-1022)));
  const V t = y * log.estimate;
  const auto inRange = abs(t) <= 1100;
  const auto [mantissa, k] = exp2OfProduct(y, log, keep(inRange, t));

  // The first product is exact, so a subnormal result is rounded only once.
  const V half = floor(k * 0.5);
  const V scaled = mantissa * powerOfTwo(k - half) * powerOfTwo(half);
  const V magnitude = select(inRange, scaled, keep(t > 0, V(infinity)));
  const V nan = select(isNegativeFinite(x), pattern<V>(-1), quieted(select(isNan(y), y, x)));
  return select(y == 1, x, withSpecialValues(magnitude, x, y, nan));
}

template <DoubleVector V>
V powKernelClassic(V x, V y) {
  const Logarithm<V> log = log2Classic(x, V(-0.0));
  const V t = y * log.estimate;

  // The head of a huge y may overflow, and t does not show that where x is 1.
  if (!all((x >= smallestNormal<V>)&(max(x, abs(y)) < 0x1p1023) & (abs(t) < 1022))) [[unlikely]]
    return outOfLine(QQ_KERNEL(powOfAnyOperands), x, y);
  const auto [mantissa, k] = exp2OfProduct(y, log, t);
  return mantissa * powerOfTwo(k);
}

}  // namespace

QQ_POW(qqpow, powKernelClassic, .registers = 8 / Doubles::lanes)

}  // namespace qqmath::QQ_TIER
