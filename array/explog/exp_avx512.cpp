// The exponentials of the AVX-512 tier. The scale instruction applies any power of two with one
// rounding, so none of them branches. The floats' e^x and 2^x round down to a 32nd of an octave,
// which a table in two registers serves, and need only a cubic for the rest.
#include "array/explog/exp2.h"
#include "array/explog/expf.h"
#include "array/explog/expm1_avx512.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

// Adding these rounds to a 128th or a 32nd, whose number is left in the low bits.
constexpr double shifter128 = 0x1.8p45;
constexpr float shifter32 = 0x1.8p18f;

template <DoubleVector V>
V expKernel(V argument) {
  const V x = clampTo(expRange, argument);
  const V shifted = addDown(x * stepsPerUnitBelow, stepShifter);
  const V k = shifted - stepShifter;
  return scale(expMantissa(x, k, shifted), k * 0x1p-7);
}

template <FloatVector V>
V expKernel(V argument) {
  constexpr float coefficients[] = {0x1.581b8cp-3f, 0x1.fffd24p-2f, 1};
  const V x = clampTo(expfRange, argument);
  const V shifted = addDown(x * octavesPerUnit, shifter32);
  const V octaves = shifted - shifter32;
  const V r = restAfterOctaves(x, octaves);
  const V node = lookup(exp2fTable32, bits(shifted) & 31);
  return scale(mulAdd(r * horner(r, coefficients), node, node), octaves);
}

// The rest r is rounded down too, which shows where a small negative x makes it inexact. The reduce
// instruction would give the same r without a clamp, but measures slower.
template <DoubleVector V>
V exp2KernelVector(V argument) {
  const V x = clampTo(exp2Range, argument);
  const V shifted = addDown(x, shifter128);
  return scale(exp2Mantissa(bits(shifted), addDown(x, shifter128 - shifted)), x);
}

template <FloatVector V>
V exp2KernelVector(V argument) {
  constexpr float coefficients[] = {0x1.ce270cp-5f, 0x1.ebf0a4p-3f, 0x1.62e432p-1f};
  const V x = clampTo(exp2fRange, argument);
  const V shifted = addDown(x, shifter32);
  const V r = addDown(x, shifter32 - shifted);
  const V node = lookup(exp2fTable32, bits(shifted) & 31);
  return scale(mulAdd(r * horner(r, coefficients), node, node), x);
}

template <DoubleVector V>
V expm1Kernel(V x) {
  return expm1KernelScaled(clamp(x, expm1Lowest, expRange.highest));
}

// Where k is 0, no 1 is added and taken away again.
template <FloatVector V>
V expm1Kernel(V argument) {
  constexpr float ln2High = 0x1.62e43p-1f, ln2Low = -0x1.05c61p-29f;
  const V x = clamp(argument, expm1fLowest, expfRange.highest);
  const V k = roundEven(x * octavesPerUnit);
  const V rest = expm1NearZero(mulAdd(k, -ln2Low, mulAdd(k, -ln2High, x)));
  return select(k != 0, scale(rest + 1, k) - 1, rest);
}

}  // namespace

QQ_UNARY(qqexp, expKernel, .registers = 2)
QQ_UNARY(qqexpf, expKernel, .registers = 2)
QQ_UNARY(qqexp2, exp2KernelVector, .registers = 2)
QQ_UNARY(qqexp2f, exp2KernelVector, .registers = 2)
QQ_UNARY(qqexpm1, expm1Kernel, .registers = 2)
QQ_UNARY(qqexpm1f, expm1Kernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
