// Leaving the hot path: for a kernel of rare operands, or for a function of fewer lanes.
#pragma once

#include "simd/memory.h"

// Inlines all that a function calls. Instrumented builds would only take long over it.
#ifdef __SANITIZE_ADDRESS__
#define QQ_FLATTEN
#else
#define QQ_FLATTEN [[gnu::flatten]]
#endif

// A function template or a set of overloads, as an object that can be passed on.
#define QQ_KERNEL(kernel) [](auto... operands) { return kernel(operands...); }

namespace qqmath::QQ_TIER {

template <class... V>
[[gnu::noinline]] QQ_FLATTEN auto onRegisterOutOfLine(auto kernel, V... x) {
  return kernel(x...);
}

// Runs a kernel a register at a time, with one copy of its code, and that away from the loop.
template <Vector... V>
auto outOfLine(auto kernel, V... x) {
  return perRegister([kernel](auto... r) { return onRegisterOutOfLine(kernel, r...); }, x...);
}

template <class V, class... Operand>
[[gnu::noinline, gnu::cold]] V recomputeRegister(uint64_t lanes, V result, auto function,
                                                 Operand... operands) {
  Element<V> values[V::lanes];
  store(values, result);
  for (; lanes != 0; lanes &= lanes - 1) {
    const int lane = __builtin_ctzll(lanes);
    values[lane] = function(operands[lane]...);
  }
  return load<V>(values);
}

// The result with each flagged lane replaced by function(that lane of each operand). It costs the
// ordinary case one branch. The kernel's padding must be a value that is never flagged.
template <Vector V, class... Operand>
V recompute(Mask<V> flagged, V result, auto function, Operand... operands) {
  if (!any(flagged)) [[likely]]
    return result;
  const auto repair = [function](auto mask, auto values, auto... x) {
    return recomputeRegister(laneBits(mask), values, function, x...);
  };
  return perRegister(repair, flagged, result, operands...);
}

// Applies a function of 128-bit registers to every 128 bits of the operands, lowest first.
template <Vector V, class... More>
V per128Bits(auto function, V x, More... more) {
  if constexpr (V::bytes == 16) {
    return function(x.raw, more.raw...);
  } else {
    const auto low = per128Bits(function, lowHalf(x), lowHalf(more)...);
    return join(low, per128Bits(function, highHalf(x), highHalf(more)...));
  }
}

}  // namespace qqmath::QQ_TIER
