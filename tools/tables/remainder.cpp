/*
 * Prints cube roots of small powers of two, in two parts, and cube roots of inverse nodes, each
 * for double and for float.
 */
#include "tools/tables/real.h"
#include "tools/tables/table_file.h"

namespace qqmath::tables {
namespace {

template <class T>
T nearest(const Real& x) {
  return std::is_same_v<T, float> ? x.toFloat() : x.toDouble();
}

template <class T>
std::array<T, 8> rootsOfTwo(int part) {
  std::array<T, 8> row{};
  for (int i = 0; i < 8; ++i) {
    // The division comes first and drops its remainder, so entries 0 to 2 are the root of 1, 3 to
    // 5 of 2, and 6 and 7 of 4.
    const Real root = Real::of(mpfr_cbrt, 1 << i / 3);
    row[i] = nearest<T>(part == 0 ? root : root - nearest<T>(root));
  }
  return row;
}

template <class T, int steps>
T rootOfInverseNode(int i) {
  // Nodes run from steps / 2 to steps. With 16 steps, entries 0 to 8 hold the roots of 16/8 down
  // to 16/16, and the rest are 0.
  const int node = steps / 2 + i;
  return node <= steps ? nearest<T>(Real::of(mpfr_cbrt, Real(steps) / node)) : 0;
}

}  // namespace
}  // namespace qqmath::tables

int main() {
  using namespace qqmath::tables;
  const TableFile file("remainder");
  file.add("cbrtRootTable3", 2, rootsOfTwo<double>);
  file.add("cbrtfRootTable3", 2, rootsOfTwo<float>);
  file.add("cbrtReductionTable9", 16, rootOfInverseNode<double, 16>);
  file.add("cbrtfReductionTable17", 32, rootOfInverseNode<float, 32>);
}
