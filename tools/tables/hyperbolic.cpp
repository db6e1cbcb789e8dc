/*
 * Prints sinh a and half of exp(-a) for a = j ln 2 / 128; they add up to half of 2^(j/128).
 */
#include "tools/tables/real.h"
#include "tools/tables/table_file.h"

int main() {
  using namespace qqmath::tables;
  const TableFile file("hyperbolic");
  file.add("hypPairTable", 128, [](int j) {
    const Real a = Real::of(mpfr_log, 2) * j / 128;
    return std::array{Real::of(mpfr_sinh, a).toDouble(), (Real::of(mpfr_exp, -a) / 2).toDouble()};
  });
}
