// The products of matrices and vectors of a fixed size N: one template for each order of summation.
// Each has read all that it needs of x, or of a row of A, before it stores over it.
#include <algorithm>

#include "linalg/block.h"
#include "qqmath/matrix.h"

namespace qqmath::QQ_TIER {

namespace {

// row[k] in every lane. The AVX tiers take a broadcast load. Below them, four floats share one
// load, and the integer shuffle leaves its source intact.
template <Vector V>
V spread(const Element<V>* row, int k) {
  if constexpr (DoubleVector<V> || tier != Tier::baseline) {
    return row[k];
  } else if constexpr (V::split) {
    return {spread<Half<V>>(row, k), spread<Half<V>>(row, k)};
  } else {
    const __m128i four = bits(load<V>(row + k / 4 * 4)).raw;
    const __m128i each[] = {_mm_shuffle_epi32(four, 0x00), _mm_shuffle_epi32(four, 0x55),
                            _mm_shuffle_epi32(four, 0xaa), _mm_shuffle_epi32(four, 0xff)};
    return V::fromBuiltin(each[k % 4]);
  }
}

// Element k of each of the rows that share V, in every lane of that row's part. Rows shorter than a
// register go side by side in one, as a pair of 128-bit halves.
template <Vector V, int together>
V spreadRows(const Element<V>* rows, int k) {
  if constexpr (together == 1) {
    return spread<V>(rows, k);
  } else {
    static_assert(together == 2 && V::lanes == 8 && !V::split);
    const V both = load<V>(rows);
    const auto each = [&]<int... column>(std::integer_sequence<int, column...>) {
      return std::array{shuffle<V>(both, both, [](int lane) { return lane / 4 * 4 + column; })...};
    }
    (std::make_integer_sequence<int, 4>());
    return each[k];
  }
}

// A row of B in the part of V that each of the rows side by side has.
template <Vector V, int together>
V repeatedRow(const Element<V>* row) {
  if constexpr (together == 1) {
    return load<V>(row);
  } else {
    const Half<V> half = load<Half<V>>(row);
    return join(half, half);
  }
}

// The first rows of A * B, summed in order. Multiples of the rows of B are added to tiles of the
// result that fill eight registers at most.
template <int N, int rows, class T>
void productInOrder(const T* a, const T* b, T* c) {
  constexpr int together = std::clamp(Register<T>::lanes / N, 1, rows);
  constexpr int width = std::min(N, 4 * Register<T>::lanes);
  constexpr int height = std::min(rows / together, 8 * Register<T>::lanes / (width * together));
  using V = Vec<T, width * together>;
  constexpr int step = height * together * N;
  for (int i = 0; i < rows; i += height * together, a += step, c += step) {
    for (int j = 0; j < N; j += width) {
      const auto term = [=](int r, int k) {
        return spreadRows<V, together>(a + r * together * N, k) *
               repeatedRow<V, together>(b + k * N + j);
      };
      auto sums = arrayOf<height>([&](int r) { return term(r, 0); });
#pragma GCC unroll 32
      for (int k = 1; k < N; ++k) {
        sums = arrayOf<height>([&](int r) { return sums[r] + term(r, k); });
      }
      for (int r = 0; r < height; ++r) store(c + r * together * N + j, sums[r]);
    }
  }
}

// A * x, summed in order.
template <int N>
void matVecInOrder(const float* a, const float* x, float* y) {
  const auto factors = arrayOf<N / 4>([=](int k) { return load<Float4>(x + 4 * k); });
  for (int i = 0; i < N; i += 4, a += 4 * N) {
    Float4 sums = emptySum;
    for (int k = 0; k < N / 4; ++k) {
      const auto products = [&](int r) { return load<Float4>(a + r * N + 4 * k) * factors[k]; };
      sums = addInOrder(sums, arrayOf<4>(products));
    }
    store(y + i, sums);
  }
}

// A * x, adding in pairs first the registers of a row's products, and then the lanes of their sum.
// The order is defined over 128-bit registers.
template <int N, class T>
void matVecInPairs(const T* a, const T* x, T* y) {
  using V = Vec<T, 16 / sizeof(T)>;
  constexpr int registers = N / V::lanes;
  const auto factors = arrayOf<registers>([=](int k) { return load<V>(x + k * V::lanes); });
  for (int i = 0; i < N; i += V::lanes, a += V::lanes * N) {
    store(y + i, rowSums([&](int r) {
            const auto products = [&](int k) {
              return load<V>(a + r * N + k * V::lanes) * factors[k];
            };
            return inPairs<registers>(plus, products);
          }));
  }
}

// x * A for 32 floats. In each half of a sum, products eight apart are added, and those in pairs.
void vecMatByHalves(const float* x, const float* a, float* y) {
  using V = Vec<float, 8>;
  for (int j = 0; j < 32; j += V::lanes) {
    const auto product = [=](int k) { return x[k] * load<V>(a + k * 32 + j); };
    const auto twoProducts = [&](int k) { return product(k) + product(k + 8); };
    store(y + j, inPairs<8>(plus, twoProducts, 0) + inPairs<8>(plus, twoProducts, 16));
  }
}

// A * x for 32 floats, in the same order but with the sums in doubles.
void matVecByHalves(const float* a, const float* x, float* y) {
  using V = Vec<float, 8>;
  for (int i = 0; i < 32; i += V::lanes, a += V::lanes * 32) {
    const auto half = [=](int first) {
      return rowSums([=](int r) {
        const auto products = [=](int k) { return load<V>(a + r * 32 + k) * load<V>(x + k); };
        return toDouble(products(first)) + toDouble(products(first + 8));
      });
    };
    const V firstHalf = toFloat(half(0));
    store(y + i, toFloat(toDouble(firstHalf) + half(16)));
  }
}

template <class T>
T* elements(T* x) {
  return x;
}
float* elements(qFloat* x) { return floats(x); }
const float* elements(const qFloat* x) { return floats(x); }

}  // namespace

#define QQ_PRODUCT(name, T, ...)                                      \
  QQ_FLATTEN void name(const T* first, const T* second, T* result) {  \
    __VA_ARGS__(elements(first), elements(second), elements(result)); \
  }

QQ_PRODUCT(sMultVecMat_4x4, float, productInOrder<4, 1>)
QQ_PRODUCT(sMultVecMat_8x8, float, productInOrder<8, 1>)
QQ_PRODUCT(sMultVecMat_16x16, float, productInOrder<16, 1>)
QQ_PRODUCT(sMultVecMat_32x32, float, vecMatByHalves)
QQ_PRODUCT(dMultVecMat_4x4, double, productInOrder<4, 1>)
QQ_PRODUCT(dMultVecMat_8x8, double, productInOrder<8, 1>)
QQ_PRODUCT(dMultVecMat_16x16, double, productInOrder<16, 1>)
QQ_PRODUCT(dMultVecMat_32x32, double, productInOrder<32, 1>)
QQ_PRODUCT(qMultVecMat_4x4, qFloat, productInOrder<4, 1>)
QQ_PRODUCT(qMultVecMat_8x8, qFloat, productInOrder<8, 1>)
QQ_PRODUCT(qMultVecMat_16x16, qFloat, productInOrder<16, 1>)
QQ_PRODUCT(qMultVecMat_32x32, qFloat, productInOrder<32, 1>)

QQ_PRODUCT(sMultMatVec_4x4, float, matVecInOrder<4>)
QQ_PRODUCT(sMultMatVec_8x8, float, matVecInOrder<8>)
QQ_PRODUCT(sMultMatVec_16x16, float, matVecInOrder<16>)
QQ_PRODUCT(sMultMatVec_32x32, float, matVecByHalves)
QQ_PRODUCT(dMultMatVec_4x4, double, matVecInPairs<4>)
QQ_PRODUCT(dMultMatVec_8x8, double, matVecInPairs<8>)
QQ_PRODUCT(dMultMatVec_16x16, double, matVecInPairs<16>)
QQ_PRODUCT(dMultMatVec_32x32, double, matVecInPairs<32>)
QQ_PRODUCT(qMultMatVec_4x4, qFloat, matVecInPairs<4>)
QQ_PRODUCT(qMultMatVec_8x8, qFloat, matVecInPairs<8>)
QQ_PRODUCT(qMultMatVec_16x16, qFloat, matVecInPairs<16>)
QQ_PRODUCT(qMultMatVec_32x32, qFloat, matVecInPairs<32>)

QQ_PRODUCT(sMultMatMat_4x4, float, productInOrder<4, 4>)
QQ_PRODUCT(sMultMatMat_8x8, float, productInOrder<8, 8>)
QQ_PRODUCT(sMultMatMat_16x16, float, productInOrder<16, 16>)
QQ_PRODUCT(sMultMatMat_32x32, float, productInOrder<32, 32>)
QQ_PRODUCT(dMultMatMat_4x4, double, productInOrder<4, 4>)
QQ_PRODUCT(dMultMatMat_8x8, double, productInOrder<8, 8>)
QQ_PRODUCT(dMultMatMat_16x16, double, productInOrder<16, 16>)
QQ_PRODUCT(dMultMatMat_32x32, double, productInOrder<32, 32>)
QQ_PRODUCT(qMultMatMat_4x4, qFloat, productInOrder<4, 4>)
QQ_PRODUCT(qMultMatMat_8x8, qFloat, productInOrder<8, 8>)
QQ_PRODUCT(qMultMatMat_16x16, qFloat, productInOrder<16, 16>)
QQ_PRODUCT(qMultMatMat_32x32, qFloat, productInOrder<32, 32>)

}  // namespace qqmath::QQ_TIER
