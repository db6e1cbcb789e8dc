// The linear algebra against the obvious loops, compiled at -O3 for the baseline instruction set.
// The unit of work is one element of a vector, or one product of a sum.
#include <algorithm>

#include "bench/race.h"
#include "qqmath.h"
#include "tests/array/domain.h"
#include "tests/support/fenced.h"

// Like the library's routines, a peer is called and not inlined.
#define QQ_PEER [[gnu::noinline]]

namespace qqmath::bench {
namespace {

// Three arrays of numbers near 1, staggered so that their addresses differ within a page.
template <class T>
struct Operands {
  test::Fenced<T> memory;
  T *a, *b, *c;

  explicit Operands(size_t size) : memory(3 * (size + 2048)) {
    const size_t stride = (size * sizeof(T) / 4096 * 4096 + 4096 + 1344) / sizeof(T);
    a = memory.all().data(), b = a + stride, c = b + stride;
    test::Random random;
    const test::Domain values = test::uniform(-1, 1);
    for (T& x : memory.all()) x = static_cast<T>(values(random).a);
  }
};

// Both contestants are called with the three arrays.
template <class T = float>
void addRace(const std::string& name, size_t size, double units, auto library, auto loop) {
  add("linalg/" + name, [=](benchmark::State& state) {
    const Operands<T> operands(size);
    T *const a = operands.a, *const b = operands.b, *const c = operands.c;
    race(state, units, {{"qqmath", [=] { library(a, b, c); }}, {"loop", [=] { loop(a, b, c); }}});
  });
}

qFloat* vectors(float* x) { return reinterpret_cast<qFloat*>(x); }

// ---- Vectors ----

QQ_PEER void axpyLoop(int n, float a, const float* x, float* y) {
  for (int i = 0; i < n; ++i) y[i] += a * x[i];
}

QQ_PEER void scalLoop(int n, float a, float* x) {
  for (int i = 0; i < n; ++i) x[i] *= a;
}

QQ_PEER void rotLoop(int n, float* x, float* y, float c, float s) {
  for (int i = 0; i < n; ++i) {
    const float u = x[i], v = y[i];
    x[i] = c * u + s * v, y[i] = c * v - s * u;
  }
}

QQ_PEER void swapLoop(int n, float* x, float* y) { std::swap_ranges(x, x + n, y); }

QQ_PEER float dotLoop(int n, const float* x, const float* y) {
  float sum = 0;
  for (int i = 0; i < n; ++i) sum += x[i] * y[i];
  return sum;
}

QQ_PEER float asumLoop(int n, const float* x) {
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += std::fabs(x[i]);
  return static_cast<float>(sum);
}

QQ_PEER size_t iamaxLoop(int n, const float* x) {
  return std::max_element(x, x + n, [](float u, float v) { return std::fabs(u) < std::fabs(v); }) -
         x;
}

#define QQ_CALL(...) \
  [=]([[maybe_unused]] auto* a, [[maybe_unused]] auto* b, [[maybe_unused]] auto* c) { __VA_ARGS__; }

void addVectors(int n) {
  const auto addOne = [n](const std::string& name, auto library, auto loop) {
    addRace(name + "/" + std::to_string(n), n, n, library, loop);
  };
  const auto axpy = QQ_CALL(axpyLoop(n, 0.7f, a, b));
  const auto rot = QQ_CALL(rotLoop(n, a, b, 0.6f, 0.8f));
  const auto iamax = QQ_CALL(*c = iamaxLoop(n, a));
  addOne("saxpy", QQ_CALL(__cblas_saxpy(n, 0.7f, a, 1, b, 1)), axpy);
  addOne("sscal", QQ_CALL(__cblas_sscal(n, -1, a, 1)), QQ_CALL(scalLoop(n, -1, a)));
  addOne("srot", QQ_CALL(__cblas_srot(n, a, 1, b, 1, 0.6f, 0.8f)), rot);
  addOne("sswap", QQ_CALL(__cblas_sswap(n, a, 1, b, 1)), QQ_CALL(swapLoop(n, a, b)));
  addOne("sasum", QQ_CALL(*c = __cblas_sasum(n, a, 1)), QQ_CALL(*c = asumLoop(n, a)));
  addOne("isamax", QQ_CALL(*c = __cblas_isamax(n, a, 1)), iamax);
  addOne("qSaxpy", QQ_CALL(qSaxpy(n, 0.7f, vectors(a), vectors(b))), axpy);
  addOne("qSrot", QQ_CALL(qSrot(n, vectors(a), vectors(b), 0.6f, 0.8f)), rot);
  addOne("qSdot", QQ_CALL(*c = qSdot(n, vectors(a), vectors(b))), QQ_CALL(*c = dotLoop(n, a, b)));
  addOne("qIsamax", QQ_CALL(*c = qIsamax(n, vectors(a))), iamax);
}

// ---- Square matrices of any size ----

template <bool transposedA, bool transposedB>
QQ_PEER void productLoop(int n, int columns, const float* a, const float* b, float* c) {
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < columns; ++j) {
      float sum = 0;
      for (int k = 0; k < n; ++k) {
        sum +=
            a[transposedA ? k * n + i : i * n + k] * b[transposedB ? j * n + k : k * columns + j];
      }
      c[i * columns + j] = sum;
    }
  }
}

