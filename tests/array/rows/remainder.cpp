/*
 * Builds the rows for fmod, remainder, cbrt and nextafter. The two division functions go through
 * `remainderRow`, which gives them the same domains and adds the cases on which they agree; their
 * main inputs come from `nearHalfMultiples`, which picks a divisor first and then a dividend that
 * lies at or beside a multiple of half of it. cbrt and nextafter are written out directly in
 * `rows`, which hands all four to `QQ_FAMILY`.
 */
#include "tests/array/row.h"

namespace qqmath::test {
namespace {

// From here on not every integer is a T.
template <class T>
constexpr T quotientLimit = 2 / std::numeric_limits<T>::epsilon();

// Dividends on or next to a multiple of half the divisor, where a rounded quotient misleads.
template <class T>
Domain nearHalfMultiples(const Domain& divisors) {
  // The copy capture is needed: the returned domain is called after this function has ended, when
  // a reference to `divisors` could dangle.
  return [=](Random& random) {
    // The divisor is rounded to T before the dividend is worked out, so that `a` is a multiple of
    // the value really passed on.
    const T b = static_cast<T>(eitherSign(divisors)(random).a);
    // An odd number puts the quotient on a tie, an even one on an integer: with b = 2, 5 halves
    // give a = 5 and a quotient of 2.5. The range goes to 2^56 in double and 2^27 in float, so
    // quotients also pass the point where T can hold every integer.
    const double halves = std::floor(eitherSign(binades(1, 8 * quotientLimit<T>))(random).a);
    const T a = static_cast<T>(halves / 2 * b);
    // Picks the value below `a`, `a` itself or the value above, since stepping towards itself
    // changes nothing. The array holds T, so that the step is one of T and not a double step that
    // the float would lose.
    return Arguments{std::nextafter(a, std::array<T, 3>{-inf, a, inf}[random() % 3]), b};
  };
}

template <class T>
Row<T> remainderRow(const char* name, Formula<T> reference, Formula<T> scalarPeer,
                    std::vector<Case<T>> cases) {
  // Whole divisors from 1 to 1000, for which moderate half multiples are exact and true ties
  // occur. Adding 1 keeps zero out.
  const Domain integers = [](Random& random) { return Arguments{1.0 + random() % 1000}; };
  // Just cases with one answer for both functions fit here. 7 and 2 would not: fmod leaves 1, but
  // remainder rounds 3.5 to 4 and leaves -1.
  cases.insert(cases.end(), {{{-3, inf}, {-3}},
                             {{inf, 3}, {anyNan<T>}},
                             {{3, 0}, {anyNan<T>}},
                             {{quotientLimit<T> - 1, 1}, {0}},
                             {{-quotientLimit<T>, 1}, {-0.0}},
                             {{-4 * smallest<T>, 2 * smallest<T>}, {-0.0}}});
  return {.name = name,
          .form = Form::binary,
          .reference = reference,
          .scalarPeer = scalarPeer,
          .everyday = pairs(uniform(-1000, 1000), uniform(0.5, 10)),
          .domains = {nearHalfMultiples<T>(integers), nearHalfMultiples<T>(binades(0.001, 1000)),
                      nearHalfMultiples<T>(binades(smallest<T>, 4 * smallestNormal<T>)),
                      pairs(uniform(0, largest<T>), uniform(0, largest<T>))},
          .cases = cases};
}

// The cube roots that differ between tiers come from a scalar model, at arguments whose node is the
// same for any processor's estimate.
template <class T>
std::vector<Row<T>> rows() {
  constexpr T tiny = smallest<T>, epsilon = std::numeric_limits<T>::epsilon();
  // In double the baseline is left out of the exact cubes and of the NaN cases for nextafter; in
  // float all tiers are held to them.
  constexpr Tiers stepped = std::is_same_v<T, float> ? allTiers : aboveBaseline;
  // fmod is exact by definition, so it serves as reference and as scalar peer alike. The double
  // 0.1 is slightly more than a tenth, so 1.7 holds it 16 times, not 17, and almost a whole
  // divisor is left.
  const auto fmod = [](auto a, auto b) { return std::fmod(a, b); };
  // The C library's double remainder() is wrong at some ties; its long double one is not.
  const auto exactRemainder = [](auto a, auto b) { return remainderl(a, b); };
  // remainder takes the nearest quotient, and the even one on a tie: -6 / 4 is -1.5, which becomes
  // -2 and leaves 2. For cbrt, the domain from 1 to 8 covers one full cycle, since multiplying x
  // by 8 just doubles the root. The reference for nextafter converts to T first, because the
  // neighbour of a number depends on its type.
  return {
      remainderRow<T>(
          "fmod", fmod, fmod,
          cases<T>({{{-7, 2}, {-1}}, {{7, -2}, {1}}, {{-6, 3}, {-0.0}}, {{-0.0, 5}, {-0.0}}},
                   {{{1.7, 0.1}, {0.09999999999999987}}},
                   {{{0.7, 0.1}, {f32(0x3dccccca)}}, {{29955442, 7}, {6}}})),
      remainderRow<T>(
          "remainder", exactRemainder, [](auto a, auto b) { return std::remainder(a, b); },
          cases<T>(
              {{{5, 2}, {1}},
               {{7, 2}, {-1}},
               {{-6, 4}, {2}},
               {{-4, 2}, {0}, fused},
               {{-0.0, -2}, {0}, fused},
               {{-4, 2}, {-0.0}, unfused}},
              {{{0.45000000000000007, 0.1}, {-0.04999999999999996}},
               {{0.85, 0.1}, {0.04999999999999993}},
               {{281731723, 98}, {-49}},
               {{f64(0x0024000000000004), f64(0x0010000000000003)}, {f64(0x8008000000000001)}}},
              {{{0.85, 0.1}, {f32(0xbd4cccca)}},
               {{15605343, 5}, {-2}},
               {{f32(0x01200004), f32(0x00800003)}, {f32(0x80400001)}}})),
      {.name = "cbrt",
       .reference = [](auto x) { return std::cbrt(x); },
       .limit = byPrecision<T>(5, 2.5),
       .everyday = uniform(-1000, 1000),
       .domains = {binades(1, 8), eitherSign(binades(tiny, 8 * smallestNormal<T>))},
       .cases = cases<T>({{{-0.0}, {-0.0}},
                          {{-inf}, {-inf}},
                          {{otherNan<T>}, {otherNan<T>}},
                          {{-8}, {-2}, stepped},
                          {{343}, {7}, stepped}},
                         {{{signallingNan<double>}, {quietedNan<double>}},
                          {{-27}, {-3}, aboveBaseline},
                          {{smallest<double>}, {0x1p-358}, aboveBaseline},
                          {{0x1p-1022}, {f64(0x2aa428a2f98d728b)}, aboveBaseline},
                          {{largest<double>}, {f64(0x554428a2f98d728b)}, aboveBaseline},
                          {{-7.5152}, {-0x1.f570fc7bbe1bfp+0}, avx},
                          {{-7.5152}, {-0x1.f570fc7bbe1cp+0}, fused}},
                         {{{signallingNan<float>}, {signallingNan<float>}, baseline | avx | avx2},
                          {{signallingNan<float>}, {quietedNan<float>}, avx512},
                          {{27}, {f32(0x403fffff)}},
                          {{smallest<float>}, {f32(0x26a14518)}},
                          {{largest<float>}, {f32(0x54cb2ff6)}},
                          {{-7.6692}, {-0x1.f8d7e8p+0}, unfused},
                          {{-7.6692}, {-0x1.f8d7e4p+0}, fused}})},
      {.name = "nextafter",
       .form = Form::binary,
       .reference = [](auto a, auto b) { return std::nextafter(T(a), T(b)); },
       .everyday = pairs(uniform(-1000, 1000), uniform(-1000, 1000)),
       .cases = {{{1, 2}, {1 + epsilon}},
                 {{0, -0.0}, {-0.0}},
                 {{-0.0, 0}, {0}},
                 {{0, -1}, {-tiny}},
                 {{-tiny, 0}, {-0.0}},
                 {{-inf, 0}, {-largest<T>}},
                 {{largest<T>, inf}, {inf}},
                 {{signallingNan<T>, 1}, {quietedNan<T>}, stepped},
                 {{0, signallingNan<T>}, {quietedNan<T>}, stepped},
                 {{otherNan<T>, signallingNan<T>}, {quietedNan<T>}, stepped}}},
  };
}

QQ_FAMILY(rows);

}  // namespace
}  // namespace qqmath::test
