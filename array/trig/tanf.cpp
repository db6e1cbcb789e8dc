// The float tangent of the tiers with FMA. Up to 100, x = k * pi/2 + r with |r| <= pi/4, and the
// result is sin r / cos r for an even k and -cos r / sin r for an odd one.
#include "array/implement.h"
#include "array/trig/trigf_direct.h"

namespace qqmath::QQ_TIER {
namespace {

constexpr float directLimit = 100;

// (sin r - r) / r^3 and cos r, in r^2.
constexpr float tanfSinPoly7[] = {-0x1.997beep-13f, 0x1.11080cp-7f, -0x1.555548p-3f};
constexpr float tanfCosPoly6[] = {-0x1.6453ecp-10f, 0x1.553ebp-5f, -0x1.ffffb4p-2f, 1};

template <FloatVector V>
V directTangent(V x) {
  const V k = roundEven(x * 0x1.45f306p-1f);
  const V r = minusMultipleOfPi<2>(x, k);
  const V z = r * r;
  const V sine = mulAdd(z * horner(z, tanfSinPoly7), r, r);
  const V cosine = horner(z, tanfCosPoly6);
  const auto odd = hasSignBit(signIfOdd(k));
  return select(odd, cosine, sine) / select(odd, -sine, cosine);
}

template <FloatVector V>
V tanfKernel(V x) {
  if (isWithin(x, directLimit)) [[likely]]
    return directTangent(x);

  // The smallest negative argument underflows to -0, which AVX-512 returns as +0.
  return tier == Tier::avx512 ? tanfByTable(x) + 0 : tanfByTable(x);
}

}  // namespace

QQ_UNARY(qqtanf, tanfKernel, .registers = registersInBlock)

}  // namespace qqmath::QQ_TIER
