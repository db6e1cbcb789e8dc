// Float arc tangents in the baseline tier, whose reduction refines the 12-bit reciprocal estimate
// in place of a division. The last bit of a result may therefore depend on the processor.
#include "array/implement.h"
#include "array/invtrig/atan.h"

namespace qqmath::QQ_TIER {
namespace {

// With r the estimate and e = 1 - r * run, 1 / run = r (1 + e) (1 + e^2) (1 + e^4)... The estimate
// is zero for a huge run, and an infinite one would make e a NaN.
template <Vector V>
V refinedQuotient(V rise, V run) {
  const V r = reciprocalEstimate(run);
  V e = negMulAdd(run, r, 1);
  V quotient = rise * r;
  for (int step = 0; step < 3; ++step, e = e * e) quotient = mulAdd(quotient, e, quotient);
  return keep(r != 0, quotient);
}

template <Vector V>
V atanOfMagnitude(V a) {
  const auto sector = sectorOf(a, V(1));
  const V t = select(sector.turned, refinedQuotient(sector.rise, sector.run), a);
  const V z = t * t;
  return mulAdd(horner(z, atanfCoefficients) * z, t, t) + sector.base();
}

auto atanfKernel4(Vector auto x) { return atanOfMagnitude(abs(x)) | signOf(x); }

template <Vector V>
V atan2Kernel(V y, V x) {
  return intoQuadrant(atanOfMagnitude(slope(abs(y), abs(x))), y, x);
}

}  // namespace

QQ_UNARY(qqatanf, atanfKernel4, .registers = 2)
QQ_BINARY(qqatan2f, atan2Kernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
