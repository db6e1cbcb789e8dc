// A value of two limbs. As an __int128, GCC would pass it through the stack as soon as registers
// are scarce, and take four instructions for a shift.
#pragma once

#include <compare>
#include <cstdint>

namespace qqmath::QQ_TIER {

using Limb = uint64_t;

struct DoubleLimb {
  Limb high, low;

  friend auto operator<=>(DoubleLimb, DoubleLimb) = default;

  friend DoubleLimb operator+(DoubleLimb a, DoubleLimb b) {
    asm("add %3, %1\n\tadc %2, %0" : "+r"(a.high), "+&r"(a.low) : "re"(b.high), "re"(b.low) : "cc");
    return a;
  }

  friend DoubleLimb operator+(DoubleLimb a, Limb b) { return a + DoubleLimb{0, b}; }

  friend DoubleLimb operator-(DoubleLimb a, DoubleLimb b) {
    asm("sub %3, %1\n\tsbb %2, %0" : "+r"(a.high), "+&r"(a.low) : "re"(b.high), "re"(b.low) : "cc");
    return a;
  }
};

inline DoubleLimb fullProduct(Limb x, Limb y) {
  const unsigned __int128 product = static_cast<unsigned __int128>(x) * y;
  return {Limb(product >> 64), Limb(product)};
}

// x < y ? a : b, and never a branch.
inline Limb selectIfBelow(Limb x, Limb y, Limb a, Limb b) {
  asm("cmp %2, %1\n\tcmovb %3, %0" : "+r"(b) : "r"(x), "r"(y), "r"(a) : "cc");
  return b;
}

// The high limb of x << shift and the low limb of x >> shift, for a shift below 64.
inline Limb highAfterLeftShift(DoubleLimb x, int shift) {
  asm("shld %%cl, %1, %0" : "+r"(x.high) : "r"(x.low), "c"(shift) : "cc");
  return x.high;
}
inline Limb lowAfterRightShift(DoubleLimb x, int shift) {
  asm("shrd %%cl, %1, %0" : "+r"(x.low) : "r"(x.high), "c"(shift) : "cc");
  return x.low;
}

}  // namespace qqmath::QQ_TIER
