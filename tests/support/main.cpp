// Runs the tests. Given the name of a tier, it skips them unless this process is in that tier.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/support/emulator.h"
#include "tests/support/tiers.h"

int main(int argc, char** argv) {
  constexpr int skipped = 77;
  testing::InitGoogleTest(&argc, argv);
  if (argc > 1 && argv[1] != qqmath::test::activeTierName()) {
    std::cout << "This processor lacks the " << argv[1] << " tier.\n";
    return skipped;
  }
  qqmath::test::reportSetAsideCases();
  return RUN_ALL_TESTS();
}
