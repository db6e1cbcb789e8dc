// One digit of a long division in base B = 2^64, by multiplication with a reciprocal of the
// divisor. The method is Möller and Granlund's, "Improved division by invariant integers" (2011). A
// divisor here is normalised: its top bit is set. An estimate needs its first correction too often
// for a branch, and its second only rarely.
#pragma once

#include <array>

#include "bignum/number.h"

namespace qqmath::QQ_TIER {

inline Limb highProduct(Limb x, Limb y) { return fullProduct(x, y).high; }

// Reciprocals of 9-bit divisors 256 to 511 to 11 bits, a little low: the seed of the Newton steps,
// with its square, which the first step would otherwise wait for.
struct ReciprocalSeed {
  uint32_t value, square;
};
inline constexpr auto reciprocalSeeds = [] {
  std::array<ReciprocalSeed, 256> seeds;
  for (uint32_t i = 0; i < 256; ++i) {
    const uint32_t value = ((1 << 19) - 3 * (1 << 8)) / (256 + i);
    seeds[i] = {value, value * value};
  }
  return seeds;
}();

// floor((B^2 - 1) / d) - B. Newton steps on ever longer tops of d take the seed to 21, 34 and 64
// bits, each estimate staying below the true one; the last step's result is at most one short.
// This is Algorithm 2 of the same paper.
inline Limb tyrU64_reciprocal(Limb d) {
  const Limb top40 = (d >> 24) + 1, odd = d & 1, half = (d >> 1) + odd;
  const ReciprocalSeed seed = reciprocalSeeds[(d >> 55) - 256];
  const Limb v0 = seed.value;
  const Limb v1 = (v0 << 11) - ((seed.square * top40) >> 40) - 1;
  const Limb v2 = (v1 << 13) + ((v1 * ((Limb(1) << 60) - v1 * top40)) >> 47);
  const Limb error = (v2 >> 1 & -odd) - v2 * half;  // 2^96 - v2 d / 2, which fits a limb
  const Limb v3 = (v2 << 31) + (highProduct(v2, error) >> 1);
  // Raised by one where (B + v3 + 1) d is still below B^2: v3 - d less the high limb of (v3 + 1) d,
  // into which v3 d + d carries where the low limb of v3 d is above B - 1 - d.
  return (DoubleLimb{v3 - d, ~d} - fullProduct(v3, d)).high;
}

class OneLimbDivisor {
 public:
  explicit OneLimbDivisor(Limb value) : d(value), reciprocal(tyrU64_reciprocal(value)) {}

  // Divides rest * B + next, for rest < d. Returns the digit, and leaves the remainder in `rest`.
  Limb divide(Limb& rest, Limb next) const {
    // rest * reciprocal + {rest + 1, next}, added in place: through operator+, the low limb of the
    // product went through the stack, on the path from one digit to the next.
    DoubleLimb estimate = fullProduct(rest, reciprocal);
    asm("add %[next], %[low]\n\tadc %[above], %[high]"
        : [low] "+&r"(estimate.low), [high] "+&r"(estimate.high)
        : [next] "r"(next), [above] "r"(rest + 1)
        : "cc");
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
