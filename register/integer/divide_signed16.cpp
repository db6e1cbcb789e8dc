// Signed 16-bit lanes, divided by their magnitudes.
#include "dispatch/resolver.h"
#include "register/integer/divide.h"

namespace qqmath::QQ_TIER {

extern "C" qSInt16 QQ_IN_TIER(qS16Divide)(qSInt16 a, qSInt16 b, qSInt16* remainder) {
  return divideMagnitudes(a, b, remainder, qU16Divide);
}

}  // namespace qqmath::QQ_TIER
