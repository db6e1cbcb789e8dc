// The system's maths on one register of four floats: within 4 ulp, with the special values of
// standard C. It is libmvec's wherever that has the function.
#pragma once

#include "qqmath/vectors.h"

extern "C" {
// The asm labels bind these names to libmvec's own symbols, so a call goes straight there with no
// wrapper between. In a symbol, b stands for SSE registers, N4 for four lanes without a mask, and
// each v for one vector argument. Changing those letters would name a function with another
// calling convention.
qFloat _simd_exp_f4(qFloat x) asm("_ZGVbN4v_expf");
qFloat _simd_exp2_f4(qFloat x) asm("_ZGVbN4v_exp2f");
qFloat _simd_expm1_f4(qFloat x) asm("_ZGVbN4v_expm1f");
qFloat _simd_log_f4(qFloat x) asm("_ZGVbN4v_logf");
qFloat _simd_log1p_f4(qFloat x) asm("_ZGVbN4v_log1pf");
qFloat _simd_log2_f4(qFloat x) asm("_ZGVbN4v_log2f");
qFloat _simd_log10_f4(qFloat x) asm("_ZGVbN4v_log10f");
qFloat _simd_sin_f4(qFloat x) asm("_ZGVbN4v_sinf");
qFloat _simd_cos_f4(qFloat x) asm("_ZGVbN4v_cosf");
qFloat _simd_tan_f4(qFloat x) asm("_ZGVbN4v_tanf");
qFloat _simd_asin_f4(qFloat x) asm("_ZGVbN4v_asinf");
qFloat _simd_acos_f4(qFloat x) asm("_ZGVbN4v_acosf");
qFloat _simd_atan_f4(qFloat x) asm("_ZGVbN4v_atanf");
qFloat _simd_sinh_f4(qFloat x) asm("_ZGVbN4v_sinhf");
qFloat _simd_cosh_f4(qFloat x) asm("_ZGVbN4v_coshf");
qFloat _simd_tanh_f4(qFloat x) asm("_ZGVbN4v_tanhf");
qFloat _simd_asinh_f4(qFloat x) asm("_ZGVbN4v_asinhf");
qFloat _simd_acosh_f4(qFloat x) asm("_ZGVbN4v_acoshf");
qFloat _simd_atanh_f4(qFloat x) asm("_ZGVbN4v_atanhf");
// Two vectors, hence vv, with y first as in atan2f.
qFloat _simd_atan2_f4(qFloat y, qFloat x) asm("_ZGVbN4vv_atan2f");

// Without a label, these link under their own unmangled names.
qFloat _simd_sinpi_f4(qFloat x);
qFloat _simd_cospi_f4(qFloat x);
qFloat _simd_tanpi_f4(qFloat x);
qFloat _simd_fmod_f4(qFloat x, qFloat y);
qFloat _simd_remainder_f4(qFloat x, qFloat y);
qFloat _simd_nextafter_f4(qFloat x, qFloat y);
}
