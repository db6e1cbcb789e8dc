// What the tier being compiled can do. The build defines QQ_TIER as baseline, avx, avx2 or avx512,
// and all tier code lives in that namespace: the linker keeps one copy of an inline function, and
// must never hand a narrow tier the copy of a wide one.
#pragma once

// GCC 12 warns about the undefined registers inside its own AVX-512 intrinsics.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#pragma GCC diagnostic pop

#include "platform/tier.h"

namespace qqmath::QQ_TIER {

constexpr Tier tier = Tier::QQ_TIER;
constexpr bool hasFma = tier >= Tier::avx2;
constexpr int registerBytes = tier == Tier::avx512 ? 64 : tier == Tier::baseline ? 16 : 32;

// AVX widened only the floating-point instructions.
constexpr int integerRegisterBytes = tier == Tier::avx ? 16 : registerBytes;

}  // namespace qqmath::QQ_TIER
