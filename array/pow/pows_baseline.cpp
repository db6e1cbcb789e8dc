// The baseline powers to one exponent: loops over the C library.
#include <cmath>

#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

// The exponent is read before the first store, since it may lie in the output.
template <class T>
void powsLoop(T* z, const T* exponent, const T* bases, int n) {
  if (n <= 0) return;
  const auto power = [y = *exponent](T x) { return std::pow(x, y); };
  plainLoop(n, power, z, bases);
}

}  // namespace

QQ_IMPLEMENTATION(qqpows) QQ_BINARY_PARAMETERS(qqpows) { powsLoop(z, a, b, *n); }
QQ_IMPLEMENTATION(qqpowsf) QQ_BINARY_PARAMETERS(qqpowsf) { powsLoop(z, a, b, *n); }

}  // namespace qqmath::QQ_TIER
