// Real numbers of 2,048 bits, enough for every digit of every table.
#pragma once

#include <mpfr.h>

namespace qqmath::tables {

// Each object owns its mpfr_t: every constructor initialises one, and copies duplicate the digits,
// so that each destructor clears only its own.
class Real {
 public:
  // Implicit, so that plain numbers can be operands. Any finite double fits exactly, but a
  // quotient such as 1 / 3.0 brings its own rounding along.
  Real(double x = 0) {
    mpfr_init2(value, 2048);
    mpfr_set_d(value, x, MPFR_RNDN);
  }
  Real(const Real& other) : Real() { *this = other; }
  Real& operator=(const Real& other) {
    if (this != &other) mpfr_set(value, other.value, MPFR_RNDN);
    return *this;
  }
  ~Real() { mpfr_clear(value); }

  // The result of an MPFR function, such as Real::of(mpfr_exp2, x).
  static Real of(auto function, const auto&... operands) {
    Real result;
    // Operands become temporary Reals that live until the call returns. With none, this also fits
    // mpfr_const_pi.
    function(result.value, Real(operands).value..., MPFR_RNDN);
    return result;
  }

  double toDouble(mpfr_rnd_t rounding = MPFR_RNDN) const { return mpfr_get_d(value, rounding); }
  // Goes straight to float, since passing through double would round twice.
  float toFloat(mpfr_rnd_t rounding = MPFR_RNDN) const { return mpfr_get_flt(value, rounding); }

  friend Real operator+(const Real& a, const Real& b) { return of(mpfr_add, a, b); }
  friend Real operator-(const Real& a, const Real& b) { return of(mpfr_sub, a, b); }
  friend Real operator*(const Real& a, const Real& b) { return of(mpfr_mul, a, b); }
  friend Real operator/(const Real& a, const Real& b) { return of(mpfr_div, a, b); }
  friend Real operator-(const Real& a) { return of(mpfr_neg, a); }

 private:
  mpfr_t value;
};

}  // namespace qqmath::tables
