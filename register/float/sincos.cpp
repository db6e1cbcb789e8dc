// The sine and cosine together, as the baseline tier computes them for arrays.
#include "array/trig/sinf_baseline.h"
#include "qqmath/register_float.h"

QQ_FLATTEN qFloat qsincosf(qFloat x, qFloat* sines) {
  return qqmath::baseline::sincosfKernel4(x, sines).raw;
}
