// Where an emulated processor, in which the tests may run, differs from real ones. Each difference
// is found at start by what one instruction gives for a known operand, and only in a tier that
// uses it. Natively, and in an emulator that has been put right, none is found and nothing here has
// any effect. Where one is found, the cases that meet it are set aside, and at its end each test
// says which difference, how many cases and one example.
#pragma once

#include <optional>
#include <string_view>

#include "tests/support/integers.h"

namespace qqmath::test {

enum class Difference {
  shortFusedProduct,    // a fused multiply-add loses what lies below 2^-62 of the product
  subnormalMantissa,    // getmant of a subnormal double is twice its mantissa
  rsqrtOfOddPower,      // the 14-bit estimate of 1 / sqrt(2^odd) is sqrt(2) too large
  subnormalReciprocal,  // the 14-bit reciprocal estimate is wrong where it would be subnormal
  shiftBy64,            // a 64-bit shift right by a count of 64 in a register does nothing
};

// The difference of this processor that a call of an array function meets, if any: by its
// export's name and its arguments, in the order of its input arrays.
std::optional<Difference> differenceMet(std::string_view function, double a, double b);

// Counts a case that the running test sets aside, for its report.
void setAside(Difference difference, const std::string& example);

// The same for an operation on big integers or on one integer in a register, which it also counts.
// The operand b of a shift is its amount.
bool isSetAside(std::string_view operation, const Integer& a, const Integer& b);

// Says which differences this processor shows, and at the end of each test what it set aside.
void reportSetAsideCases();

}  // namespace qqmath::test
