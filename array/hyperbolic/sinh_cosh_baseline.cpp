// The hyperbolic sine and cosine of the baseline tier, from one exponential and a division. They
// are finite a little beyond the point where e^|x| is not: there a last factor of e^(|x|/2) makes
// up for halving the argument.
#include "array/explog/exp_baseline.h"
#include "array/explog/expf.h"
#include "array/hyperbolic/overflow.h"
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

// With u = e^t - 1, sinh t = (u / (u + 1) + u) / 2, in which nothing cancels.
template <Vector V>
V sinhFrom(V x, Element<V> limit, auto expm1) {
  const auto sinhOf = [](V u) { return (u / (u + 1) + u) * 0.5; };
  const V a = abs(x);
  const auto big = a > limit;
  if (!any(big)) [[likely]]
    return sinhOf(expm1(a)) | signOf(x);
  const V u = expm1(min(limit, select(big, a * 0.5, a)));
  return sinhOf(u) * select(big, u, 1) | signOf(x);
}

auto sinhKernel(DoubleVector auto x) {
  return sinhFrom(x, expArgLimit, QQ_KERNEL(expm1KernelPair));
}
auto sinhKernel(FloatVector auto x) { return sinhFrom(x, expfArgLimit, QQ_KERNEL(expm1fCore)); }

// The bounds on the divisors only keep a negligible quotient from being subnormal, which is slow.
template <DoubleVector V>
V coshKernel(V x) {
  const auto coshOf = [](V e) { return e * 0.5 + 0.5 / min(0x1p1021, e); };
  const V a = abs(x);
  const auto big = a > expArgLimit;
  if (!any(big)) [[likely]]
    return coshOf(expKernelPair(a));
  const V e = expKernelPair(select(big, a * 0.5, a));
  return coshOf(e) * select(big, e, 1);
}

// Forms e^|x| / 2 directly, and so needs no halved argument.
template <FloatVector V>
V coshKernel(V x) {
  constexpr float firstOverflow = 0x1.65a9fap+6f;
  const auto [k, rest] = expfKernel(min(firstOverflow, abs(x)));
  const V quarter = (rest + 1) * powerFrom(k + (octaveShifter - 2));
  const V half = quarter + quarter;
  return 0.25 / min(0x1p124, half) + half;
}

}  // namespace

QQ_UNARY(qqsinh, sinhKernel, .registers = 2)
QQ_UNARY(qqsinhf, sinhKernel, .registers = 2)
QQ_UNARY(qqcosh, coshKernel, .registers = 2)
QQ_UNARY(qqcoshf, coshKernel, .registers = 2)

}  // namespace qqmath::QQ_TIER
