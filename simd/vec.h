// Vec<T, N>: N lanes of T. A vector wider than the tier's registers is a pair of halves, so that a
// kernel can widen floats to doubles, or work on several registers at once, with no code of its
// own.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "simd/tier.h"

namespace qqmath::QQ_TIER {

template <class T>
concept Scalar = std::is_arithmetic_v<T>;

// The compiler's vector type of that many bytes.
template <class T, int bytes>
using Builtin [[gnu::vector_size(bytes)]] = T;

template <class T>
using UnsignedOf = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;

// One register, or the low half of a 128-bit one.
template <class T, int N>
struct Vec {
  using Element = T;
  static constexpr int lanes = N;
  static constexpr int bytes = N * sizeof(T) < 16 ? 16 : N * sizeof(T);
  static constexpr bool split = false;
  using Raw = Builtin<std::conditional_t<std::is_integral_v<T>, long long, T>, bytes>;

  // As the intrinsics take it. GCC 12 leaves a const struct in memory, and copies it in pieces,
  // unless it has a mutable member; this one spares every const local that is made of vectors.
  mutable Raw raw;

  Vec() = default;
  Vec(Raw value) : raw(value) {}
  Vec(Scalar auto value)
      : Vec(static_cast<T>(value), std::make_index_sequence<bytes / sizeof(T)>()) {}

  // To and from the compiler's vectors, whose operators know the lane type.
  template <class Lane = T>
  Builtin<Lane, bytes> builtin() const {
    return reinterpret_cast<Builtin<Lane, bytes>>(raw);
  }
  static Vec fromBuiltin(auto value) { return reinterpret_cast<Raw>(value); }

  T operator[](int lane) const { return builtin()[lane]; }