constexpr char form(bool transposed) { return transposed ? 'T' : 'N'; }
constexpr int transposition(bool transposed) { return transposed ? qBlasTrans : qBlasNoTrans; }

template <bool t>
void addMatrixVector(int n) {
  const std::string shape = std::string{'/', form(t), '/'} + std::to_string(n);
  const auto loop = QQ_CALL(productLoop<t, true>(n, 1, a, b, c));
  addRace("sgemv" + shape, n * n, n * n,
          QQ_CALL(__cblas_sgemv(qBlasRowMajor, transposition(t), n, n, 1, a, n, b, 1, 0, c, 1)),
          loop);
  addRace("qSgemv" + shape, n * n, n * n,
          QQ_CALL(qSgemv(form(t), n, n, 1, vectors(a), vectors(b), 0, vectors(c))), loop);
}

template <bool ta, bool tb>
void addMatrixMatrix(int n) {
  const std::string shape = std::string{'/', form(ta), form(tb), '/'} + std::to_string(n);
  const auto loop = QQ_CALL(productLoop<ta, tb>(n, n, a, b, c));
  addRace("sgemm" + shape, n * n, n * n * n,
          QQ_CALL(__cblas_sgemm(qBlasRowMajor, transposition(ta), transposition(tb), n, n, n, 1, a,
                                n, b, n, 0, c, n)),
          loop);
  addRace("qSgemul" + shape, n * n, n * n * n,
          QQ_CALL(qSgemul(n, n, n, vectors(a), form(ta), vectors(b), form(tb), vectors(c))), loop);
}

// ---- Fixed sizes ----

// The compiler is told the sizes, and that the result overlaps nothing.
template <int rows, int n, int columns, class T>
QQ_PEER void fixedLoop(const T* a, const T* b, T* __restrict c) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      T sum = a[i * n] * b[j];
      for (int k = 1; k < n; ++k) sum += a[i * n + k] * b[k * columns + j];
      c[i * columns + j] = sum;
    }
  }
}

template <int rows, int n, int columns, class Stored>
void addFixed(const std::string& name, void (*product)(const Stored*, const Stored*, Stored*)) {
  using T = std::conditional_t<sizeof(Stored) == sizeof(double), double, float>;
  const auto stored = [](T* x) { return reinterpret_cast<Stored*>(x); };
  // Both are called through a pointer, as a routine in a shared library is.
  auto* loop = fixedLoop<rows, n, columns, T>;
  benchmark::DoNotOptimize(loop);
  addRace<T>(name, n * n, rows * n * columns, QQ_CALL(product(stored(a), stored(b), stored(c))),
             QQ_CALL(loop(a, b, c)));
}

#define QQ_FIXED(name, rows, n, columns) addFixed<rows, n, columns>(#name, name)
#define QQ_FIXED_SIZE(type, n)                   \
  QQ_FIXED(type##MultVecMat_##n##x##n, 1, n, n); \
  QQ_FIXED(type##MultMatVec_##n##x##n, n, n, 1); \
  QQ_FIXED(type##MultMatMat_##n##x##n, n, n, n)
#define QQ_FIXED_TYPE(type) \
  QQ_FIXED_SIZE(type, 4);   \
  QQ_FIXED_SIZE(type, 8);   \
  QQ_FIXED_SIZE(type, 16);  \
  QQ_FIXED_SIZE(type, 32)

bool addAll() {
  for (const int n : {16, 2048}) addVectors(n);
  for (const int n : {8, 200, 2000}) addMatrixVector<false>(n), addMatrixVector<true>(n);
  for (const int n : {8, 200}) {
    addMatrixMatrix<false, false>(n), addMatrixMatrix<false, true>(n);
    addMatrixMatrix<true, false>(n), addMatrixMatrix<true, true>(n);
  }
  QQ_FIXED_TYPE(s);
  QQ_FIXED_TYPE(d);
  QQ_FIXED_TYPE(q);
  return true;
}

const bool added = addAll();

}  // namespace
}  // namespace qqmath::bench
