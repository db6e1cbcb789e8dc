// The functions that libmvec lacks.
//
// Those of pi x take away the nearest even integer, which is exact, and come down by symmetry to
// one sine on [-1/2, 1/2]. A difference that cancels is +0, and from that follow all the signs that
// C gives to their zeros and poles. The others are the scalar functions, lane by lane.
#include "platform/four_float_math.h"

#include <smmintrin.h>

#include <cmath>

namespace {

qFloat signOf(qFloat x) { return _mm_and_ps(_mm_set1_ps(-0.0f), x); }
qFloat magnitudeOf(qFloat x) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), x); }

// In [-1, 1].
qFloat withoutWholeTurns(qFloat x) {
  return x - 2 * _mm_round_ps(x * 0.5f, _MM_FROUND_TO_NEAREST_INT);
}

// For |x| <= 1/2, where the Taylor series leaves out less than 2^-30.
qFloat sinPiNearZero(qFloat x) {
  const auto series = [](__m128d r) {
    constexpr double coefficients[] = {
        0x1.e8f434d018d63p-12, -0x1.e3074fde8871fp-8, 0x1.50783487ee782p-4, -0x1.32d2cce62bd86p-1,
        0x1.466bc6775aae2p+1,  -0x1.4abbce625be53p+2, 0x1.921fb54442d18p+1};
    __m128d sum = _mm_set1_pd(coefficients[0]);
    for (int i = 1; i < 7; ++i) sum = sum * (r * r) + coefficients[i];
    return _mm_cvtpd_ps(sum * r);
  };
  return _mm_movelh_ps(series(_mm_cvtps_pd(x)), series(_mm_cvtps_pd(_mm_movehl_ps(x, x))));
}

qFloat eachLane(float function(float, float), qFloat x, qFloat y) {
  return qFloat{function(x[0], y[0]), function(x[1], y[1]), function(x[2], y[2]),
                function(x[3], y[3])};
}

}  // namespace

qFloat _simd_sinpi_f4(qFloat x) {
  const qFloat t = withoutWholeTurns(magnitudeOf(x));
  const qFloat reflected = _mm_max_ps(_mm_min_ps(t, 1 - t), -1 - t);
  return _mm_xor_ps(sinPiNearZero(reflected), signOf(x));
}

qFloat _simd_cospi_f4(qFloat x) { return sinPiNearZero(0.5f - magnitudeOf(withoutWholeTurns(x))); }
qFloat _simd_tanpi_f4(qFloat x) { return _simd_sinpi_f4(x) / _simd_cospi_f4(x); }

qFloat _simd_fmod_f4(qFloat x, qFloat y) { return eachLane(fmodf, x, y); }
qFloat _simd_remainder_f4(qFloat x, qFloat y) { return eachLane(remainderf, x, y); }
qFloat _simd_nextafter_f4(qFloat x, qFloat y) { return eachLane(nextafterf, x, y); }
