// Domains: ways of drawing random arguments. They are drawn as doubles and rounded for floats.
#pragma once

#include <cmath>
#include <functional>
#include <random>

#include "tests/support/floats.h"

namespace qqmath::test {

using Random = std::mt19937_64;

// In the order of the function's input arrays. A function of one argument ignores b.
struct Arguments {
  double a, b = 0;
};
using Domain = std::function<Arguments(Random&)>;

inline Domain uniform(double low, double high) {
  return
      [=](Random& random) { return Arguments{std::uniform_real_distribution(low, high)(random)}; };
}

// Every binade between two positive bounds alike.
inline Domain binades(double low, double high) {
  return [=](Random& random) {
    return Arguments{f64(std::uniform_int_distribution(bitsOf(low), bitsOf(high))(random))};
  };
}

inline Domain eitherSign(const Domain& magnitudes) {
  return [=](Random& random) { return Arguments{magnitudes(random).a * (random() % 2 ? 1 : -1)}; };
}

// On both sides of a point, at every distance from the given one down to 2^-53 of it.
inline Domain around(double centre, double distance) {
  const Domain offsets = eitherSign(binades(distance * 0x1p-53, distance));
  return [=](Random& random) { return Arguments{centre + offsets(random).a}; };
}

inline Domain pairs(const Domain& first, const Domain& second) {
  return [=](Random& random) { return Arguments{first(random).a, second(random).a}; };
}

}  // namespace qqmath::test
