// One digit of a long division in base B = 2^64, by multiplication with a reciprocal of the
// divisor. The method is Möller and Granlund's, "Improved division by invariant integers" (2011). A
// divisor here is normalised: its top bit is set. An estimate needs its first correction too often
// for a branch, and its second only rarely.
#pragma once

#include "bignum/number.h"

namespace qqmath::QQ_TIER {

inline Limb highProduct(Limb x, Limb y) { return fullProduct(x, y).high; }

// floor((B^2 - 1) / d) - B. With e = B - d and t = e / B that is about e / (1 - t), which is
// e (1 + t)(1 + t^2)(1 + t^4)... Two Newton steps and a last test mend the truncations.
inline Limb tyrU64_reciprocal(Limb d) {
  const Limb e = -d;
  if (e == d) return UINT64_MAX;  // for d = B / 2 the series would reach B
  Limb power = highProduct(e, e);
  Limb x = e + power;
  x += highProduct(power, x);
#pragma GCC unroll 4
  for (int factor = 0; factor < 4; ++factor) {
    power = highProduct(power, power);
    x += highProduct(power, x);
  }
#pragma GCC unroll 2
  for (int step = 0; step < 2; ++step) {
    const Limb improved = highProduct(x, e) + e;
    x = improved + highProduct(improved - x, x);
  }
  return x + (x * e >= d);
}

class OneLimbDivisor {
 public:
  explicit OneLimbDivisor(Limb value) : d(value), reciprocal(tyrU64_reciprocal(value)) {}

  // Divides rest * B + next, for rest < d. Returns the digit, and leaves the remainder in `rest`.
  Limb divide(Limb& rest, Limb next) const {
    const DoubleLimb estimate = fullProduct(rest, reciprocal) + DoubleLimb{rest + 1, next};
    rest = next - estimate.high * d;
    Limb digit = estimate.high - (estimate.low < rest);
    rest = selectIfBelow(estimate.low, rest, rest + d, rest);
    if (rest >= d) [[unlikely]] {
      ++digit;
      rest -= d;
    }
    return digit;
  }

 private:
  Limb d, reciprocal;
};

class TwoLimbDivisor {
 public:
  // Lowers the reciprocal of the high limb to floor((B^3 - 1) / d) - B: by one or two whenever a
  // part of d's low limb carries (B + reciprocal) * d beyond B^3.
  explicit TwoLimbDivisor(DoubleLimb value) : d(value), reciprocal(tyrU64_reciprocal(d.high)) {
    Limb middle = d.high * reciprocal + d.low;
    const Limb once = middle < d.low, twice = once & (middle >= d.high);
    reciprocal -= once + twice;
    middle -= (d.high & -once) + (d.high & -twice);
    const DoubleLimb product = fullProduct(reciprocal, d.low);
    middle += product.high;
    const Limb again = middle < product.high;
    reciprocal -= again;
    if (again & (middle >= d.high)) [[unlikely]]
      reciprocal -= DoubleLimb{middle, product.low} >= d;
  }

  // Divides rest * B + next, for rest < d. Returns the digit, and leaves the remainder in `rest`.
  Limb divide(DoubleLimb& rest, Limb next) const {
    const DoubleLimb estimate = fullProduct(rest.high, reciprocal) + rest;
    const DoubleLimb ifKept =
        DoubleLimb{rest.low - estimate.high * d.high, next} - fullProduct(estimate.high, d.low);
    const DoubleLimb ifRaised = ifKept - d;
    Limb digit = estimate.high + (ifRaised.high < estimate.low);
    rest = {selectIfBelow(ifRaised.high, estimate.low, ifRaised.high, ifKept.high),
            selectIfBelow(ifRaised.high, estimate.low, ifRaised.low, ifKept.low)};
    if (rest >= d) [[unlikely]] {
      ++digit;
      rest = rest - d;
    }
    return digit;
  }

 private:
  DoubleLimb d;
  Limb reciprocal;
};

}  // namespace qqmath::QQ_TIER
