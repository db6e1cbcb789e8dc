// Shifts and rotates of any reading of a register, by an amount taken modulo its width.
#pragma once

#include "register/integer/readings.h"

namespace qqmath::QQ_TIER {

template <class Reading>
Words shiftLeft(Words x, Words amount) {
  return Reading::left(x, amount % Reading::width);
}

template <class Reading>
Words shiftRight(Words x, Words amount) {
  return Reading::right(x, amount % Reading::width);
}

// A negative value is complemented before and after, so the zeros that come in become ones.
template <class Reading>
Words shiftArithmetic(Words x, Words amount) {
  const Words sign = signMask<Reading>(x);
  return shiftRight<Reading>(x ^ sign, amount) ^ sign;
}

// For an amount of zero both terms are x.
template <class Reading>
Words rotateLeft(Words x, Words amount) {
  return shiftLeft<Reading>(x, amount) | shiftRight<Reading>(x, -amount);
}

template <class Reading>
Words rotateRight(Words x, Words amount) {
  return shiftRight<Reading>(x, amount) | shiftLeft<Reading>(x, -amount);
}

}  // namespace qqmath::QQ_TIER
