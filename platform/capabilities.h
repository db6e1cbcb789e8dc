// What this process may execute.
#pragma once

#include "platform/tier.h"

namespace qqmath {

// The features that some choice of code depends on.
enum class Feature { sse42, avx, avx2, fma, avx512f, avx512dq };

// Whether the processor has the feature, the kernel saves its registers, and GLIBC_TUNABLES does
// not mask it.
bool qCapabilityTest(Feature feature);

// The widest tier all of whose instructions are usable. A virtual machine may well offer AVX2
// without FMA, so no feature is taken to imply another.
Tier bestTier();

}  // namespace qqmath
