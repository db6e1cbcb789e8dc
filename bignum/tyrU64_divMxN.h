// Unsigned long division: Knuth's algorithm D with 64-bit digits and no division instruction. Both
// operands are shifted until the divisor's top bit is set. The top three limbs of what is left,
// divided by the divisor's top two, then give the next digit or, very rarely, one more. A divisor
// of one or two limbs has a loop of its own, in which what is left never leaves the registers.
#pragma once

#include <bit>
#include <cstring>

#include "bignum/digit.h"
#include "simd/words.h"

namespace qqmath::QQ_TIER {

template <int N>
int significantLimbs(const Number<N>& x) {
#pragma GCC unroll 16
  for (int count = N; count > 0; --count) {
    if (x[count - 1] != 0) return count;
  }
  return 0;
}

// Limb i of x << shift, for a shift below 64 and i up to N, for a loop that takes a limb at a time.
template <int N>
Limb shiftedLimb(const Number<N>& x, int i, int shift) {
  return highAfterLeftShift({i < N ? x[i] : 0, i > 0 ? x[i - 1] : 0}, shift);
}

// Limbs i and i + 1 of the N at x, and zero outside them.
template <int N>
[[gnu::always_inline]] inline Words limbPair(const StoredLimb* x, int i) {
  if (i >= 0 && i + 1 < N) {
    Words pair;
    std::memcpy(&pair, x + i, sizeof pair);
    return pair;
  }
  return Words{i >= 0 && i < N ? x[i] : 0, i + 1 >= 0 && i + 1 < N ? x[i + 1] : 0};
}

// x << shift into N + 2 limbs, the top one zero. Whole numbers are shifted by fewer than 64 bits
// two limbs at a time, in vector registers.
template <int N>
void shiftLeft(const Number<N>& x, int shift, Limb* result) {
  const Words left = {Limb(shift)}, right = {Limb(64 - shift)};
#pragma GCC unroll 9
  for (int i = 0; i <= N; i += 2) {
    const Words pair = shiftWordsLeft(limbPair<N>(x.limb, i), left) |
                       shiftWordsRight(limbPair<N>(x.limb, i - 1), right);
    std::memcpy(result + i, &pair, sizeof pair);
  }
}

// The N limbs at x, shifted right.
template <int N>
void shiftRight(const StoredLimb* x, int shift, Number<N>& result) {
  const Words right = {Limb(shift)}, left = {Limb(64 - shift)};
#pragma GCC unroll 8
  for (int i = 0; i < N; i += 2) {
    const Words pair =
        shiftWordsRight(limbPair<N>(x, i), right) | shiftWordsLeft(limbPair<N>(x, i + 1), left);
    std::memcpy(result.limb + i, &pair, sizeof pair);
  }
}

// x -= digit * y over n limbs. Returns what is still to be taken from the limb above.
inline Limb subtractMultiple(Limb* x, const Limb* y, int n, Limb digit) {
  Limb carry = 0;
  for (int i = 0; i < n; ++i) {
    DoubleLimb product = fullProduct(y[i], digit);
    Limb limb = x[i];
    // Each borrow goes to the next carry, and only the second subtraction waits for the carry.
    asm("sub %[low], %[limb]\n\tadc $0, %[high]\n\tsub %[carry], %[limb]\n\tadc $0, %[high]"
        : [limb] "+&r"(limb), [high] "+&r"(product.high)
        : [low] "r"(product.low), [carry] "r"(carry)
        : "cc");
    x[i] = limb;
    carry = product.high;
  }
  return carry;
}

// x += y over n limbs. Returns the carry.
inline Limb addBack(Limb* x, const Limb* y, int n) {
  Limb carry = 0;
  for (int i = 0; i < n; ++i) {
    const DoubleLimb sum = DoubleLimb{0, x[i]} + y[i] + carry;
    x[i] = sum.low;
    carry = sum.high;
  }
  return carry;
}

// From this many limbs on, a division by one limb folds what is left rather than dividing it: each
// step is shorter, but the start and the end take longer.
constexpr int foldsFrom = 10;

// Divides the m limbs of a by one limb, and returns the remainder.
template <int N>
Limb divideByLimb(const Number<N>& a, int m, Limb b, Number<N>& quotient) {
  if (std::has_single_bit(b)) {
    shiftRight(a.limb, std::countr_zero(b), quotient);
    return a[0] & (b - 1);
  }
  const int shift = std::countl_zero(b);
  const OneLimbDivisor divisor(b << shift);
  // What the limbs above limb i leave.
  int i = m - 1;
  Limb rest = shiftedLimb(a, m, shift);
  if (shift == 0) {
    // A divisor that needs no shift makes the first digit 0 or 1, which does not wait for the
    // reciprocal.
    const bool isOne = a[i] >= b;
    quotient[i] = isOne;
    rest = isOne ? a[i] - b : a[i];
    --i;
  }
  if (N < foldsFrom || m < foldsFrom) {
#pragma GCC unroll 16
    for (; i > 0; --i) quotient[i] = divisor.divide(rest, shiftedLimb(a, i, shift));
    if (i == 0) quotient[0] = divisor.divide(rest, a[0] << shift);
    return rest >> shift;
  }
  Limb dividend[N];
#pragma GCC unroll 16
  for (int j = 0; j < N; ++j) dividend[j] = shiftedLimb(a, j, shift);
  DoubleLimb folded = {rest, dividend[i]};
  const DoubleLimb open = divisor.fold(folded, dividend, i, quotient.limb);
  const DoubleLimb low = open + divisor.divide(folded.high, folded.low);
  if (low < open) [[unlikely]]
    carryUp(quotient.limb + 2);
  quotient[1] = low.high;
  quotient[0] = low.low;
  return folded.high >> shift;
}

// Divides the m limbs of a by the two limbs of b, for 2 <= m, and returns the remainder. What is
// left stays in two registers, below the divisor.
template <int N>
DoubleLimb divideByTwoLimbs(const Number<N>& a, int m, const Number<N>& b, Number<N>& quotient) {
  const int shift = std::countl_zero(b[1]);
  const TwoLimbDivisor divisor({shiftedLimb(b, 1, shift), shiftedLimb(b, 0, shift)});
  DoubleLimb rest = {shiftedLimb(a, m, shift), shiftedLimb(a, m - 1, shift)};
  int i = m - 2;
  if (shift == 0) {
    // A divisor that needs no shift makes the first digit 0 or 1, which does not wait for the
    // reciprocal.
    const DoubleLimb top = {a[m - 1], a[m - 2]}, d = {b[1], b[0]};
    const bool isOne = top >= d;
    quotient[i--] = isOne;
    rest = isOne ? top - d : top;
  }
  for (; i > 0; --i) quotient[i] = divisor.divide(rest, shiftedLimb(a, i, shift));
  if (i == 0) quotient[0] = divisor.divide(rest, a[0] << shift);
  return {rest.high >> shift, lowAfterRightShift(rest, shift)};
}

// Divides the m limbs of a by the n limbs of b, for 3 <= n <= m.
template <int N>
void divideByLimbs(const Number<N>& a, int m, const Number<N>& b, int n, Number<N>& quotient,
                   Number<N>& remainder) {
  const int shift = std::countl_zero(b[n - 1]);
  Limb rest[N + 2], divisor[N];
  for (int i = 0; i < n; ++i) divisor[i] = shiftedLimb(b, i, shift);
  const DoubleLimb divisorTop = {divisor[n - 1], divisor[n - 2]};
  const TwoLimbDivisor leading(divisorTop);
  shiftLeft(a, shift, rest);
  if (rest[m] == 0 && rest[m - 1] < divisorTop.high) --m;  // the first digit would be zero

  // The top two limbs of what is left stay in registers.
  DoubleLimb top = {rest[m], rest[m - 1]};
  for (int k = m - n; k >= 0; --k) {
    Limb* const window = rest + k;
    window[n] = 0;  // used up by this digit, so that only the remainder is left at the end
    if (top == divisorTop) [[unlikely]] {
      // The estimate would be B. The digit is then the largest there is, exactly.
      quotient[k] = UINT64_MAX;
      window[n - 1] = top.low;
      subtractMultiple(window, divisor, n, UINT64_MAX);
      top = {window[n - 1], window[n - 2]};
      continue;
    }
    Limb digit = leading.divide(top, window[n - 2]);
    const Limb borrow = subtractMultiple(window, divisor, n - 2, digit);
    const bool isTooLarge = top.high == 0 && top.low < borrow;
    top = top - DoubleLimb{0, borrow};
    if (isTooLarge) [[unlikely]] {
      --digit;
      top = top + divisorTop + addBack(window, divisor, n - 2);
    }
    quotient[k] = digit;
  }
  rest[n - 1] = top.high;
  rest[n - 2] = top.low;
  shiftRight<N>(rest, shift, remainder);
}

// Divides a by the n limbs of b, for N - 1 <= n, where the quotient has two digits at most, without
// shifting whole numbers. Both come from the top four limbs of a and the top two of b, shifted, and
// are never too small; a - q b is then formed unshifted over the whole width, the high digit's part
// while the low digit is still being found. Should q be one or two too large, the difference is
// below zero, and b is added back.
template <int N>
void divideIntoTwoDigits(const Number<N>& a, const Number<N>& b, int n, Number<N>& quotient,
                         Number<N>& remainder) {
  const int shift = std::countl_zero(b[n - 1]);
  const TwoLimbDivisor leading({shiftedLimb(b, n - 1, shift), shiftedLimb(b, n - 2, shift)});
  Limb rest[N + 2], divisor[N];
  std::memcpy(rest, a.limb, sizeof a);
  rest[N] = rest[N + 1] = 0;
  std::memcpy(divisor, b.limb, sizeof b);
  const auto shifted = [&](int i) { return highAfterLeftShift({rest[i], rest[i - 1]}, shift); };
  DoubleLimb top = {shifted(n + 1), shifted(n)};
  const Limb third = shifted(n - 1), fourth = shifted(n - 2);
  DoubleLimb digits;
  digits.high = leading.divide(top, third);
  const Limb highBorrow = subtractMultiple(rest + 1, divisor, N, digits.high);
  digits.low = leading.divide(top, fourth);
  const Limb lowBorrow = subtractMultiple(rest, divisor, N, digits.low);
  // Limbs N + 1 and N of a - q b: zero, or else all ones and a little below.
  DoubleLimb excess = DoubleLimb{rest[N + 1] - highBorrow, rest[N]} - DoubleLimb{0, lowBorrow};
  while (excess.high != 0) {
    digits = digits - DoubleLimb{0, 1};
    excess = excess + addBack(rest, divisor, N);
  }
  quotient[1] = digits.high;
  quotient[0] = digits.low;
  // A limb at a time, as the limbs were stored: a wider load would wait for them to reach the
  // cache.
#pragma GCC unroll 16
  for (int i = 0; i < N; ++i) remainder[i] = rest[i];
}

// The results may not overlap the operands. A zero divisor gives all ones and the remainder a.
// Returns whether the divisor is zero.
template <int N>
[[gnu::noinline]] bool tyrU64_divMxN(const Number<N>& a, const Number<N>& b, Number<N>& quotient,
                                     Number<N>& remainder) {
  const int m = significantLimbs(a), n = significantLimbs(b);
  fill(quotient, n == 0 ? UINT64_MAX : 0);
  if (n == 0 || n > m) {
    remainder = a;
    return n == 0;
  }
  fill(remainder, 0);
  if (n == 1) {
    remainder[0] = divideByLimb(a, m, b[0], quotient);
  } else if (n == 2) {
    const DoubleLimb rest = divideByTwoLimbs(a, m, b, quotient);
    remainder[0] = rest.low;
    remainder[1] = rest.high;
  } else if (N >= 16 && n >= N - 1) {
    // Narrower, the shifts of whole numbers cost less than the longer passes without them.
    divideIntoTwoDigits(a, b, n, quotient, remainder);
  } else {
    divideByLimbs(a, m, b, n, quotient, remainder);
  }
  return false;
}

}  // namespace qqmath::QQ_TIER
