// A register's 128-bit integer, moved to the general registers and back: only they can multiply and
// divide whole words.
#pragma once

#include "simd/words.h"

namespace qqmath::QQ_TIER {

using UInt128 = unsigned __int128;
using Int128 = __int128;

inline UInt128 toScalar(Words x) { return UInt128(x[1]) << 64 | x[0]; }
inline Words toWords(UInt128 x) { return Words{uint64_t(x), uint64_t(x >> 64)}; }

}  // namespace qqmath::QQ_TIER
