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

// Adds 1 to the limbs from x up.
inline void carryUp(StoredLimb* x) {
  while (++*x == 0) ++x;
}

class OneLimbDivisor {
 public:
  // foldFactor, B^2 - (B + reciprocal) d, is B^2 mod d for any d but a power of two.
  explicit OneLimbDivisor(Limb value)
      : d(value), reciprocal(tyrU64_reciprocal(value)), foldFactor(-(reciprocal * value)) {}

  // Divides rest * B + next, for rest < d. Returns the digit, and leaves the remainder in `rest`.
  Limb divide(Limb& rest, Limb next) const {
    // The high limb of rest * reciprocal + {rest + 1, next} is the digit, one more, or rarely one
    // less. Modulo B, next less that many d is above the low limb only where it is one more, and d
    // brings it back. Written out, the step has no register copies and compares once.
    Limb low = reciprocal, digit, remainder = next, scratch;
    asm("mul %[rest]\n\t"
        "lea 1(%[rest]), %[scratch]\n\t"
        "add %[next], %%rax\n\t"
        "adc %[scratch], %%rdx\n\t"
        "mov %%rdx, %[scratch]\n\t"
        "imul %[d], %[scratch]\n\t"
        "sub %[scratch], %[remainder]\n\t"
        "cmp %[remainder], %%rax\n\t"
        "lea (%[remainder],%[d]), %[scratch]\n\t"
        "cmovb %[scratch], %[remainder]\n\t"
        "sbb $0, %%rdx"
        : "+a"(low), "=&d"(digit), [remainder] "+&r"(remainder), [scratch] "=&r"(scratch)
        : [rest] "r"(rest), [next] "r"(next), [d] "r"(d)
        : "cc");
    rest = remainder;
    if (rest >= d) [[unlikely]] {
      ++digit;
      rest -= d;
    }
    return digit;
  }

  // Folds x[count - 1] down to x[0] into rest, for count > 0, rest.high < d and a d that is no
  // power of two, and leaves rest.high below d. At each step the top limb t of rest stands for
  // t (B + reciprocal) d, which goes to the quotient, and t * foldFactor, which stays: one product
  // on the way from one rest to the next, where a digit has two. Where the sum carries, its B^2
  // becomes B (B - d). Writes limbs 2 to count of the quotient and returns limbs 1 and 0, which
  // are still open. A carry out of them is rare, as the quotient of what has been read bounds
  // them, and goes on up through the written limbs.
  DoubleLimb fold(DoubleLimb& rest, const Limb* x, long count, StoredLimb* quotient) const {
    Limb upper = 0, lower = 0, scratch, newHigh, newLow, spare, newest, productHigh;
    StoredLimb* store = &scratch;  // for the first step's upper limb, limb count + 1, always zero
    long i = count - 1;
    asm("1:\n\t"
        "mov %[foldFactor], %%rax\n\t"
        "mul %[high]\n\t"
        "mov %%rax, %[newLow]\n\t"
        "mov %%rdx, %[newHigh]\n\t"
        "mov %[reciprocal], %%rax\n\t"
        "mul %[high]\n\t"
        // The new rest, t * foldFactor + {rest.low, x[i]}, less d B where it carries.
        "add (%[x],%[i],8), %[newLow]\n\t"
        "adc %[low], %[newHigh]\n\t"
        "lea (%[newHigh],%[minusD]), %[spare]\n\t"
        "cmovc %[spare], %[newHigh]\n\t"
        "mov $0, %k[spare]\n\t"
        // t + the high limb of t * reciprocal + the carry is limb i + 1 of the multiple, and its
        // carry is limb i + 2.
        "adc %%rdx, %[high]\n\t"
        "setc %b[spare]\n\t"
        "add %[high], %[lower]\n\t"
        "adc %[spare], %[upper]\n\t"
        "jc 3f\n"
        // Limb i + 2 is done; the low limb of t * reciprocal opens limb i.
        "2:\n\t"
        "mov %[newHigh], %[high]\n\t"
        "mov %[newLow], %[low]\n\t"
        "mov %[upper], (%[store])\n\t"
        "mov %[lower], %[upper]\n\t"
        "mov %%rax, %[lower]\n\t"
        "lea 8(%[quotient],%[i],8), %[store]\n\t"
        "sub $1, %[i]\n\t"
        "jns 1b\n\t"
        "jmp 5f\n"
        // The carry out of limb i + 2 goes on up the written limbs.
        "3:\n\t"
        "lea 24(%[quotient],%[i],8), %[spare]\n"
        "4:\n\t"
        "addq $1, (%[spare])\n\t"
        "lea 8(%[spare]), %[spare]\n\t"
        "jc 4b\n\t"
        "jmp 2b\n"
        "5:"
        : [high] "+&r"(rest.high), [low] "+&r"(rest.low), [upper] "+&r"(upper),
          [lower] "+&r"(lower), [i] "+&r"(i), [store] "+&r"(store), [newHigh] "=&r"(newHigh),
          [newLow] "=&r"(newLow), [spare] "=&r"(spare), "=&a"(newest), "=&d"(productHigh)
        : [x] "r"(x), [quotient] "r"(quotient), [minusD] "r"(-d), [foldFactor] "m"(foldFactor),
          [reciprocal] "m"(reciprocal)
        : "cc", "memory");
    if (rest.high >= d) {
      rest.high -= d;
      if (++upper == 0) [[unlikely]]
        carryUp(quotient + 2);
    }
    return {upper, lower};
  }

 private:
  Limb d, reciprocal, foldFactor;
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
