// Results that tell the tiers apart come from a scalar model of each tier's arithmetic.
#include <numbers>

#include "tests/array/row.h"

namespace qqmath::test {
namespace {

// The last argument whose exponential is finite and the next, and the same for a result above zero.
template <class T>
constexpr T lastFinite = byPrecision<T>(0x1.62e42fefa39efp+9, 0x1.62e42ep+6f);
// One step above lastFinite. expm1 shares this bound, because taking 1 from a number near the
// overflow threshold changes nothing after rounding.
template <class T>
constexpr T firstInfinite = byPrecision<T>(0x1.62e42fefa39fp+9, 0x1.62e43p+6f);
// About -745.13, or -103.97 for float: the exponential here is just above half the smallest
// subnormal and so rounds up to it.
template <class T>
constexpr T lastPositive = byPrecision<T>(-0x1.74910d52d3051p+9, -0x1.9fe368p+6f);
// One step lower the exponential drops below half the smallest subnormal, 2^-1075 or 2^-150 for
// float, and rounds to zero.
template <class T>
constexpr T firstZero = byPrecision<T>(-0x1.74910d52d3052p+9, -0x1.9fe36ap+6f);

template <class T>
Row<T> expRow() {
  constexpr T low = firstZero<T>, high = firstInfinite<T>;
  // The domain from low to low + 40 covers the subnormal results, which lie below about -708.4, or
  // -87.3 for float, and some normal ones above. An argument on which tiers differ has an entry
  // for each result: -0x1.f32p+3, which is -15.59765625, gives a last digit of e in baseline and d
  // in the others. A tier that no entry names has no exact expectation there, as avx has none for
  // the float argument -0x1.d26p+3.
  return {.name = "exp",
          .reference = [](auto x) { return std::exp(x); },
          .limit = byPrecision<T>(1.5, 2.5),
          .everyday = uniform(-20, 20),
          .domains = {uniform(low - 2, high + 2), uniform(low, low + 40), around(high, 4),
                      around(0, 1)},
          .cases = cases<T>(
              {{{-0.0}, {1}},
               {{smallest<T>}, {1}},
               {{1}, {std::numbers::e_v<T>}},
               {{high}, {inf}},
               {{inf}, {inf}},
               {{lastPositive<T>}, {smallest<T>}},
               {{low}, {0}},
               {{-1000}, {0}},
               {{-0x1p100}, {0}},
               {{-inf}, {0}},
               {{signallingNan<T>}, {quietedNan<T>}}},
              {{{-smallest<double>}, {1}},
               {{lastFinite<double>}, {0x1.fffffffffff2ap+1023}},
               {{-0x1.f32p+3}, {0x1.695f16a700e3ep-23}, baseline},
               {{-0x1.f32p+3}, {0x1.695f16a700e3dp-23}, aboveBaseline},
               {{-0x1.c18p+1}, {0x1.e8fd684249636p-6}, unfused},
               {{-0x1.c18p+1}, {0x1.e8fd684249635p-6}, fused}},
              {{{-smallest<float>}, {1}, baseline | fused},
               {{-smallest<float>}, {0x1.fffffep-1}, avx},
               {{lastFinite<float>}, {0x1.ffff08p+127}, baseline | fused},
               {{lastFinite<float>}, {0x1.ffff06p+127}, avx},
               {{-0x1.1c30bap+6}, {0x1.6a0a0ap-103}, baseline},  // a tie between two octaves
               {{-0x1.1c30bap+6}, {0x1.6a0a08p-103}, aboveBaseline},
               {{-0x1.d26p+3}, {0x1.f6cd56p-22}, baseline | avx2},
               {{-0x1.d26p+3}, {0x1.f6cd58p-22}, avx512}})};
}

template <class T>
Row<T> exp2Row() {
  // 2^-1075 lies halfway between zero and the smallest subnormal, 2^-1074, and goes to zero, the
  // even one. So low is the largest argument that gives zero, and low + 1 gives smallest. For
  // float the same holds at -150 and -149.
  constexpr T low = byPrecision<T>(-1075, -150), high = byPrecision<T>(1024, 128);
  // The float argument -0x1.2bfffep+7 is one step above -150, and its result already rounds up to
  // smallest. The signalling NaN case names only the tiers above baseline, so it asks nothing of
  // baseline.
  return {.name = "exp2",
          .reference = [](auto x) { return std::exp2(x); },
          .limit = 1.5,
          .everyday = uniform(-20, 20),
          .domains = {uniform(low - 4, high + 2), uniform(low, low + 60), around(high, 4),
                      around(0, 1)},
          .cases = cases<T>({{{-0.0}, {1}},
                             {{-smallest<T>}, {1}},
                             {{0.5}, {std::numbers::sqrt2_v<T>}},
                             {{-20}, {0x1p-20}},
                             {{high}, {inf}},
                             {{inf}, {inf}},
                             {{low + 1}, {smallest<T>}},
                             {{low}, {0}},
                             {{-inf}, {0}},
                             {{signallingNan<T>}, {quietedNan<T>}, aboveBaseline}},
                            {{{1023}, {0x1p1023}},
                             {{-0x1.a47a9e2bcf91bp-13}, {0x1.ffedc9101e0c8p-1}, avx},
                             {{-0x1.a47a9e2bcf91bp-13}, {0x1.ffedc9101e0c9p-1}, fused},
                             {{-0x1.9cb8320b1506fp-16}, {0x1.fffdc3daa926ap-1}, avx2},
                             {{-0x1.9cb8320b1506fp-16}, {0x1.fffdc3daa9269p-1}, avx512}},
                            {{{127}, {0x1p127}},
                             {{-0x1.2bfffep+7}, {smallest<float>}},
                             {{-18.5}, {0x1.6a09e8p-19}, avx | avx2},  // a tie between two octaves
                             {{-18.5}, {0x1.6a09e6p-19}, avx512},
                             {{-0x1.f4p+1}, {0x1.11301cp-4}, avx},
                             {{-0x1.f4p+1}, {0x1.11301ep-4}, fused}})};
}

template <class T>
Row<T> expm1Row() {
  constexpr T tiny = smallest<T>, high = firstInfinite<T>;

  // These tiers halve and double a tiny positive result, which rounds its last bit away.
  constexpr Tiers halving = std::is_same_v<T, double> ? avx | avx2 : unfused | avx2;
  // Halving 5 * tiny gives 2.5 units, which ties to the even 2 and doubles to 4; in the same way
  // -7 units become -3.5, -4 and then -8. The complement of halving gives every other tier its own
  // expectation for 5 * tiny. Near -17.33 two neighbouring float arguments straddle the point
  // where e^x is 2^-25, half the spacing below 1: the first still gives the number next to -1, the
  // second gives -1 itself. The case for -0.0 asks for a positive zero.
  return {.name = "expm1",
          .reference = [](auto x) { return std::expm1(x); },
          .limit = 4,
          .everyday = uniform(-2, 2),
          .domains = {uniform(-50, 50), uniform(-high, high + 2), around(high, 4), around(0, 1)},
          .cases = cases<T>({{{-0.0}, {0}},
                             {{T(1e-20)}, {T(1e-20)}},
                             {{5 * tiny}, {4 * tiny}, halving},
                             {{5 * tiny}, {5 * tiny}, allTiers & ~halving},
                             {{high}, {inf}},
                             {{inf}, {inf}},
                             {{-inf}, {-1}}},
                            {{{-7 * smallest<double>}, {-8 * smallest<double>}, avx | avx2},
                             {{lastFinite<double>}, {0x1.fffffffffff2ap+1023}},
                             {{-0x1.2b708872320e2p+5}, {-1}},
                             {{signallingNan<double>}, {quietedNan<double>}, unfused | avx2},
                             {{signallingNan<double>}, {f64(0x7ff8000000012345)}, avx512},
                             {{f64(0x7ff8000000000001)}, {f64(0xfff8000000000001)}, avx512},
                             {{-0x1.f36p+3}, {-0x1.fffffa65c35aap-1}, baseline},
                             {{-0x1.f36p+3}, {-0x1.fffffa65c35abp-1}, aboveBaseline},
                             {{-0x1.05c03361565c3p-10}, {-0x1.059ec20bbc5d7p-10}, unfused},
                             {{-0x1.05c03361565c3p-10}, {-0x1.059ec20bbc5d6p-10}, fused}},
                            {{{-smallest<float>}, {-smallest<float>}},
                             {{lastFinite<float>}, {0x1.ffff08p+127}},
                             {{-0x1.154244p+4}, {-0x1.fffffep-1}},
                             {{-0x1.154246p+4}, {-1}},
                             {{signallingNan<float>}, {quietedNan<float>}},
                             {{-0x1.2a8p+1}, {-0x1.ce492p-1}, unfused},
                             {{-0x1.2a8p+1}, {-0x1.ce4922p-1}, fused},
                             {{0x1.e76p+3}, {0x1.f67accp+21}, avx2},
                             {{0x1.e76p+3}, {0x1.f67acap+21}, unfused | avx512}})};
}

template <class T>
std::vector<Row<T>> rows() {
  // The order here is the order in which the rows join the catalogue.
  return {expRow<T>(), exp2Row<T>(), expm1Row<T>()};
}

QQ_FAMILY(rows);

}  // namespace
}  // namespace qqmath::test
