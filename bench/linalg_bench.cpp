// The linear algebra against the obvious loops, compiled at -O3 for the tier in force, and against
// OpenBLAS on one thread. The unit of work is one element of a vector, or one product of a sum.
#include <cblas.h>

#include <bit>

#include "bench/linalg_loops.h"
#include "bench/peers.h"
#include "bench/race.h"
#include "qqmath.h"
#include "tests/array/domain.h"
#include "tests/support/fenced.h"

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

// The library against its peers, each named, all called with the three arrays.
template <class T = float, class... Peers>
void addRaceOf(const std::string& name, size_t size, double units, auto library,
               std::pair<const char*, Peers>... peers) {
  add("linalg/" + name, [=](benchmark::State& state) {
    const Operands<T> operands(size);
    T *const a = operands.a, *const b = operands.b, *const c = operands.c;
    race(state, units,
         {{"qqmath", [=] { library(a, b, c); }}, {peers.first, [=] { peers.second(a, b, c); }}...});
  });
}

// Against the loop, and OpenBLAS where it has a peer.
template <class T = float>
void addRace(const std::string& name, size_t size, double units, auto library, auto loop,
             auto... openblas) {
  addRaceOf<T>(name, size, units, library, std::pair{"loop", loop},
               std::pair{"openblas", openblas}...);
}

const LinalgLoops& loops() {
  static const LinalgLoops active = inActiveTier([]<Tier tier> { return linalgLoopsOf<tier>(); });
  return active;
}

qFloat* vectors(float* x) { return reinterpret_cast<qFloat*>(x); }

#define QQ_CALL(...) \
  [=]([[maybe_unused]] auto* a, [[maybe_unused]] auto* b, [[maybe_unused]] auto* c) { __VA_ARGS__; }

// ---- Vectors ----

void addVectors(int n) {
  const auto addOne = [n](const std::string& name, auto library, auto... peers) {
    addRace(name + "/" + std::to_string(n), n, n, library, peers...);
  };
  const LinalgLoops& loop = loops();
  const auto axpy = QQ_CALL(loop.axpy(n, 0.7f, a, b));
  const auto rot = QQ_CALL(loop.rot(n, a, b, 0.6f, 0.8f));
  const auto iamax = QQ_CALL(*c = loop.iamax(n, a));
  const auto blasAxpy = QQ_CALL(cblas_saxpy(n, 0.7f, a, 1, b, 1));
  const auto blasRot = QQ_CALL(cblas_srot(n, a, 1, b, 1, 0.6f, 0.8f));
  const auto blasIamax = QQ_CALL(*c = cblas_isamax(n, a, 1));
  addOne("saxpy", QQ_CALL(__cblas_saxpy(n, 0.7f, a, 1, b, 1)), axpy, blasAxpy);
  addOne("sscal", QQ_CALL(__cblas_sscal(n, -1, a, 1)), QQ_CALL(loop.scal(n, -1, a)),
         QQ_CALL(cblas_sscal(n, -1, a, 1)));
  addOne("srot", QQ_CALL(__cblas_srot(n, a, 1, b, 1, 0.6f, 0.8f)), rot, blasRot);
  addOne("sswap", QQ_CALL(__cblas_sswap(n, a, 1, b, 1)), QQ_CALL(loop.swap(n, a, b)),
         QQ_CALL(cblas_sswap(n, a, 1, b, 1)));
  addOne("sasum", QQ_CALL(*c = __cblas_sasum(n, a, 1)), QQ_CALL(*c = loop.asum(n, a)),
         QQ_CALL(*c = cblas_sasum(n, a, 1)));
  addOne("isamax", QQ_CALL(*c = __cblas_isamax(n, a, 1)), iamax, blasIamax);
  addOne("qSaxpy", QQ_CALL(qSaxpy(n, 0.7f, vectors(a), vectors(b))), axpy, blasAxpy);
  addOne("qSrot", QQ_CALL(qSrot(n, vectors(a), vectors(b), 0.6f, 0.8f)), rot, blasRot);
  addOne("qSdot", QQ_CALL(*c = qSdot(n, vectors(a), vectors(b))), QQ_CALL(*c = loop.dot(n, a, b)),
         QQ_CALL(*c = cblas_sdot(n, a, 1, b, 1)));
  addOne("qIsamax", QQ_CALL(*c = qIsamax(n, vectors(a))), iamax, blasIamax);
}

// ---- Square matrices of any size ----

constexpr char form(bool transposed) { return transposed ? 'T' : 'N'; }
constexpr int transposition(bool transposed) { return transposed ? qBlasTrans : qBlasNoTrans; }
constexpr CBLAS_TRANSPOSE blasTransposition(bool transposed) {
  return transposed ? CblasTrans : CblasNoTrans;
}

