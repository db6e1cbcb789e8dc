#include "tools/tables/real.h"
#include "tools/tables/table_file.h"

namespace qqmath::tables {
namespace {

void addExponentialTables(const TableFile& file) {
  const auto exp2 = [](double t) { return Real::of(mpfr_exp2, t); };
  const auto minusOne = [=](int j) { return (exp2(j / 128.0) - 1).toDouble(); };
  file.add("exp2Table128", 128, [=](int j) { return exp2(j / 128.0).toDouble(); });
  file.add("expm1Table256", 256, [=](int j) { return minusOne(j < 128 ? j : j - 256); });
  file.add("expm1HalfTable128", 128, [=](int j) { return minusOne(j - 64); });
  file.add("exp2fTable32", 32, [=](int j) { return exp2(j / 32.0).toFloat(); });
}

}  // namespace
}  // namespace qqmath::tables

int main() {
  using namespace qqmath::tables;
  const TableFile file("explog");
  addExponentialTables(file);
}
