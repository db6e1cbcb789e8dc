// Arithmetic and bit operators. Each rounds once, as written; integers wrap.
#pragma once

#include "simd/vec.h"

namespace qqmath::QQ_TIER {

// Applies an operation on the compiler's vectors, with lanes read as Lane, to vectors of any width.
template <class Lane, class V, class... More>
V onBuiltins(auto operation, V x, More... more) {
  if constexpr (V::split || (std::is_integral_v<Lane> && V::bytes > integerRegisterBytes)) {
    return join(onBuiltins<Lane>(operation, lowHalf(x), lowHalf(more)...),
                onBuiltins<Lane>(operation, highHalf(x), highHalf(more)...));
  } else {
    return V::fromBuiltin(operation(x.template builtin<Lane>(), more.template builtin<Lane>()...));
  }
}

template <class V>
using WrappingLane = std::conditional_t<IntegerVector<V>, Element<Bits<V>>, Element<V>>;

#define QQ_OPERATOR(op)                                                                    \
  template <class A, class B>                                                              \
  requires Operands<A, B>                                                                  \
  auto operator op(A a, B b) {                                                             \
    using V = VectorAmong<A, B>;                                                           \
    return onBuiltins<WrappingLane<V>>([](auto x, auto y) { return x op y; }, V(a), V(b)); \
  }
QQ_OPERATOR(+)
QQ_OPERATOR(-)
QQ_OPERATOR(*)
QQ_OPERATOR(/)
#undef QQ_OPERATOR

// A scalar operand is refused beside floating-point lanes, where it would be taken as a value and
// not as bits: use pattern().
#define QQ_OPERATOR(op)                                      \
  template <class A, class B>                                \
  requires Operands<A, B>                                    \
  auto operator op(A a, B b) {                               \
    using V = VectorAmong<A, B>;                             \
    static_assert(IntegerVector<V> || std::is_same_v<A, B>); \
    const auto operation = []<class R>(R x, R y) {           \
      return R::fromBuiltin(bits(x).raw op bits(y).raw);     \
    };                                                       \
    return perRegister(operation, V(a), V(b));               \
  }
QQ_OPERATOR(&)
QQ_OPERATOR(|)
QQ_OPERATOR(^)
#undef QQ_OPERATOR

template <Vector V>
V operator~(V x) {
  return x ^ pattern<V>(-1);
}

template <Vector V>
V operator-(V x) {
  return onBuiltins<WrappingLane<V>>([](auto r) { return -r; }, x);
}

template <IntegerVector V>
V operator<<(V x, int count) {
  return onBuiltins<WrappingLane<V>>([count](auto r) { return r << count; }, x);
}

// Arithmetic in signed lanes, logical in unsigned ones.
template <IntegerVector V>
V operator>>(V x, int count) {
  return onBuiltins<Element<V>>([count](auto r) { return r >> count; }, x);
}

}  // namespace qqmath::QQ_TIER
