// The big integers against GMP's mpn functions, which work on bare limbs too.
#include <gmp.h>

#include <algorithm>
#include <random>
#include <set>

#include "bench/race.h"
#include "qqmath.h"

// The low half of a product. GMP exports it, though its header leaves it out.
extern "C" void __gmpn_mullo_n(mp_ptr product, mp_srcptr a, mp_srcptr b, mp_size_t n);

namespace qqmath::bench {
namespace {

template <class T>
constexpr int limbs = sizeof(T) / sizeof(mp_limb_t);

// The operands of one call, and room for its results.
template <class T>
struct alignas(64) Call {
  T a, b, result[2];
  uint32_t amount;
};

// Races over a batch of random operands: by default one that fits the first-level cache. Only the
// low limbs of b are filled.
template <class T>
void addRace(const std::string& name, auto ours, auto gmp, int limbsOfB = limbs<T>,
             int batch = 48) {
  add("bignum/" + name, [=](benchmark::State& state) {
    std::vector<Call<T>> calls(batch);
    std::mt19937_64 random;
    for (Call<T>& call : calls) {
      std::generate_n(call.a.limb, limbs<T>, std::ref(random));
      std::generate_n(call.b.limb, limbsOfB, std::ref(random));
      call.amount = random() % (64 * limbs<T>);
    }
    const auto overAll = [&calls](auto work) {
      return [&calls, work] { std::for_each(calls.begin(), calls.end(), work); };
    };
    race(state, calls.size(), {{"qqmath", overAll(ours)}, {"gmp", overAll(gmp)}});
  });
}

// GMP shifts by 1 to 63 bits, so its caller moves and clears the whole limbs.
template <class T>
void shiftLeftWithGmp(Call<T>& call) {
  const int whole = call.amount / 64, bits = call.amount % 64;
  mp_limb_t* const result = call.result->limb;
  if (bits == 0) {
    mpn_copyd(result + whole, call.a.limb, limbs<T> - whole);
  } else {
    mpn_lshift(result + whole, call.a.limb, limbs<T> - whole, bits);
  }
  std::fill_n(result, whole, 0);
}

// Divisors of one limb, of two, of half the width and of one limb short of it, against GMP's
// unsigned division of the same limbs. The signed rows pay for the signs, and GMP does not. The
// batches are of 256, since over 48 a branch predictor learns each operand's way through them.
template <class T, auto divide, auto mod, class Signed, auto divideSigned>
void addDivisions() {
  constexpr int n = limbs<T>, batch = 256;
  for (const int size : std::set{1, 2, n / 2, n - 1}) {
    const std::string shape = "/" + std::to_string(64 * n) + "/by_" + std::to_string(size);
    const auto gmp = [size](auto& c) {
      mpn_tdiv_qr(c.result[0].limb, c.result[1].limb, 0, c.a.limb, n, c.b.limb, size);
    };
    addRace<T>(
        "divide" + shape, [](Call<T>& c) { divide(&c.a, &c.b, c.result, c.result + 1); }, gmp, size,
        batch);
    addRace<T>(
        "mod" + shape, [](Call<T>& c) { mod(&c.a, &c.b, c.result); }, gmp, size, batch);
    addRace<Signed>(
        "signed_divide" + shape,
        [](Call<Signed>& c) { divideSigned(&c.a, &c.b, c.result, c.result + 1); }, gmp, size,
        batch);
  }
}

template <class T, auto sum, auto lowProduct, auto shiftLeft>
void addWidth() {
  constexpr int n = limbs<T>;
  const std::string width = "/" + std::to_string(64 * n);
  addRace<T>(
      "add" + width, [](Call<T>& c) { sum(&c.a, &c.b, c.result); },
      [](Call<T>& c) { mpn_add_n(c.result->limb, c.a.limb, c.b.limb, n); });
  addRace<T>(
      "half_multiply" + width, [](Call<T>& c) { lowProduct(&c.a, &c.b, c.result); },
      [](Call<T>& c) { __gmpn_mullo_n(c.result->limb, c.a.limb, c.b.limb, n); });
  addRace<T>(
      "shift" + width, [](Call<T>& c) { shiftLeft(&c.a, c.amount, c.result); },
      [](Call<T>& c) { shiftLeftWithGmp(c); });
}

template <class T, class Product, auto multiply>
void addFullMultiply() {
  addRace<T>(
      "full_multiply/" + std::to_string(64 * limbs<T>),
      [](Call<T>& c) { multiply(&c.a, &c.b, reinterpret_cast<Product*>(c.result)); },
      [](Call<T>& c) {
        mpn_mul_n(reinterpret_cast<mp_limb_t*>(c.result), c.a.limb, c.b.limb, limbs<T>);
      });
}

const bool added = [] {
  addWidth<qU256, qU256Add, qU256HalfMultiply, qLL256Shift>();
  addWidth<qU512, qU512Add, qU512HalfMultiply, qLL512Shift>();
  addWidth<qU1024, qU1024Add, qU1024HalfMultiply, qLL1024Shift>();
  addDivisions<qU256, qU256Divide, qU256Mod, qS256, qS256Divide>();
  addDivisions<qU512, qU512Divide, qU512Mod, qS512, qS512Divide>();
  addDivisions<qU1024, qU1024Divide, qU1024Mod, qS1024, qS1024Divide>();
  addFullMultiply<qU256, qU512, qU256FullMultiply>();
  addFullMultiply<qU512, qU1024, qU512FullMultiply>();
  return true;
}();

}  // namespace
}  // namespace qqmath::bench
