/*
 * Describes the rounding, sign, division, reciprocal and square root functions as rows that pair a
 * scalar reference with an error limit, argument domains and exact results. One template builds
 * the rows for both precisions, with a helper for the four rounding functions, which differ only
 * in name, reference and a few cases. The last statement runs that template for double and float
 * at startup and appends the rows to the shared catalogue.
 */
#include "tests/array/row.h"

namespace qqmath::test {
namespace {

// The last number that has a fraction: a half below 2^52, or 2^23.
template <class T>
constexpr T lastTie = 1 / std::numeric_limits<T>::epsilon() - T(0.5);

template <class T>
Row<T> rounding(const char* name, Formula<T> reference, std::vector<Case<T>> cases) {
  // Added for each rounding function in all tiers: zero keeps its sign, and a signalling NaN comes
  // back quieted.
  cases.insert(cases.end(), {{{-0.0}, {-0.0}}, {{signallingNan<T>}, {quietedNan<T>}}});
  // No limit is given, so it stays 0 ulp. The domain runs past 2^52, or 2^23 for float, where each
  // number is already whole.
  return {.name = name,
          .reference = reference,
          .everyday = uniform(-1000, 1000),
          .domains = {eitherSign(binades(0.25, 0x1p54))},
          .cases = cases};
}

template <class T>
std::vector<Row<T>> rows() {
  // For float, tie is 8388607.5: ceil gives 8388608, floor 8388607, and nint takes 8388608 because
  // a tie goes to the even neighbour.
  constexpr T tie = lastTie<T>, tiny = smallest<T>;
  constexpr T positiveSignalling = byPrecision<T>(f64(0x7ff0000000012345), f32(0x7f812345));
  const Domain positive = binades(0.001, 1000);
  const Domain extreme = eitherSign(binades(smallest<T>, 8 * smallestNormal<T>));
  // Beyond 2^1022, or 2^126 for float, the reciprocal of these is subnormal.
  const Domain huge = eitherSign(binades(largest<T> / 8, largest<T>));
  // Of two NaNs, division returns the first operand's, except in the avx512 tier, which returns
  // the second's. The float rsqrt case at 2^-148 leaves out avx and avx2, which take that
  // subnormal as a zero.
  return {
      rounding<T>("ceil", [](auto x) { return std::ceil(x); },
                  {{{-0.5}, {-0.0}}, {{tiny}, {1}}, {{-tiny}, {-0.0}}, {{tie}, {tie + 0.5}}}),
      rounding<T>("floor", [](auto x) { return std::floor(x); },
                  {{{0.5}, {0}}, {{tiny}, {0}}, {{-tiny}, {-1}}, {{tie}, {tie - 0.5}}}),
      rounding<T>("int", [](auto x) { return std::trunc(x); },
                  {{{-0.75}, {-0.0}}, {{-tiny}, {-0.0}}, {{tie}, {tie - 0.5}}}),
      rounding<T>("nint", [](auto x) { return std::nearbyint(x); },
                  {{{-0.5}, {-0.0}}, {{1.5}, {2}}, {{-2.5}, {-2}}, {{tie}, {tie + 0.5}}}),
      {.name = "fabs",
       .reference = [](auto x) { return std::fabs(x); },
       .everyday = uniform(-1000, 1000),
       .cases = {{{-0.0}, {0}}, {{signallingNan<T>}, {positiveSignalling}}}},
      {.name = "copysign",
       .form = Form::binary,
       .reference = [](auto a, auto b) { return std::copysign(a, b); },
       .everyday = pairs(uniform(-1000, 1000), uniform(-1, 1)),
       .cases = {{{0, -1}, {-0.0}},
                 {{3, quietedNan<T>}, {-3}},
                 {{positiveSignalling, -0.0}, {signallingNan<T>}}}},
      {.name = "div",
       .form = Form::binary,
       .reference = [](auto a, auto b) { return a / b; },
       .limit = 1,
       .everyday = pairs(uniform(-1000, 1000), positive),
       .domains = {pairs(extreme, extreme), pairs(positive, huge)},
       .cases = {{{1, 4}, {0.25}},
                 {{tiny, tiny}, {1}},
                 {{-0.0, 5}, {-0.0}},
                 {{-5, inf}, {-0.0}},
                 {{-0.0, 0}, {defaultNan<T>}},
                 {{inf, -inf}, {defaultNan<T>}},
                 {{signallingNan<T>, 2}, {quietedNan<T>}},
                 {{2, signallingNan<T>}, {quietedNan<T>}},
                 {{signallingNan<T>, otherNan<T>}, {quietedNan<T>}, baseline | avx | avx2},
                 {{signallingNan<T>, otherNan<T>}, {otherNan<T>}, avx512}}},
      {.name = "rec",
       .reference = [](auto x) { return 1 / x; },
       .limit = 2,
       .everyday = positive,
       .domains = {extreme, huge},
       .cases = {{{-inf}, {-0.0}}, {{inf}, {0}}, {{signallingNan<T>}, {quietedNan<T>}}}},
      {.name = "sqrt",
       .reference = [](auto x) { return std::sqrt(x); },
       .limit = byPrecision<T>(2, 1),
       .everyday = positive,
       .domains = {extreme, huge},
       .cases = {{{-0.0}, {-0.0}},
                 {{0.25}, {0.5}},
                 {{-tiny}, {defaultNan<T>}},
                 {{-inf}, {defaultNan<T>}},
                 {{signallingNan<T>}, {quietedNan<T>}}}},
      {.name = "rsqrt",
       .reference = [](auto x) { return 1 / std::sqrt(x); },
       .limit = byPrecision<T>(2, 2.5),
       .everyday = positive,
       .domains = {extreme, huge},
       .subnormalsAsZero = std::is_same_v<T, float> ? avx | avx2 : 0,
       .cases = cases<T>(
           {{{inf}, {0}}, {{-inf}, {defaultNan<T>}}, {{signallingNan<T>}, {quietedNan<T>}}},
           {{{0x1p-1022}, {0x1p511}}}, {{{0x1p-148}, {0x1p74}, baseline | avx512}})},
  };
}

QQ_FAMILY(rows);

}  // namespace
}  // namespace qqmath::test
