// The double natural and base-10 logarithms of the tiers without FMA. They take a subnormal as
// zero.
#include "array/explog/log_record.h"

#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

// An invalid lane keeps the bits that were computed for it, under those of the NaN. The test for
// infinity reads only the high word, and only the AVX tier notices the sign of a subnormal.
template <DoubleVector V>
V logInBase(V x, LogBase base) {
  if (all(isPositiveNormal(x))) [[likely]]
    return logRecordKernel(x, base);
  const Mask<V> zero = abs(x) < smallestNormal<V>;
  const Mask<V> infinite = (x & pattern<V>(0xffffffff00000000)) == infinity;
  const Mask<V> valid = tier == Tier::avx ? x >= 0 : (x >= 0) | zero;
  const V result =
      select(zero, -infinity, select(infinite, infinity, logRecordKernel(abs(x), base)));
  return result | keep(!valid, invalidLog<V>());
}

auto naturalLogKernel(Vector auto x) { return logInBase(x, baseE); }
auto commonLogKernel(Vector auto x) { return logInBase(x, base10); }

}  // namespace

QQ_UNARY(qqlog, naturalLogKernel, .registers = 2, .padding = 1)
QQ_UNARY(qqlog10, commonLogKernel, .registers = 2, .padding = 1)

}  // namespace qqmath::QQ_TIER
