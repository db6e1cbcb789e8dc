#include "tests/support/emulator.h"

#include <gtest/gtest.h>
#include <immintrin.h>

#include <array>
#include <iostream>
#include <optional>
#include <vector>

#include "tests/support/floats.h"
#include "tests/support/tiers.h"

namespace qqmath::test {
namespace {

// The probes. Each says whether its instruction misbehaves, on operands that pass through memory,
// so that the compiler cannot work the result out itself.
template <class T>
T opaque(T x) {
  volatile T copy = x;
  return copy;
}

bool isOff(double estimate, double exact) { return !(std::fabs(estimate / exact - 1) < 0x1p-13); }

// x - n pi, with the double nearest pi, is -0x1.cp-44 exactly: 63 binades below the product.
constexpr double fmaX = -738940.29123616242, fmaN = -235212, fmaResult = -0x1.cp-44;

[[gnu::target("avx2,fma")]] bool fusedSumIsLostInAvx2() {
  const __m256d r = _mm256_fmadd_pd(_mm256_set1_pd(opaque(fmaN)), _mm256_set1_pd(-M_PI),
                                    _mm256_set1_pd(opaque(fmaX)));
  return _mm256_cvtsd_f64(r) != fmaResult;
}

[[gnu::target("avx512f")]] double first(__m512d x) {
  double lanes[8];
  _mm512_storeu_pd(lanes, x);
  return lanes[0];
}
[[gnu::target("avx512f")]] float first(__m512 x) {
  float lanes[16];
  _mm512_storeu_ps(lanes, x);
  return lanes[0];
}

[[gnu::target("avx512f")]] bool fusedSumIsLostInAvx512() {
  return first(_mm512_fmadd_pd(_mm512_set1_pd(opaque(fmaN)), _mm512_set1_pd(-M_PI),
                               _mm512_set1_pd(opaque(fmaX)))) != fmaResult;
}

bool fusedSumIsLost() {
  const Tiers tier = activeTier();
  return tier == avx512 ? fusedSumIsLostInAvx512() : tier == avx2 && fusedSumIsLostInAvx2();
}

[[gnu::target("avx512f")]] bool subnormalMantissaIsWrong() {
  const __m512d x = _mm512_set1_pd(opaque(0x1p-1074));
  return first(_mm512_maskz_getmant_pd(1, x, _MM_MANT_NORM_1_2, _MM_MANT_SIGN_src)) != 1;
}

[[gnu::target("avx512f")]] bool rsqrtOfOddPowerIsWrong() {
  return isOff(first(_mm512_maskz_rsqrt14_pd(1, _mm512_set1_pd(opaque(0.5)))), std::sqrt(2.0)) ||
         isOff(first(_mm512_maskz_rsqrt14_ps(1, _mm512_set1_ps(opaque(0.5f)))), std::sqrt(2.0));
}

[[gnu::target("avx512f")]] bool subnormalReciprocalIsWrong() {
  return isOff(first(_mm512_maskz_rcp14_pd(1, _mm512_set1_pd(opaque(0x1p1023)))), 0x1p-1023) ||
         isOff(first(_mm512_maskz_rcp14_ps(1, _mm512_set1_ps(opaque(0x1p127f)))), 0x1p-127);
}

bool shiftBy64IsWrong() {
  const __m128i ones = _mm_set1_epi64x(opaque(-1ll)), count = _mm_cvtsi64_si128(opaque(64ll));
  return _mm_cvtsi128_si64(_mm_srl_epi64(ones, count)) != 0;
}

// Those of the AVX-512 tier run only in it: in the others the library does not use them.
bool inAvx512(bool probe()) { return activeTier() == avx512 && probe(); }

enum class Difference { fusedSum, subnormalMantissa, rsqrtOfOddPower, hugeReciprocal, shiftBy64 };

struct Known {
  const char* description;
  bool shown;
};

// In the order of the enumeration.
const std::array<Known, 5> differences = {{
    {"a fused multiply-add whose exact result lies 63 binades below the larger of the product "
     "and the addend, which gives 0",
     fusedSumIsLost()},
    {"getmant of a subnormal double, which gives twice its mantissa",
     inAvx512(subnormalMantissaIsWrong)},
    {"rsqrt14 of a power of two with an odd exponent, which is sqrt(2) too large",
     inAvx512(rsqrtOfOddPowerIsWrong)},
    {"rcp14 of an argument whose reciprocal is subnormal, which gives 0 or a wrong value",
     inAvx512(subnormalReciprocalIsWrong)},
    {"psrlq by a count of 64 in a register, which leaves its operand as it was",
     shiftBy64IsWrong()},
}};

const Known& known(Difference difference) { return differences[static_cast<int>(difference)]; }

bool showsAny() {
  static const bool any = std::ranges::any_of(differences, &Known::shown);
  return any;
}

// Where the array functions meet the differences, by what their bodies in the tiers that show one
// do with their arguments.

bool isSubnormal(double x) { return x != 0 && std::fabs(x) < smallestNormal<double>; }
bool isOddPowerOfTwo(double x) {
  int exponent;
  return std::frexp(x, &exponent) == 0.5 && exponent % 2 == 0;
}

// a * b as a double and its rounding error, without a fused multiply-add.
std::pair<double, double> exactProduct(double a, double b) {
  const auto split = [](double x) {
    const double high = x * 0x1.0000002p27 - (x * 0x1.0000002p27 - x);
    return std::pair{high, x - high};
  };
  const double product = a * b;
  const auto [aHigh, aLow] = split(a);
  const auto [bHigh, bLow] = split(b);
  return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

// Whether a * b + c meets the first difference. Where it does, the product and c are close enough
// for their sum to be exact.
bool isLostSum(double a, double b, double c) {
  const auto [product, error] = exactProduct(a, b);
  const double sum = (product + c) + error;
  return sum != 0 && std::ilogb(sum) == std::max(std::ilogb(product), std::ilogb(c)) - 63;
}

// The trigonometric functions take from x a multiple of pi/2, or of pi, in parts of which the
// first is the double nearest. Beyond 2^23 the sine and cosine reduce x otherwise.
bool isNearMultipleOfHalfPi(double x) {
  constexpr double halfPi = 0x1.921fb54442d18p+0;
  return std::fabs(x) < 0x1p23 && isLostSum(-std::nearbyint(x / halfPi), halfPi, x);
}

// x^2 - 1, rounded once.
double squareLessOne(double x) {
  const auto [square, error] = exactProduct(x, x);
  return static_cast<double>(static_cast<long double>(square) - 1 + error);
}

// Beyond 5/8 the arc sine takes the root of (1 - |x|) / 2, which is exact there.
bool takesOddPowerRoot(double x) {
  return std::fabs(x) > 0.625 && isOddPowerOfTwo((1 - std::fabs(x)) / 2);
}

struct Meeting {
  Difference difference;
  std::vector<std::string_view> functions;
  bool (*meets)(double a, double b);
};

const std::vector<Meeting> meetings = {
    {Difference::fusedSum,
     {"qqsin", "qqcos", "qqtan", "qqsincos", "qqcosisin"},
     [](double x, double) { return isNearMultipleOfHalfPi(x); }},
    // The multiple of the divisor is taken away in one step, from a quotient found by a division.
    {Difference::fusedSum,
     {"qqfmod"},
     [](double a, double b) {
       return isLostSum(-std::trunc(std::fabs(a) / std::fabs(b)), std::fabs(b), std::fabs(a));
     }},
    {Difference::fusedSum,
     {"qqremainder"},
     [](double a, double b) {
       return isLostSum(-std::nearbyint(a / std::fabs(b)), std::fabs(b), a);
     }},
    {Difference::subnormalMantissa,
     {"qqlog", "qqlog2", "qqlog10", "qqcbrt"},
     [](double x, double) { return isSubnormal(x); }},
    {Difference::subnormalMantissa,
     {"qqdiv"},
     [](double a, double b) { return isSubnormal(a) || isSubnormal(b); }},
    {Difference::subnormalMantissa,
     {"qqpow", "qqpows"},
     [](double, double base) { return isSubnormal(base); }},
    {Difference::rsqrtOfOddPower,
     {"qqsqrt", "qqrsqrt", "qqsqrtf", "qqrsqrtf"},
     [](double x, double) { return isOddPowerOfTwo(x); }},
    {Difference::rsqrtOfOddPower,
     {"qqasin"},
     [](double x, double) { return takesOddPowerRoot(x); }},
    // The arc cosine takes the arc sine of x only up to 1/2.
    {Difference::rsqrtOfOddPower,
     {"qqacos"},
     [](double x, double) { return x < 0 && takesOddPowerRoot(x); }},
    // The inverse hyperbolic functions take the root of x^2 + 1 or x^2 - 1, as they round it.
    {Difference::rsqrtOfOddPower,
     {"qqasinh"},
     [](double x, double) { return isOddPowerOfTwo(x * x + 1); }},
    {Difference::rsqrtOfOddPower,
     {"qqasinhf"},
     [](double x, double) { return isOddPowerOfTwo(static_cast<float>(x * x) + 1.0f); }},
    {Difference::rsqrtOfOddPower,
     {"qqacosh"},
     [](double x, double) { return isOddPowerOfTwo(squareLessOne(x)); }},
    {Difference::hugeReciprocal,
     {"qqrec"},
     [](double x, double) { return std::fabs(x) > 0x1p1022; }},
    {Difference::hugeReciprocal,
     {"qqrecf"},
     [](double x, double) { return std::fabs(x) > 0x1p126; }},
    {Difference::hugeReciprocal,
     {"qqpowf", "qqpowsf"},
     [](double, double base) { return std::fabs(base) > 0x1p126; }},
};

std::optional<Difference> differenceMet(std::string_view function, double a, double b) {
  for (const Meeting& meeting : meetings) {
    if (known(meeting.difference).shown && std::ranges::count(meeting.functions, function) > 0 &&
        meeting.meets(a, b)) {
      return meeting.difference;
    }
  }
  return {};
}

// The width of a big or register integer, from its operation's name: qU512Divide, qLR128Shift.
unsigned long widthOf(std::string_view operation) {
  return std::stoul(std::string(operation.substr(operation.find_first_of("123456789"))));
}

unsigned long amountModulo(const Integer& amount, unsigned long width) {
  return mpz_fdiv_ui(amount.get_mpz_t(), width);
}

// A division shifts right by 64 less the shift that sets the divisor's top bit, where the divisor
// has three limbs or more, and the quotient may have more than two.
bool dividesByNormalisedLimbs(const Integer& a, const Integer& b, unsigned long width) {
  const auto bits = [](const Integer& x) { return x == 0 ? 0 : mpz_sizeinbase(x.get_mpz_t(), 2); };
  const size_t m = (bits(abs(a)) + 63) / 64, n = (bits(abs(b)) + 63) / 64, all = width / 64;
  const bool intoTwoDigits = all >= 16 && n >= all - 1;
  return 3 <= n && n <= m && !intoTwoDigits && bits(abs(b)) % 64 == 0;
}

bool meetsShiftBy64(std::string_view operation, const Integer& a, const Integer& b) {
  const unsigned long width = widthOf(operation);
  const auto is = [&](std::string_view prefix, std::string_view suffix) {
    return operation.starts_with(prefix) && operation.ends_with(suffix);
  };
  // Across the two words of a register's integer, one part shifts right by 64 less the amount, or
  // by the amount itself.
  if (width == 128 && is("qLL", "Shift")) return amountModulo(b, 128) == 0;
  if (width == 128 && (is("qLR", "Shift") || is("qA", "Shift"))) return amountModulo(b, 128) == 64;
  if (width == 128 && is("q", "Rotate")) return amountModulo(b, 64) == 0;
  // A big integer shifted left is a window that starts 64 less the amount's bits above a limb.
  if (width > 128 && is("qLL", "Shift")) return amountModulo(b, 64) == 0;
  if (width > 128 && (operation.ends_with("Divide") || operation.ends_with("Mod"))) {
    return dividesByNormalisedLimbs(a, b, width);
  }
  return false;
}

struct Tally {
  int cases = 0;
  std::string example;
};
std::array<Tally, differences.size()> tallies;

void setAside(Difference difference, const std::string& example) {
  Tally& tally = tallies[static_cast<int>(difference)];
  if (tally.cases++ == 0) tally.example = example;
}

class Report : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest&) override {
    for (const Known& difference : differences) {
      if (difference.shown)
        std::cout << "This processor differs in " << difference.description << ".\n";
    }
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    for (size_t i = 0; i < differences.size(); ++i) {
      if (tallies[i].cases == 0) continue;
      std::cout << test.test_suite_name() << '.' << test.name() << " sets aside "
                << tallies[i].cases << " cases that meet " << differences[i].description
                << ", such as " << tallies[i].example << ".\n";
    }
    tallies = {};
  }
};

}  // namespace

bool isSetAside(std::string_view function, double a, double b,
                const std::function<std::string()>& call) {
  if (!showsAny()) return false;
  const std::optional<Difference> difference = differenceMet(function, a, b);
  if (difference) setAside(*difference, call());
  return difference.has_value();
}

bool isSetAside(std::string_view operation, const Integer& a, const Integer& b) {
  if (!known(Difference::shiftBy64).shown || !meetsShiftBy64(operation, a, b)) return false;
  setAside(Difference::shiftBy64, std::string(operation) + " of " + a.get_str(16) + " and " +
                                      b.get_str(16) + " in hexadecimal");
  return true;
}

void reportSetAsideCases() { testing::UnitTest::GetInstance()->listeners().Append(new Report); }

}  // namespace qqmath::test
