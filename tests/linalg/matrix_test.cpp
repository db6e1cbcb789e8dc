// The fixed-size products, bit for bit against scalar models of their orders of summation.
#include <numeric>

#include "tests/linalg/operand.h"

namespace qqmath::test {
namespace {

// These are orders of adding the n products of one result element; sumOf gives each its exact
// meaning.
enum class Order { running, lanesInPairs, halves, halvesInDouble };
enum class Shape { VecMat, MatVec, MatMat };

// The operands that the result may be.
enum Alias { none = 0, first = 1, second = 2, both = 3 };

// Adds neighbours, then neighbours of those sums: four terms give (t0 + t1) + (t2 + t3). The count
// must be a power of two. With 3 the last term would be dropped, and 0 would recurse without end.
template <class T>
T inPairs(int count, const std::function<T(int)>& term) {
  if (count == 1) return term(0);
  return inPairs<T>(count / 2, [&](int k) { return term(2 * k) + term(2 * k + 1); });
}

// Takes exactly 32 products. Each half of 16 first adds terms that are 8 apart, then joins the 8
// sums in pairs, all in the type Sum.
template <class Sum, class T>
T byHalves(const std::vector<T>& p) {
  const auto half = [&](int start) {
    return inPairs<Sum>(8, [&](int k) { return Sum(p[start + k]) + p[start + k + 8]; });
  };
  // The first half is rounded to T before the second is added, and the total is rounded again. If
  // Sum is double, the second half enters without a rounding of its own.
  return T(T(half(0)) + half(16));
}

template <class T>
T sumOf(const std::vector<T>& p, Order order) {
  // It starts from p[0] and not from 0, because 0 + -0 is +0 and would lose the sign of products
  // that are all -0.
  if (order == Order::running) return std::accumulate(p.begin() + 1, p.end(), p[0]);
  if (order == Order::halves) return byHalves<T>(p);
  if (order == Order::halvesInDouble) return byHalves<double>(p);
  // Four floats or two doubles, as in a register of 16 bytes. Eight floats give lanes p0 + p4, p1
  // + p5, p2 + p6 and p3 + p7, which are then joined in pairs.
  constexpr int lanes = 16 / sizeof(T);
  return inPairs<T>(lanes, [&](int lane) {
    return inPairs<T>(p.size() / lanes, [&](int k) { return p[lanes * k + lane]; });
  });
}

template <class Stored>
void expectProduct(const char* name, void (*product)(const Stored*, const Stored*, Stored*),
                   Shape shape, int n, Order order, Alias allowed) {
  using T = std::conditional_t<sizeof(Stored) == sizeof(double), double, float>;
  // A vector is treated as a matrix of one row or one column, so one model serves all three
  // shapes.
  const int rows = shape == Shape::VecMat ? 1 : n, columns = shape == Shape::MatVec ? 1 : n;
  const auto stored = [](T* x) { return reinterpret_cast<Stored*>(x); };
  Random random;
  for (int trial = 0; trial < 24; ++trial) {
    // Room for one more element misaligns an array that ends at its fence.
    const int alias = trial & allowed, spare = sizeof(Stored) == sizeof(T) ? trial / 4 % 2 : 0;
    Operand<T> a(rows * n + spare, random), b(n * columns + spare, random);
    Operand<T> c(rows * columns + spare, random);
    if (trial == 0) {
      // Every product is then -0, and so must be every sum, whatever its order.
      for (int i = 0; i < rows * n; ++i) a.set(i, -0.0);
      for (int i = 0; i < n * columns; ++i) b.set(i, 1);
    }
    // With both, a is the left operand, the right operand and the result at once.
    Operand<T>&right = alias == both ? a : b, &result = alias == none ? c : alias == second ? b : a;

    // The sums are kept apart until all are known, since the result may be an operand that later
    // sums still need.
    std::vector<T> sums, products(n);
    for (int e = 0; e < rows * columns; ++e) {
      for (int k = 0; k < n; ++k)
        products[k] = a(e / columns * n + k) * right(k * columns + e % columns);
      sums.push_back(sumOf(products, order));
    }
    std::ranges::copy(sums, &result(0));
    product(stored(a.data()), stored(right.data()), stored(result.data()));
    for (const auto* array : {&a, &b, &c}) ASSERT_TRUE(array->matches()) << name << ", " << trial;
  }
}

// The pieces are joined to a function name: q, VecMat and 4 give qMultVecMat_4x4.
#define QQ_EXPECT(type, shape, n, order, alias)                                                \
  expectProduct(#type #shape #n, type##Mult##shape##_##n##x##n, Shape::shape, n, Order::order, \
                alias)

TEST(FixedSize, EachProductSumsInItsOrder) {
  QQ_EXPECT(q, VecMat, 4, running, first);
  QQ_EXPECT(s, VecMat, 4, running, first);
  QQ_EXPECT(d, VecMat, 4, running, first);
  QQ_EXPECT(q, MatVec, 4, lanesInPairs, second);
  QQ_EXPECT(s, MatVec, 4, running, second);
  QQ_EXPECT(d, MatVec, 4, lanesInPairs, second);
  QQ_EXPECT(q, MatMat, 4, running, both);
  QQ_EXPECT(s, MatMat, 4, running, first);
  QQ_EXPECT(d, MatMat, 4, running, first);
  QQ_EXPECT(q, VecMat, 8, running, first);
  QQ_EXPECT(s, VecMat, 8, running, first);
  QQ_EXPECT(d, VecMat, 8, running, first);
  QQ_EXPECT(q, MatVec, 8, lanesInPairs, second);
  QQ_EXPECT(s, MatVec, 8, running, second);
  QQ_EXPECT(d, MatVec, 8, lanesInPairs, none);
  QQ_EXPECT(q, MatMat, 8, running, first);
  QQ_EXPECT(s, MatMat, 8, running, first);
  QQ_EXPECT(d, MatMat, 8, running, first);
  QQ_EXPECT(q, VecMat, 16, running, first);
  QQ_EXPECT(s, VecMat, 16, running, first);
  QQ_EXPECT(d, VecMat, 16, running, none);
  QQ_EXPECT(q, MatVec, 16, lanesInPairs, none);
  QQ_EXPECT(s, MatVec, 16, running, second);
  QQ_EXPECT(d, MatVec, 16, lanesInPairs, none);
  QQ_EXPECT(q, MatMat, 16, running, first);
  QQ_EXPECT(s, MatMat, 16, running, first);
  QQ_EXPECT(d, MatMat, 16, running, none);
  QQ_EXPECT(q, VecMat, 32, running, none);
  QQ_EXPECT(s, VecMat, 32, halves, none);
  QQ_EXPECT(d, VecMat, 32, running, none);
  QQ_EXPECT(q, MatVec, 32, lanesInPairs, none);
  QQ_EXPECT(s, MatVec, 32, halvesInDouble, none);
  QQ_EXPECT(d, MatVec, 32, lanesInPairs, none);
  QQ_EXPECT(q, MatMat, 32, running, none);
  QQ_EXPECT(s, MatMat, 32, running, none);
  QQ_EXPECT(d, MatMat, 32, running, none);
}

// Sums of 2^24 and ones, worked by hand: a one that is added to 2^24 by itself is lost.
TEST(FixedSize, TheOrdersFor32FloatsDiffer) {
  const std::vector<float> ones(32 * 32, 1);
  std::vector<float> a(32 * 32), result(32 * 32);
  // The same 16 values fill the start of the first row, which the matrix times a vector sums, and
  // of the first column, which the other two sum. The remaining terms are 0.
  for (int k = 0; k < 16; ++k) a[k] = a[32 * k] = k == 0 ? 0x1p24 : 1;
  sMultMatVec_32x32(a.data(), ones.data(), result.data());
  // In double the first half is exactly 2^24 + 15. Floats are 2 apart there, and the tie rounds to
  // the even neighbour, 2^24 + 16.
  EXPECT_EQ(result[0], 0x1p24 + 16);
  sMultVecMat_32x32(ones.data(), a.data(), result.data());
  // In float only the one that meets 2^24 directly is lost. The other 14 are first added to each
  // other and arrive as 2, 4 and 8.
  EXPECT_EQ(result[0], 0x1p24 + 14);
  sMultMatMat_32x32(ones.data(), a.data(), result.data());
  EXPECT_EQ(result[0], 0x1p24);

  // The first half is rounded before the second is added.
  for (int k = 2; k <= 16; ++k) a[k] = k == 16;
  sMultMatVec_32x32(a.data(), ones.data(), result.data());
  EXPECT_EQ(result[0], 0x1p24);
}

}  // namespace
}  // namespace qqmath::test
