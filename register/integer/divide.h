// What the lanewise divisions share: the results for a zero divisor, and the remainders.
#pragma once

#include <limits>

#include "qqmath/register_integer.h"
#include "simd/simd.h"

namespace qqmath::QQ_TIER {

template <class Lanes>
using LaneOf = std::remove_reference_t<decltype(std::declval<Lanes&>()[0])>;

// The same lanes, unsigned: their arithmetic wraps.
template <class Lanes>
auto wrapping(Lanes x) {
  return Builtin<std::make_unsigned_t<LaneOf<Lanes>>, 16>(x);
}

// Completes a division from its quotients, which may be anything where the divisor is zero.
template <class Lanes>
Lanes finishDivision(Lanes a, Lanes b, Lanes quotients, Lanes* remainder) {
  if (remainder) *remainder = Lanes(wrapping(a) - wrapping(b) * wrapping(quotients));
  if constexpr (std::is_signed_v<LaneOf<Lanes>>) {
    return b == 0 ? Lanes(a < 0) ^ std::numeric_limits<LaneOf<Lanes>>::max() : quotients;
  } else {
    return quotients | Lanes(b == 0);
  }
}

// A signed division by way of the unsigned one. The most negative value, read as unsigned, is its
// own magnitude.
template <class Lanes, class Unsigned>
Lanes divideMagnitudes(Lanes a, Lanes b, Lanes* remainder,
                       Unsigned divide(Unsigned, Unsigned, Unsigned*)) {
  const auto negateWhere = [](Lanes sign, Unsigned x) { return sign < 0 ? -x : x; };
  const Unsigned quotients =
      divide(negateWhere(a, Unsigned(a)), negateWhere(b, Unsigned(b)), nullptr);
  return finishDivision(a, b, Lanes(negateWhere(a ^ b, quotients)), remainder);
}

}  // namespace qqmath::QQ_TIER