 private:
  template <size_t... lane>
  Vec(T value, std::index_sequence<lane...>)
      : raw(reinterpret_cast<Raw>(Builtin<T, bytes>{(void(lane), value)...})) {}
};

// Several registers.
template <class T, int N>
requires(N * sizeof(T) > registerBytes) struct Vec<T, N> {
  using Element = T;
  static constexpr int lanes = N;
  static constexpr int bytes = N * sizeof(T);
  static constexpr bool split = true;

  Vec<T, N / 2> low, high;

  Vec() = default;
  Vec(Vec<T, N / 2> lowHalf, Vec<T, N / 2> highHalf) : low(lowHalf), high(highHalf) {}
  Vec(Scalar auto value) : low(value), high(value) {}

  T operator[](int lane) const { return lane < N / 2 ? low[lane] : high[lane - N / 2]; }
};

template <class V>
concept Vector = requires {
  typename V::Element;
};
template <class V>
concept DoubleVector = std::is_same_v<typename V::Element, double>;
template <class V>
concept FloatVector = std::is_same_v<typename V::Element, float>;
template <class V>
concept IntegerVector = std::is_integral_v<typename V::Element>;

template <class T>
using Register = Vec<T, registerBytes / sizeof(T)>;
using Doubles = Register<double>;
using Floats = Register<float>;

template <class V>
using Element = typename V::Element;

// As many lanes as V has, of another type.
template <class T, class V>
using Like = Vec<T, V::lanes>;
template <class V>
using Bits = Like<UnsignedOf<Element<V>>, V>;
template <class V>
using Half = Vec<Element<V>, V::lanes / 2>;

// Operands of a lanewise operation: vectors of one type, and scalars that stand for every lane.
template <class First, class... Rest>
auto firstVector() {
  if constexpr (Vector<First>) {
    return First();
  } else {
    return firstVector<Rest...>();
  }
}
template <class... A>
concept Operands = (Vector<A> || ...) && ((Vector<A> || Scalar<A>)&&...);
template <class... A>
using VectorAmong = decltype(firstVector<A...>());

// The lanes pick(0), pick(1), ... of a followed by b, which are single registers.
template <class Result, class V, class Pick>
Result shuffle(V a, V b, Pick) {
  return [&]<int... lane>(std::integer_sequence<int, lane...>) {
    return Result::fromBuiltin(__builtin_shufflevector(a.builtin(), b.builtin(), Pick()(lane)...));
  }
  (std::make_integer_sequence<int, Result::bytes / sizeof(Element<Result>)>());
}

template <Vector V>
Half<V> lowHalf(V x) {
  if constexpr (V::split) {
    return x.low;
  } else {
    return shuffle<Half<V>>(x, x, [](int lane) { return lane; });
  }
}

template <Vector V>
Half<V> highHalf(V x) {
  if constexpr (V::split) {
    return x.high;
  } else {
    return shuffle<Half<V>>(x, x, [](int lane) { return V::lanes / 2 + lane % (V::lanes / 2); });
  }
}

template <class T, int N>
Vec<T, 2 * N> join(Vec<T, N> low, Vec<T, N> high) {
  using Whole = Vec<T, 2 * N>;
  if constexpr (Whole::split) {
    return {low, high};
  } else if constexpr (Whole::bytes == 16) {
    return shuffle<Whole>(low, high, [](int lane) { return lane < N ? lane : lane + N; });
  } else {
    // Given a shuffle, GCC 12 would first clear the upper part of both halves. Given doubles, it
    // would use an instruction of AVX-512 VL.
    const auto a = low.template builtin<float>(), b = high.template builtin<float>();
    if constexpr (Whole::bytes == 32) {
      return Whole::fromBuiltin(_mm256_set_m128(b, a));
    } else {
      return Whole::fromBuiltin(_mm512_insertf32x8(_mm512_castps256_ps512(a), b, 1));
    }
  }
}

// Two vectors, such as the two results of one kernel.
template <class V>
struct Pair {
  V first, second;
};

template <class T, int N>
Pair<Vec<T, 2 * N>> join(Pair<Vec<T, N>> low, Pair<Vec<T, N>> high) {
  return {join(low.first, high.first), join(low.second, high.second)};
}

// a[0], b[0], a[1], b[1], ...
template <class T, int N>
Vec<T, 2 * N> interleave(Vec<T, N> a, Vec<T, N> b) {
  using V = Vec<T, N>;
  if constexpr (V::split) {
    return {interleave(a.low, b.low), interleave(a.high, b.high)};
  } else if constexpr (sizeof(T) == 8 && N == 4) {
    // Within each 128 bits, then across them: GCC would take six instructions for these four.
    const V even = shuffle<V>(a, b, [](int lane) { return lane + lane % 2 * 3; });
    const V odd = shuffle<V>(a, b, [](int lane) { return lane + lane % 2 * 3 + 1; });
    return join(shuffle<V>(even, odd, [](int lane) { return lane + lane / 2 * 2; }),
                shuffle<V>(even, odd, [](int lane) { return lane + lane / 2 * 2 + 2; }));
  } else {
    return join(shuffle<V>(a, b, [](int lane) { return lane / 2 + lane % 2 * N; }),
                shuffle<V>(a, b, [](int lane) { return (lane + N) / 2 + lane % 2 * N; }));
  }
}

// Applies an operation on single registers to vectors and masks of any width.
template <class... V>
auto perRegister(auto operation, V... x) {
  if constexpr ((V::split || ...)) {
    return join(perRegister(operation, lowHalf(x)...), perRegister(operation, highHalf(x)...));
  } else {
    return operation(x...);
  }
}

// The same bits in lanes of another type of the same size.
template <class T, Vector V>
Like<T, V> as(V x) {
  static_assert(sizeof(T) == sizeof(Element<V>));
  return perRegister([]<class R>(R r) { return Like<T, R>::fromBuiltin(r.raw); }, x);
}

template <Vector V>
Bits<V> bits(V x) {
  return as<Element<Bits<V>>>(x);
}

template <Vector V>
auto signedBits(V x) {
  return as<std::make_signed_t<Element<Bits<V>>>>(x);
}

// Doubles from 64-bit lanes, floats from 32-bit lanes.
template <IntegerVector V>
auto fromBits(V x) {
  return as<std::conditional_t<sizeof(Element<V>) == 8, double, float>>(x);
}

// One bit pattern in every lane: for masks and NaNs.
template <Vector V>
V pattern(Element<Bits<V>> value) {
  return as<Element<V>>(Bits<V>(value));
}

}  // namespace qqmath::QQ_TIER
