// One of two polynomials in each lane, for the price of one. It is for the baseline tier, whose two
// lanes of doubles can share them out in only four ways: each way has its row of coefficients.
#pragma once

#include "simd/math.h"

namespace qqmath::QQ_TIER {

template <size_t terms>
class LanePolynomials {
 public:
  // The coefficients are given from the highest power down.
  constexpr LanePolynomials(const double (&ifTrue)[terms], const double (&ifFalse)[terms]) {
    for (int row = 0; row < 4; ++row) {
      for (size_t i = 0; i < terms; ++i) {
        rows[row][i] =
            Double2::Raw{(row & 1 ? ifTrue : ifFalse)[i], (row & 2 ? ifTrue : ifFalse)[i]};
      }
    }
  }

  template <DoubleVector V>
  V evaluate(Mask<V> choice, V x) const {
    const auto coefficient = [&](size_t i) {
      return perRegister([&](auto pair) { return Double2(rows[laneBits(pair)][i]); }, choice);
    };
    V sum = coefficient(0);
#pragma GCC unroll 8
    for (size_t i = 1; i < terms; ++i) sum = mulAdd(sum, x, coefficient(i));
    return sum;
  }

 private:
  Double2::Raw rows[4][terms]{};
};

}  // namespace qqmath::QQ_TIER
