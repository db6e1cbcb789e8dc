// Saturating sums and differences: the wrapping result, replaced by a bound where the top bits of
// the operands and of that result show an overflow.
#include "register/integer/define.h"
#include "register/integer/readings.h"

namespace qqmath::QQ_TIER {
namespace {

template <class Reading>
Words addUnsigned(Words a, Words b) {
  const Words sum = Reading::add(a, b);
  return sum | signMask<Reading>(carries(a, b, sum));
}

template <class Reading>
Words subtractUnsigned(Words a, Words b) {
  const Words difference = Reading::subtract(a, b);
  return difference & ~signMask<Reading>(borrows(a, b, difference));
}

// A signed overflow is always toward the side of a.
template <class Reading>
Words boundWhere(Words overflow, Words a, Words wrapped) {
  const Words bound = Reading::signedMaximum ^ signMask<Reading>(a);
  return selectBySign(Reading::topWords(overflow), bound, wrapped);
}

template <class Reading>
Words addSigned(Words a, Words b) {
  const Words sum = Reading::add(a, b);
  return boundWhere<Reading>(~(a ^ b) & (sum ^ a), a, sum);
}

template <class Reading>
Words subtractSigned(Words a, Words b) {
  const Words difference = Reading::subtract(a, b);
  return boundWhere<Reading>((a ^ b) & (difference ^ a), a, difference);
}

}  // namespace

QQ_BODY(qU64AddS, QQ_TIER, addUnsigned<TwoLanes>)
QQ_BODY(qU64SubS, QQ_TIER, subtractUnsigned<TwoLanes>)
QQ_BODY(qS64AddS, QQ_TIER, addSigned<TwoLanes>)
QQ_BODY(qS64SubS, QQ_TIER, subtractSigned<TwoLanes>)
QQ_BODY(qU128AddS, QQ_TIER, addUnsigned<OneInteger>)
QQ_BODY(qU128SubS, QQ_TIER, subtractUnsigned<OneInteger>)
QQ_BODY(qS128AddS, QQ_TIER, addSigned<OneInteger>)
QQ_BODY(qS128SubS, QQ_TIER, subtractSigned<OneInteger>)

}  // namespace qqmath::QQ_TIER
