// The functions that read or change the exponent field, without a branch.
#include "qqmath/register_float.h"
#include "simd/simd.h"

using namespace qqmath::baseline;

namespace {

using Int4 = Vec<int32_t, 4>;

// Magnitudes as bits, which are in the same order as their values.
constexpr int32_t smallestNormalBits = 0x00800000, infinityBits = 0x7f800000;

}  // namespace

qUInt32 qclassifyf(qFloat x) {
  constexpr int32_t nan = 1, infinite = 2, zero = 3, normal = 4, subnormal = 5;
  const Int4 magnitude = signedBits(abs(Float4(x)));
  Int4 code = select(magnitude < smallestNormalBits, Int4(subnormal), normal);
  code = select(magnitude == 0, zero, code);
  code = select(magnitude == infinityBits, infinite, code);
  return bits(select(magnitude > infinityBits, nan, code)).builtin();
}

qFloat qlogbf(qFloat x) {
  const Int4 magnitude = signedBits(abs(Float4(x)));

  // The bits of a subnormal number, read as an integer, are 2^149 times its value.
  const auto tiny = magnitude < smallestNormalBits;
  const Int4 normalised = select(tiny, signedBits(toFloat(magnitude)), magnitude);
  const Int4 exponent = (normalised >> 23) - 127 - keep(tiny, Int4(149));

  const Float4 special = keep(magnitude == 0, -infinity) |
                         keep(magnitude == infinityBits, infinity) |
                         keep(magnitude > infinityBits, Float4(x));
  return (special + toFloat(exponent)).raw;
}

// The product is exact in doubles. Any n beyond the clamp takes every float to zero or infinity.
qFloat qscalbf(qFloat x, qSInt32 n) {
  const auto power = fromBits(widen(clamp(Int4::fromBuiltin(n), -300, 300) + 1023) << 52);
  return toFloat(toDouble(Float4(x)) * power).raw;
}
