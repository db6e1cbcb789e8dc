// Number<N>: an integer of N limbs at any address, and the carry chains over it. Every loop over a
// fixed number of limbs is unrolled, or the carry could not stay in the processor's flag.
#pragma once

#include "bignum/double_limb.h"
#include "qqmath/bignum.h"
#include "simd/tier.h"

namespace qqmath::QQ_TIER {

using StoredLimb [[gnu::aligned(1), gnu::may_alias]] = Limb;

template <int N>
struct Number {
  StoredLimb limb[N];

  StoredLimb& operator[](int i) { return limb[i]; }
  Limb operator[](int i) const { return limb[i]; }
};

// The caller's object, whichever of the public types it has.
template <class Public>
auto& number(Public* x) {
  return *reinterpret_cast<Number<sizeof(Public) / sizeof(Limb)>*>(x);
}
template <class Public>
auto& number(const Public* x) {
  return *reinterpret_cast<const Number<sizeof(Public) / sizeof(Limb)>*>(x);
}

template <int N>
bool isNegative(const Number<N>& x) {
  return x[N - 1] >> 63;
}

// All ones for a negative number, else zero.
template <int N>
Limb signLimb(const Number<N>& x) {
  return -Limb(isNegative(x));
}

template <int N>
void fill(Number<N>& x, Limb value) {
#pragma GCC unroll 16
  for (int i = 0; i < N; ++i) x[i] = value;
}

// The most negative value, or else the largest.
template <int N>
void setSignedBound(Number<N>& x, bool negative) {
  fill(x, negative ? 0 : UINT64_MAX);
  x[N - 1] ^= Limb(1) << 63;
}

// Returns the carry. Here and below, the result may be an operand.
template <int N>
bool add(const Number<N>& a, const Number<N>& b, Number<N>& sum) {
  unsigned char carry = 0;
#pragma GCC unroll 16
  for (int i = 0; i < N; ++i) {
    unsigned long long limb;
    carry = _addcarry_u64(carry, a[i], b[i], &limb);
    sum[i] = limb;
  }
  return carry;
}

// Returns the borrow.
template <int N>
bool subtract(const Number<N>& a, const Number<N>& b, Number<N>& difference) {
  unsigned char borrow = 0;
#pragma GCC unroll 16
  for (int i = 0; i < N; ++i) {
    unsigned long long limb;
    borrow = _subborrow_u64(borrow, a[i], b[i], &limb);
    difference[i] = limb;
  }
  return borrow;
}

template <int N>
void negate(const Number<N>& a, Number<N>& result) {
  subtract(Number<N>{}, a, result);
}

}  // namespace qqmath::QQ_TIER

// Defines an export that takes two operands and a result. It must be at global scope.
#define QQ_EXPORT_NUMBERS(Operand, operation, Result, kernel)                   \
  void Operand##operation(const Operand* a, const Operand* b, Result* result) { \
    kernel(number(a), number(b), number(result));                               \
  }
