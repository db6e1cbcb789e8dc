// Results that tell the tiers apart come from a scalar model of each tier's arithmetic.
#include "tests/array/row.h"

namespace qqmath::test {
namespace {

// The whole finite range, and closely its end, where the C library or a halved argument takes over.
template <class T>
std::vector<Domain> upToOverflow() {
  // Just past the overflow of sinh and cosh, near 710.48 for double and 89.42 for float, so the
  // domains include infinite results.
  constexpr double end = byPrecision<T>(711, 90);
  return {uniform(-end, end), eitherSign(uniform(end - 4, end)), around(0, 2)};
}

template <class T>
Row<T> sinhRow() {
  // The baseline float results for tiny arguments are what halving and doubling yields: 3 units
  // halve to 1.5, tie to 2 and double to 4, while 1 unit halves to 0.5, ties to 0 and leaves only
  // the sign. From 0x1.62e43p+6, about 88.72, e^x no longer fits a float, but sinh, about half of
  // it, does up to 0x1.65a9f8p+6; the next float gives infinity in all tiers. The finite results
  // in that stretch are fixed for baseline alone.
  return {.name = "sinh",
          .reference = [](auto x) { return std::sinh(x); },
          .limit = byPrecision<T>(5, 3.5),
          .everyday = uniform(-10, 10),
          .domains = upToOverflow<T>(),
          .cases = cases<T>({{{-0.0}, {-0.0}},
                             {{-smallest<T>}, {-smallest<T>}, aboveBaseline},
                             {{-1000}, {-inf}},
                             {{inf}, {inf}},
                             {{signallingNan<T>}, {quietedNan<T>}},
                             {{otherNan<T>}, {otherNan<T>}}},
                            {{{smallest<double>}, {smallest<double>}},
                             {{-0x1.f4p+1}, {-0x1.8d8959a62b39ep+4}, baseline},
                             {{-0x1.f4p+1}, {-0x1.8d8959a62b39dp+4}, aboveBaseline},
                             {{-0x1.cp-7}, {-0x1.c00392acdae7p-7}, unfused},
                             {{-0x1.cp-7}, {-0x1.c00392acdae71p-7}, fused}},
                            {{{-smallest<float>}, {-0.0}, baseline},
                             {{3 * smallest<float>}, {4 * smallest<float>}, baseline},
                             {{-1}, {-0x1.2cd9fcp+0}},
                             {{10}, {0x1.5829dcp+13}, baseline},
                             {{10}, {0x1.5829dep+13}, aboveBaseline},
                             {{0x1.ac83f8p+0}, {0x1.494d66p+1}, avx},
                             {{0x1.ac83f8p+0}, {0x1.494d64p+1}, fused},
                             {{0x1.5d589cp+6}, {0x1.fffe68p+124}, aboveBaseline},
                             {{0x1.62e42ep+6}, {0x1.ffff08p+126}, baseline},
                             {{0x1.62e43p+6}, {0x1.000004p+127}, baseline},
                             {{0x1.65a9f8p+6}, {0x1.ffffd8p+127}, baseline},
                             {{0x1.65a9fap+6}, {inf}}})};
}

template <class T>
Row<T> coshRow() {
  // At 10, sinh and cosh differ by e^-10, about 0.00005, while floats there are about 0.001 apart,
  // so the float cases from 10 up repeat those of sinh. A double NaN keeps its payload and comes
  // back quiet with a clear sign bit. For a float signalling NaN only baseline has exact bits to
  // meet; anyNan accepts whichever NaN the other tiers return.
  return {
      .name = "cosh",
      .reference = [](auto x) { return std::cosh(x); },
      .limit = byPrecision<T>(4, 2.5),
      .everyday = uniform(-10, 10),
      .domains = upToOverflow<T>(),
      .cases = cases<T>({{{-0.0}, {1}}, {{-smallest<T>}, {1}}, {{1000}, {inf}}, {{-inf}, {inf}}},
                        {{{signallingNan<double>}, {f64(0x7ff8000000012345)}},
                         {{defaultNan<double>}, {f64(0x7ff8000000000000)}},
                         {{-0x1.f4p+1}, {0x1.8ddbbe9682df8p+4}, baseline},
                         {{-0x1.f4p+1}, {0x1.8ddbbe9682df7p+4}, aboveBaseline},
                         {{-0x1.6a4p+2}, {0x1.1f326e43d3fddp+7}, unfused},
                         {{-0x1.6a4p+2}, {0x1.1f326e43d3fdcp+7}, fused}},
                        {{{signallingNan<float>}, {f32(0x7fc12345)}, baseline},
                         {{signallingNan<float>}, {anyNan<float>}, aboveBaseline},
                         {{-1}, {0x1.8b0754p+0}},
                         {{10}, {0x1.5829dcp+13}, baseline},
                         {{10}, {0x1.5829dep+13}, aboveBaseline},
                         {{0x1.7b1712p+2}, {0x1.75a39ap+7}, avx},
                         {{0x1.7b1712p+2}, {0x1.75a398p+7}, fused},
                         {{0x1.5d589cp+6}, {0x1.fffe68p+124}, aboveBaseline},
                         {{0x1.62e42ep+6}, {0x1.ffff08p+126}, baseline},
                         {{0x1.62e43p+6}, {0x1.000004p+127}, baseline},
                         {{0x1.65a9f8p+6}, {0x1.ffffd8p+127}, baseline},
                         {{0x1.65a9fap+6}, {inf}}})};
}

template <class T>
Row<T> tanhRow() {
  // tanh rounds to 1 from about 19.06 for double and 9.01 for float, so the domain to 25 includes
  // the flat part. The cases at 0x1.62e42fefa39efp+8 and, for float, 0x1.62e42ep+5 are half the
  // last argument whose exponential is finite: e^(2x) is on the brink of overflow, yet the result
  // must be 1. The avx512 tier returns the NaN 0x7ff8000000000001 with its sign set, while the
  // others return it unchanged.
  return {.name = "tanh",
          .reference = [](auto x) { return std::tanh(x); },
          .limit = byPrecision<T>(5, 3),
          .everyday = uniform(-5, 5),
          .domains = {uniform(-25, 25), around(0, 1)},
          .cases = cases<T>({{{-0.0}, {-0.0}},
                             {{smallest<T>}, {smallest<T>}},
                             {{largest<T>}, {1}},
                             {{-inf}, {-1}},
                             {{signallingNan<T>}, {quietedNan<T>}}},
                            {{{0x1.62e42fefa39efp+8}, {1}},
                             {{f64(0x7ff8000000000001)}, {f64(0x7ff8000000000001)}, unfused | avx2},
                             {{f64(0x7ff8000000000001)}, {f64(0xfff8000000000001)}, avx512},
                             {{-0x1.e8p+1}, {-0x1.ff801c76733afp-1}, baseline},
                             {{-0x1.e8p+1}, {-0x1.ff801c76733aep-1}, aboveBaseline},
                             {{0x1.6e2p-5}, {0x1.6de1a4cb884eap-5}, unfused},
                             {{0x1.6e2p-5}, {0x1.6de1a4cb884ebp-5}, fused}},
                            {{{otherNan<float>}, {otherNan<float>}},
                             {{1}, {0x1.85efacp-1}},
                             {{0x1.205968p+3}, {1}},
                             {{0x1.62e42ep+5}, {1}},
                             {{0x1.403dd6p-3}, {0x1.3da82p-3}, unfused},
                             {{0x1.403dd6p-3}, {0x1.3da822p-3}, fused}})};
}

template <class T>
std::vector<Row<T>> rows() {
  return {sinhRow<T>(), coshRow<T>(), tanhRow<T>()};
}

// The macro takes the template's name and calls it for double and for float; the unnamed namespace
// keeps this rows and family apart from those of the other families.
QQ_FAMILY(rows);

}  // namespace
}  // namespace qqmath::test
