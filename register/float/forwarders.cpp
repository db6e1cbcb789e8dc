// The functions that are the system's own.
#include <cmath>

#include "platform/four_float_math.h"
#include "qqmath/register_float.h"

qFloat qexpf(qFloat x) { return _simd_exp_f4(x); }
qFloat qexp2f(qFloat x) { return _simd_exp2_f4(x); }
qFloat qexpm1f(qFloat x) { return _simd_expm1_f4(x); }
qFloat qlogf(qFloat x) { return _simd_log_f4(x); }
qFloat qlog1pf(qFloat x) { return _simd_log1p_f4(x); }
qFloat qlog2f(qFloat x) { return _simd_log2_f4(x); }
qFloat qlog10f(qFloat x) { return _simd_log10_f4(x); }
qFloat qsinf(qFloat x) { return _simd_sin_f4(x); }
qFloat qcosf(qFloat x) { return _simd_cos_f4(x); }
qFloat qtanf(qFloat x) { return _simd_tan_f4(x); }
qFloat qsinpif(qFloat x) { return _simd_sinpi_f4(x); }
qFloat qcospif(qFloat x) { return _simd_cospi_f4(x); }
qFloat qtanpif(qFloat x) { return _simd_tanpi_f4(x); }
qFloat qasinf(qFloat x) { return _simd_asin_f4(x); }
qFloat qacosf(qFloat x) { return _simd_acos_f4(x); }
qFloat qatanf(qFloat x) { return _simd_atan_f4(x); }
qFloat qatan2f(qFloat y, qFloat x) { return _simd_atan2_f4(y, x); }
qFloat qsinhf(qFloat x) { return _simd_sinh_f4(x); }
qFloat qcoshf(qFloat x) { return _simd_cosh_f4(x); }
qFloat qtanhf(qFloat x) { return _simd_tanh_f4(x); }
qFloat qasinhf(qFloat x) { return _simd_asinh_f4(x); }
qFloat qacoshf(qFloat x) { return _simd_acosh_f4(x); }
qFloat qatanhf(qFloat x) { return _simd_atanh_f4(x); }
// The quotient is truncated here but rounded to nearest in qremainderf, so 5 and 3 give 2 here and
// -1 there.
qFloat qfmodf(qFloat x, qFloat y) { return _simd_fmod_f4(x, y); }
qFloat qremainderf(qFloat x, qFloat y) { return _simd_remainder_f4(x, y); }
qFloat qnextafterf(qFloat x, qFloat y) { return _simd_nextafter_f4(x, y); }

// Goes lane by lane through the float overload of std::remquo, which rounds the quotient to
// nearest and ties to even: 7 and 2 give a remainder of -1 and a quotient of 4. Standard C
// promises only the quotient's sign and at least its low three bits, so callers cannot count on
// the whole of a large one. The quotients are stored unconditionally, so the pointer must not be
// null.
qFloat qremquof(qFloat x, qFloat y, qSInt32* quotients) {
  int q[4] = {};  // remquof stores nothing where the remainder is a NaN
  const qFloat remainders = {std::remquo(x[0], y[0], &q[0]), std::remquo(x[1], y[1], &q[1]),
                             std::remquo(x[2], y[2], &q[2]), std::remquo(x[3], y[3], &q[3])};
  *quotients = qSInt32{q[0], q[1], q[2], q[3]};
  return remainders;
}
