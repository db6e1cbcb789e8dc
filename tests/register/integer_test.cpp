// Every register integer operation against GMP, lane by lane.
#include <cfenv>

#include "qqmath.h"
#include "tests/support/emulator.h"
#include "tests/support/fenced.h"
#include "tests/support/integers.h"
#include "tests/support/tiers.h"

namespace qqmath::test {
namespace {

constexpr int samples = 4000;

// The name of an operation gives its format: qS32..., qLL64..., qA128...
Format formatOf(std::string_view name) {
  // The first digit of any width, 8, 16, 32, 64 or 128, is among those searched for, and atoi
  // stops at the next letter, so the 2 that ends qLL64Shift2 does no harm. atoi also needs the
  // characters behind the view to end in a non-digit, as a C string's do.
  return {std::atoi(&name[name.find_first_of("12368")]), name[1] == 'S' || name[1] == 'A'};
}

// Calls check(a, b) on pairs of registers, until it fails: on all pairs of values for 8-bit lanes.
// The first has no two bytes alike, since it must survive the binding of the name.
template <class V>
void forOperands(const char* name, auto check) {
  SCOPED_TRACE(name);
  const Format format = formatOf(name);
  const int lanes = 128 / format.bits;
  // The default seed makes the generator yield the same numbers in each call, so a failure can be
  // repeated.
  std::mt19937_64 random;
  V a = V(qUInt64{0x7123456789abcdef, 0x3e1d2c3b4a596877});
  V b = V(qUInt64{0x0f1e2d3c4b5a6905, 0x0211223344556647});
  check(a, b);
  // An ASSERT leaves only the function it stands in, so the loop checks for it. After a fatal
  // failure, later operations in the same test get just the first pair above.
  for (int i = 0; i < (lanes == 16 ? 4096 : samples) && !testing::Test::HasFatalFailure(); ++i) {
    for (int lane = 0; lane < lanes; ++lane) {
      // For 8-bit lanes, taken modulo 256, i / 16 runs a through all values, while b gets i % 16
      // as its high digit and the lane as its low one. So 4096 rounds of 16 lanes make all 65536
      // pairs, once each. Round 35 gives lane 3 a = 2 + 111 = 113 and b = 563 - 512 = 51.
      format.write(lanes == 16 ? i / 16 + 37 * lane : format.draw(random), &a, lane);
      format.write(lanes == 16 ? i * 16 + lane : format.draw(random), &b, lane);
    }
    check(a, b);
  }
}

template <class V>
void checkLanes(V result, Model model, Format format, V a, V b) {
  for (int lane = 0; lane < 128 / format.bits; ++lane) {
    const Integer x = format.read(&a, lane), y = format.read(&b, lane);
    ASSERT_TRUE(isResult(format.read(&result, lane), model(x, y, format), format, x, y));
  }
}

template <class V>
void check(const char* name, V operation(V, V), Model model) {
  const Format format = formatOf(name);
  forOperands<V>(name, [&](V a, V b) {
    // Reading lane 0 is enough: of the operations here, only 128-bit shifts and rotations can be
    // set aside, and their register is a single lane.
    if (!isSetAside(name, format.read(&a), format.read(&b)))
      checkLanes(operation(a, b), model, format, a, b);
  });
}

template <class V>
void checkNegation(const char* name, V negate(V)) {
  // Negation has one operand; b goes along only because a model takes two.
  forOperands<V>(name,
                 [&](V a, V b) { checkLanes(negate(a), model::negation, formatOf(name), a, b); });
}

template <class V>
void checkOneAmount(const char* name, V shift(V, V), Model model) {
  forOperands<V>(name, [&](V a, V b) {
    // The amount for both lanes is the low doubleword of b. The model sees it twice, so a shift
    // that used b[1] for the upper lane would fail.
    checkLanes(shift(a, b), model, formatOf(name), a, V{b[0], b[0]});
  });
}

// laneOfPair is the factor's place within a pair of narrow lanes, counted from the lowest: 1 for
// the Even operations and 0 for the Odd ones. With 32-bit lanes, pair 1 of an Even product comes
// from lane 3.
template <class V, class Products>
void checkWholeProducts(const char* name, Products multiply(V, V), int laneOfPair) {
  const Format format = formatOf(name), wide = {2 * format.bits, format.isSigned};
  forOperands<V>(name, [&](V a, V b) {
    const Products products = multiply(a, b);
    for (int pair = 0; pair < 128 / wide.bits; ++pair) {
      const int lane = 2 * pair + laneOfPair;
      const Integer x = format.read(&a, lane), y = format.read(&b, lane);
      ASSERT_TRUE(isResult(wide.read(&products, pair), x * y, wide, x, y));
    }
  });
}

// The operands are misaligned, and the result ends at an unmapped page.
template <class V, class Product>
void checkFullMultiply(const char* name, void multiply(const V*, const V*, Product*)) {
  const Format format = formatOf(name), wide = {256, format.isSigned};
  const Fenced<char> memory(128);
  // The operands take bytes 1 to 32, clear of the product in the last 32, so storing a result
  // cannot disturb them.
  char *const operands = &memory.all()[1], *const product = memory.all().last(32).data();
  forOperands<V>(name, [&](V a, V b) {
    const Integer x = format.read(&a), y = format.read(&b);
    format.write(x, operands, 0);
    format.write(y, operands, 1);
    multiply(reinterpret_cast<V*>(operands), reinterpret_cast<V*>(operands + 16),
             reinterpret_cast<Product*>(product));
    ASSERT_TRUE(isResult(wide.read(product), x * y, wide, x, y));
  });
}

template <class V>
void checkDivision(const char* name, V divide(V, V, V*)) {
  forOperands<V>(name, [&](V a, V b) {
    // The complement differs from a in every bit. Where the divisor is the larger, the remainder
    // is a itself, so a remainder never stored would show.
    V remainders = ~a;
    checkLanes(divide(a, b, &remainders), model::quotient, formatOf(name), a, b);
    checkLanes(remainders, model::remainder, formatOf(name), a, b);
    // A null pointer means that no remainder is wanted, and the quotient must not change. Zero
    // divisors occur too, at least among the 8-bit pairs, so a division must return the model's
    // answer for them and not trap.
    checkLanes(divide(a, b, nullptr), model::quotient, formatOf(name), a, b);
  });
}

TEST(RegisterInteger, AddsAndSubtractsWrapping) {
  check(NAMED(qU64Add), model::sum);
  check(NAMED(qS64Add), model::sum);
  check(NAMED(qU128Add), model::sum);
  check(NAMED(qS128Add), model::sum);
  check(NAMED(qU64Sub), model::difference);
  check(NAMED(qS64Sub), model::difference);
  check(NAMED(qU128Sub), model::difference);
  check(NAMED(qS128Sub), model::difference);
  checkNegation(NAMED(qU64Neg));
  checkNegation(NAMED(qS64Neg));
  checkNegation(NAMED(qU128Neg));
  checkNegation(NAMED(qS128Neg));
}

TEST(RegisterInteger, AddsAndSubtractsSaturating) {
  check(NAMED(qU64AddS), model::saturatedSum);
  check(NAMED(qS64AddS), model::saturatedSum);
  check(NAMED(qU128AddS), model::saturatedSum);
  check(NAMED(qS128AddS), model::saturatedSum);
  check(NAMED(qU64SubS), model::saturatedDifference);
  check(NAMED(qS64SubS), model::saturatedDifference);
  check(NAMED(qU128SubS), model::saturatedDifference);
  check(NAMED(qS128SubS), model::saturatedDifference);
}

TEST(RegisterInteger, MultipliesToTheLowHalf) {
  check(NAMED(qU8HalfMultiply), model::product);
  check(NAMED(qS8HalfMultiply), model::product);
  check(NAMED(qU16HalfMultiply), model::product);
  check(NAMED(qS16HalfMultiply), model::product);
  check(NAMED(qU32HalfMultiply), model::product);
  check(NAMED(qS32HalfMultiply), model::product);
  check(NAMED(qU64HalfMultiply), model::product);
  check(NAMED(qS64HalfMultiply), model::product);
  check(NAMED(qU128HalfMultiply), model::product);
  check(NAMED(qS128HalfMultiply), model::product);
}

TEST(RegisterInteger, MultipliesToTwiceTheWidth) {
  checkWholeProducts(NAMED(qU32FullMulEven), 1);
  checkWholeProducts(NAMED(qS32FullMulEven), 1);
  checkWholeProducts(NAMED(qU64FullMulEven), 1);
  checkWholeProducts(NAMED(qS64FullMulEven), 1);
  checkWholeProducts(NAMED(qU32FullMulOdd), 0);
  checkWholeProducts(NAMED(qS32FullMulOdd), 0);
  checkWholeProducts(NAMED(qU64FullMulOdd), 0);
  checkWholeProducts(NAMED(qS64FullMulOdd), 0);
  checkFullMultiply(NAMED(qU128FullMultiply));
  checkFullMultiply(NAMED(qS128FullMultiply));
}

TEST(RegisterInteger, Divides) {
  checkDivision(NAMED(qU8Divide));
  checkDivision(NAMED(qS8Divide));
  checkDivision(NAMED(qU16Divide));
  checkDivision(NAMED(qS16Divide));
  checkDivision(NAMED(qU32Divide));
  checkDivision(NAMED(qS32Divide));
  checkDivision(NAMED(qU64Divide));
  checkDivision(NAMED(qS64Divide));
  checkDivision(NAMED(qU128Divide));
  checkDivision(NAMED(qS128Divide));
}

TEST(RegisterInteger, ShiftsAndRotates) {
  checkOneAmount(NAMED(qLL64Shift), model::shiftLeft);
  // The same model serves logical and arithmetic shifts, since the format read from the name
  // decides whether the top bit is a sign: qA is signed, qLR is not.
  checkOneAmount(NAMED(qLR64Shift), model::shiftRight);
  checkOneAmount(NAMED(qA64Shift), model::shiftRight);
  checkOneAmount(NAMED(qL64Rotate), model::rotateLeft);
  checkOneAmount(NAMED(qR64Rotate), model::rotateRight);
  // Operations ending in 2 take an amount for each lane, so they go through the plain check.
  check(NAMED(qLL64Shift2), model::shiftLeft);
  check(NAMED(qLR64Shift2), model::shiftRight);
  check(NAMED(qA64Shift2), model::shiftRight);
  check(NAMED(qL64Rotate2), model::rotateLeft);
  check(NAMED(qR64Rotate2), model::rotateRight);
  check(NAMED(qLL128Shift), model::shiftLeft);
  check(NAMED(qLR128Shift), model::shiftRight);
  check(NAMED(qA128Shift), model::shiftRight);
  check(NAMED(qL128Rotate), model::rotateLeft);
  check(NAMED(qR128Rotate), model::rotateRight);
}

// Rare among drawn operands, and the one case in which the divider itself would trap.
TEST(RegisterInteger, WrapsTheMostNegativeDividedByMinusOne) {
  const auto checkCase = []<class V>(const char* name, V divide(V, V, V*)) {
    const Format format = formatOf(name);
    V a = {}, remainders = ~a;
    format.write(format.lowest(), &a);
    // ~V{} is -1 in every lane. In 16 bits, -32768 / -1 is 32768, which wraps to -32768 and leaves
    // 0. The remainders start as -1, so that 0 has to be stored. The 8-bit division needs no case
    // here, as it already gets all pairs.
    const V quotients = divide(a, ~V{}, &remainders);
    EXPECT_TRUE(format.read(&quotients) == format.lowest() && format.read(&remainders) == 0)
        << name;
  };
  checkCase(NAMED(qS16Divide));
  checkCase(NAMED(qS32Divide));
  checkCase(NAMED(qS64Divide));
  checkCase(NAMED(qS128Divide));
}

// The bodies give the same results, but only one of them divides in floating point. This shows that
// masking SSE4.2 does lead the tests above to the other bodies.
TEST(RegisterInteger, BindsTheBodyThatSse42Chooses) {
  // The flag is sticky, so earlier arithmetic could have left it set. A third is inexact in
  // binary, so a floating-point division raises it, and an integer one does not.
  std::feclearexcept(FE_INEXACT);
  qU32Divide(qUInt32{1, 1, 1, 1}, qUInt32{3, 3, 3, 3}, nullptr);
  EXPECT_EQ(std::fetestexcept(FE_INEXACT) != 0, hasSse42());
}

}  // namespace
}  // namespace qqmath::test
