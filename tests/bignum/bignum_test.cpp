// Every big-integer operation against GMP, with its objects apart and in each allowed overlap.
#include "qqmath.h"
#include "tests/support/emulator.h"
#include "tests/support/fenced.h"
#include "tests/support/integers.h"

namespace qqmath::test {
namespace {

constexpr int samples = 1500;

template <class T>
constexpr Format formatOf = {8 * sizeof(T), std::is_same_v<T, qS256> || std::is_same_v<T, qS512> ||
                                                std::is_same_v<T, qS1024>};

// An object that moves each time it is set: to just after an unmapped page, to just before one, and
// to an odd address.
template <class T>
class Object {
 public:
  T* set(const Integer& value) {
    const size_t offsets[] = {0, memory.all().size() - sizeof(T), 3};
    place = &memory.all()[offsets[moves++ % 3]];
    formatOf<T>.write(value, place);
    return static_cast<T*>(place);
  }

  // For a result, which must not depend on what was there.
  T* spoil() { return set((1_mpz << formatOf<T>.bits) / 7); }

  testing::AssertionResult holds(const Integer& exact, const Integer& a, const Integer& b) const {
    return isResult(formatOf<T>.read(place), exact, formatOf<T>, a, b);
  }

 private:
  Fenced<char> memory{sizeof(T)};
  void* place = nullptr;
  unsigned moves = 0;
};

// Calls check(a, b) until it fails: on every pair of extreme values, then on drawn ones.
template <class T>
void forOperands(const char* name, auto check) {
  SCOPED_TRACE(name);
  constexpr Format format = formatOf<T>;
  const Integer extremes[] = {0, 1, format.wrap(-1), format.lowest(), format.highest()};
  for (const Integer& a : extremes) {
    for (const Integer& b : extremes) check(a, b);
  }
  std::mt19937_64 random;
  for (int i = 0; i < samples && !testing::Test::HasFatalFailure(); ++i) {
    const Integer a = format.draw(random);
    check(a, format.draw(random));
  }
}

enum class InPlace { no, yes };

template <class T, class Result>
void check(const char* name, void operation(const T*, const T*, Result*), Model model,
           InPlace inPlace) {
  Object<T> first, second;
  Object<Result> result;
  forOperands<T>(name, [&](const Integer& a, const Integer& b) {
    const Integer exact = model(a, b, formatOf<T>), exactOfTwins = model(a, a, formatOf<T>);
    const bool checksPair = !isSetAside(name, a, b), checksTwins = !isSetAside(name, a, a);
    const T *const x = first.set(a), *const y = second.set(b);
    operation(x, y, result.spoil());
    ASSERT_TRUE(!checksPair || result.holds(exact, a, b));
    operation(x, x, result.spoil());
    ASSERT_TRUE(!checksTwins || result.holds(exactOfTwins, a, a));
    if constexpr (std::is_same_v<T, Result>) {
      if (inPlace == InPlace::no) return;
      T* shared = result.set(a);
      operation(shared, y, shared);
      ASSERT_TRUE(!checksPair || result.holds(exact, a, b));
      shared = result.set(b);
      operation(x, shared, shared);
      ASSERT_TRUE(!checksPair || result.holds(exact, a, b));
      shared = result.set(a);
      operation(shared, shared, shared);
      ASSERT_TRUE(!checksTwins || result.holds(exactOfTwins, a, a));
    }
  });
}

template <class T>
void checkNegation(const char* name, void negate(const T*, T*)) {
  Object<T> operand, result;
  forOperands<T>(name, [&](const Integer& a, const Integer& b) {
    T* const x = operand.set(a);
    negate(x, result.spoil());
    ASSERT_TRUE(result.holds(-a, a, b));
    negate(x, x);
    ASSERT_TRUE(operand.holds(-a, a, b));
  });
}

// Every amount up to the width and beyond, upward from 0 and downward from 2^32 - 1.
template <class T>
void checkShift(const char* name, void shift(const T*, uint32_t, T*), Model model) {
  Object<T> operand, result;
  uint32_t count = 0;
  forOperands<T>(name, [&](const Integer& a, const Integer&) {
    for (const uint32_t amount : {count, ~count}) {
      if (isSetAside(name, a, amount)) continue;
      const Integer exact = model(a, amount, formatOf<T>);
      T* const x = operand.set(a);
      shift(x, amount, result.spoil());
      ASSERT_TRUE(result.holds(exact, a, amount));
      shift(x, amount, x);
      ASSERT_TRUE(operand.holds(exact, a, amount));
    }
    ++count;
  });
}

// Limbs written from the top down, in hexadecimal.
Integer fromLimbs(std::initializer_list<const char*> limbs) {
  Integer x;
  for (const char* limb : limbs) x = x << 64 | Integer(limb, 16);
  return x;
}

// Pairs found by search, on which a digit step takes its last, rare correction, or the reciprocal
// of a two-limb divisor its rare adjustment. A random draw meets them only by luck. The dividends
// are also moved up the width, with random limbs below.
std::vector<std::pair<Integer, Integer>> rareDivisions(Format format) {
  const std::pair<Integer, Integer> rare[] = {
      {fromLimbs({"7ffffffffffffffd", "fffffffffffffffd"}), fromLimbs({"800000000000066d"})},
      {fromLimbs({"8000000000000000", "ffffffffffffffff"}), fromLimbs({"87dd0d5ec7b9616e"})},
      {fromLimbs({"7ffffffffffffffd", "fffffffffffffffe"}), fromLimbs({"80000000000004a3"})},
      {fromLimbs({"4dc8b305e5d28e71", "fffffffffffffffd", "000000014e9c296d"}),
       fromLimbs({"8000000000000000", "99e0089a5469c45b"})},
      {fromLimbs({"7ffffffffffffffc", "fffffffffffffffe", "0002ae82bb5a2f0e"}),
       fromLimbs({"8000000000000001", "0000000000000003"})},
      {fromLimbs({"7fffffffffffffff", "fffffffffffffffe", "fffffffffffffffe"}),
       fromLimbs({"8000000000000002", "8000000000000001"})},
      {format.highest(), fromLimbs({"800000000000066d", "ffffffffffffffff"})},
      {format.highest(), fromLimbs({"8000000000000001", "fffffffffffffffc"})},
      {format.highest(), fromLimbs({"8000000000000000", "ffffffffffffffff"})},
  };
  std::mt19937_64 random;
  std::vector<std::pair<Integer, Integer>> pairs;
  // Long dividends over one limb whose quotients have limbs of zero below others: a division that
  // keeps the lowest quotient limbs open carries out of them into limbs already written.
  const std::pair<Integer, Integer> carryingOut[] = {
      {fromLimbs({"06d2185caeb3c7bf", "4e17f5daecb1d360", "b23fca3aa22af3e9", "3047d94c7ad9b669",
                  "13305da09dcfd0c0", "b8eb2474d7ccc581", "e071072b81baedd8", "5a1e2ee9f376cc31",
                  "7e3050a65d53ce63", "3047d94c7ad9b669", "0000000000000000", "3047d94c7ad9b669",
                  "3047d94c7ad9b669", "43d2ef17f240dc78"}),
       fromLimbs({"3047d94c7ad9b669"})},
      {fromLimbs({"f1df1b0821d418eb", "2b0d9252b3ded456", "41f0c95b43551792", "f1df1b0821d418ea",
                  "0000000000000001", "2918efac4ac4a32c", "ac5e2a6e6f8b6e8e", "284b3bb60a65bd68",
                  "f1df1b0821d418eb", "4c98b7f2af7633ff", "09c5770b9a7b1278", "0000000000000000",
                  "0000000000000000", "f86dc6bb5cff4a19"}),
       fromLimbs({"f1df1b0821d418ea"})},
  };
  for (const auto& pair : carryingOut) {
    if (pair.first < format.highest()) pairs.push_back(pair);
  }
  const Format below = {format.bits - 256, false};  // keeps a positive dividend positive
  for (const auto& [a, b] : rare) {
    pairs.push_back({a, b});
    if (below.bits > 0 && a < format.highest())
      pairs.push_back({a << below.bits | below.wrap(format.draw(random)), b});
  }
  // A divisor one limb short, for which both digits are estimated two too large, so that b is
  // added back twice. The dividend is too large for a signed number.
  if (!format.isSigned) {
    const int below = format.bits - 4 * 64;
    pairs.push_back({fromLimbs({"ffffffffffffffff", "ffffffffffffffff"}) << (format.bits - 128),
                     fromLimbs({"1", "0", "1"}) << below | ((1_mpz << below) - 1)});
  }
  // Top divisor limbs at both ends of each run that shares its top nine bits, where the first
  // estimate of a reciprocal is furthest off: alone, and above a limb of ones.
  for (int top = 256; top < 512; ++top) {
    for (const Integer& limb :
         {Integer(Integer(top) << 55), Integer((Integer(top + 1) << 55) - 1)}) {
      pairs.push_back({format.highest(), limb});
      pairs.push_back({format.highest(), limb << 64 | fromLimbs({"ffffffffffffffff"})});
    }
  }
  return pairs;
}

template <class T>
void checkDivision(const char* name, void divide(const T*, const T*, T*, T*)) {
  constexpr Format format = formatOf<T>;
  Object<T> first, second, quotient, remainder;
  const auto checkPair = [&](const Integer& a, const Integer& b) {
    if (isSetAside(name, a, b)) return;
    const Integer q = model::quotient(a, b, format), r = model::remainder(a, b, format);
    T *const x = first.set(a), *const y = second.set(b);
    divide(x, y, quotient.spoil(), remainder.spoil());
    ASSERT_TRUE(quotient.holds(q, a, b));
    ASSERT_TRUE(remainder.holds(r, a, b));
    if (format.isSigned) {
      divide(x, y, quotient.spoil(), nullptr);
      ASSERT_TRUE(quotient.holds(q, a, b));
      divide(x, y, y, x);
      ASSERT_TRUE(second.holds(q, a, b));
      ASSERT_TRUE(first.holds(r, a, b));
    } else {
      divide(x, y, nullptr, remainder.spoil());
      ASSERT_TRUE(remainder.holds(r, a, b));
    }
  };
  forOperands<T>(name, [&](const Integer& a, const Integer& b) {
    checkPair(a, b);
    if (b == 0) return;
    // A multiple of b needs a digit raised now and then. One less has its last digit estimated too
    // high, and ends in digits of 2^64 - 1 where the multiple ends in zeros.
    const Integer multiple = a / b * b;
    checkPair(multiple, b);
    checkPair(multiple - sgn(multiple), b);
  });
  for (const auto& [a, b] : rareDivisions(format)) {
    checkPair(a, b);
    if (testing::Test::HasFatalFailure()) return;
  }
}

#define FOR_WIDTHS(check, prefix, suffix, ...)                  \
  check(NAMED(prefix##256##suffix) __VA_OPT__(, ) __VA_ARGS__); \
  check(NAMED(prefix##512##suffix) __VA_OPT__(, ) __VA_ARGS__); \
  check(NAMED(prefix##1024##suffix) __VA_OPT__(, ) __VA_ARGS__)

#define FOR_TYPES(check, ...)         \
  FOR_WIDTHS(check, qU, __VA_ARGS__); \
  FOR_WIDTHS(check, qS, __VA_ARGS__)

TEST(Bignum, AddsAndSubtracts) {
  FOR_TYPES(check, Add, model::sum, InPlace::yes);
  FOR_TYPES(check, Sub, model::difference, InPlace::yes);
  FOR_TYPES(check, AddS, model::saturatedSum, InPlace::yes);
  FOR_TYPES(check, SubS, model::saturatedDifference, InPlace::yes);
  FOR_TYPES(checkNegation, Neg);
}

TEST(Bignum, Multiplies) {
  FOR_TYPES(check, HalfMultiply, model::product, InPlace::no);
  check(NAMED(qU256FullMultiply), model::product, InPlace::no);
  check(NAMED(qS256FullMultiply), model::product, InPlace::no);
  check(NAMED(qU512FullMultiply), model::product, InPlace::no);
  check(NAMED(qS512FullMultiply), model::product, InPlace::no);
}

TEST(Bignum, Divides) {
  FOR_TYPES(checkDivision, Divide);
  FOR_WIDTHS(check, qU, Mod, model::remainder, InPlace::no);
  FOR_WIDTHS(check, qS, Mod, model::remainder, InPlace::yes);
}

TEST(Bignum, ShiftsAndRotates) {
  FOR_WIDTHS(checkShift, qLL, Shift, model::shiftLeft);
  FOR_WIDTHS(checkShift, qLR, Shift, model::shiftRight);
  FOR_WIDTHS(checkShift, qA, Shift, model::shiftRight);
  FOR_WIDTHS(checkShift, qL, Rotate, model::rotateLeft);
  FOR_WIDTHS(checkShift, qR, Rotate, model::rotateRight);
}

}  // namespace
}  // namespace qqmath::test
