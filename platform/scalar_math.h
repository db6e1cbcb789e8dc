// The scalar functions of the C library that cannot be called as they are.
#pragma once

#include <cerrno>
#include <cmath>

namespace qqmath::platform {

// The double remainder() of glibc 2.36 rounds some ties to an odd quotient: it gives 49 for
// 281731723 and 98. Its remquo() is right.
inline double remainder(double a, double b) {
  int quotient;
  return std::remquo(a, b, &quotient);
}
inline float remainder(float a, float b) { return std::remainder(a, b); }

// Without the range error that the C library reports for a subnormal or infinite result.
inline double nextafter(double from, double toward) {
  const int callersErrno = errno;
  const double next = std::nextafter(from, toward);
  errno = callersErrno;
  return next;
}

}  // namespace qqmath::platform
