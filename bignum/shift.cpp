// Shifts and rotates. Think of the operand as continued beyond both ends: by zeros, by its sign or
// by itself. Every result is then a window on those limbs, and is made two limbs at a time. Each
// whole number of limbs has straight-line code of its own, which reads all before it writes.
#include <cstring>
#include <utility>

#include "bignum/number.h"
#include "simd/words.h"

namespace qqmath::QQ_TIER {
namespace {

enum class Beyond { zeros, sign, itself };

// Limbs i and i + 1 of the continued operand.
template <Beyond beyond, int N>
[[gnu::always_inline]] inline Words limbPair(const Number<N>& a, int i) {
  if (beyond == Beyond::itself) i %= N;
  if (i >= 0 && i + 1 < N) {
    Words pair;
    std::memcpy(&pair, a.limb + i, sizeof pair);
    return pair;
  }
  const Limb outside = beyond == Beyond::itself ? a[0] : beyond == Beyond::sign ? signLimb(a) : 0;
  return Words{i == N - 1 ? a[N - 1] : outside, i == -1 ? a[0] : outside};
}

// The window that starts `bits` above the bottom of limb `first`, for 0 to 64 bits.
template <Beyond beyond, int first, int N>
[[gnu::always_inline]] inline void window(const Number<N>& a, Limb bits, Number<N>& result) {
  Words pairs[N / 2];
#pragma GCC unroll 8
  for (int i = 0; i < N; i += 2) {
    const Words lower = limbPair<beyond>(a, first + i), upper = limbPair<beyond>(a, first + i + 1);
    const bool isOutside = beyond != Beyond::itself && (first + i >= N || first + i + 2 < 0);
    pairs[i / 2] =
        isOutside ? lower
                  : shiftWordsRight(lower, Words{bits}) | shiftWordsLeft(upper, Words{64 - bits});
  }
#pragma GCC unroll 8
  for (int i = 0; i < N; i += 2) std::memcpy(result.limb + i, &pairs[i / 2], sizeof(Words));
}

// Calls body.operator()<value>() for a value below `count`. This compiles to a jump table.
template <int count>
void withConstant(int value, auto body) {
  [&]<int... each>(std::integer_sequence<int, each...>) {
    (void)((value == each && (body.template operator()<each>(), true)) || ...);
  }
  (std::make_integer_sequence<int, count>());
}

template <Beyond beyond, int N>
[[gnu::flatten]] void shiftRight(const Number<N>& a, uint32_t amount, Number<N>& result) {
  withConstant<N>(amount / 64 % N,
                  [&]<int limbs>() { window<beyond, limbs>(a, amount % 64, result); });
}

template <int N>
[[gnu::flatten]] void shiftLeft(const Number<N>& a, uint32_t amount, Number<N>& result) {
  withConstant<N>(amount / 64 % N, [&]<int limbs>() {
    window<Beyond::zeros, -limbs - 1>(a, 64 - amount % 64, result);
  });
}

// The width divides 2^32, so the amount may wrap.
template <int N>
void rotateLeft(const Number<N>& a, uint32_t amount, Number<N>& result) {
  shiftRight<Beyond::itself>(a, -amount, result);
}

}  // namespace
}  // namespace qqmath::QQ_TIER

using namespace qqmath::QQ_TIER;

#define QQ_EXPORT_SHIFT(name, Type, kernel)                 \
  void name(const Type* a, uint32_t amount, Type* result) { \
    kernel(number(a), amount, number(result));              \
  }

#define QQ_EXPORT_SHIFTS(width)                                            \
  QQ_EXPORT_SHIFT(qLL##width##Shift, qU##width, shiftLeft)                 \
  QQ_EXPORT_SHIFT(qLR##width##Shift, qU##width, shiftRight<Beyond::zeros>) \
  QQ_EXPORT_SHIFT(qA##width##Shift, qS##width, shiftRight<Beyond::sign>)   \
  QQ_EXPORT_SHIFT(qL##width##Rotate, qU##width, rotateLeft)                \
  QQ_EXPORT_SHIFT(qR##width##Rotate, qU##width, shiftRight<Beyond::itself>)

QQ_EXPORT_SHIFTS(256)
QQ_EXPORT_SHIFTS(512)
QQ_EXPORT_SHIFTS(1024)
