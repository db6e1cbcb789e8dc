/*
 * Prints the exponential and logarithm tables to standard output as C++ source. One table file is
 * opened first and three functions add to it in turn, so their order is the order of the output.
 * Powers and logarithms are worked out in 2048 bits and rounded once, when they are stored.
 */
#include <cmath>

#include "tools/tables/real.h"
#include "tools/tables/table_file.h"

namespace qqmath::tables {
namespace {

void addExponentialTables(const TableFile& file) {
  const auto exp2 = [](double t) { return Real::of(mpfr_exp2, t); };
  // The 1 is taken off before rounding, so entries near zero keep full precision: j = 1 gives
  // about 0.0054.
  const auto minusOne = [=](int j) { return (exp2(j / 128.0) - 1).toDouble(); };
  file.add("exp2Table128", 128, [=](int j) { return exp2(j / 128.0).toDouble(); });
  // The index is a signed j modulo 256: entry 255 is for -1 and entry 128 for -128.
  file.add("expm1Table256", 256, [=](int j) { return minusOne(j < 128 ? j : j - 256); });
  file.add("expm1HalfTable128", 128, [=](int j) { return minusOne(j - 64); });
  file.add("exp2fTable32", 32, [=](int j) { return exp2(j / 32.0).toFloat(); });
}

Real minusLog2(double x) { return -Real::of(mpfr_log2, x); }

std::array<double, 4> logRecord(int i, auto logarithm) {
  // Nodes from i = 128 on are halved, which keeps their logarithms near zero: i = 127 gives
  // 383/256, i = 128 gives 385/512 and i = 255 gives exactly 1.
  const double node = i < 128 ? (256 + i) / 256.0 : (257 + i) / 512.0;
  const bool lowered = i == 44 || i == 139 || i == 235;
  return {node, Real::of(logarithm, node).toDouble(), i < 128 ? 1 : 0.5,
          lowered ? std::nextafter(1 / node, 0) : 1 / node};
}

void addDoubleLogarithmTables(const TableFile& file) {
  file.add("logNodes257", 257, [](int i) {
    const double reciprocal = 1.0 / (256 + i);
    // The logarithm is that of the rounded reciprocal, not of the exact quotient. Scaling by a
    // power of two adds no error.
    const double logarithm = minusLog2(reciprocal * (i < 128 ? 256 : 512)).toDouble();
    // Negating the logarithm of 1 would give -0, so entry 0 is set to plain 0.
    return std::array{reciprocal, i == 0 ? 0 : logarithm};
  });
  file.add("logRecordTable256", 256, [](int i) { return logRecord(i, mpfr_log); });
  file.add("log10RecordTable256", 256, [](int i) { return logRecord(i, mpfr_log10); });
}

// These reciprocals follow no rule: each is tuned so that its logarithm is very nearly a float.
constexpr float reciprocals8[] = {0x1p+0f,        0x1.c85e8ep-1f, 0x1.9a69f4p-1f, 0x1.751bd6p-1f,
                                  0x1.55a476p-1f, 0x1.3ae672p-1f, 0x1.258d58p-1f, 0x1.104fd2p-1f};
// From index 14 on the values are already doubled, so log2fTable32 takes them as they are, while
// log2fTable8 doubles its own from index 4.
constexpr float reciprocals32[] = {
    0x1p+0f,        0x1.f07b52p-1f, 0x1.e1e18p-1f,  0x1.d41bfap-1f, 0x1.c71bdcp-1f, 0x1.bacf3cp-1f,
    0x1.af285p-1f,  0x1.a41b8ap-1f, 0x1.999ad2p-1f, 0x1.8f9d46p-1f, 0x1.86195cp-1f, 0x1.7d0532p-1f,
    0x1.745cb8p-1f, 0x1.6c1796p-1f, 0x1.642c88p+0f, 0x1.5c97e6p+0f, 0x1.5555dp+0f,  0x1.4e5e68p+0f,
    0x1.47ad72p+0f, 0x1.4140b8p+0f, 0x1.3b13d8p+0f, 0x1.3521dcp+0f, 0x1.2f67f8p+0f, 0x1.29e3fep+0f,
    0x1.2492b6p+0f, 0x1.1f6fcep+0f, 0x1.1a7c04p+0f, 0x1.15b1fep+0f, 0x1.1110eap+0f, 0x1.0c966cp+0f,
    0x1.084282p+0f, 0x1.04100ap+0f};

void addFloatLogarithmTables(const TableFile& file) {
  const auto logarithm = [](float x) { return x == 1 ? 0 : minusLog2(x).toFloat(); };
  file.add("rcpfTable8", 8, [](int j) { return reciprocals8[j]; });
  file.add("nodefTable8", 8, [](int j) { return 1 / reciprocals8[j]; });
  file.add("log2fTable8", 8, [=](int j) { return logarithm(reciprocals8[j] * (j < 4 ? 1 : 2)); });
  file.add("rcpfTable32", 32, [](int j) { return reciprocals32[j]; });
  file.add("log2fTable32", 32, [=](int j) { return logarithm(reciprocals32[j]); });
}

}  // namespace
}  // namespace qqmath::tables

int main() {
  using namespace qqmath::tables;
  const TableFile file("explog");
  addExponentialTables(file);
  addDoubleLogarithmTables(file);
  addFloatLogarithmTables(file);
}
