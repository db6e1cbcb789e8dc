// The system's maths on one register of two doubles, which is libmvec's.
#pragma once

#include <emmintrin.h>

using qDouble = __m128d;

extern "C" {
qDouble _simd_log2_d2(qDouble x) asm("_ZGVbN2v_log2");
qDouble _simd_log1p_d2(qDouble x) asm("_ZGVbN2v_log1p");
qDouble _simd_pow_d2(qDouble base, qDouble exponent) asm("_ZGVbN2vv_pow");
}
