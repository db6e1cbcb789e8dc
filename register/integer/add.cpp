// Wrapping sums and differences, which have the same bits signed and unsigned.
#include "register/integer/define.h"
#include "register/integer/readings.h"

using namespace qqmath::QQ_TIER;

QQ_ONLY_BODY(qU64Add, TwoLanes::add)
QQ_ONLY_BODY(qS64Add, TwoLanes::add)
QQ_ONLY_BODY(qU64Sub, TwoLanes::subtract)
QQ_ONLY_BODY(qS64Sub, TwoLanes::subtract)
QQ_ONLY_BODY(qU128Add, OneInteger::add)
QQ_ONLY_BODY(qS128Add, OneInteger::add)
QQ_ONLY_BODY(qU128Sub, OneInteger::subtract)
QQ_ONLY_BODY(qS128Sub, OneInteger::subtract)

qUInt64 qU64Neg(qUInt64 a) { return -a; }
// Negated as unsigned words, which wrap, so INT64_MIN gives itself without signed overflow.
qSInt64 qS64Neg(qSInt64 a) { return qSInt64(-Words(a)); }
// Subtracting from zero lets the borrow reach the upper word: for 1, both words become all ones.
qU128 qU128Neg(qU128 a) { return OneInteger::subtract(Words{}, a); }
qS128 qS128Neg(qS128 a) { return qS128(OneInteger::subtract(Words{}, Words(a))); }
