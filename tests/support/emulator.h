// Where an emulated processor, in which the tests may run, differs from real ones. Each difference
// is found at start by what one instruction gives for a known operand, and only in a tier that
// uses it. Natively, and in an emulator that has been put right, none is found and nothing here has
// any effect. Where one is found, the cases that meet it are set aside, or measured against MPFR
// where only the reference is wrong, and at its end each test says which difference, how many
// cases and one example.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "tests/support/integers.h"

namespace qqmath::test {

// Whether a call of an array function, by its export's name and its arguments in the order of its
// input arrays, meets a difference of this processor. If so it is counted, and `call` describes it.
bool isSetAside(std::string_view function, double a, double b,
                const std::function<std::string()>& call);

// Where such a call's reference, a long double function of the C library, meets a difference of
// this processor, its value from MPFR instead. It is counted too.
std::optional<long double> exactReference(std::string_view function, double a, double b,
                                          const std::function<std::string()>& call);

// Whether an operation on big integers or on one integer in a register meets one, as above. The
// operand b of a shift is its amount.
bool isSetAside(std::string_view operation, const Integer& a, const Integer& b);

// Says which differences this processor shows, and at the end of each test what it set aside.
void reportSetAsideCases();

}  // namespace qqmath::test
