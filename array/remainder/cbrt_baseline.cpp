// Cube roots in the baseline tier. Floats take the table method. Doubles need no table: Newton's
// steps refine a polynomial guess at the reciprocal root, and then an estimate of its reciprocal.
#include "array/implement.h"
#include "array/remainder/cbrt_bits.h"

namespace qqmath::QQ_TIER {
namespace {

constexpr double twoToTheRest[] = {1, 1, 1, 2, 2, 2, 4, 4};

// Within 0.5% of 1 / cbrt(guessCentre + t), from 1 to 8.
constexpr double guessCentre = 2.375;
constexpr double guessCoefficients[] = {-0x1.54852d87b5661p-13, 0x1.2b4c4e7f1450bp-9,
                                        -0x1.8a6dcd5505c36p-7,  0x1.1f5931c3b0f03p-5,
                                        -0x1.acaf1257c9972p-4,  0x1.7e97994edcfe7p-1};

template <DoubleVector V>
V cbrtNewtonKernel(V m, V third) {
  const V a = m * byRest(twoToTheRest, third);
  V inverse = horner(a - guessCentre, guessCoefficients);
  for (int step = 0; step < 3; ++step) {
    inverse = (inverse * (1.0 / 3)) * (4 - (a * inverse) * (inverse * inverse));
  }
  V root = toDouble(reciprocalEstimate(toFloat(inverse)));
  for (int step = 0; step < 3; ++step) root = (2 - root * inverse) * root;
  return root;
}

auto cbrtKernel(DoubleVector auto x) { return cbrtBy(x, QQ_KERNEL(cbrtNewtonKernel)); }
auto cbrtKernel(FloatVector auto x) { return cbrtBy(x, QQ_KERNEL(cbrtfKernel17)); }

}  // namespace

QQ_UNARY(qqcbrt, cbrtKernel, .registers = 4, .padding = 1)
QQ_UNARY(qqcbrtf, cbrtKernel, .registers = 4, .padding = 1)

}  // namespace qqmath::QQ_TIER
