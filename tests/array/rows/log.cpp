// Inexact results are pinned to those of a separate scalar model of each tier's arithmetic.
#include "tests/array/row.h"

namespace qqmath::test {
namespace {

// In the double cases for baseline and avx this NaN is combined with the logarithm of |x|. For -1
// that logarithm is 0 and the pattern appears unchanged. For -2 it is ln 2, 0x3fe62e42fefa39ef,
// and OR-ing the two gives the pinned 0x7ffe2e42fefa39ff. log10(-2) works out the same way from
// log10 of 2.
template <class T>
constexpr T invalidLog = byPrecision<T>(f64(0x7ff8000000000033), f32(0x7fc00000));

// The tiers that take their logarithms from a table of nodes.
template <class T>
constexpr Tiers withNodes = std::is_same_v<T, double> ? fused : aboveBaseline;

// Adds what all the logarithms share. The pole is at -1 for log1p, and otherwise at 0.
template <class T>
Row<T> logarithm(T pole, Row<T> row) {
  // The tiers that answer any invalid argument, even a NaN, with `invalidLog<T>`. In double that
  // is avx2 alone; in float it is avx and avx2. avx512 is taken out because it has its own results
  // below.
  constexpr Tiers replaceNans = withNodes<T> & ~avx512;
  // This overwrites any domains the row came with, whereas its cases are kept and added to. The
  // first three move with the pole: for log1p they surround 0, run from -0.5 to 1, and surround
  // -1. The last two stay put, as they test the subnormals and the largest values of T.
  row.domains = {around(pole + 1, 0.5), uniform(pole + 0.5, pole + 2), around(pole, 1),
                 binades(smallest<T>, 2 * smallestNormal<T>), binades(largest<T> / 8, largest<T>)};
  // The pole is passed as +0 for log, log2 and log10, so those rows list -0.0 themselves.
  row.cases.insert(row.cases.end(), {{{pole + 1}, {0}}, {{pole}, {-inf}}, {{inf}, {inf}}});
  // -2 lies below both poles, so `nextafter` steps out of the domain: from 0 to the smallest
  // negative subnormal, and from -1 to the next value below it. That first value must give a NaN
  // here, though the baseline log treats it as zero and gives -inf.
  for (const T outside : {std::nextafter(pole, T(-2)), T(-3), T(-inf), signallingNan<T>}) {
    row.cases.push_back({{outside}, {invalidLog<T>}, replaceNans});
    // avx512 tells the two kinds apart: a NaN argument is passed on in its quiet form, and a
    // number outside the domain gives the default NaN. The signalling NaN is the one value in the
    // list that takes the first branch.
    row.cases.push_back({{outside}, {std::isnan(outside) ? quietedNan<T> : defaultNan<T>}, avx512});
  }
  return row;
}

// The first four rows pass through `logarithm`, which adds the common cases. logb must not,
// because it ignores the sign of its argument: logb(-1) is 0, while `logarithm` would expect a NaN
// for -3.
template <class T>
std::vector<Row<T>> rows() {
  // The exponent of the smallest subnormal, 2^-1074 or 2^-149. As the result of log2(tiny) and
  // logb(-tiny) it shows that subnormals are not taken for zero there, unlike in the tiers named
  // by `subnormalsAsZero` for log and log10.
  constexpr T tiny = smallest<T>, lowestExponent = byPrecision<T>(-1074, -149);
  // What logb makes of a signalling NaN in avx and avx2: quiet, with the payload kept and the sign
  // bit clear.
  constexpr T quietedPositive = byPrecision<T>(f64(0x7ff8000000012345), f32(0x7fc12345));
  // In double, `withoutNodes` is baseline and avx; in float it is baseline alone. log1p shows the
  // difference in a zero's sign: the tiers with nodes turn -0.0 into 0, and the baseline keeps it.
  constexpr Tiers nodes = withNodes<T>, withoutNodes = allTiers & ~nodes;
  const Domain positive = binades(0.001, 1000);
  // Several cases guard against lost digits. log1p(1e-17) would be 0 if 1 + x were rounded first,
  // and log2 of the double just below 1 must still give about -1.6e-16. The midway points for log2
  // are odd multiples of 1/512 above 1, as far from a node as an argument gets on a grid of 1/256.
  // log2(largest<float>) is exactly 128, because the true value is nearer to it than to the float
  // below.
  return {
      logarithm<T>(
          0, {.name = "log",
              .reference = [](auto x) { return std::log(x); },
              .limit = byPrecision<T>(3, 4),
              .everyday = positive,
              .subnormalsAsZero = withoutNodes,
              .onlyIfPositive = avx,
              .cases = cases<T>(
                  {{{-0.0}, {-inf}}, {{tiny}, {-inf}, withoutNodes}, {{-tiny}, {-inf}, baseline}},
                  {{{1.022}, {0x1.648a4fe0e19bp-6}, unfused},
                   {{1.022}, {0x1.648a4fe0e19afp-6}, avx2},
                   {{1.022}, {0x1.648a4fe0e19b1p-6}, avx512},
                   {{3e200}, {0x1.cd9d99fc601f5p+8}, unfused},
                   {{-1}, {invalidLog<double>}, unfused},
                   {{-2}, {f64(0x7ffe2e42fefa39ff)}, unfused},  // ln 2 shows through
                   {{-0x1p-1074}, {f64(0xfff8000000000033)}, avx},
                   {{f64(0x7ff0000000000001)}, {invalidLog<double>}, unfused}},
                  {{{0.791}, {-0x1.e02b26p-3}, baseline},
                   {{0.791}, {-0x1.e02b24p-3}, avx | avx2},
                   {{0.791}, {-0x1.e02b28p-3}, avx512},
                   {{0x1p-149}, {f32(0xc2ce8ed0)}, aboveBaseline},
                   {{-1}, {f32(0x7ff17218)}, baseline}})}),  // 256 ln 2 shows through
      logarithm<T>(0, {.name = "log2",
                       .reference = [](auto x) { return std::log2(x); },
                       .limit = byPrecision<T>(3, 4),
                       .everyday = positive,
                       .cases = cases<T>({{{-0.0}, {-inf}}, {{tiny}, {lowestExponent}}},
                                         {{{1.022}, {0x1.01307fa8284fep-5}, avx2},
                                          {{1.022}, {0x1.01307fa8284ffp-5}, avx512},
                                          {{0x1.fffffffffffffp-1}, {-0x1.71547652b82fep-53}, fused},
                                          // Midway between two nodes.
                                          {{0x1.008p0}, {0x1.70f83ff0a7564p-9}, fused},
                                          {{0x1.018p0}, {0x1.143068125dd0ep-7}, fused},
                                          {{0x1.7f8p0}, {0x1.2a89d31292921p-1}, fused}},
                                         {{{0.961}, {-0x1.d626fap-5}, avx},
                                          {{0.961}, {-0x1.d626f8p-5}, avx2},
                                          {{0.961}, {-0x1.d626f6p-5}, avx512},
                                          {{10}, {0x1.a934f2p+1}, avx | avx2},
                                          {{10}, {0x1.a934fp+1}, avx512},
                                          {{largest<float>}, {128}}})}),
      logarithm<T>(0, {.name = "log10",
                       .reference = [](auto x) { return std::log10(x); },
                       .limit = byPrecision<T>(3.5, 5.5),
                       .everyday = positive,
                       .subnormalsAsZero = withoutNodes,
                       .onlyIfPositive = avx,
                       .cases = cases<T>({{{-0.0}, {-inf}}},
                                         {{{0.702}, {-0x1.3ab39bb01759bp-3}, unfused},
                                          {{0.702}, {-0x1.3ab39bb01759ap-3}, fused},
                                          {{-2}, {f64(0x7ffb4413509f79ff)}, unfused}},
                                         {{{0.751}, {-0x1.fd60fap-4}, baseline},
                                          {{0.751}, {-0x1.fd61p-4}, avx},
                                          {{0.751}, {-0x1.fd60fep-4}, fused},
                                          {{10}, {0x1p+0}, baseline | avx512},
                                          {{10}, {0x1.000002p+0}, avx | avx2},
                                          {{2}, {f32(0x3e9a209b)}, aboveBaseline}})}),
      logarithm<T>(-1, {.name = "log1p",
                        .reference = [](auto x) { return std::log1p(x); },
                        .limit = byPrecision<T>(3, 3.5),
                        .everyday = uniform(-0.9, 10),
                        .cases = cases<T>(
                            {{{-0.0}, {0}, nodes}, {{-0.0}, {-0.0}, baseline}, {{-tiny}, {-tiny}}},
                            {{{-0.032}, {-0x1.0a6e139794d6cp-5}, avx2},
                             {{-0.032}, {-0x1.0a6e139794d6dp-5}, avx512},
                             {{1}, {0x1.62e42fefa39efp-1}, fused},
                             {{1e-17}, {9.999999999999999e-18}, fused}},
                            {{{-0.298}, {-0x1.6a504ap-2}, avx | avx2},
                             {{-0.298}, {-0x1.6a5046p-2}, avx512},
                             {{-0.291}, {-0x1.602744p-2}, avx | avx512},
                             {{-0.291}, {-0x1.602742p-2}, avx2},
                             {{-0x1.fffffep-1}, {-0x1.0a2b24p+4}},
                             {{largest<float>}, {88.72284}}})}),
      {.name = "logb",
       .reference = [](auto x) { return std::logb(x); },
       .everyday = eitherSign(positive),
       .domains = {eitherSign(binades(tiny, 2 * smallestNormal<T>))},
       .cases = {{{-0.0}, {-inf}},
                 {{-inf}, {inf}},
                 {{-1}, {0}},
                 {{-tiny}, {lowestExponent}},
                 {{signallingNan<T>}, {quietedPositive}, avx | avx2},
                 {{signallingNan<T>}, {quietedNan<T>}, baseline | avx512}}},
  };
}

QQ_FAMILY(rows);

}  // namespace
}  // namespace qqmath::test
