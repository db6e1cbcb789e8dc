// Quotient and reciprocal without the division instruction, from the 14-bit reciprocal estimate.
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

// Where the estimate is a zero or an infinity it is the answer, and Newton's step would give a NaN.
constexpr FixUpTable keepExtremeEstimate{
    .zero = Fix::operand, .minusInfinity = Fix::operand, .plusInfinity = Fix::operand};

// Each Newton step doubles the good bits: one serves a float, two a double.
template <Vector V>
V recKernel(V x) {
  const V estimate = reciprocalEstimate(x);
  V r = estimate * negMulAdd(x, estimate, 2);
  if constexpr (DoubleVector<V>) r = r * negMulAdd(x, r, 2);
  return fixUp<keepExtremeEstimate>(r, estimate);
}

// Divides the mantissas, which cannot overflow, corrects the quotient by its remainder, and scales
// by the difference of the exponents. That difference is infinite or a NaN just where a zero or an
// infinite operand calls for it.
template <Vector V>
V divKernel(V a, V b) {
  const V dividend = getMantissa(a);
  const V divisor = getMantissa(b);
  V r = reciprocalEstimate(divisor);
  const V rough = mulNearest(dividend, r);
  if constexpr (DoubleVector<V>) {
    const V d = negMulAddNearest(divisor, r, 1);
    r = mulAddNearest(r, mulAddNearest(d, d, d), r);
  }
  const V quotient = mulAddNearest(r, negMulAddNearest(rough, divisor, dividend), rough);
  const V result = scaleNearest(quotient, subNearest(getExponent(a), getExponent(b)));

  // Of two NaNs the divisor's is returned, whichever way the compiler orders the operands above.
  return select(isNan(divisor), divisor, result);
}

}  // namespace

QQ_BINARY(qqdiv, divKernel)
QQ_BINARY(qqdivf, divKernel)
QQ_UNARY(qqrec, recKernel, .registers = 2)
QQ_UNARY(qqrecf, recKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
