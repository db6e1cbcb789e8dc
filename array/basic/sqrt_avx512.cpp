// Square root and its reciprocal without the square-root or division instructions, from the 14-bit
// estimate r of 1 / sqrt(x): a polynomial corrects it for doubles, one Newton step for floats.
#include "array/basic/rsqrt_avx512.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

// Where the estimate is a zero or an infinity it is the answer, and refining it would give a NaN.
constexpr FixUpTable rsqrtFixupTable{
    .zero = Fix::operand, .minusInfinity = Fix::operand, .plusInfinity = Fix::operand};
constexpr FixUpTable rcpFixupTable{
    .zero = Fix::plusZero, .minusInfinity = Fix::minusInfinity, .plusInfinity = Fix::plusInfinity};

template <DoubleVector V>
V rsqrtKernel(V x) {
  const auto [estimate, corrected] = rsqrtCorrectionKernel(x);
  return fixUp<rsqrtFixupTable>(corrected, estimate);
}

template <FloatVector V>
V rsqrtKernel(V x) {
  const V r = rsqrtEstimate(x);
  return fixUp<rcpFixupTable>((0.5 * r) * negMulAdd(r, x * r, 3), r);
}

auto isOwnRoot(Vector auto x) { return isAnyOf<kind::zero | kind::plusInfinity>(x); }

template <DoubleVector V>
V sqrtKernel(V x) {
  return select(isOwnRoot(x), x, x * rsqrtCorrectionKernel(x).corrected);
}

template <FloatVector V>
V sqrtKernel(V x) {
  const V r = rsqrtEstimate(x);
  const V root = mulNearest(x, r);
  const V error = negMulAddNearest(root, mulNearest(0.5, r), 0.5);
  return select(isOwnRoot(x), x, mulAddNearest(root, error, root));
}

}  // namespace

QQ_UNARY(qqsqrt, sqrtKernel, .registers = 2)
QQ_UNARY(qqsqrtf, sqrtKernel, .registers = 2)
QQ_UNARY(qqrsqrt, rsqrtKernel, .registers = 2)
QQ_UNARY(qqrsqrtf, rsqrtKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
