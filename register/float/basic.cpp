// The functions that are an instruction or two.
#include "qqmath/register_float.h"
#include "simd/simd.h"

using namespace qqmath::baseline;

qFloat qceilf(qFloat x) { return ceil(Float4(x)).raw; }
qFloat qfloorf(qFloat x) { return floor(Float4(x)).raw; }
qFloat qtruncf(qFloat x) { return trunc(Float4(x)).raw; }
qFloat qintf(qFloat x) { return qtruncf(x); }
qFloat qnintf(qFloat x) { return roundEven(Float4(x)).raw; }

qFloat qdivf(qFloat x, qFloat y) { return x / y; }
qFloat qrecf(qFloat x) { return 1 / x; }
qFloat qsqrtf(qFloat x) { return sqrt(Float4(x)).raw; }
// Rounded twice, after the root and again after the division. A zero gives an infinity of its own
// sign.
qFloat qrsqrtf(qFloat x) { return 1 / sqrt(Float4(x)).raw; }

qFloat qfabsf(qFloat x) { return abs(Float4(x)).raw; }
qFloat qfabf(qFloat x) { return qfabsf(x); }
qFloat qcopysignf(qFloat a, qFloat b) { return copySign(Float4(a), Float4(b)).raw; }
// The shift is unsigned, so a lane becomes 1 or 0 and not a mask; -0 gives 1.
qUInt32 qsignbitf(qFloat x) { return (bits(Float4(x)) >> 31).builtin(); }

// An index counts floats, not bytes, and must lie within the table: nothing here checks it.
qFloat qtablelookup(const float* table, qSInt32 index) {
  return qFloat{table[index[0]], table[index[1]], table[index[2]], table[index[3]]};
}
