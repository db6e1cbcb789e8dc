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
    chunk = nearestMultiple(rest, twoTo(401 - 27 * row + 8 * (index % 4)));
    rest = rest - chunk;
  }
  return chunk.toDouble();
}

}  // namespace
}  // namespace qqmath::tables

int main() {
  using namespace qqmath::tables;
  const TableFile file("trig");
  file.add("twoOverPiChunks", 45 * 4, twoOverPiChunk);
}
