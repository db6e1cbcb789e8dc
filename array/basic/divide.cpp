// Quotient and reciprocal by the division instruction: correctly rounded.
#include "array/implement.h"

namespace qqmath::QQ_TIER {
namespace {

auto divKernel(Vector auto a, Vector auto b) { return a / b; }
auto recKernel(Vector auto x) { return 1 / x; }

}  // namespace

QQ_BINARY(qqdiv, divKernel, .padding = 1)
QQ_BINARY(qqdivf, divKernel, .padding = 1)
QQ_UNARY(qqrec, recKernel, .padding = 1)
QQ_UNARY(qqrecf, recKernel, .padding = 1)

}  // namespace qqmath::QQ_TIER
