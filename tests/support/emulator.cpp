#include "tests/support/emulator.h"

#include <gtest/gtest.h>
#include <immintrin.h>
#include <mpfr.h>

#include <array>
#include <iostream>
#include <optional>
#include <vector>

#include "array/pow/tables.h"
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

// The x87 instructions of the C library's long double functions, which the tests take as exact.
long double fpatan(long double y, long double x) {
  long double angle;
  asm("fpatan" : "=t"(angle) : "0"(opaque(x)), "u"(opaque(y)) : "st(1)");
  return angle;
}
long double fyl2x(long double x) {
  long double log2;
  asm("fyl2x" : "=t"(log2) : "0"(opaque(x)), "u"(1.0L) : "st(1)");
  return log2;
}

bool x87IsOff() {
  return fpatan(1, -1) != 0x9.6cbe3f9990e91a8p-2L || fpatan(0.25, 1) != 0xf.adbafc96406eb15p-6L ||
         fyl2x(1.4140625) != 0xf.febccd41ffcd5cep-5L;
}

// Those of the AVX-512 tier run only in it: in the others the library does not use them.
bool inAvx512(bool probe()) { return activeTier() == avx512 && probe(); }

enum class Difference {
  fusedSum,
  subnormalMantissa,
  rsqrtOfOddPower,
  hugeReciprocal,
  shiftBy64,
  x87,
};

struct Known {
  const char* description;
  bool shown;
  const char* handling = "sets aside";
};

// In the order of the enumeration.
const std::array<Known, 6> differences = {{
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
    {"the x87 unit's fyl2x and fyl2xp1, which are off by up to 2^-49 of the result where the "
     "mantissa of what they take the logarithm of nears the root of two, and its fpatan, off by up "
     "to 2^-46 where the ratio of the smaller to the larger operand nears 2 - sqrt(3), and giving "
     "pi/4 for 3 pi/4 where they have the same size and x is negative",
     x87IsOff(), "checks against MPFR"},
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

// Beyond the limit, up to the largest finite number, the reciprocal is subnormal.
bool hasSubnormalReciprocal(double x, double limit) {
  return std::isfinite(x) && std::fabs(x) > limit;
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

// The powers keep the rounding error of the base's mantissa, scaled to [256, 512), times the
// reciprocal of its nearest node. The AVX2 tier serves only positive normal bases, and rounds a tie
// up.
bool losesMantissaError(double x) {
  const bool avx512Tier = activeTier() == avx512;
  if (!std::isfinite(x) || (avx512Tier ? x == 0 : x < smallestNormal<double>)) return false;
  int exponent;
  const double m = 512 * std::fabs(std::frexp(x, &exponent));
  const double node = avx512Tier ? std::nearbyint(m) : std::floor(m + 0.5);
  const double reciprocal = powLog2Table257[static_cast<int>(node) - 256][0];
  return isLostSum(m, reciprocal, -(m * reciprocal));
}

// The long double logarithms, whatever form they take it in, take that of w as fyl2x does, and the
// arc tangents that of y / x as fpatan does.
bool logNearsRootTwo(long double w) {
  int exponent;
  const long double mantissa = 2 * std::frexp(w, &exponent);
  return 1.22 <= mantissa && mantissa <= 1.62;
}
bool atanNearsTwelfthOfPi(long double y, long double x) {
  const long double ratio =
      std::min(std::fabs(y), std::fabs(x)) / std::max(std::fabs(y), std::fabs(x));
  return (0.15 <= ratio && ratio <= 0.38) || (std::fabs(y) == std::fabs(x) && std::signbit(x));
}

// What MPFR gives for a function, to the precision of a long double.
using Exact = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
template <int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)>
int ofOne(mpfr_ptr result, mpfr_srcptr x, mpfr_srcptr, mpfr_rnd_t rounding) {
  return function(result, x, rounding);
}

// The cases that meet a difference are set aside, or where `exact` is given, checked against it.
struct Meeting {
  Difference difference;
  std::vector<std::string_view> functions;
  bool (*meets)(double a, double b);
  Exact exact = nullptr;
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
     [](double x, double) { return hasSubnormalReciprocal(x, 0x1p1022); }},
    {Difference::hugeReciprocal,
     {"qqrecf"},
     [](double x, double) { return hasSubnormalReciprocal(x, 0x1p126); }},
    {Difference::hugeReciprocal,
     {"qqpowf", "qqpowsf"},
     [](double, double base) { return hasSubnormalReciprocal(base, 0x1p126); }},
    {Difference::fusedSum,
     {"qqpow", "qqpows"},
     [](double, double base) { return losesMantissaError(base); }},
    {Difference::x87,
     {"qqlog"},
     [](double x, double) { return logNearsRootTwo(x); },
     ofOne<mpfr_log>},
    {Difference::x87,
     {"qqlog2"},
     [](double x, double) { return logNearsRootTwo(x); },
     ofOne<mpfr_log2>},
    {Difference::x87,
     {"qqlog10"},
     [](double x, double) { return logNearsRootTwo(x); },
     ofOne<mpfr_log10>},
    {Difference::x87,
     {"qqlog1p"},
     [](double x, double) { return logNearsRootTwo(1.0L + x); },
     ofOne<mpfr_log1p>},
    {Difference::x87,
     {"qqasinh"},
     [](double x, double) { return logNearsRootTwo(std::fabs(x) + std::sqrt(1.0L * x * x + 1)); },
     ofOne<mpfr_asinh>},
    {Difference::x87,
     {"qqacosh"},
     [](double x, double) { return logNearsRootTwo(x + std::sqrt(1.0L * x * x - 1)); },
     ofOne<mpfr_acosh>},
    {Difference::x87,
     {"qqatanh"},
     [](double x, double) {
       const long double size = std::fabs(x);
       return logNearsRootTwo((1 + size) / (1 - size));
     },
     ofOne<mpfr_atanh>},
    {Difference::x87,
     {"qqatan"},
     [](double x, double) { return atanNearsTwelfthOfPi(x, 1); },
     ofOne<mpfr_atan>},
    {Difference::x87,
     {"qqatan2"},
     [](double y, double x) { return atanNearsTwelfthOfPi(y, x); },
     mpfr_atan2},
    // The arc cosine is that of the root of (1 - x)(1 + x) over x.
    {Difference::x87,
     {"qqacos"},
     [](double x, double) { return atanNearsTwelfthOfPi(std::sqrt((1.0L - x) * (1.0L + x)), x); },
     ofOne<mpfr_acos>},
};

// The first meeting of a difference that this processor shows, among those set aside or among those
// checked against another reference.
const Meeting* meetingOf(std::string_view function, double a, double b, bool checked) {
  for (const Meeting& meeting : meetings) {
    if ((meeting.exact != nullptr) == checked && known(meeting.difference).shown &&
        std::ranges::count(meeting.functions, function) > 0 && meeting.meets(a, b)) {
      return &meeting;
    }
  }
  return nullptr;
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
      std::cout << test.test_suite_name() << '.' << test.name() << ' ' << differences[i].handling
                << ' ' << tallies[i].cases << " cases that meet " << differences[i].description
                << ", such as " << tallies[i].example << ".\n";
    }
    tallies = {};
  }
};

}  // namespace

