// Products. The low half of one has the same bits signed and unsigned. A whole product fills a pair
// of lanes, and is that of the pair's upper lane ("even") or of its lower one ("odd").
#include <cstring>

#include "register/integer/define.h"
#include "register/integer/scalar.h"

namespace qqmath::QQ_TIER {
namespace {

constexpr int even = 1, odd = 0;

template <class Lanes>
Lanes lowProducts(Lanes a, Lanes b) {
  return a * b;
}

Words lowProduct128(Words a, Words b) { return toWords(toScalar(a) * toScalar(b)); }

// The multiply instructions read the lower 32 bits of each word.
template <int lane>
__m128i laneOfPairs(Words x) {
  return __m128i(x >> 32 * lane);
}

template <int lane>
Words unsignedProducts32(Words a, Words b) {
  return Words(_mm_mul_epu32(laneOfPairs<lane>(a), laneOfPairs<lane>(b)));
}

template <int lane>
Words signedProducts32(Words a, Words b) {
  return Words(_mm_mul_epi32(laneOfPairs<lane>(a), laneOfPairs<lane>(b)));
}

// These two do without the multiply instructions of SSE4.1.
Words lowProductsByPairs(Words a, Words b) {
  return (unsignedProducts32<odd>(a, b) & UINT32_MAX) | unsignedProducts32<even>(a, b) << 32;
}

template <int lane>
Words signedProductsByMagnitude(Words a, Words b) {
  const auto magnitudes = [](Words x) { return Words(_mm_abs_epi32(__m128i(x))); };
  const qSInt32 differ = qSInt32(a ^ b) >> 31;
  const Words negative =
      Words(__builtin_shufflevector(differ, differ, lane, lane, lane + 2, lane + 2));
  return (unsignedProducts32<lane>(magnitudes(a), magnitudes(b)) ^ negative) - negative;
}

template <int lane>
Words unsignedProduct64(qUInt64 a, qUInt64 b) {
  return toWords(UInt128(a[lane]) * b[lane]);
}

template <int lane>
Words signedProduct64(qSInt64 a, qSInt64 b) {
  return toWords(Int128(a[lane]) * b[lane]);
}

// A negative operand read as unsigned is 2^128 too large, which puts the other operand into the
// upper half of the product once too often.
template <bool isSigned>
void product256(const void* first, const void* second, void* result) {
  uint64_t a[2], b[2];
  std::memcpy(a, first, sizeof a);
  std::memcpy(b, second, sizeof b);
  const UInt128 low = UInt128(a[0]) * b[0];
  const UInt128 partial = UInt128(a[0]) * b[1] + uint64_t(low >> 64);
  const UInt128 middle = UInt128(a[1]) * b[0] + uint64_t(partial);
  UInt128 high = UInt128(a[1]) * b[1] + uint64_t(partial >> 64) + uint64_t(middle >> 64);
  if constexpr (isSigned) {
    const uint64_t aSign = -(a[1] >> 63), bSign = -(b[1] >> 63);
    high -= toScalar(Words{b[0] & aSign, b[1] & aSign});
    high -= toScalar(Words{a[0] & bSign, a[1] & bSign});
  }
  const Words halves[] = {{uint64_t(low), uint64_t(middle)}, toWords(high)};
  std::memcpy(result, halves, sizeof halves);
}

}  // namespace

QQ_BODY(qU32HalfMultiply, sse41, lowProducts<qUInt32>)
QQ_BODY(qS32HalfMultiply, sse41, lowProducts<qUInt32>)
QQ_BODY(qU128HalfMultiply, sse41, lowProduct128)
QQ_BODY(qS32FullMulEven, sse41, signedProducts32<even>)
QQ_BODY(qS32FullMulOdd, sse41, signedProducts32<odd>)
QQ_BODY(qU64FullMulEven, sse41, unsignedProduct64<even>)
QQ_BODY(qU64FullMulOdd, sse41, unsignedProduct64<odd>)
QQ_BODY(qS64FullMulEven, sse41, signedProduct64<even>)
QQ_BODY(qS64FullMulOdd, sse41, signedProduct64<odd>)

QQ_BODY(qU32HalfMultiply, baseline, lowProductsByPairs)
QQ_BODY(qS32HalfMultiply, baseline, lowProductsByPairs)
QQ_BODY(qU128HalfMultiply, baseline, lowProduct128)
QQ_BODY(qS32FullMulEven, baseline, signedProductsByMagnitude<even>)
QQ_BODY(qS32FullMulOdd, baseline, signedProductsByMagnitude<odd>)
QQ_BODY(qU64FullMulEven, baseline, unsignedProduct64<even>)
QQ_BODY(qU64FullMulOdd, baseline, unsignedProduct64<odd>)
QQ_BODY(qS64FullMulEven, baseline, signedProduct64<even>)
QQ_BODY(qS64FullMulOdd, baseline, signedProduct64<odd>)

}  // namespace qqmath::QQ_TIER

using namespace qqmath::QQ_TIER;

QQ_ONLY_BODY(qU8HalfMultiply, lowProducts<qUInt8>)
QQ_ONLY_BODY(qS8HalfMultiply, lowProducts<qUInt8>)
QQ_ONLY_BODY(qU16HalfMultiply, lowProducts<qUInt16>)
QQ_ONLY_BODY(qS16HalfMultiply, lowProducts<qUInt16>)
QQ_ONLY_BODY(qU64HalfMultiply, lowProducts<qUInt64>)
QQ_ONLY_BODY(qS64HalfMultiply, lowProducts<qUInt64>)
QQ_ONLY_BODY(qS128HalfMultiply, lowProduct128)
QQ_ONLY_BODY(qU32FullMulEven, unsignedProducts32<even>)
QQ_ONLY_BODY(qU32FullMulOdd, unsignedProducts32<odd>)

void qU128FullMultiply(const qU128* a, const qU128* b, qU256* result) {
  product256<false>(a, b, result);
}

void qS128FullMultiply(const qS128* a, const qS128* b, qS256* result) {
  product256<true>(a, b, result);
}
