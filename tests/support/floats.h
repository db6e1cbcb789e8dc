// Floating-point values as bits, and errors in units in the last place.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

namespace qqmath::test {

constexpr float inf = std::numeric_limits<float>::infinity();

constexpr double f64(uint64_t bits) { return std::bit_cast<double>(bits); }
constexpr float f32(uint32_t bits) { return std::bit_cast<float>(bits); }
constexpr uint64_t bitsOf(double x) { return std::bit_cast<uint64_t>(x); }
constexpr uint32_t bitsOf(float x) { return std::bit_cast<uint32_t>(x); }

template <class T>
constexpr T largest = std::numeric_limits<T>::max();
template <class T>
constexpr T smallestNormal = std::numeric_limits<T>::min();
template <class T>
constexpr T smallest = std::numeric_limits<T>::denorm_min();

// The first for doubles, the second for floats.
template <class T>
constexpr T byPrecision(double ifDouble, float ifFloat) {
  if constexpr (std::is_same_v<T, double>) {
    return ifDouble;
  } else {
    return ifFloat;
  }
}

// What the processor gives for an invalid operation, and the same with its sign bit clear.
template <class T>
constexpr T defaultNan = byPrecision<T>(f64(0xfff8000000000000), f32(0xffc00000));
template <class T>
constexpr T positiveNan = byPrecision<T>(f64(0x7ff8000000000000), f32(0x7fc00000));

// A signalling NaN with a sign and a payload to be kept, the same made quiet, and another NaN.
template <class T>
constexpr T signallingNan = byPrecision<T>(f64(0xfff0000000012345), f32(0xff812345));
template <class T>
constexpr T quietedNan = byPrecision<T>(f64(0xfff8000000012345), f32(0xffc12345));
template <class T>
constexpr T otherNan = byPrecision<T>(f64(0x7ff8000000054320), f32(0x7fc54320));

// A type with at least 11 bits more than T, for reference values.
template <class T>
using Wide = std::conditional_t<std::is_same_v<T, double>, long double, double>;

// |result - exact| in ulp of the exact value. Infinity counts as the number after the largest, and
// a NaN on one side only as an infinite error.
template <class T>
double ulpError(T result, Wide<T> exact) {
  using Limits = std::numeric_limits<T>;
  if (result == exact) return 0;
  if (std::isnan(result) || std::isnan(exact)) {
    return std::isnan(result) && std::isnan(exact) ? 0 : inf;
  }
  if (std::isinf(exact) && !std::isinf(result)) return inf;
  constexpr Wide<T> overflow = Wide<T>(largest<T>) / (1 - Wide<T>(Limits::epsilon()) / 2);
  const Wide<T> wanted = std::clamp(exact, -overflow, overflow);
  const int exponent =
      std::clamp(std::ilogb(wanted), Limits::min_exponent - 1, Limits::max_exponent - 1);
  const Wide<T> difference = std::clamp<Wide<T>>(result, -overflow, overflow) - wanted;
  return static_cast<double>(std::scalbn(std::fabs(difference), Limits::digits - 1 - exponent));
}

// Such as "1.5 (0x3fc00000)".
template <class T>
std::string describe(T x) {
  std::ostringstream text;
  text << std::setprecision(std::numeric_limits<T>::max_digits10) << x << " (0x" << std::hex
       << std::setfill('0') << std::setw(2 * sizeof x) << bitsOf(x) << ')';
  return text.str();
}

}  // namespace qqmath::test
