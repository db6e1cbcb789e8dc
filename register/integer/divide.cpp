// Quotients and remainders. Lanes of up to 16 bits are divided as floats and those of 32 bits as
// doubles, which is exact after truncation: a quotient that is not whole is at least 1/b from the
// next integer, far more than its rounding error. Wider lanes go to the integer divider one by one.
#include "register/integer/divide.h"

#include "register/integer/scalar.h"

namespace qqmath::QQ_TIER {
namespace {

using Integers = Vec<int32_t, 4>;

qUInt32 floatQuotients(auto a, auto b) {
  const Float4 quotients = toFloat(Integers::fromBuiltin(a)) / toFloat(Integers::fromBuiltin(b));
  return qUInt32(truncateToInt(quotients).raw);
}

// Each 32 bits hold two or four lanes, which take turns. Only the low bits of a quotient are kept,
// so -128 / -1 wraps.
template <class Lanes>
Lanes divideAsFloats(Lanes a, Lanes b, Lanes* remainder) {
  using Extended = std::conditional_t<std::is_signed_v<LaneOf<Lanes>>, qSInt32, qUInt32>;
  constexpr int width = 8 * sizeof(LaneOf<Lanes>), spare = 32 - width;
  qUInt32 quotients = {};
#pragma GCC unroll 4
  for (int bit = 0; bit < 32; bit += width) {
    const auto field = [bit](Lanes x) { return Extended(qUInt32(x) << (spare - bit)) >> spare; };
    quotients |= (floatQuotients(field(a), field(b)) & (UINT32_MAX >> spare)) << bit;
  }
  return finishDivision(a, b, Lanes(quotients), remainder);
}

// No instruction converts unsigned lanes, but the low bits of the double 2^52 + x are x.
qUInt32 doubleQuotients(qUInt32 a, qUInt32 b) {
  const auto toDoubles = [](qUInt32 x) {
    constexpr uint32_t exponent = 0x43300000;
    const auto [low, high] = interleave(Integers::fromBuiltin(x), Integers(exponent));
    return join(Double2::fromBuiltin(low.raw), Double2::fromBuiltin(high.raw)) - 0x1p52;
  };
  return qUInt32(lowWords(trunc(toDoubles(a) / toDoubles(b)) + 0x1p52).raw);
}

// The divider traps on a zero divisor, and on the most negative value divided by -1.
template <class Unsigned>
Unsigned unsignedQuotient(Unsigned a, Unsigned b) {
  return b == 0 ? ~Unsigned(0) : a / b;
}

template <class Signed, class Unsigned>
Unsigned signedQuotient(Unsigned a, Unsigned b) {
  constexpr Unsigned maximum = ~Unsigned(0) >> 1;
  if (b == 0) return a > maximum ? ~maximum : maximum;
  return Signed(b) == -1 ? -a : Signed(a) / Signed(b);
}

template <auto quotientOf, class Lanes>
Lanes divideEachLane(Lanes a, Lanes b, Lanes* remainder) {
  auto quotients = wrapping(a), remainders = quotients;
#pragma GCC unroll 4
  for (size_t i = 0; i < sizeof a / sizeof a[0]; ++i) {
    const auto x = wrapping(a)[i], y = wrapping(b)[i], quotient = quotientOf(x, y);
    quotients[i] = quotient;
    remainders[i] = x - y * quotient;
  }
  if (remainder) *remainder = Lanes(remainders);
  return Lanes(quotients);
}

template <auto quotientOf, class Integer>
Integer divide128(Integer a, Integer b, Integer* remainder) {
  const UInt128 x = toScalar(Words(a)), y = toScalar(Words(b)), quotient = quotientOf(x, y);
  if (remainder) *remainder = Integer(toWords(x - y * quotient));
  return Integer(toWords(quotient));
}

}  // namespace

extern "C" {

qUInt16 qU16Divide_baseline(qUInt16 a, qUInt16 b, qUInt16* remainder) {
  return divideAsFloats(a, b, remainder);
}

// SSE4.1 can pack the quotients of the lower and the upper four lanes in one step.
qUInt16 qU16Divide_sse41(qUInt16 a, qUInt16 b, qUInt16* remainder) {
  const auto lower = [](qUInt16 x) { return _mm_unpacklo_epi16(__m128i(x), __m128i{}); };
  const auto upper = [](qUInt16 x) { return _mm_unpackhi_epi16(__m128i(x), __m128i{}); };
  const __m128i quotients = _mm_packus_epi32(__m128i(floatQuotients(lower(a), lower(b))),
                                             __m128i(floatQuotients(upper(a), upper(b))));
  return finishDivision(a, b, qUInt16(quotients), remainder);
}

qUInt32 qU32Divide_baseline(qUInt32 a, qUInt32 b, qUInt32* remainder) {
  return divideEachLane<unsignedQuotient<uint32_t>>(a, b, remainder);
}

qUInt32 qU32Divide_sse41(qUInt32 a, qUInt32 b, qUInt32* remainder) {
  return finishDivision(a, b, doubleQuotients(a, b), remainder);
}

qSInt32 qS32Divide_baseline(qSInt32 a, qSInt32 b, qSInt32* remainder) {
  return divideMagnitudes(a, b, remainder, qU32Divide);
}

}  // extern "C"
}  // namespace qqmath::QQ_TIER

using namespace qqmath::QQ_TIER;

qUInt8 qU8Divide(qUInt8 a, qUInt8 b, qUInt8* remainder) { return divideAsFloats(a, b, remainder); }
qSInt8 qS8Divide(qSInt8 a, qSInt8 b, qSInt8* remainder) { return divideAsFloats(a, b, remainder); }

qUInt64 qU64Divide(qUInt64 a, qUInt64 b, qUInt64* remainder) {
  return divideEachLane<unsignedQuotient<uint64_t>>(a, b, remainder);
}

qSInt64 qS64Divide(qSInt64 a, qSInt64 b, qSInt64* remainder) {
  return divideEachLane<signedQuotient<int64_t, uint64_t>>(a, b, remainder);
}

qU128 qU128Divide(qU128 a, qU128 b, qU128* remainder) {
  return divide128<unsignedQuotient<UInt128>>(a, b, remainder);
}

qS128 qS128Divide(qS128 a, qS128 b, qS128* remainder) {
  return divide128<signedQuotient<Int128, UInt128>>(a, b, remainder);
}
