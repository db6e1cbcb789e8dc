/*
 * Supplies the test rows for sine, cosine, tangent and the two paired forms, in whatever precision
 * T names. The function rows gathers them: it passes each function's reference lambda, error limit
 * and list of known cases to row, which adds the argument ranges they all share. One of those
 * ranges draws from a table of arguments lying extremely close to multiples of pi/2, where
 * reduction loses the most digits. The known cases give results to the last bit, often a different
 * one for each tier of instruction set.
 */
#include <numbers>

#include "tests/array/row.h"

namespace qqmath::test {
namespace {

// The double falls short of pi by about 1.2e-16, while the float exceeds it by about 8.7e-8. So a
// function can have opposite signs at the two: the tangent of pi / 2 is 1.6e16, that of floatPi /
// 2 about -2.3e7.
constexpr double pi = std::numbers::pi;
constexpr float floatPi = std::numbers::pi_v<float>;

// For each exponent e, the number m * 2^e that comes nearest to a multiple of pi/2. Euclid's
// algorithm finds m, with distances from the C library, whose reduction is exact.
template <class T>
std::vector<double> hardestArguments() {
  using Limits = std::numeric_limits<T>;
  std::vector<double> hardest;
  // For double, e runs from -52 to 971. With m below 2^53, the lowest e keeps the product below 2,
  // just enough to reach pi/2, and the highest keeps it below 2^1024, so it stays finite.
  for (int e = 1 - Limits::digits; e <= Limits::max_exponent - Limits::digits; ++e) {
    const auto distance = [e](long double m) {
      if (m == 0) return std::numbers::pi_v<long double> / 2;
      // The tangent repeats every pi, so doubling the number turns multiples of pi/2 into
      // multiples of pi. The arctangent then returns the signed remainder, and half its size is
      // the distance wanted, at most pi/4.
      return std::fabs(std::atan(std::tan(2 * std::ldexp(m, e)))) / 2;
    };
    // Zero stands for the modulus itself, with distance pi/2, which gives Euclid's algorithm its
    // first pair. For e = 0, better then takes the values 1, 2, 3, 11, 344, 355, and 355 is only
    // 3e-5 from 226 * pi/2.
    long double best = 0, better = 1;
    // The bound is 2^digits, so the loop ends once better no longer fits the significand of T. By
    // then best holds the value before it, which passed this test and is therefore exact in T.
    while (better < 2 / Limits::epsilon()) {
      // The quotient says how many times better fits into best's distance: from 3 and 11 it is
      // 0.1416 / 0.00443, so 31, and the next m is 3 + 31 * 11 = 344. The lower bound of 1 ensures
      // that a step never adds nothing, so the values keep growing and the loop ends.
      best += better * std::max(1.0L, std::floor(distance(best) / distance(better)));
      std::swap(best, better);
    }
    hardest.push_back(static_cast<double>(std::ldexp(best, e)));
  }
  return hardest;
}

template <class T>
Arguments hardest(Random& random) {
  // Built on the first call for each T and then kept, since the search runs through every
  // exponent: 1024 entries for double, 128 for float. They are all positive, so row wraps this
  // domain in eitherSign.
  static const std::vector<double> arguments = hardestArguments<T>();
  return {arguments[random() % arguments.size()]};
}

// Around the zeros, extremes and poles, and the points between them where the quadrant changes.
Arguments nearMultipleOfQuarterPi(Random& random) {
  // The floor makes the drawn number an integer k. An even k puts the centre at a multiple of
  // pi/2, an odd k halfway between two: a draw of 3.7 becomes 3 and gives 3 * pi/4.
  return around(std::floor(binades(1, 0x1p25)(random).a) * (pi / 4), 0.25)(random);
}

// The largest numbers below 1 in each precision, 1 - 2^-53 and 1 - 2^-24. The cases use them where
// a tier ends one step short of an exact 1.
constexpr double belowOne = 0x1.fffffffffffffp-1;
constexpr float floatBelowOne = 0x1.fffffep-1f;

template <class T>
std::vector<Case<T>> sinCases() {
  // The second list holds the double cases and the third the float ones. An input whose result
  // depends on the tier appears once per result, with masks that don't overlap: pi / 2 gives 1
  // under baseline | fused and belowOne under avx. The sine of pi is not 0 but the amount by which
  // the double falls short of pi.
  return cases<T>({},
                  {{{-0.0}, {-0.0}},
                   {{smallest<double>}, {smallest<double>}},
                   {{0x1p-27}, {0x1p-27}},
                   {{1}, {0.8414709848078965}, baseline | fused},
                   {{pi / 2}, {1}, baseline | fused},
                   {{pi / 2}, {belowOne}, avx},
                   {{pi}, {1.2246467991473532e-16}},
                   {{0x1.fffffffffffffp22}, {f64(0x3fdba9f45e038129)}, fused},
                   {{0x1.fffffffffffffp22}, {f64(0x3fdba9f45e03812a)}, avx},
                   {{0x1p23}, {f64(0x3fdba9f45d1ca7c4)}, aboveBaseline},
                   {{-1e22}, {0.8522008497671888}},
                   {{largest<double>}, {f64(0x3f7452fc98b34e96)}, aboveBaseline},
                   {{inf}, {defaultNan<double>}, aboveBaseline},
                   {{-inf}, {-defaultNan<double>}, aboveBaseline},
                   {{signallingNan<double>}, {-quietedNan<double>}, aboveBaseline},
                   {{-otherNan<double>}, {-otherNan<double>}, aboveBaseline}},
                  {{{-0.0}, {0}, unfused},
                   {{-0.0}, {-0.0}, fused},
                   {{-smallest<float>}, {-smallest<float>}, baseline | fused},
                   {{-smallest<float>}, {0}, avx},
                   {{1}, {f32(0x3f576aa4)}, unfused},
                   {{floatPi / 2}, {1}, baseline},
                   {{floatPi / 2}, {floatBelowOne}, aboveBaseline},
                   {{floatPi}, {f32(0xb3bbbd2e)}, baseline},
                   {{floatPi}, {f32(0xb3bbbd2f)}, avx},
                   {{2.5}, {f32(0x3f193579)}, fused},
                   {{0x1p25}, {f32(0xbf79fd0a)}, unfused},
                   {{largest<float>}, {f32(0xbf0599b3)}, baseline},
                   {{largest<float>}, {f32(0xbf0599b4)}, avx},
                   {{inf}, {defaultNan<float>}},
                   {{-inf}, {defaultNan<float>}},
                   {{signallingNan<float>}, {quietedNan<float>}},
                   {{otherNan<float>}, {otherNan<float>}}});
}

template <class T>
std::vector<Case<T>> cosCases() {
  // Even the cosine of zero depends on the tier: exactly 1 in the baseline, one step less above
  // it. At pi / 2 the double result is half the shortfall of pi, 6.1e-17, not 0.
  return cases<T>({},
                  {{{-0.0}, {1}, baseline},
                   {{-0.0}, {belowOne}, aboveBaseline},
                   {{0x1p-27}, {1}, baseline},
                   {{0x1p-27}, {f64(0x3feffffffffffffe)}, aboveBaseline},
                   {{1}, {0.5403023058681398}, baseline},
                   {{1}, {f64(0x3fe14a280fb5068b)}, fused},
                   {{pi / 2}, {6.123233995736766e-17}},
                   {{pi}, {-1}, baseline | fused},
                   {{pi}, {-belowOne}, avx},
                   {{0x1p23}, {f64(0xbfecdb2c9e19e37e)}, aboveBaseline},
                   {{-1e22}, {0.523214785395139}, baseline},
                   {{-1e22}, {0.5232147853951389}, aboveBaseline},
                   {{largest<double>}, {f64(0xbfefffe62ecfab75)}, aboveBaseline},
                   {{-inf}, {defaultNan<double>}, aboveBaseline},
                   {{signallingNan<double>}, {quietedNan<double>}, aboveBaseline},
                   {{-otherNan<double>}, {otherNan<double>}, aboveBaseline}},
                  {{{-0.0}, {1}, baseline},
                   {{-0.0}, {floatBelowOne}, aboveBaseline},
                   {{1}, {f32(0x3f0a5141)}, baseline},
                   {{1}, {f32(0x3f0a5140)}, avx},
                   {{floatPi / 2}, {f32(0xb33bbd2e)}, baseline},
                   {{floatPi / 2}, {f32(0xb33bbd2f)}, avx},
                   {{2.5}, {f32(0xbf4d17c0)}, fused},
                   {{0x1p23}, {f32(0xbf66d965)}, baseline},
                   {{0x1p23}, {f32(0xbf66d966)}, avx},
                   {{largest<float>}, {f32(0x3f5a5f96)}, unfused},
                   {{inf}, {defaultNan<float>}},
                   {{signallingNan<float>}, {quietedNan<float>}, baseline | avx | avx2},
                   {{signallingNan<float>}, {-quietedNan<float>}, avx512}});
}

template <class T>
std::vector<Case<T>> tanCases() {
  // The three results for 0.16 are neighbouring doubles, as are those for 1e44, so a change in the
  // order of operations within one tier can show up here. The input 0x1.f400000000001p16 is the
  // next double after 128000.
  return cases<T>({},
                  {{{-0.0}, {-0.0}, baseline},
                   {{-0.0}, {0}, aboveBaseline},
                   {{-smallest<double>}, {-smallest<double>}},
                   {{1}, {1.557407724654902}, baseline | fused},
                   {{0.16}, {0x1.4a815090d4adep-3}, baseline},
                   {{0.16}, {0x1.4a815090d4addp-3}, avx},
                   {{0.16}, {0x1.4a815090d4adcp-3}, fused},
                   {{pi / 2}, {1.633123935319537e16}},
                   {{pi}, {-1.2246467991473532e-16}, baseline | fused},
                   {{128000}, {f64(0xbffbf67c51e2982e)}, fused},
                   {{0x1.f400000000001p16}, {f64(0xbffbf67c51de8a42)}, fused},
                   {{-1e22}, {1.6287782256068988}},
                   {{1e44}, {-0x1.5b17785ac8116p+0}, baseline},
                   {{1e44}, {-0x1.5b17785ac8118p+0}, avx},
                   {{1e44}, {-0x1.5b17785ac8117p+0}, fused},
                   {{largest<double>}, {f64(0xbf74530cfe729484)}, fused},
                   {{inf}, {defaultNan<double>}, aboveBaseline},
                   {{signallingNan<double>}, {quietedNan<double>}, aboveBaseline},
                   {{otherNan<double>}, {otherNan<double>}, aboveBaseline}},
                  {{{-0.0}, {0}},
                   {{-smallest<float>}, {-smallest<float>}, baseline | fused},
                   {{-smallest<float>}, {-0.0}, avx},
                   {{floatPi / 4}, {1}, unfused},
                   {{floatPi / 4}, {f32(0x3f800001)}, fused},
                   {{1}, {f32(0x3fc75923)}, baseline | fused},
                   {{1}, {f32(0x3fc75924)}, avx},
                   {{floatPi / 2}, {-22877332}, baseline},
                   {{floatPi / 2}, {-22877334}, aboveBaseline},
                   {{0x1p25}, {f32(0x40910bc1)}, baseline},
                   {{0x1p25}, {f32(0x40910bc2)}, avx},
                   {{largest<float>}, {f32(0xbf1c9eca)}, baseline},
                   {{largest<float>}, {f32(0xbf1c9ecb)}, avx},
                   {{-inf}, {defaultNan<float>}, baseline},
                   {{-inf}, {-defaultNan<float>}, aboveBaseline},
                   {{signallingNan<float>}, {quietedNan<float>}, baseline | avx512},
                   {{signallingNan<float>}, {-quietedNan<float>}, avx | avx2}});
}

template <class T>
std::vector<Case<T>> sincosCases() {
  // Results are listed sine first, the order of the sincos row. cosineFirst relies on that order
  // and on there being two results in every case.
  return cases<T>(
      {},
      {{{-0.0}, {-0.0, 1}, baseline},
       {{-0.0}, {-0.0, belowOne}, aboveBaseline},
       {{1}, {0.8414709848078965, 0.5403023058681398}, baseline},
       {{pi / 2}, {1, 6.123233995736766e-17}, baseline | fused},
       {{pi / 2}, {belowOne, 6.123233995736766e-17}, avx},
       {{pi}, {1.2246467991473532e-16, -1}, baseline},
       {{pi}, {1.2246467991473532e-16, -belowOne}, aboveBaseline},
       {{128000}, {f64(0xbfebc652069796d8), f64(0x3fdfc8e18180c53c)}, avx},
       {{0x1.fffffffffffffp22}, {f64(0x3fdba9f45e038129), f64(0xbfecdb2c9de28f96)}, fused},
       {{0x1p23}, {f64(0x3fdba9f45d1ca7c4), f64(0xbfecdb2c9e19e37e)}, aboveBaseline},
       {{-1e22}, {0.8522008497671888, 0.523214785395139}, baseline},
       {{-1e22}, {0.8522008497671888, 0.5232147853951389}, aboveBaseline},
       {{-inf}, {-defaultNan<double>, defaultNan<double>}, fused},
       {{signallingNan<double>}, {-quietedNan<double>, quietedNan<double>}, fused},
       {{-otherNan<double>}, {-otherNan<double>, otherNan<double>}, fused}},
      {{{-0.0}, {0, 1}, baseline},
       {{-0.0}, {0, floatBelowOne}, avx},
       {{-0.0}, {-0.0, floatBelowOne}, fused},
       {{1}, {f32(0x3f576aa4), f32(0x3f0a5141)}, baseline},
       {{1}, {f32(0x3f576aa4), f32(0x3f0a5140)}, avx},
       {{2.5}, {f32(0x3f193579), f32(0xbf4d17bf)}, fused},
       {{0x1p25}, {f32(0xbf79fd0a), f32(0xbe5c9c0d)}, unfused},
       {{inf}, {defaultNan<float>, defaultNan<float>}},
       {{signallingNan<float>}, {quietedNan<float>, quietedNan<float>}}});
}

// Turns the sincos cases into those for cosisin, so that the values are written only once: for 1,
// {0.84, 0.54} becomes {0.54, 0.84}. The parameter is a copy, so the swaps don't reach the
// caller's list, and the inputs and tiers stay as they are.
template <class T>
std::vector<Case<T>> cosineFirst(std::vector<Case<T>> cases) {
  for (Case<T>& known : cases) std::swap(known.results[0], known.results[1]);
  return cases;
}

template <class T>
Row<T> row(const char* name, Form form, Formula<T> reference, double limit,
           const std::vector<Case<T>>& cases) {
  // Designated initializers must follow the order in which Row declares its members, so a new one
  // has to go in its declared place.
  return {.name = name,
          .form = form,
          .reference = reference,
          .limit = limit,
          .everyday = uniform(-10, 10),
          .domains = {eitherSign(binades(0x1p-30, 0x1p30)), eitherSign(nearMultipleOfQuarterPi),
                      eitherSign(hardest<T>)},
          // One large float sends its whole block through the table.
          .neighboursMatter = std::is_same_v<T, float> ? fused : 0,
          .cases = cases};
}

template <class T>
std::vector<Row<T>> rows() {
  // The lambdas are generic so that the argument's type selects the overload of the library
  // function. Called with a wider type than T, they compute in that type.
  const auto sin = [](auto x) { return std::sin(x); };
  const auto cos = [](auto x) { return std::cos(x); };
  const auto tan = [](auto x) { return std::tan(x); };
  // The order within the pair has to match the order of results in the cases: sine first here,
  // cosine first in cosisin.
  const auto sincos = [](auto x) { return std::pair(std::sin(x), std::cos(x)); };
  const auto cosisin = [](auto x) { return std::pair(std::cos(x), std::sin(x)); };
  constexpr double limit = byPrecision<T>(4, 3);

  // The baseline tier sums the reduction of a huge double without compensation, which costs
  // most where the tangent is just below 1: 6.95 ulp at 0x1.c5d54cb219797p+19.
  Row<T> tangent = row<T>("tan", Form::unary, tan, byPrecision<T>(5.5, 4.5), tanCases<T>());
  // Both limits passed above are below the 6.95 ulp just mentioned, so the baseline needs its own
  // for double. It has to be set before the list below copies the row.
  if (std::is_same_v<T, double>) tangent.baselineLimit = 7;

  return {
      row<T>("sin", Form::unary, sin, limit, sinCases<T>()),
      row<T>("cos", Form::unary, cos, limit, cosCases<T>()),
      tangent,
      row<T>("sincos", Form::twoOutputs, sincos, limit, sincosCases<T>()),
      row<T>("cosisin", Form::interleaved, cosisin, limit, cosineFirst(sincosCases<T>())),
  };
}

// The unnamed namespace hides rows from other files, so without this line nothing would use the
// rows built above.
QQ_FAMILY(rows);

}  // namespace
}  // namespace qqmath::test
