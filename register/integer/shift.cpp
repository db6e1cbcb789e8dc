// Shifts and rotates of two lanes by one amount.
#include "register/integer/shift.h"

#include "register/integer/define.h"

using namespace qqmath::QQ_TIER;

QQ_ONLY_BODY(qLL64Shift, shiftLeft<TwoLanes>)
QQ_ONLY_BODY(qLR64Shift, shiftRight<TwoLanes>)
QQ_ONLY_BODY(qA64Shift, shiftArithmetic<TwoLanes>)
QQ_ONLY_BODY(qL64Rotate, rotateLeft<TwoLanes>)
QQ_ONLY_BODY(qR64Rotate, rotateRight<TwoLanes>)
