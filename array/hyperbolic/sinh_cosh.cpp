// The hyperbolic sine and cosine of the vector tiers, by the addition formulas. |x| is split into a
// node and a rest: the node is a multiple of ln 2 for floats, whose exponentials are powers of two,
// and of ln 2 / 128 for doubles, which take a table besides. Two short polynomials serve the rest.
// Arguments near overflow and beyond, where e^-|x| leaves the normal range, go to the C library.
#include <cmath>

#include "array/explog/exp.h"
#include "array/explog/expf.h"
#include "array/hyperbolic/tables.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

template <class V>
struct HyperbolicParts {
  V sinhNode, coshNode, sinhRest, coshRestMinusOne;
};

template <DoubleVector V>
HyperbolicParts<V> hypKernel(V a) {
  constexpr double stepHigh = 0x1.62e42fefap-8, stepLow = 0x1.cf79abc9e3b3ap-47;
  constexpr double sinhCoefficients[] = {0x1.111115712f425p-7, 0x1.55555555554adp-3};
  constexpr double coshCoefficients[] = {0x1.55555cf16d299p-5, 0x1.ffffffffffdbdp-2};
  const V shifted = mulAdd(a, stepsPerUnit, stepShifter);
  const V k = shifted - stepShifter;
  const V r = mulAdd(k, -stepLow, mulAdd(k, -stepHigh, a));
  const V square = r * r;

  // The table holds the node's part of an octave. Whole octaves scale it, in exact products.
  const auto [sinhPart, halfDecay] = lookupPair(hypPairTable, bits(shifted) & 127);
  const V power = powerFrom(shifted);
  const V down = halfDecay * fromBits((bits(V(1)) << 1) - bits(power));
  return {mulAdd(sinhPart, power, mulSub(halfDecay, power, down)),
          mulAdd(sinhPart, power, mulAdd(halfDecay, power, down)),
          mulAdd(r, square * horner(square, sinhCoefficients), r),
          square * horner(square, coshCoefficients)};
}

template <FloatVector V>
HyperbolicParts<V> hypKernel(V a) {
  constexpr float ln2High = 0x1.62ep-1f, ln2Low = 0x1.0bfbe8p-15f;
  constexpr float sinhCoefficients[] = {0x1.1228c2p-7f, 0x1.5554aep-3f};
  constexpr float coshCoefficients[] = {0x1.6d5146p-10f, 0x1.5554e4p-5f, 0.5};
  const V shifted = mulAdd(a, octavesPerUnit, integerShifter<V>);
  const V k = shifted - integerShifter<V>;
  const V r = mulAdd(k, -ln2Low, mulAdd(k, -ln2High, a));
  const V square = r * r;

  const auto octaves = bits(shifted) << 23;
  const V up = fromBits(bits(V(0.5)) + octaves), down = fromBits(bits(V(0.5)) - octaves);
  return {up - down, up + down, mulAdd(r, square * horner(square, sinhCoefficients), r),
          square * horner(square, coshCoefficients)};
}

// A double NaN stays on the vector path, and a float NaN leaves it.
auto isOutOfRange(DoubleVector auto a) { return a > 0x1.61d99p+9; }
auto isOutOfRange(FloatVector auto a) { return !(a <= 0x1.5d589cp+6f); }

template <Vector V>
V sinhKernel(V x) {
  const auto [sinhNode, coshNode, sinhRest, coshRestMinusOne] = hypKernel(abs(x));
  const V magnitude = sinhNode + mulAdd(coshNode, sinhRest, sinhNode * coshRestMinusOne);
  return recompute(isOutOfRange(abs(x)), magnitude | signOf(x), QQ_KERNEL(std::sinh), x);
}

template <Vector V>
V coshKernel(V x) {
  const auto [sinhNode, coshNode, sinhRest, coshRestMinusOne] = hypKernel(abs(x));
  const V result = coshNode + mulAdd(sinhNode, sinhRest, coshNode * coshRestMinusOne);
  return recompute(isOutOfRange(abs(x)), result, QQ_KERNEL(std::cosh), x);
}

}  // namespace

QQ_UNARY(qqsinh, sinhKernel, .registers = 2)
QQ_UNARY(qqsinhf, sinhKernel, .registers = 2)
QQ_UNARY(qqcosh, coshKernel, .registers = 2)
QQ_UNARY(qqcoshf, coshKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
