// The reduction of a float of any size, in double arithmetic. The float's exponent picks a row that
// holds 1/pi or 2/pi, without the leading bits that would only add an even integer to the product.
#pragma once

#include "array/trig/tables.h"
#include "simd/simd.h"

namespace qqmath::QQ_TIER {

// An integer, of which only the parity is kept, plus a fraction of at most 0.532 in magnitude.
template <FloatVector V>
struct ReducedFloat {
  V oddSign;
  Like<double, V> fraction;
};

// x times the constant of a table. An infinite x gives the default NaN as its fraction.
template <FloatVector V>
class ScaledFloat {
  using Wide = Like<double, V>;

 public:
  ScaledFloat(V x, const double (&table)[128][2]) : wide(toDouble(x)) {
    // Below 2^25 all the rows are the same.
    Pair<Wide> row = {table[0][0], table[0][1]};
    if (!all(abs(x) < 0x1p25f)) [[unlikely]]
      row = lookupPair(table, bits(abs(x)) >> 24);
    exactProduct = wide * row.first;
    constantTail = row.second;
  }

  ReducedFloat<V> reduce() const { return split(exactProduct); }
  ReducedFloat<V> reducePlusHalf() const { return split(exactProduct + 0.5); }

 private:
  ReducedFloat<V> split(Wide head) const {
    const Wide nearest = roundEven(head);
    return {fromBits(roundToInt(nearest) << 31), mulAdd(wide, constantTail, head - nearest)};
  }

  Wide wide, exactProduct, constantTail;
};

}  // namespace qqmath::QQ_TIER
