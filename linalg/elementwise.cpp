// The routines over arrays of qFloat in which each element is computed by itself.
#include "linalg/block.h"
#include "qqmath/linalg.h"

namespace qqmath::QQ_TIER {

namespace {

// Calls step(V(), k) for each run of V::lanes floats from float k, over the whole vectors in order.
// A run fills one register.
void forEachRun(int n, auto step) {
  constexpr int width = registerBytes / sizeof(float);
  const Index count = n / 4 * 4;
  Index k = 0;
#pragma GCC unroll 4
  for (; k + width <= count; k += width) step(Vec<float, width>(), k);
  if (k < count) step(Float4(), k);
}

}  // namespace

void qScopy(int n, const qFloat* x, qFloat* y) {
  if (n >= 4) __builtin_memmove(y, x, n / 4 * sizeof(qFloat));
}

void qSswap(int n, qFloat* x, qFloat* y) {
  forEachRun(n, [x = floats(x), y = floats(y)]<class V>(V, Index k) {
    const V u = load<V>(x + k), v = load<V>(y + k);
    store(x + k, v), store(y + k, u);
  });
}

void qSyax(int n, float a, const qFloat* x, qFloat* y) {
  forEachRun(n, [=, x = floats(x), y = floats(y)]<class V>(V, Index k) {
    store(y + k, load<V>(x + k) * a);
  });
}

void qSzaxpy(int n, float a, const qFloat* x, const qFloat* y, qFloat* z) {
  forEachRun(n, [=, x = floats(x), y = floats(y), z = floats(z)]<class V>(V, Index k) {
    store(z + k, load<V>(x + k) * a + load<V>(y + k));
  });
}

void qSscal(int n, float a, qFloat* x) { qSyax(n, a, x, x); }
void qSaxpy(int n, float a, const qFloat* x, qFloat* y) { qSzaxpy(n, a, x, y, y); }

void qSnaxpy(int n, int m, const qFloat* a, const qFloat* x, qFloat* y) {
  if (m < 4) return;
  for (Index i = 0; i < n / 4 * 4; ++i) qSaxpy(m, floats(a)[i], x + i * m / 4, y + i * m / 4);
}

void qSrot(int n, qFloat* x, qFloat* y, float c, float s) {
  forEachRun(n, [=, x = floats(x), y = floats(y)]<class V>(V, Index k) {
    const V u = load<V>(x + k), v = load<V>(y + k);
    store(x + k, c * u + s * v), store(y + k, c * v - s * u);
  });
}

}  // namespace qqmath::QQ_TIER
