// Inexact results are pinned to those of a separate scalar model of each tier's arithmetic, but not
// where the AVX2 tier starts from a 12-bit estimate.
#include "tests/array/row.h"

namespace qqmath::test {
namespace {

// A row joins a reference formula, an error limit, input domains and pinned cases. `cases<T>`
// takes three lists: one for both precisions, then one for double and one for float, so a value
// that holds in one precision belongs in that precision's list. An argument repeated with other
// tiers pins results that differ between them: in double, asinh(0.508) ends in e75, e76 and e73
// for baseline, avx and avx512. A tier added to one of these cases must be taken out of the others
// for the same argument.
template <class T>
std::vector<Row<T>> rows() {
  // Used for acosh of a signalling NaN: in double the case leaves out avx2, while in float it
  // holds for all tiers.
  constexpr bool isDouble = std::is_same_v<T, double>;
  // `belowOne` is the nearest T under 1, because the spacing below 1 is half of epsilon, 2^-53 in
  // double. It is the closest argument for which acosh must give a NaN. Just above 1 acosh is
  // steep: its slope is about 256 at 0x1.00007fffep0, so the next double, 2^-52 further on, moves
  // the pinned result by 2^-44, which is 0x20000 of its last places.
  constexpr T tiny = smallest<T>, belowOne = 1 - std::numeric_limits<T>::epsilon() / 2;
  // The NaN that the baseline tier gives for acosh below 1 and for atanh(inf). The tiers differ in
  // the sign and payload of such NaNs, so each group has a case of its own. In double,
  // atanh(-1.25) keeps the same low bits, 0x33, but has the sign bit set.
  constexpr T baselineNan = byPrecision<T>(f64(0x7ff8000000000033), f32(0x7fc00000));
  // Large enough for asinh and acosh to meet: both come close to ln(2x), and the baseline pins the
  // same value for both at this argument. In double, 1e8 squared is 1e16, where neighbouring
  // doubles are 2 apart, so adding or subtracting 1 no longer changes the square.
  constexpr T large = byPrecision<T>(1e8, 1500);
  // Shared by asinh and atanh; acosh has no use for it, as its arguments start at 1. It reaches
  // below 2^-28, where both functions return x itself: the next term of either series is at most
  // x^3/3, a relative change of about 2^-57, too little to alter a double.
  const Domain small = eitherSign(binades(0x1p-30, 1));
  return {
      {.name = "asinh",
       .reference = [](auto x) { return std::asinh(x); },
       .limit = byPrecision<T>(7, 4),
       .everyday = uniform(-10, 10),
       .domains = {small, uniform(0.4, 0.7), binades(0x1p-9, 0x1p-5), binades(1, 16 * large)},
       .cases = cases<T>({{{-0.0}, {-0.0}},
                          {{-tiny}, {-tiny}},
                          {{0x1p-28}, {0x1p-28}},
                          {{-inf}, {-inf}},
                          {{signallingNan<T>}, {quietedNan<T>}}},
                         {{{0.508}, {0x1.f41388f035e75p-2}, baseline},
                          {{0.508}, {0x1.f41388f035e76p-2}, avx},
                          {{0.508}, {0x1.f41388f035e73p-2}, avx512},
                          {{0.5}, {0x1.ecc2caec5160ap-2}, baseline | avx512},
                          {{0.5}, {0x1.ecc2caec5160cp-2}, avx},
                          {{0.3}, {0x1.2ec4ea565fcc1p-2}, unfused},
                          {{0.3}, {0x1.2ec4ea565fccp-2}, avx512},
                          {{0x1p-8}, {0x1.ffffaaaad111p-9}, baseline | avx | avx512},
                          {{0.003}, {0x1.8937251f1767cp-9}},
                          {{1e8}, {0x1.31d23d3ad26e5p+4}, baseline},
                          {{1e8}, {0x1.31d23d3ad26e4p+4}, aboveBaseline}},
                         {{{0.503}, {0x1.ef81ccp-2}, unfused},
                          {{0.503}, {0x1.ef81cap-2}, avx512},
                          {{0.3}, {0x1.2ec4eap-2}, unfused},
                          {{0.3}, {0x1.2ec4ecp-2}, avx512},
                          {{0x1p-6}, {0x1.fffaaap-7}, baseline | avx | avx512},
                          {{0.01}, {0x1.47acaep-7}},
                          {{1500}, {0x1.00342ap+3}, baseline | avx | avx512},
                          {{1500}, {0x1.003428p+3}, avx2}})},
      {.name = "acosh",
       .reference = [](auto x) { return std::acosh(x); },
       .limit = byPrecision<T>(4.5, 3),
       .everyday = uniform(1, 10),
       .domains = {around(1, 1), uniform(1, 2), binades(1, 16 * large)},
       .cases =
           cases<T>({{{1}, {0}},
                     {{inf}, {inf}},
                     {{belowOne}, {baselineNan}, baseline},
                     {{belowOne}, {positiveNan<T>}, avx | avx2},
                     {{belowOne}, {defaultNan<T>}, avx512},
                     {{-inf}, {baselineNan}, baseline},
                     {{-inf}, {positiveNan<T>}, avx | avx2},
                     {{-inf}, {defaultNan<T>}, avx512},
                     {{signallingNan<T>}, {quietedNan<T>}, isDouble ? allTiers & ~avx2 : allTiers}},
                    {{{1.502}, {0x1.edacfb070de3cp-1}, baseline},
                     {{1.502}, {0x1.edacfb070de3bp-1}, avx},
                     {{1.502}, {0x1.edacfb070de3dp-1}, avx512},
                     {{1.5}, {0x1.ecc2caec5160ap-1}, baseline},
                     {{1.5}, {0x1.ecc2caec51609p-1}, avx | avx512},
                     {{0x1.00007fffep0}, {0x1.ffffaaaab110ep-9}, unfused},
                     {{0x1.00007fffep0}, {0x1.ffffaaaab1111p-9}, avx512},
                     {{0x1.00007fffe0001p0}, {0x1.ffffaaaad110ep-9}, unfused},
                     {{0x1.00007fffe0001p0}, {0x1.ffffaaaad110fp-9}, avx512},
                     {{1e8}, {0x1.31d23d3ad26e5p+4}, baseline},
                     {{1e8}, {0x1.31d23d3ad26e4p+4}, aboveBaseline}},
                    {{{1.2253}, {0x1.518afap-1}, unfused},
                     {{1.2253}, {0x1.518af8p-1}, fused},
                     {{1.5}, {0x1.ecc2cap-1}, baseline | avx | avx2},
                     {{1.5}, {0x1.ecc2ccp-1}, avx512},
                     {{1.5035}, {0x1.ee5c42p-1}, baseline | avx2},
                     {{1.5035}, {0x1.ee5c4p-1}, avx},
                     {{1.5035}, {0x1.ee5c44p-1}, avx512},
                     {{1500}, {0x1.00342ap+3}},
                     {{-0.25}, {f32(0xffe00000)}, avx512}})},
      {.name = "atanh",
       .reference = [](auto x) { return std::atanh(x); },
       .limit = byPrecision<T>(4, 2.5),
       .everyday = uniform(-1, 1),
       .domains = {small, uniform(0.4, 0.7), around(-1, 0.5)},
       .cases = cases<T>({{{-0.0}, {-0.0}},
                          {{-tiny}, {-tiny}},
                          {{0x1p-28}, {0x1p-28}},
                          {{-1}, {-inf}},
                          {{inf}, {baselineNan}, baseline},
                          {{inf}, {positiveNan<T>}, avx | avx2},
                          {{inf}, {defaultNan<T>}, avx512},
                          {{1.25}, {defaultNan<T>}, avx512},
                          {{signallingNan<T>}, {quietedNan<T>}}},
                         {{{0.3023}, {0x1.3f89c5e73e174p-2}, unfused},
                          {{0.3023}, {0x1.3f89c5e73e175p-2}, fused},
                          {{0.5}, {0x1.193ea7aad030ap-1}, baseline | avx2 | avx512},
                          {{0.5}, {0x1.193ea7aad030bp-1}, avx},
                          {{0.626}, {0x1.78392dff95597p-1}, baseline},
                          {{0.626}, {0x1.78392dff95598p-1}, avx},
                          {{0.626}, {0x1.78392dff95596p-1}, fused},
                          {{-1.25}, {f64(0xfffc000000000033)}, baseline},
                          {{-1.25}, {f64(0xfffc000000000000)}, avx | avx2}},
                         {{{0.3005}, {0x1.3d82c6p-2}, unfused},
                          {{0.3005}, {0x1.3d82c4p-2}, fused},
                          {{0.504}, {0x1.1bfb94p-1}, baseline | avx | avx2},
                          {{0.504}, {0x1.1bfb96p-1}, avx512},
                          {{0.7308}, {0x1.dc62e8p-1}, unfused},
                          {{0.7308}, {0x1.dc62eap-1}, fused},
                          {{1.25}, {f32(0x7fe00000)}, baseline | avx | avx2}})},
  };
}

// The macro is given the template's name, not a finished vector. Other files define a `rows` too,
// and the unnamed namespace keeps them apart when the program is linked.
QQ_FAMILY(rows);

}  // namespace
}  // namespace qqmath::test
