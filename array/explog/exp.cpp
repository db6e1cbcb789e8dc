// The exponentials of the AVX and AVX2 tiers. The doubles' e^x and 2^x round down to a step of the
// table; the floats' need no table, but a polynomial of degree 6 over a whole octave.
#include "array/explog/exp2.h"
#include "array/explog/expf.h"
#include "array/explog/expm1.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

template <DoubleVector V>
V expKernel(V argument) {
  return overWholeRange(argument, expRange, [](V x, auto scale) {
    const V k = floor(x * stepsPerUnitBelow);
    const V shifted = k + stepShifter;
    return scale(expMantissa(x, k, shifted), shifted);
  });
}

template <FloatVector V>
V expKernel(V argument) {
  return overWholeRange(argument, expfRange, [](V x, auto scale) {
    // e^r for r from 0 to ln 2.
    constexpr float coefficients[] = {
        0x1.d4d78p-10f, 0x1.08b7f6p-7f, 0x1.55dd34p-5f, 0x1.555256p-3f, 0x1.000002p-1f, 1, 1};
    const V k = floor(x * octavesPerUnit);
    return scale(horner(restAfterOctaves(x, k), coefficients), k + octaveShifter);
  });
}

template <DoubleVector V>
V exp2KernelVector(V argument) {
  return overWholeRange(argument, exp2Range, [](V x, auto scale) {
    const V k = floor(x * 128);
    const V shifted = k + stepShifter;
    return scale(exp2Mantissa(bits(shifted), mulAdd(k, -0x1p-7, x)), shifted);
  });
}

template <FloatVector V>
V exp2KernelVector(V argument) {
  return overWholeRange(argument, exp2fRange, [](V x, auto scale) {
    // 2^r for |r| <= 1/2.
    constexpr float coefficients[] = {0x1.446c84p-13f,
                                      0x1.5f089cp-10f,
                                      0x1.3b29e4p-7f,
                                      0x1.c6af6cp-5f,
                                      0x1.ebfbep-3f,
                                      0x1.62e43p-1f,
                                      1};
    const V k = roundEven(x);
    return scale(horner(x - k, coefficients), k + octaveShifter);
  });
}

auto expm1Kernel(DoubleVector auto x) {
  return expm1KernelVector(clamp(x, expm1Lowest, expRange.highest));
}

}  // namespace

QQ_UNARY(qqexp, expKernel, .registers = 2)
QQ_UNARY(qqexpf, expKernel, .registers = 2)
QQ_UNARY(qqexp2, exp2KernelVector, .registers = 2)
QQ_UNARY(qqexp2f, exp2KernelVector, .registers = 2)
QQ_UNARY(qqexpm1, expm1Kernel, .registers = 2)
QQ_UNARY(qqexpm1f, expm1fKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
