// The two readings of a register's words: as separate lanes, or as one 128-bit integer. Saturation,
// shifts and rotates are written once over what both provide.
#pragma once

#include "simd/words.h"

namespace qqmath::QQ_TIER {

// In the top bit of each word: whether that word of a + b carried, or that of a - b borrowed.
inline Words carries(Words a, Words b, Words sum) { return (a & b) | ((a ^ b) & ~sum); }
inline Words borrows(Words a, Words b, Words difference) {
  return (~a & b) | (~(a ^ b) & difference);
}

struct TwoLanes {
  static constexpr uint64_t width = 64;
  static constexpr Words signedMaximum = {INT64_MAX, INT64_MAX};

  // For each word, the most significant word of the integer that it belongs to.
  static Words topWords(Words x) { return x; }

  static Words add(Words a, Words b) { return a + b; }
  static Words subtract(Words a, Words b) { return a - b; }

  // By word 0 of the count, which is less than the width.
  static Words left(Words x, Words count) { return shiftWordsLeft(x, count); }
  static Words right(Words x, Words count) { return shiftWordsRight(x, count); }
};

// Carries and bits pass between the words without leaving the vector register.
struct OneInteger {
  static constexpr uint64_t width = 128;
  static constexpr Words signedMaximum = {UINT64_MAX, INT64_MAX};

  static Words topWords(Words x) { return highWordTwice(x); }

  static Words add(Words a, Words b) { return a + b + wordUp(carries(a, b, a + b) >> 63); }
  static Words subtract(Words a, Words b) { return a - b - wordUp(borrows(a, b, a - b) >> 63); }

  // Of the two terms that cross from one word to the other, the wrong one has a negative count.
  static Words left(Words x, Words count) {
    return shiftWordsLeft(x, count) | shiftWordsRight(wordUp(x), 64 - count) |
           shiftWordsLeft(wordUp(x), count - 64);
  }
  static Words right(Words x, Words count) {
    return shiftWordsRight(x, count) | shiftWordsLeft(wordDown(x), 64 - count) |
           shiftWordsRight(wordDown(x), count - 64);
  }
};

// All ones in each integer whose top bit is set.
template <class Reading>
Words signMask(Words x) {
  return spreadSigns(Reading::topWords(x));
}

}  // namespace qqmath::QQ_TIER
