// Signed 32-bit lanes, divided as four doubles at once. The one quotient that is too large, 2^31,
// converts to -2^31, as it should.
#include "register/integer/divide.h"

namespace qqmath::QQ_TIER {

extern "C" qSInt32 qS32Divide_avx(qSInt32 a, qSInt32 b, qSInt32* remainder) {
  using Integers = Vec<int32_t, 4>;
  const Doubles quotients = toDouble(Integers::fromBuiltin(a)) / toDouble(Integers::fromBuiltin(b));
  return finishDivision(a, b, truncateToInt(quotients).builtin(), remainder);
}

}  // namespace qqmath::QQ_TIER
