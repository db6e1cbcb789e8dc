/*
 * Prints 1/pi and 2/pi cut into pieces, with leading multiples of large powers of two split off or
 * dropped.
 */
#include <cmath>

#include "tools/tables/real.h"
#include "tools/tables/table_file.h"

namespace qqmath::tables {
namespace {

const Real pi = Real::of(mpfr_const_pi);

Real twoTo(int exponent) { return Real::of(mpfr_exp2, exponent); }

Real nearestMultiple(const Real& x, const Real& unit) {
  return Real::of(mpfr_rint, x / unit) * unit;
}

double twoOverPiChunk(int index) {
  Real rest = twoTo(400) * 2 / pi, chunk;
  for (int row = 0; row <= index / 4; ++row) {
    // Each column repeats the split with units 8 bits larger than the column before. Down a column
    // the unit shrinks by 27 bits a row, so every index redoes the rows above it.
    chunk = nearestMultiple(rest, twoTo(401 - 27 * row + 8 * (index % 4)));
    rest = rest - chunk;
  }
  return chunk.toDouble();
}

std::array<double, 2> rowByExponent(const Real& constant, int row) {
  const Real rest = constant - nearestMultiple(constant, twoTo(151 - 2 * row));
  // The head keeps about 29 bits, so its product with a 24-bit float fits a double exactly.
  const Real head = nearestMultiple(rest, twoTo(std::ilogb(rest.toDouble()) - 28));
  return {head.toDouble(), (rest - head).toDouble()};
}

}  // namespace
}  // namespace qqmath::tables

int main() {
  using namespace qqmath::tables;
  const TableFile file("trig");
  file.add("twoOverPiChunks", 45 * 4, twoOverPiChunk);
  file.add("invPiByExponent", 128, [](int row) { return rowByExponent(1 / pi, row); });
  file.add("twoOverPiByExponent", 128, [](int row) { return rowByExponent(2 / pi, row); });
}
