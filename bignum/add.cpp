// Sums and differences: one carry chain, and for saturation a bound written over an overflow.
#include "bignum/number.h"

namespace qqmath::QQ_TIER {
namespace {

template <int N>
void addUnsigned(const Number<N>& a, const Number<N>& b, Number<N>& sum) {
  if (add(a, b, sum)) fill(sum, UINT64_MAX);
}

template <int N>
void subtractUnsigned(const Number<N>& a, const Number<N>& b, Number<N>& difference) {
  if (subtract(a, b, difference)) fill(difference, 0);
}

// The top limbs are read first, as the result may overwrite them. Overflow is toward the side of a.
template <int N>
void addSigned(const Number<N>& a, const Number<N>& b, Number<N>& sum) {
  const Limb aTop = a[N - 1], bTop = b[N - 1];
  add(a, b, sum);
  if ((~(aTop ^ bTop) & (sum[N - 1] ^ aTop)) >> 63) setSignedBound(sum, aTop >> 63);
}

template <int N>
void subtractSigned(const Number<N>& a, const Number<N>& b, Number<N>& difference) {
  const Limb aTop = a[N - 1], bTop = b[N - 1];
  subtract(a, b, difference);
  if (((aTop ^ bTop) & (difference[N - 1] ^ aTop)) >> 63) setSignedBound(difference, aTop >> 63);
}

}  // namespace
}  // namespace qqmath::QQ_TIER

using namespace qqmath::QQ_TIER;

#define QQ_EXPORT_SUMS(Type, Signedness)                    \
  QQ_EXPORT_NUMBERS(Type, Add, Type, add)                   \
  QQ_EXPORT_NUMBERS(Type, Sub, Type, subtract)              \
  QQ_EXPORT_NUMBERS(Type, AddS, Type, add##Signedness)      \
  QQ_EXPORT_NUMBERS(Type, SubS, Type, subtract##Signedness) \
  void Type##Neg(const Type* a, Type* result) { negate(number(a), number(result)); }

QQ_EXPORT_SUMS(qU256, Unsigned)
QQ_EXPORT_SUMS(qS256, Signed)
QQ_EXPORT_SUMS(qU512, Unsigned)
QQ_EXPORT_SUMS(qS512, Signed)
QQ_EXPORT_SUMS(qU1024, Unsigned)
QQ_EXPORT_SUMS(qS1024, Signed)
