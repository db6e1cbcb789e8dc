// The float power in float arithmetic, with log2 x and t = y * log2 x carried as sums of two
// floats. A reciprocal of x rounded to four bits reduces the logarithm, and 2^t is reduced to
// eighths, so each table fits a register. Lanes near the ends of the range, or with special or
// negative operands, are left to the C library.
#include <cmath>

#include "array/pow/implement.h"

namespace qqmath::QQ_TIER {
namespace {

constexpr struct {
  float head[8], tail[8];  // 127 - log2(1 + i/8). A head less an exponent field is exact.
  float exp2[8];           // 2^(i/8)
} powfLog2Table8 = {.head = {0x1.fcp+6f, 0x1.fb52p+6f, 0x1.fab658p+6f, 0x1.fa2988p+6f, 0x1.f9a9p+6f,
                             0x1.f932cp+6f, 0x1.f8c544p+6f, 0x1.f85f58p+6f},
                    .tail = {0, -0x1.a39fbep-19f, 0x1.ed0cb8p-20f, 0x1.60fe68p-17f,
                             -0x1.a39fbep-20f, -0x1.1c8f12p-22f, 0x1.80abfcp-19f, 0x1.25b3fp-22f},
                    .exp2 = {1, 0x1.172b84p+0f, 0x1.306fep+0f, 0x1.4bfdaep+0f, 0x1.6a09e6p+0f,
                             0x1.8ace54p+0f, 0x1.ae89fap+0f, 0x1.d5818ep+0f}};

// The coefficients of u and u^2 in log2(1 + u), for |u| <= 1/16, their tails, and the rest.
constexpr float linear = 0x1.715476p+0f, quadratic = -0x1.715476p-1f;
constexpr float tailCoefficients[] = {-0x1.7384aap-27f, 0x1.4ade2ap-26f};
constexpr float orders7And6[] = {0x1.a8fdbcp-3f, -0x1.eef98ep-3f};
constexpr float orders5And4[] = {0x1.2775b8p-2f, -0x1.7153d4p-2f};
constexpr float cubic = 0x1.ec709ep-2f;

// (2^r - 1) / r for |r| <= 1/16.
constexpr float exp2Coefficients[] = {0x1.c6c0fp-5f, 0x1.ec0f92p-3f, 0x1.62e43p-1f};

// log2 x as a head and a tail.
template <FloatVector V>
Pair<V> log2InTwoParts(V x) {
  const auto rounded = bits(reciprocalEstimate(x)) + 0x00080000;
  const V u = mulSub(fromBits(rounded & 0xfff00000), x, 1);
  const V base = lookup(powfLog2Table8.head, rounded >> 20) - toFloat(signedBits(rounded >> 23));

  const V square = u * u;
  const V first = mulAdd(linear, u, base);
  const V second = mulAdd(quadratic, square, first);
  const V errors = (lookup(powfLog2Table8.tail, rounded >> 20) + mulSub(u, linear, first - base)) +
                   mulSub(square, quadratic, second - first);
  const V high = mulAdd(mulAdd(square, horner(u, orders7And6), horner(u, orders5And4)), u, cubic);
  return {second, mulAdd(u, mulAdd(square, high, horner(u, tailCoefficients)), errors)};
}

template <FloatVector V>
V powfKernelFma(V x, V y) {
  const auto [log, logTail] = log2InTwoParts(x);
  const V product = y * log;
  const V t = mulAdd(y, logTail, product);
  const V tTail = mulSub(log, y, product) + mulSub(y, logTail, t - product);

  constexpr float shifter = 0x1.8p20f + 127;  // leaves a biased exponent and three bits of eighths
  const V shifted = t + shifter;
  const V r = (t - (shifted - shifter)) + tTail;
  const V node = lookup(powfLog2Table8.exp2, bits(shifted));
  const V mantissa = mulAdd(node * r, horner(r, exp2Coefficients), node);
  const V power = mantissa * fromBits(bits(shifted) << 20 & 0x7f800000);

  const auto served = (x >= smallestNormal<V>)&(x <= 0x1.8p125f) & (abs(t) <= 125.5);
  return recompute(!served, power, QQ_KERNEL(std::pow), x, y);
}

}  // namespace

QQ_POW(qqpowf, powfKernelFma, .registers = 2)
QQ_POWS(qqpowsf, powfKernelFma, .registers = 2)

}  // namespace qqmath::QQ_TIER
