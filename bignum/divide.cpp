// Quotients and remainders. The signed forms divide magnitudes; that of the most negative value is
// its own bits, read as unsigned. A result that is not wanted goes to a scratch number.
#include <cstring>

#include "bignum/tyrU64_divMxN.h"

namespace qqmath::QQ_TIER {
namespace {

// -x. Unless the lowest limb is zero, that is the negation of the lowest limb and the complement of
// the others, and no limb waits for a borrow from the one below. Two limbs at a time, in vector
// registers. The lowest two are read singly: a division has just stored them so, and one load of
// both would wait until the stores had reached the cache.
template <int N>
void negateLimbwise(const Number<N>& x, Number<N>& result) {
  if (x[0] == 0) [[unlikely]] {
    negate(x, result);
    return;
  }
  const auto put = [&result](int i, Words pair) {
    std::memcpy(result.limb + i, &pair, sizeof pair);
  };
  put(0, ~Words{x[0], x[1]} + Words{1, 0});
#pragma GCC unroll 8
  for (int i = 2; i < N; i += 2) {
    Words pair;
    std::memcpy(&pair, x.limb + i, sizeof pair);
    put(i, ~pair);
  }
}

// |x|: x itself where it is not negative and no result overwrites it, so that the division does not
// wait for a copy; else a copy.
template <int N>
const Number<N>& magnitude(const Number<N>& x, bool negative, bool overwritten, Number<N>& copy) {
  if (negative) {
    negateLimbwise(x, copy);
    return copy;
  }
  if (!overwritten) return x;
  copy = x;
  return copy;
}

// A result may be an operand, which is then copied first.
template <int N>
void divideSigned(const Number<N>& a, const Number<N>& b, Number<N>& quotient,
                  Number<N>& remainder) {
  const auto overwritten = [&](const Number<N>& x) { return &x == &quotient || &x == &remainder; };
  const bool aNegative = isNegative(a), bNegative = isNegative(b);
  Number<N> aCopy, bCopy;
  const Number<N>& aMagnitude = magnitude(a, aNegative, overwritten(a), aCopy);
  const Number<N>& bMagnitude = magnitude(b, bNegative, overwritten(b), bCopy);
  const bool byZero = tyrU64_divMxN(aMagnitude, bMagnitude, quotient, remainder);
  if (aNegative != bNegative) negateLimbwise(quotient, quotient);
  if (aNegative) negateLimbwise(remainder, remainder);
  if (byZero) [[unlikely]]
    setSignedBound(quotient, aNegative);
}

}  // namespace
}  // namespace qqmath::QQ_TIER

using namespace qqmath::QQ_TIER;

#define QQ_EXPORT_DIVISIONS(Type, kernel)                                            \
  void Type##Divide(const Type* a, const Type* b, Type* quotient, Type* remainder) { \
    Type scratch;                                                                    \
    kernel(number(a), number(b), number(quotient ? quotient : &scratch),             \
           number(remainder ? remainder : &scratch));                                \
  }                                                                                  \
  void Type##Mod(const Type* a, const Type* b, Type* result) {                       \
    Type scratch;                                                                    \
    kernel(number(a), number(b), number(&scratch), number(result));                  \
  }

QQ_EXPORT_DIVISIONS(qU256, tyrU64_divMxN)
QQ_EXPORT_DIVISIONS(qS256, divideSigned)
QQ_EXPORT_DIVISIONS(qU512, tyrU64_divMxN)
QQ_EXPORT_DIVISIONS(qS512, divideSigned)
QQ_EXPORT_DIVISIONS(qU1024, tyrU64_divMxN)
QQ_EXPORT_DIVISIONS(qS1024, divideSigned)
