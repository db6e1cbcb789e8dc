#include "platform/capabilities.h"

// The C library's header is written for C, whose _Bool Clang does not know in C++.
#ifdef __clang__
#define _Bool bool
#endif
#include <sys/platform/x86.h>

namespace qqmath {

bool qCapabilityTest(Feature feature) {
  switch (feature) {
    case Feature::sse42:
      return CPU_FEATURE_ACTIVE(SSE4_2);
    case Feature::avx:
      return CPU_FEATURE_ACTIVE(AVX);
    case Feature::avx2:
      return CPU_FEATURE_ACTIVE(AVX2);
    case Feature::fma:
      return CPU_FEATURE_ACTIVE(FMA);
    case Feature::avx512f:
      return CPU_FEATURE_ACTIVE(AVX512F);
    case Feature::avx512dq:
      return CPU_FEATURE_ACTIVE(AVX512DQ);
  }
  return false;
}

Tier bestTier() {
  using enum Feature;
  if (!qCapabilityTest(avx)) return Tier::baseline;
  if (!qCapabilityTest(avx2) || !qCapabilityTest(fma)) return Tier::avx;
  if (!qCapabilityTest(avx512f) || !qCapabilityTest(avx512dq)) return Tier::avx2;
  return Tier::avx512;
}

}  // namespace qqmath
