// What the rows cannot say of the float sine, cosine and tangent: in the tiers with FMA, one large
// argument sends its block of 16 through the table, and no other block.
#include <gtest/gtest.h>

#include "tests/array/call.h"

namespace qqmath::test {
namespace {

const Row<float>& rowNamed(const std::string& name) {
  return *std::ranges::find(catalogue<float>(), name, &Row<float>::name);
}

// The first result for x, in one block with the neighbour.
std::string beside(float neighbour, const std::string& name, float x) {
  const Row<float>& row = rowNamed(name);
  return describe(evaluate(row, Export(row), {{x, neighbour}, {0, 0}})[0][0]);
}

// For each function, an argument whose first result tells the two paths apart.
constexpr struct Probe {
  const char* name;
  float limit, x, direct, byTable;
} probes[] = {{"sin", 1e6, 3, f32(0x3e1081c3), f32(0x3e1081c4)},
              {"cos", 1e6, 3, f32(0xbf7d7025), f32(0xbf7d7026)},
              {"tan", 100, 0.5, f32(0x3f0bda7b), f32(0x3f0bda7a)},
              {"sincos", 1e6, 3, f32(0x3e1081c3), f32(0x3e1081c4)},
              {"cosisin", 1e6, 0, f32(0x3f7fffff), 1}};

struct FloatTrigBlocks : testing::Test {
  void SetUp() override {
    if (!(activeTier() & (avx2 | avx512))) GTEST_SKIP();
  }
};

TEST_F(FloatTrigBlocks, ANeighbourBeyondTheLimitChangesThePath) {
  for (const auto& [name, limit, x, direct, byTable] : probes) {
    const bool nanIsWithin = activeTier() == avx512 && rowNamed(name).form == Form::unary;
    EXPECT_EQ(beside(-limit, name, x), describe(direct)) << name;
    EXPECT_EQ(beside(-std::nextafter(limit, inf), name, x), describe(byTable)) << name;
    EXPECT_EQ(beside(otherNan<float>, name, x), describe(nanIsWithin ? direct : byTable)) << name;
  }
}

TEST_F(FloatTrigBlocks, SpecialValuesOfTheTablePath) {
  constexpr float tiny = smallest<float>, nan = signallingNan<float>;
  EXPECT_EQ(beside(inf, "sin", -0.0), describe(0.0f));
  EXPECT_EQ(beside(inf, "sin", -tiny), describe(0.0f));
  EXPECT_EQ(beside(inf, "cos", nan), describe(quietedNan<float>));
  EXPECT_EQ(beside(inf, "tan", nan), describe(-quietedNan<float>));
  EXPECT_EQ(beside(inf, "tan", -tiny), describe(activeTier() == avx512 ? 0.0f : -0.0f));
}

// Whether the block that gives element i its result holds element `other`. The output lies `offset`
// elements past a 64-byte boundary.
bool shareBlock(Form form, int n, int offset, int i, int other) {
  if (activeTier() == avx2 && form == Form::unary && i >= n - 16) return other >= n - 16;
  const int shift = activeTier() == avx512 && form != Form::interleaved && n >= 32 ? offset : 0;
  return (i + shift) / 16 == (other + shift) / 16;
}

TEST_F(FloatTrigBlocks, FallWhereTheShapePutsThem) {
  alignas(64) float first[320], second[320];
  for (const Probe& probe : probes) {
    const Form form = rowNamed(probe.name).form;
    const Export function(rowNamed(probe.name));
    for (const int n : {7, 9, 16, 17, 31, 32, 33, 47, 64, 150}) {
      for (const int offset : {0, 1, 15}) {
        for (int large = 0; large < n; ++large) {
          std::vector<float> x(n, probe.x);
          x[large] = 2e6;
          function(first + offset, second, x.data(), nullptr, n);
          for (int i = 0; i < n; ++i) {
            if (i == large) continue;
            ASSERT_EQ(first[offset + (form == Form::interleaved ? 2 * i : i)],
                      shareBlock(form, n, offset, i, large) ? probe.byTable : probe.direct)
                << probe.name << ", element " << i << " of " << n << " at offset " << offset
                << ", with a large element " << large;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace qqmath::test
