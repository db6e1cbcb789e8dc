// Schoolbook products, a column at a time: the partial products of one result limb are summed in
// three registers, so each costs a multiplication and three additions, and each limb one store.
#include <utility>

#include "bignum/number.h"

namespace qqmath::QQ_TIER {
namespace {

struct ColumnSum {
  Limb low = 0, middle = 0, high = 0;

  // Compilers do not find this chain of carries by themselves.
  void addProduct(Limb x, Limb y) {
    const DoubleLimb product = fullProduct(x, y);
    asm("add %3, %0\n\tadc %4, %1\n\tadc $0, %2"
        : "+&r"(low), "+r"(middle), "+r"(high)
        : "r"(product.low), "r"(product.high)
        : "cc");
  }

  // Takes out the finished limb; the rest is the carry into the next column.
  Limb shiftOut() { return std::exchange(low, std::exchange(middle, std::exchange(high, 0))); }
};

// The low `columns` limbs of a * b. It is long, so the signed and unsigned exports share one copy.
template <int N, int columns>
[[gnu::noinline]] void multiply(const Number<N>& a, const Number<N>& b, Number<columns>& product) {
  ColumnSum sum;
#pragma GCC unroll 16
  for (int column = 0; column < columns; ++column) {
#pragma GCC unroll 16
    for (int i = 0; i < N; ++i) {
      const int j = column - i;
      if (j < 0 || j >= N) continue;
      if (column == columns - 1) {
        sum.low += a[i] * b[j];
      } else {
        sum.addProduct(a[i], b[j]);
      }
    }
    product[column] = sum.shiftOut();
  }
}

// x -= y & mask, since a branch on a sign is hard to predict.
template <int N>
void subtractMasked(Number<N>& x, const Number<N>& y, Limb mask) {
  Number<N> masked;
#pragma GCC unroll 16
  for (int i = 0; i < N; ++i) masked[i] = y[i] & mask;
  subtract(x, masked, x);
}

// A negative operand read as unsigned is 2^(64 N) too large, which puts the other operand into the
// upper half of the product once too often.
template <int N>
void multiplySigned(const Number<N>& a, const Number<N>& b, Number<2 * N>& product) {
  multiply(a, b, product);
  Number<N>& upperHalf = reinterpret_cast<Number<N>*>(&product)[1];
  subtractMasked(upperHalf, b, signLimb(a));
  subtractMasked(upperHalf, a, signLimb(b));
}

}  // namespace
}  // namespace qqmath::QQ_TIER

using namespace qqmath::QQ_TIER;

QQ_EXPORT_NUMBERS(qU256, HalfMultiply, qU256, multiply)
QQ_EXPORT_NUMBERS(qS256, HalfMultiply, qS256, multiply)
QQ_EXPORT_NUMBERS(qU512, HalfMultiply, qU512, multiply)
QQ_EXPORT_NUMBERS(qS512, HalfMultiply, qS512, multiply)
QQ_EXPORT_NUMBERS(qU1024, HalfMultiply, qU1024, multiply)
QQ_EXPORT_NUMBERS(qS1024, HalfMultiply, qS1024, multiply)
QQ_EXPORT_NUMBERS(qU256, FullMultiply, qU512, multiply)
QQ_EXPORT_NUMBERS(qS256, FullMultiply, qS512, multiplySigned)
QQ_EXPORT_NUMBERS(qU512, FullMultiply, qU1024, multiply)
QQ_EXPORT_NUMBERS(qS512, FullMultiply, qS1024, multiplySigned)
