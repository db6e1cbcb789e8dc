// Integers of any width as GMP's numbers: what each operation should give, and operands that make
// carries run.
#pragma once

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace qqmath::test {

using Integer = mpz_class;

// How some bytes are read: as little-endian lanes of one width.
struct Format {
  int bits;
  bool isSigned;

  Integer lowest() const { return isSigned ? -(1_mpz << (bits - 1)) : 0_mpz; }
  Integer highest() const { return lowest() + (1_mpz << bits) - 1; }

  // The value of this format that equals x modulo 2^bits.
  Integer wrap(Integer x) const {
    mpz_fdiv_r_2exp(x.get_mpz_t(), x.get_mpz_t(), bits);
    if (isSigned && mpz_tstbit(x.get_mpz_t(), bits - 1)) x -= 1_mpz << bits;
    return x;
  }

  Integer read(const void* lanes, int lane = 0) const {
    Integer x;
    const char* const bytes = static_cast<const char*>(lanes) + lane * bits / 8;
    mpz_import(x.get_mpz_t(), bits / 8, -1, 1, 0, 0, bytes);
    return wrap(x);
  }

  void write(const Integer& x, void* lanes, int lane = 0) const {
    void* const bytes = std::memset(static_cast<char*>(lanes) + lane * bits / 8, 0, bits / 8);
    mpz_export(bytes, nullptr, -1, 1, 0, 0, Format{bits, false}.wrap(x).get_mpz_t());
  }

  // Random bits, or limbs that lie at a boundary; of any length and either sign.
  Integer draw(std::mt19937_64& random) const {
    const int limbBits = std::min(bits, 64);
    const uint64_t half = uint64_t(1) << (limbBits - 1), ones = 2 * half - 1;
    const uint64_t boundaries[] = {0, 1, half - 1, half, half + 1, ones};
    const uint64_t randomQuarters = random() % 5;
    Integer x;
    for (int i = 0; i < bits; i += limbBits) {
      x <<= limbBits;
      x += random() % 4 < randomQuarters ? random() & ones : boundaries[random() % 6];
    }
    if (random() % 2) x >>= random() % bits / limbBits * limbBits;
    if (random() % 4 == 0) x >>= random() % limbBits;
    return wrap(random() % 4 ? x : -x);
  }
};

// The result of an operation before it is wrapped to its format.
using Model = Integer(const Integer& a, const Integer& b, Format format);

namespace model {

inline Integer sum(const Integer& a, const Integer& b, Format) { return a + b; }
inline Integer difference(const Integer& a, const Integer& b, Format) { return a - b; }
inline Integer negation(const Integer& a, const Integer&, Format) { return -a; }
inline Integer product(const Integer& a, const Integer& b, Format) { return a * b; }

inline Integer saturatedSum(const Integer& a, const Integer& b, Format format) {
  return std::clamp<Integer>(a + b, format.lowest(), format.highest());
}
inline Integer saturatedDifference(const Integer& a, const Integer& b, Format format) {
  return saturatedSum(a, -b, format);
}

inline Integer quotient(const Integer& a, const Integer& b, Format format) {
  if (b == 0) return a < 0 ? format.lowest() : format.highest();
  return a / b;
}
inline Integer remainder(const Integer& a, const Integer& b, Format) { return b == 0 ? a : a % b; }

inline unsigned long modWidth(const Integer& amount, Format format) {
  return mpz_fdiv_ui(amount.get_mpz_t(), format.bits);
}
inline Integer shiftLeft(const Integer& a, const Integer& amount, Format format) {
  return a << modWidth(amount, format);
}
inline Integer shiftRight(const Integer& a, const Integer& amount, Format format) {
  return a >> modWidth(amount, format);
}
inline Integer rotateRight(const Integer& a, const Integer& amount, Format format) {
  return shiftRight(a << format.bits | a, amount, format);
}
inline Integer rotateLeft(const Integer& a, const Integer& amount, Format format) {
  return rotateRight(a, -amount, format);
}

}  // namespace model

// Whether a result is the exact one, wrapped. The operands are for the message.
inline testing::AssertionResult isResult(const Integer& result, const Integer& exact, Format format,
                                         const Integer& a, const Integer& b) {
  const Integer wanted = format.wrap(exact);
  if (result == wanted) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "in hexadecimal, " << a.get_str(16) << " and " << b.get_str(16) << " give "
         << result.get_str(16) << ", not " << wanted.get_str(16);
}

}  // namespace qqmath::test

// An export and its name, as two arguments.
#define NAMED(function) #function, function
