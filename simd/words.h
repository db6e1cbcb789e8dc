// A 128-bit register as two 64-bit words, for integer code. It is the compiler's own vector type,
// as the operands of the register operations are, so the operators need no help.
#pragma once

#include "simd/vec.h"

namespace qqmath::QQ_TIER {

using Words = Builtin<uint64_t, 16>;

// Both words shifted by word 0 of `count`. Unlike the operators these take any count: from 64 on,
// and so for a difference that has gone negative, they give zero.
inline Words shiftWordsLeft(Words x, Words count) {
  return Words(_mm_sll_epi64(__m128i(x), __m128i(count)));
}
inline Words shiftWordsRight(Words x, Words count) {
  return Words(_mm_srl_epi64(__m128i(x), __m128i(count)));
}

// {0, low}, {high, 0} and {high, high}.
inline Words wordUp(Words x) { return Words(_mm_slli_si128(__m128i(x), 8)); }
inline Words wordDown(Words x) { return Words(_mm_srli_si128(__m128i(x), 8)); }
inline Words highWordTwice(Words x) { return __builtin_shufflevector(x, x, 1, 1); }

// All ones in each word whose top bit is set.
inline Words spreadSigns(Words x) { return Words(Builtin<int64_t, 16>(x) < 0); }

// Each word from a where that word of `signs` has its top bit set, else from b.
inline Words selectBySign(Words signs, Words a, Words b) {
  return Words(_mm_blendv_pd(__m128d(b), __m128d(a), __m128d(signs)));
}

}  // namespace qqmath::QQ_TIER
