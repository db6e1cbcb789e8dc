// The tier's instructions on single registers. Kernels use the forms in the other headers, which
// take vectors of any width and scalars.
#pragma once

#include "simd/isa_baseline.h"
#ifdef __AVX__
#include "simd/isa_avx.h"
#endif
#ifdef __AVX2__
#include "simd/isa_avx2.h"
#endif
#ifdef __AVX512F__
#include "simd/isa_avx512.h"
#endif

namespace qqmath::QQ_TIER {

// Two 32-bit lanes fill only half of the smallest register: these give the whole of it.
template <class T>
Vec<T, 4> wholeRegister(Vec<T, 2> x) {
  return x.raw;
}
inline Mask<Float4> wholeRegister(Mask<Vec<float, 2>> mask) { return {wholeRegister(mask.raw)}; }

// Applies an instruction to vectors and masks of any width.
template <class... V>
auto lanewise(auto instruction, V... x) {
  using First = VectorAmong<V...>;
  if constexpr (First::lanes * sizeof(Element<First>) < 16) {
    return lowHalf(instruction(wholeRegister(x)...));
  } else {
    return perRegister(instruction, x...);
  }
}

}  // namespace qqmath::QQ_TIER

// Defines `name` for any mix of vectors and scalars from isa::name.
#define QQ_LANEWISE(name)                                                                \
  template <class... A>                                                                  \
  requires Operands<A...>                                                                \
  auto name(A... a) {                                                                    \
    return lanewise([](auto... r) { return isa::name(r...); }, VectorAmong<A...>(a)...); \
  }
