// Calls every export on ordinary and on rare operands. It checks nothing: it is run on emulated
// processors, where an instruction from too wide a tier kills it.
#include <iostream>

#include "qqmath.h"
#include "tests/array/call.h"

namespace qqmath::test {
namespace {

template <class T>
void callArrayFunctions() {
  Random random;
  for (const Row<T>& row : catalogue<T>()) {
    for (const std::string& name : row.exportNames()) {
      for (const Domain& domain : allDomains(row)) {
        for (const int n : {1, 3, 7, 13, 99}) {
          evaluate(row, Export(row, name), draw(row, domain, random, n));
        }
      }
    }
  }
}

void callFabf() {
  std::array<float, 99> x{};
  const int n = x.size();
  for (auto* const fabf : {qqfabf, qqfabf_, QQFABF, QQFABF_}) fabf(x.data(), x.data(), &n);
}

void callPowf() {
  for (const float x : {3.0f, -3.0f}) qpowf(qFloat{x, 1, 2, 4}, qFloat{5, 6, 7, 8});
}

void callSincosf() {
  qFloat sines;
  for (const float x : {3.0f, 3e30f}) qsincosf(qFloat{x, 1, 2, 4}, &sines);
}

}  // namespace
}  // namespace qqmath::test

int main() {
  using namespace qqmath::test;
  callArrayFunctions<double>();
  callArrayFunctions<float>();
  callFabf();
  callPowf();
  callSincosf();
  std::cout << "Every export ran in the " << activeTierName() << " tier.\n";
}