bool isSetAside(std::string_view function, double a, double b,
                const std::function<std::string()>& call) {
  if (!showsAny()) return false;
  const Meeting* meeting = meetingOf(function, a, b, false);
  if (meeting != nullptr) setAside(meeting->difference, call());
  return meeting != nullptr;
}

std::optional<long double> exactReference(std::string_view function, double a, double b,
                                          const std::function<std::string()>& call) {
  if (!showsAny()) return {};
  const Meeting* meeting = meetingOf(function, a, b, true);
  if (meeting == nullptr) return {};
  setAside(meeting->difference, call());
  mpfr_t result, first, second;
  mpfr_inits2(std::numeric_limits<long double>::digits, result, first, second, nullptr);
  mpfr_set_d(first, a, MPFR_RNDN);
  mpfr_set_d(second, b, MPFR_RNDN);
  meeting->exact(result, first, second, MPFR_RNDN);
  const long double exact = mpfr_get_ld(result, MPFR_RNDN);
  mpfr_clears(result, first, second, nullptr);
  return exact;
}

bool isSetAside(std::string_view operation, const Integer& a, const Integer& b) {
  if (!known(Difference::shiftBy64).shown || !meetsShiftBy64(operation, a, b)) return false;
  setAside(Difference::shiftBy64, std::string(operation) + " of " + a.get_str(16) + " and " +
                                      b.get_str(16) + " in hexadecimal");
  return true;
}

void reportSetAsideCases() { testing::UnitTest::GetInstance()->listeners().Append(new Report); }

}  // namespace qqmath::test
