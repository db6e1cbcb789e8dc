/*
 * Works out the process's tier from the CPU features that glibc reports as active. A tier also
 * needs the features of those below it, so AVX-512 without FMA still counts as avx.
 */
#include "tests/support/tiers.h"

#ifdef __clang__
#define _Bool bool
#endif
#include <sys/platform/x86.h>

namespace qqmath::test {

Tiers activeTier() {
  const bool hasAvx = CPU_FEATURE_ACTIVE(AVX);
  const bool hasAvx2 = hasAvx && CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(FMA);
  const bool hasAvx512 = hasAvx2 && CPU_FEATURE_ACTIVE(AVX512F) && CPU_FEATURE_ACTIVE(AVX512DQ);
  return hasAvx512 ? avx512 : hasAvx2 ? avx2 : hasAvx ? avx : baseline;
}

std::string_view activeTierName() {
  const Tiers tier = activeTier();
  return tier == avx512 ? "avx512" : tier == avx2 ? "avx2" : tier == avx ? "avx" : "baseline";
}

bool hasSse42() { return CPU_FEATURE_ACTIVE(SSE4_2); }

}  // namespace qqmath::test
