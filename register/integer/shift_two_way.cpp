// Shifts and rotates of two lanes by an amount each, and of the whole register.
#include "register/integer/define.h"
#include "register/integer/shift.h"

namespace qqmath::QQ_TIER {
namespace {

// Before AVX2 a shift has one count for all lanes, so each lane is taken from a shift of its own.
template <Words shift(Words, Words)>
Words perLane(Words x, Words amounts) {
  return __builtin_shufflevector(shift(x, amounts), shift(x, highWordTwice(amounts)), 0, 3);
}

}  // namespace

QQ_BODY(qLL64Shift2, QQ_TIER, perLane<shiftLeft<TwoLanes>>)
QQ_BODY(qLR64Shift2, QQ_TIER, perLane<shiftRight<TwoLanes>>)
QQ_BODY(qA64Shift2, QQ_TIER, perLane<shiftArithmetic<TwoLanes>>)
QQ_BODY(qL64Rotate2, QQ_TIER, perLane<rotateLeft<TwoLanes>>)
QQ_BODY(qR64Rotate2, QQ_TIER, perLane<rotateRight<TwoLanes>>)

QQ_BODY(qLL128Shift, QQ_TIER, shiftLeft<OneInteger>)
QQ_BODY(qLR128Shift, QQ_TIER, shiftRight<OneInteger>)
QQ_BODY(qA128Shift, QQ_TIER, shiftArithmetic<OneInteger>)
QQ_BODY(qL128Rotate, QQ_TIER, rotateLeft<OneInteger>)
QQ_BODY(qR128Rotate, QQ_TIER, rotateRight<OneInteger>)

}  // namespace qqmath::QQ_TIER
