/*
 * Prints four tables of powers and logarithms to base 2. The first two hold short factors, with
 * offsets and logarithms split into a double and a tail. The other two search near each node for
 * an argument whose power or logarithm is almost exactly a double, so that they need no tail.
 */
#include <cmath>
#include <cstdint>

#include "tools/tables/real.h"
#include "tools/tables/table_file.h"

namespace qqmath::tables {
namespace {

Real log2Of(const Real& x) { return Real::of(mpfr_log2, x); }

std::array<double, 6> reductionRow(double node, double scale) {
  // Either shift leaves the factor at most 25 significant bits, since 1 / node is below 1 only for
  // nodes above 1.
  const int shift = node > 1 ? 25 : 24;
  const double factor = std::ldexp(std::round(std::ldexp(1 / node, shift)), -shift);
  // Both values follow from the rounded factor, not the node. Subtracting from 0 instead of
  // negating gives plain 0 for factor 1, not -0.
  const Real offset = Real(1) / factor - 1, log = Real(0) - log2Of(factor);
  const auto tailOf = [](const Real& x) { return (x - x.toDouble()).toDouble(); };
  return {offset.toDouble(), tailOf(offset), factor, scale, log.toDouble(), tailOf(log)};
}

// In both stages a few tails are defined as a neighbour of the nearest double.
std::array<double, 6> stage1Row(int i) {
  auto row = i < 128 ? reductionRow((256 + i) / 256.0, 1) : reductionRow((257 + i) / 512.0, 0.5);
  if (i == 64) row[1] = -0x1.3fffffbp-78;
  return row;
}

std::array<double, 6> stage2Row(int j) {
  // Rows 127 and 128 both have node 1; rows 0 and 255 lie 127/32768 below and above it.
  auto row = reductionRow(1 + (j < 128 ? j - 127 : j - 128) / 32768.0, 1);
  if (j == 123) row[1] = 0x1.fff0007ffcp-79;
  if (j == 132) row[1] = 0x1.0008004002p-78;
  if (j == 187) row[5] = -0x1.ab0ef1276d28p-66;
  if (j == 228) row[5] = -0x1.0ef8613c770a8p-66;
  return row;
}

// The fraction of a positive x, in units of 2^-128.
__uint128_t fractionOf(Real x) {
  __uint128_t fraction = 0;
  for (int word = 0; word < 4; ++word) {
    x = Real::of(mpfr_frac, x) * 0x1p32;
    // Rounding down keeps each word below 2^32; rounding to nearest could reach it and overflow
    // the cast.
    fraction = fraction << 32 | static_cast<uint32_t>(x.toDouble(MPFR_RNDD));
  }
  return fraction;
}

// Steps through the candidates' powers, counted in ulp and modulo 1, by three finite differences.
std::array<double, 2> accurateExp2Row(int j) {
  // The 52 turns the power into units of 2^-52. Each candidate is 2^-53 above the last, which
  // multiplies its power by 1 + growth.
  const Real start = Real::of(mpfr_exp2, j / 128.0 + 52), growth = Real::of(mpfr_exp2, 0x1p-53) - 1;
  __uint128_t power = fractionOf(start), first = fractionOf(start * growth),
              second = fractionOf(start * growth * growth);
  const __uint128_t third = fractionOf(start * growth * growth * growth);
  uint64_t nearest = UINT64_MAX;
  int best = 0;
  for (int n = 0; n < 1 << 24 && nearest > 0; ++n) {
    const auto fraction = static_cast<uint64_t>(power >> 64);
    // Unsigned negation wraps, so this is the distance to the nearest whole number: 0.75 gives
    // 0.25.
    const uint64_t distance = std::min(fraction, -fraction);
    if (distance < nearest) nearest = distance, best = n;
    // Each sum needs the next difference as it was before its own update, so the order matters.
    power += first, first += second, second += third;
  }
  const double a = j / 128.0 + best * 0x1p-53;
  return {a, Real::of(mpfr_exp2, a).toDouble()};
}

// The candidates lie so close together that long doubles hold the differences of their logarithms.
std::array<double, 2> accurateLog2Row(int i) {
  // The scale changes at the square root of 2, from 362/256 to 363/512, so the logarithm stays
  // within 0.5 of zero.
  const double start = 1.0 / (256 + i), scale = i <= 106 ? 256 : 512;
  const auto logOf = [=](double r) { return Real(0) - log2Of(scale * r); };
  const double log = logOf(start).toDouble();
  if (log == 0) return {start, 0};

  const auto ulpOf = [](double x) { return std::ldexp(1.0L, std::ilogb(x) - 52); };
  const long double error = (logOf(start) - log).toDouble();
  // Tries 0, 1, -1, 2, -2 and so on; only a hit ends the search.
  for (int n = 0;; n = n > 0 ? -n : 1 - n) {
    const long double step = n * ulpOf(start);
    // The distance from log to the candidate's logarithm, in ulp. Close to a whole number, that
    // logarithm is close to a double.
    const long double ulps = (error - std::log1p(step / start) / std::log(2.0L)) / ulpOf(log);
    const auto r = static_cast<double>(start + step);
    if (std::fabs(ulps - std::round(ulps)) < 0x1p-13) return {r, logOf(r).toDouble()};
  }
}

}  // namespace
}  // namespace qqmath::tables

int main() {
  using namespace qqmath::tables;
  const TableFile file("pow");
  file.add("powLog2Stage1Table", 256, stage1Row);
  file.add("powLog2Stage2Table", 256, stage2Row);
  file.add("powExp2Table129", 129, accurateExp2Row);
  file.add("powLog2Table257", 257, accurateLog2Row);
}