// The loop takes A x for N, and x A, which is the transpose of A^T x, for T.
template <bool t>
void addMatrixVector(int n) {
  const std::string shape = std::string{'/', form(t), '/'} + std::to_string(n);
  const auto product = loops().product;
  const auto loop = QQ_CALL(t ? product[0][0](1, n, n, b, a, c) : product[0][1](n, n, 1, a, b, c));
  const auto openblas =
      QQ_CALL(cblas_sgemv(CblasRowMajor, blasTransposition(t), n, n, 1, a, n, b, 1, 0, c, 1));
  addRace("sgemv" + shape, n * n, n * n,
          QQ_CALL(__cblas_sgemv(qBlasRowMajor, transposition(t), n, n, 1, a, n, b, 1, 0, c, 1)),
          loop, openblas);
  addRace("qSgemv" + shape, n * n, n * n,
          QQ_CALL(qSgemv(form(t), n, n, 1, vectors(a), vectors(b), 0, vectors(c))), loop, openblas);
}

template <bool ta, bool tb>
void addMatrixMatrix(int n, bool alsoQSgemul) {
  const std::string shape = std::string{'/', form(ta), form(tb), '/'} + std::to_string(n);
  const auto product = loops().product[ta][tb];
  const auto loop = QQ_CALL(product(n, n, n, a, b, c));
  const auto openblas =
      QQ_CALL(cblas_sgemm(CblasRowMajor, blasTransposition(ta), blasTransposition(tb), n, n, n, 1,
                          a, n, b, n, 0, c, n));
  const auto addOne = [&](const std::string& name, auto library) {
    addRace(name + shape, n * n, n * n * n, library, loop, openblas);
  };
  addOne("sgemm", QQ_CALL(__cblas_sgemm(qBlasRowMajor, transposition(ta), transposition(tb), n, n,
                                        n, 1, a, n, b, n, 0, c, n)));
  addOne("qSgemm", QQ_CALL(qSgemm(n, n, n, 1, vectors(a), form(ta), vectors(b), form(tb), 0,
                                  vectors(c), vectors(c))));
  if (alsoQSgemul) {
    addOne("qSgemul",
           QQ_CALL(qSgemul(n, n, n, vectors(a), form(ta), vectors(b), form(tb), vectors(c))));
  }
}

// Rows that lie further apart than their length. The loop knows no leading dimension, so only
// OpenBLAS races.
template <bool ta, bool tb>
void addLeadingDimension(int n, int ld) {
  const std::string shape =
      std::string{'/', form(ta), form(tb), '/'} + std::to_string(n) + "/ld" + std::to_string(ld);
  addRaceOf("sgemm" + shape, n * ld, double{1} * n * n * n,
            QQ_CALL(__cblas_sgemm(qBlasRowMajor, transposition(ta), transposition(tb), n, n, n, 1,
                                  a, ld, b, ld, 0, c, ld)),
            std::pair{"openblas", QQ_CALL(cblas_sgemm(CblasRowMajor, blasTransposition(ta),
                                                      blasTransposition(tb), n, n, n, 1, a, ld, b,
                                                      ld, 0, c, ld))});
}

// ---- Fixed sizes ----

template <int rows, int n, int columns, class Stored>
void addFixed(const std::string& name, void (*product)(const Stored*, const Stored*, Stored*)) {
  using T = std::conditional_t<sizeof(Stored) == sizeof(double), double, float>;
  const auto stored = [](T* x) { return reinterpret_cast<Stored*>(x); };
  const auto loop =
      std::get<FixedLoops<T>>(loops().fixed)[std::countr_zero(unsigned{n}) - 2][rows == 1      ? 0
                                                                                : columns == 1 ? 1
                                                                                               : 2];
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
  // OpenBLAS asks the processor which kernels to use, and would start a thread for each core.
  openblas_set_num_threads(1);
  benchmark::AddCustomContext("openblas", openblas_get_corename());

  for (const int n : {16, 2048, 4096}) addVectors(n);
  for (const int n : {8, 200, 1024, 2000}) addMatrixVector<false>(n), addMatrixVector<true>(n);
  // NN and TT at every size; NT, TN and qSgemul at two. 1000, and a leading dimension of 1040, show
  // what a power of two costs the large ones.
  for (const int n : {8, 16, 64, 200, 512, 1000, 1024}) {
    const bool more = n == 8 || n == 200;
    addMatrixMatrix<false, false>(n, more), addMatrixMatrix<true, true>(n, more);
    if (more) addMatrixMatrix<false, true>(n, more), addMatrixMatrix<true, false>(n, more);
  }
  addLeadingDimension<false, false>(1024, 1040), addLeadingDimension<true, true>(1024, 1040);
  QQ_FIXED_TYPE(s);
  QQ_FIXED_TYPE(d);
  QQ_FIXED_TYPE(q);
  return true;
}

const bool added = addAll();

}  // namespace
}  // namespace qqmath::bench
