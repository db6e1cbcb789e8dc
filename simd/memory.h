// Loads and stores at any alignment. None touches a byte outside the elements it is given.
#pragma once

#include "simd/isa.h"

namespace qqmath::QQ_TIER {

template <Vector V>
V load(const Element<V>* p) {
  if constexpr (V::split) {
    return {load<Half<V>>(p), load<Half<V>>(p + V::lanes / 2)};
  } else {
    typename V::Raw raw{};
    __builtin_memcpy(&raw, p, V::lanes * sizeof *p);
    return raw;
  }
}

template <Vector V>
void store(Element<V>* p, V x) {
  if constexpr (V::split) {
    store(p, x.low);
    store(p + V::lanes / 2, x.high);
  } else {
    const auto raw = x.raw;
    __builtin_memcpy(p, &raw, V::lanes * sizeof *p);
  }
}

// The first count lanes, 0 < count < V::lanes; the others take the padding.
template <Vector V>
V loadFirst(const Element<V>* p, int count, Element<V> padding) {
  if constexpr (V::split) {
    constexpr int half = V::lanes / 2;
    if (count < half) return {loadFirst<Half<V>>(p, count, padding), padding};
    if (count == half) return {load<Half<V>>(p), padding};
    return {load<Half<V>>(p), loadFirst<Half<V>>(p + half, count - half, padding)};
  } else {
    return isa::loadFirst(p, count, V(padding));
  }
}

template <Vector V>
void storeFirst(Element<V>* p, int count, V x) {
  if constexpr (V::split) {
    constexpr int half = V::lanes / 2;
    if (count < half) return storeFirst(p, count, x.low);
    store(p, x.low);
    if (count > half) storeFirst(p + half, count - half, x.high);
  } else {
    isa::storeFirst(p, count, x);
  }
}

}  // namespace qqmath::QQ_TIER
