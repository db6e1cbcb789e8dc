// The routines over arrays of qFloat in which each element is computed by itself.
#include "linalg/block.h"
#include "qqmath/linalg.h"

namespace qqmath::QQ_TIER {

namespace {

void forEachVector(int n, auto step) {
  const Index vectors = n / 4;
#pragma GCC unroll 4
  for (Index k = 0; k < vectors; ++k) step(k);
}

}  // namespace

void qScopy(int n, const qFloat* x, qFloat* y) {
  if (n >= 4) __builtin_memmove(y, x, n / 4 * sizeof(qFloat));
}

void qSswap(int n, qFloat* x, qFloat* y) {
  forEachVector(n, [=](Index k) {
    const qFloat u = x[k], v = y[k];
    x[k] = v, y[k] = u;
  });
}

void qSyax(int n, float a, const qFloat* x, qFloat* y) {
  forEachVector(n, [=](Index k) { y[k] = x[k] * a; });
}

void qSzaxpy(int n, float a, const qFloat* x, const qFloat* y, qFloat* z) {
  forEachVector(n, [=](Index k) { z[k] = x[k] * a + y[k]; });
}

void qSscal(int n, float a, qFloat* x) { qSyax(n, a, x, x); }
void qSaxpy(int n, float a, const qFloat* x, qFloat* y) { qSzaxpy(n, a, x, y, y); }

void qSnaxpy(int n, int m, const qFloat* a, const qFloat* x, qFloat* y) {
  if (m < 4) return;
  for (Index i = 0; i < n / 4 * 4; ++i) qSaxpy(m, floats(a)[i], x + i * m / 4, y + i * m / 4);
}

void qSrot(int n, qFloat* x, qFloat* y, float c, float s) {
  forEachVector(n, [=](Index k) {
    const qFloat u = x[k], v = y[k];
    x[k] = c * u + s * v, y[k] = c * v - s * u;
  });
}

}  // namespace qqmath::QQ_TIER
