// The CBLAS-style entry points, bit for bit against plain loops; their reports and their counters.
#include <unistd.h>

#include <climits>
#include <thread>

#include "tests/linalg/operand.h"

namespace qqmath::test {
namespace {

// As ints these can stand in one initializer list with int{qBlasConjTrans} in the loops below. A
// list of mixed enumeration and int types would not be deduced.
constexpr int byRows = qBlasRowMajor, byColumns = qBlasColMajor;
constexpr int plain = qBlasNoTrans, turned = qBlasTrans;
// Neither 0.7 nor 1.3 is exact in binary, so nearly every product with them is rounded, and a
// routine that rounds at other steps than its model can be told apart by the bits.
constexpr float alpha = 0.7f, beta = -1.3f, nan = otherNan<float>;
constexpr std::pair<int, int> strides[] = {{1, 1}, {-1, -1}, {1, -1}, {3, 1}, {-2, 3}, {2, -2}};

// Where the elements of a vector are.
struct Stride {
  // The step may be negative but not 0. The offset shifts the whole vector, which lets two vectors
  // share one operand at a chosen distance.
  int n, step, offset = 0;

  // A negative step walks down from the far end, as in BLAS, so the lowest address is still the
  // one that is passed. With n = 3 and step = -2, the elements 0, 1, 2 are at 4, 2, 0.
  int operator()(int i) const { return offset + (step < 0 ? i - (n - 1) : i) * step; }
  // One past the highest index in use, whatever the sign of the step: n = 3 and step = -2 give 2 *
  // 2 + 1 = 5. An empty vector takes no room, even with an offset.
  int size() const { return n == 0 ? 0 : offset + (n - 1) * std::abs(step) + 1; }
};

// Where those of op(A) are, with a gap after each stored row or column.
struct Layout {
  // The order of these members matters: lines and length are initialized from alongRows, and
  // leading from length.
  bool alongRows;
  int lines, length, leading = length + 3;

  // Rows of op(A) lie contiguous if A is stored by rows and taken plainly, or stored by columns
  // and transposed; the two comparisons are then equal. Any trans other than plain counts as
  // transposed, so qBlasConjTrans needs no case of its own.
  Layout(int order, int trans, int height, int width)
      : alongRows((order == byRows) == (trans == plain)),
        lines(alongRows ? height : width),
        length(alongRows ? width : height) {}
  int operator()(int i, int j) const { return alongRows ? i * leading + j : j * leading + i; }
  // The last line has no gap after it, so an access past its end is also past the operand. A plain
  // 2 by 4 matrix by rows has leading 7 and takes 7 + 4 = 11 floats.
  int size() const { return lines == 0 || length == 0 ? 0 : (lines - 1) * leading + length; }
};

// x and y may be the same operand.
void expectPairRoutines(Operand<>& x, Stride inX, Operand<>& y, Stride inY) {
  // The routines run one after another on the same data, each on the results of the one before.
  // Their order is therefore part of the models' input.
  const int n = inX.n;
  // The routines get pointers that already include the offset, while the models use inX(i) and
  // inY(i), which add it themselves.
  float *const xs = x.data() + inX.offset, *const ys = y.data() + inY.offset;
  const auto expect = [&](const char* name, auto model) {
    // Elements are handled one at a time in ascending i, and the arguments are references. Where
    // the vectors overlap, a later step sees what an earlier one wrote, and the routine must give
    // the same result.
    for (int i = 0; i < n; ++i) model(x(inX(i)), y(inY(i)));
    for (const auto* array : {&x, &y}) {
      ASSERT_TRUE(array->matches())
          << name << " of " << n << " by " << inX.step << ", " << inY.step;
    }
  };
  __cblas_saxpy(n, alpha, xs, inX.step, ys, inY.step);
  expect("saxpy", [](float u, float& v) { v += u * alpha; });
  __cblas_sswap(n, xs, inX.step, ys, inY.step);
  expect("sswap", [](float& u, float& v) { std::swap(u, v); });
  __cblas_srot(n, xs, inX.step, ys, inY.step, alpha, beta);
  // Both old values are taken before either is written. If u and v are the same element, the
  // second assignment is the one that stays.
  expect("srot", [](float& u, float& v) {
    const float oldU = u, oldV = v;
    u = alpha * oldU + beta * oldV;
    v = alpha * oldV - beta * oldU;
  });
  __cblas_sscal(n, beta, xs, inX.step);
  expect("sscal", [](float& u, float) { u *= beta; });
}

TEST(Blas, VectorsApartAndOverlapping) {
  Random random;
  for (const auto& [incX, incY] : strides) {
    for (const int n : {0, 1, 2, 7, 16, 47}) {
      Operand x(Stride{n, incX}.size(), random), y(Stride{n, incY}.size(), random);
      expectPairRoutines(x, {n, incX}, y, {n, incY});
      // Overlaps closer than a register, just within and beyond one of each tier, and the first
      // that is none.
      for (const int shift : {0, 1, 3, 4, 5, 7, 8, 9, 15, n}) {
        // The longest reach is that of step 3, which ends at 3 * (n - 1) + shift, so 3 * n + shift
        // floats hold either vector. The shift is given to each side in turn, since it matters
        // whether the vector that is read lies ahead of the written one or behind it.
        Operand both(3 * n + shift, random);
        expectPairRoutines(both, {n, incX, shift}, both, {n, incY});
        expectPairRoutines(both, {n, incX}, both, {n, incY, shift});
      }
    }
  }
}

TEST(Blas, SumsAndLargestMagnitudes) {
  constexpr std::array rare = {nan, -0.0f, 3.0f, -3.0f, inf};
  Random random;
  for (int trial = 0; trial < 2000; ++trial) {
    // 53 and 5 have no common factor, so each length from 0 to 52 meets each of the five list
    // positions within 265 trials.
    const Stride at = {trial % 53, std::array{1, 1, -1, 2, -3}[trial % 5]};
    Operand x(at.size(), random);
    // Rare values come from the first kinds entries of the list, so kinds = 1 gives only NaNs. The
    // spacing runs from 1, which replaces every element, to 128, which leaves most vectors nearly
    // ordinary.
    const size_t kinds = 1 + random() % rare.size(), spacing = 1 << random() % 8;
    double sum = 0;
    float largest = 0;
    int best = 0;
    for (int i = 0; i < at.n; ++i) {
      if (random() % spacing == 0) x.set(at(i), rare[random() % kinds]);
      const float magnitude = std::fabs(x(at(i)));
      sum += magnitude;
      // The strict comparison keeps the first of equal magnitudes, and it is false for NaN. If
      // nothing exceeds 0, best stays at the first element visited.
      if (magnitude > largest) largest = magnitude, best = i;
    }
    // The expected position counts from the lowest address and not along the walk. With n = 3 and
    // step = -2, a best of 0 is at index 4, which gives position 2.
    const size_t position = at.n == 0 ? 0 : at(best) / std::abs(at.step);
    ASSERT_EQ(__cblas_isamax(at.n, x, at.step), position) << "trial " << trial;
    // The sum is gathered in double in the order of the walk and rounded to float once, at the
    // end.
    ASSERT_EQ(bitsOf(__cblas_sasum(at.n, x, at.step)), bitsOf(float(sum))) << "trial " << trial;
  }
}

TEST(Blas, OffsetsBeyond32Bits) {
  // An index of 2^31 does not fit in an int, and in bytes it is 2^33. The operand needs far + 1
  // floats so that x[far] is its last.
  constexpr size_t far = size_t{1} << 31;
  const Fenced<float> memory(far + 1);
  float* const x = memory.all().data();
  x[0] = 1, x[far / 2] = 2, x[far] = 4;
  EXPECT_EQ(__cblas_sasum(3, x, -(1 << 30)), 7);
  // INT_MIN has no positive counterpart in int, so the step has to be widened before it is
  // negated. The two elements are x[2^31] and x[0], hence 4 + 1.
  EXPECT_EQ(__cblas_sasum(2, x, INT_MIN), 5);

  const float ones[] = {1, 1, 1};
  float sums[2] = {};
  // Three rows of one element each, 2^30 apart, put the last at 2 * 2^30 = 2^31. Both products add
  // 1, 2 and 4.
  __cblas_sgemv(byRows, turned, 3, 1, 1, x, 1 << 30, ones, 1, 0, &sums[0], 1);
  __cblas_sgemm(byRows, plain, plain, 1, 1, 3, 1, ones, 3, x, 1 << 30, 0, &sums[1], 1);
  EXPECT_TRUE(sums[0] == 7 && sums[1] == 7);
}

// Sets an output that a zero beta must not read, and models what it becomes.
void modelOutput(Operand<>& output, int at, float a, float b, int count, auto term) {
  // If the routine read this NaN, even to multiply it by zero, the result would be NaN. The test
  // also holds for b = -0.0, which equals 0.
  if (b == 0) output.set(at, nan);
  // With no terms or a zero a, the products do not take part at all: the output is only scaled, or
  // becomes +0 when b is zero of either sign.
  if (count == 0 || a == 0) {
    output(at) = b == 0 ? 0 : output(at) * b;
    return;
  }
  // Negative zero is the start that changes no sum. From +0, a sum of terms that are all -0 would
  // come out as +0.
  float sum = -0.0f;
  for (int k = 0; k < count; ++k) sum += term(k);
  output(at) = b == 0 ? sum * a : output(at) * b + sum * a;
}

// In turn: the general case, a beta that is zero but has its sign bit set, scaling alone, and
// clearing.
constexpr std::pair<float, float> scalars[] = {{alpha, beta}, {alpha, -0.0f}, {0, beta}, {0, 0}};

void expectGemv(int order, int trans, int outputs, int inputs, Random& random) {
  const Layout at(order, trans, outputs, inputs);
  // M and N describe the matrix as stored, so a transposed product has its inputs as M and its
  // outputs as N.
  const int m = trans == plain ? outputs : inputs, n = trans == plain ? inputs : outputs;
  Operand matrix(at.size(), random);
  for (const auto& [incX, incY] : strides) {
    const Stride inX = {inputs, incX}, inY = {outputs, incY};
    Operand x(inX.size(), random), y(inY.size(), random);
    for (const auto& [a, b] : scalars) {
      for (int i = 0; i < outputs; ++i) {
        // y is not drawn again for each pair of scalars, so a pair with a nonzero b starts from
        // what the last pair left.
        modelOutput(y, inY(i), a, b, inputs, [&](int k) { return matrix(at(i, k)) * x(inX(k)); });
      }
      __cblas_sgemv(order, trans, m, n, a, matrix, at.leading, x, incX, b, y, incY);
      ASSERT_TRUE(y.matches()) << order << ", " << trans << ", " << m << " by " << n << ", strides "
                               << incX << ", " << incY << ", scalars " << a << ", " << b;
    }
  }
}

TEST(Blas, MatrixTimesVector) {
  // Each pair is outputs, then inputs. {5, 0} still has five outputs, which are scaled or cleared
  // although there is nothing to sum.
  constexpr std::pair<int, int> shapes[] = {{0, 5}, {5, 0}, {1, 1}, {8, 4}, {63, 35}, {1100, 18}};
  Random random;
  for (const int order : {byRows, byColumns}) {
    for (const int trans : {plain, turned, int{qBlasConjTrans}}) {
      for (const auto& [outputs, inputs] : shapes)
        expectGemv(order, trans, outputs, inputs, random);
    }
  }
}

void expectGemm(int order, int transA, int transB, int m, int n, int k, Random& random) {
  // The shapes are those after transposition: op(A) is m by k and op(B) is k by n. The result is
  // never transposed, so it is laid out as plain.
  const Layout inA(order, transA, m, k), inB(order, transB, k, n), inC(order, plain, m, n);
  Operand left(inA.size(), random), right(inB.size(), random), c(inC.size(), random);
  for (const auto& [a, b] : scalars) {
    for (int i = 0; i < m; ++i) {
      for (int j = 0; j < n; ++j) {
        // All of c is modelled, and its NaNs are set, before the routine is called once for the
        // whole matrix.
        modelOutput(c, inC(i, j), a, b, k,
                    [&](int t) { return left(inA(i, t)) * right(inB(t, j)); });
      }
    }
    __cblas_sgemm(order, transA, transB, m, n, k, a, left, inA.leading, right, inB.leading, b, c,
                  inC.leading);
    ASSERT_TRUE(c.matches()) << order << ", " << transA << ", " << transB << ", sizes " << m << ", "
                             << n << ", " << k << ", scalars " << a << ", " << b;
  }
}

TEST(Blas, MatrixTimesMatrix) {
  constexpr std::array<int, 3> shapes[] = {{0, 3, 2},    {3, 0, 2},     {3, 5, 0},   {1, 1, 1},
                                           {48, 16, 48}, {51, 22, 101}, {7, 107, 6}, {98, 9, 49},
                                           {13, 40, 50}, {9, 4, 50}};
  Random random;
  for (const int order : {byRows, byColumns}) {
    for (const int transA : {plain, turned}) {
      for (const int transB : {plain, int{qBlasConjTrans}}) {
        for (const auto& [m, n, k] : shapes) expectGemm(order, transA, transB, m, n, k, random);
      }
    }
  }
}

TEST(Blas, ZerosAndNansInProducts) {
  const float negative = -0.0f, positive = 0;
  float results[3] = {1, 1, 1};
  // The only product is -0 * +0 = -0. Adding it to a +0, be it a starting sum or a cleared output,
  // would lose the sign.
  __cblas_sgemv(byRows, plain, 1, 1, 1, &negative, 1, &positive, 1, 0, &results[0], 1);
  __cblas_sgemv(byRows, turned, 1, 1, 1, &negative, 1, &positive, 1, 0, &results[1], 1);
  __cblas_sgemm(byRows, plain, plain, 1, 1, 1, 1, &negative, 1, &positive, 1, 0, &results[2], 1);
  for (const float result : results) EXPECT_EQ(bitsOf(result), bitsOf(negative));

  float x = inf;
  // Infinity times 0 is NaN, so scaling by 0 has to multiply and may not just store zeros.
  __cblas_sscal(1, 0, &x, 1);
  EXPECT_TRUE(std::isnan(x));
}

// Calls in which only the integers and the scalars matter.
float u[16], v[16], w[16];
// Parameter numbers in the reports count the arguments of the full call, pointers and scalars
// included. Here lda is the fifth argument, but sgemv reports it as #7.
void gemv(int order, int trans, int m, int n, int lda, int incX, int incY, float a = 1,
          float b = 1) {
  __cblas_sgemv(order, trans, m, n, a, u, lda, v, incX, b, w, incY);
}
void gemm(int order, int transA, int transB, int m, int n, int k, int lda, int ldb, int ldc,
          float a = 1, float b = 1) {
  __cblas_sgemm(order, transA, transB, m, n, k, a, u, lda, v, ldb, b, w, ldc);
}

// Where several parameters are bad, the case shows which is checked first.
TEST(Blas, ABadParameterIsReportedAndEndsTheProcess) {
  // Integers are checked before an empty call returns, though saxpy, sswap and srot mind a zero
  // increment only from N = 2. In sgemv both increments come before lda, which must be at least 1
  // even for an empty matrix. In sgemm lda comes before ldb by rows, but ldb before lda by
  // columns, as the case with lda 0 and ldb 2 shows; ldc is last.
  const std::pair<void (*)(), std::string> cases[] = {
      {[] { __cblas_isamax(-1, u, 0); }, "isamax, parameter #1, N, is -1"},
      {[] { __cblas_isamax(0, u, 0); }, "isamax, parameter #3, incX, is 0"},
      {[] { __cblas_sasum(-2, u, 0); }, "sasum, parameter #1, N, is -2"},
      {[] { __cblas_sasum(0, u, 0); }, "sasum, parameter #3, incX, is 0"},
      {[] { __cblas_sscal(-1, 1, u, 0); }, "sscal, parameter #1, N, is -1"},
      {[] { __cblas_sscal(0, 1, u, 0); }, "sscal, parameter #4, incX, is 0"},
      {[] { __cblas_saxpy(-1, 0, u, 0, v, 0); }, "saxpy, parameter #1, N, is -1"},
      {[] { __cblas_saxpy(2, 0, u, 0, v, 0); }, "saxpy, parameter #4, incX, is 0"},
      {[] { __cblas_saxpy(2, 0, u, 1, v, 0); }, "saxpy, parameter #6, incY, is 0"},
      {[] { __cblas_sswap(-1, u, 0, v, 0); }, "sswap, parameter #1, N, is -1"},
      {[] { __cblas_sswap(2, u, 0, v, 0); }, "sswap, parameter #3, incX, is 0"},
      {[] { __cblas_sswap(2, u, 1, v, 0); }, "sswap, parameter #5, incY, is 0"},
      {[] { __cblas_srot(-1, u, 0, v, 0, 1, 0); }, "srot, parameter #1, N, is -1"},
      {[] { __cblas_srot(2, u, 0, v, 0, 1, 0); }, "srot, parameter #3, incX, is 0"},
      {[] { __cblas_srot(2, u, 1, v, 0, 1, 0); }, "srot, parameter #5, incY, is 0"},

      {[] { gemv(100, 110, -1, -2, 0, 0, 0); }, "sgemv, parameter #1, order, is 100"},
      {[] { gemv(byRows, 110, -1, -2, 0, 0, 0); }, "sgemv, parameter #2, transA, is 110"},
      {[] { gemv(byRows, plain, -1, -2, 0, 0, 0); }, "sgemv, parameter #3, M, is -1"},
      {[] { gemv(byRows, plain, 0, -2, 0, 0, 0); }, "sgemv, parameter #4, N, is -2"},
      {[] { gemv(byRows, plain, 0, 0, 0, 0, 0); }, "sgemv, parameter #9, incX, is 0"},
      {[] { gemv(byRows, plain, 0, 0, 0, 1, 0); }, "sgemv, parameter #12, incY, is 0"},
      {[] { gemv(byRows, plain, 0, 0, 0, 1, 1); }, "sgemv, parameter #7, lda, is 0"},
      {[] { gemv(byRows, turned, 2, 3, 2, 1, 1); }, "sgemv, parameter #7, lda, is 2"},
      {[] { gemv(byColumns, plain, 3, 2, 2, 1, 1); }, "sgemv, parameter #7, lda, is 2"},

      {[] { gemm(103, 114, 0, -1, -2, -3, 0, 0, 0); }, "sgemm, parameter #1, order, is 103"},
      {[] { gemm(byRows, 114, 0, -1, -2, -3, 0, 0, 0); }, "sgemm, parameter #2, transA, is 114"},
      {[] { gemm(byRows, plain, 0, -1, -2, -3, 0, 0, 0); }, "sgemm, parameter #3, transB, is 0"},
      {[] { gemm(byRows, plain, plain, -1, -2, -3, 0, 0, 0); }, "sgemm, parameter #4, M, is -1"},
      {[] { gemm(byRows, plain, plain, 0, -2, -3, 0, 0, 0); }, "sgemm, parameter #5, N, is -2"},
      {[] { gemm(byRows, plain, plain, 0, 0, -3, 0, 0, 0); }, "sgemm, parameter #6, K, is -3"},
      {[] { gemm(byRows, plain, plain, 1, 1, 3, 2, 0, 0); }, "sgemm, parameter #9, lda, is 2"},
      {[] { gemm(byRows, turned, plain, 3, 1, 1, 2, 0, 0); }, "sgemm, parameter #9, lda, is 2"},
      {[] { gemm(byRows, plain, plain, 1, 3, 1, 1, 2, 0); }, "sgemm, parameter #11, ldb, is 2"},
      {[] { gemm(byRows, turned, turned, 1, 1, 3, 1, 2, 0); }, "sgemm, parameter #11, ldb, is 2"},
      {[] { gemm(byColumns, plain, plain, 1, 1, 3, 0, 2, 0); }, "sgemm, parameter #11, ldb, is 2"},
      {[] { gemm(byColumns, plain, plain, 3, 1, 1, 2, 1, 0); }, "sgemm, parameter #9, lda, is 2"},
      {[] { gemm(byRows, plain, plain, 1, 3, 1, 1, 3, 2); }, "sgemm, parameter #14, ldc, is 2"},
      {[] { gemm(byColumns, plain, plain, 3, 1, 1, 3, 1, 2); }, "sgemm, parameter #14, ldc, is 2"},
  };
  for (const auto& [call, report] : cases) {
    // A death test sees only standard error, so standard output is sent there in its place.
    const auto redirected = [call = call] {
      // The copy has to come before the close, as it needs the open descriptor. After both, only
      // what is written to standard output reaches the death test.
      dup2(STDERR_FILENO, STDOUT_FILENO);
      close(STDERR_FILENO);
      call();
    };
    // A forked child inherits unflushed output and would write it out on exit. It would then stand
    // before the report and break the exact comparison.
    std::fflush(stdout);
    EXPECT_EXIT(redirected(), testing::ExitedWithCode(1),
                testing::Eq("Teloq BLAS parameter error in cblas_" + report + "\n"));
  }
}

TEST(Blas, OnlyCallsWithWorkToDoAreCounted) {
  constexpr int none = -1;
  // Each number is the index of the one counter that must rise. A call that ends up only scaling
  // counts elsewhere: sgemv under 8, the counter of sscal, and sgemm under 10 instead of 11. With
  // M = 0, a transposed sgemv still has three outputs to scale, while a plain one has none.
  const std::pair<void (*)(), int> cases[] = {
      {[] { __cblas_sasum(1, u, 1); }, 2},
      {[] { __cblas_sasum(0, u, 1); }, none},
      {[] { __cblas_isamax(1, u, 1); }, 3},
      {[] { __cblas_isamax(0, u, 1); }, none},
      {[] { __cblas_sswap(1, u, 0, v, 0); }, 4},
      {[] { __cblas_sswap(0, u, 0, v, 0); }, none},
      {[] { __cblas_saxpy(1, nan, u, 0, v, 0); }, 6},
      {[] { __cblas_saxpy(1, -0.0f, u, 1, v, 1); }, none},
      {[] { __cblas_saxpy(0, 1, u, 1, v, 1); }, none},
      {[] { __cblas_srot(1, u, 0, v, 0, 1, 0); }, 7},
      {[] { __cblas_srot(0, u, 1, v, 1, 1, 0); }, none},
      {[] { __cblas_sscal(1, 0, u, 1); }, 8},
      {[] { __cblas_sscal(1, 1, u, 1); }, none},
      {[] { __cblas_sscal(0, 2, u, 1); }, none},
      {[] { gemv(byRows, plain, 2, 3, 3, 1, 1); }, 9},
      {[] { gemv(byColumns, plain, 2, 3, 2, 1, 1, 0, 0.5); }, 8},
      {[] { gemv(byRows, turned, 0, 3, 3, 1, 1, 1, 0); }, 8},
      {[] { gemv(byRows, plain, 0, 3, 3, 1, 1, 1, 0); }, none},
      {[] { gemv(byRows, plain, 2, 3, 3, 1, 1, 0, 1); }, none},
      {[] { gemm(byRows, plain, plain, 1, 2, 3, 3, 2, 2); }, 11},
      {[] { gemm(byRows, plain, plain, 1, 1, 0, 1, 1, 1, 1, 2); }, 10},
      {[] { gemm(byRows, plain, plain, 1, 1, 1, 1, 1, 1, 0, 0); }, 10},
      {[] { gemm(byRows, plain, plain, 1, 1, 1, 1, 1, 1, 0, 1); }, none},
      {[] { gemm(byRows, plain, plain, 0, 1, 1, 1, 1, 1, 1, 2); }, none},
  };
  for (const auto& row : cases) {
    // This copies the counters before the call. Comparing all of them afterwards also shows a
    // count that went to the wrong place.
    auto expected = std::to_array(gTeloqBLASScalarCalls);
    if (row.second != none) ++expected[row.second];
    row.first();
    EXPECT_EQ(std::to_array(gTeloqBLASScalarCalls), expected) << "case " << &row - cases;
  }
  // The vector counters must still be zero here, after this test and any that ran before it in the
  // process.
  EXPECT_EQ(std::to_array(gTeloqBLASVectorCalls), (std::array<uint32_t, 12>{}));
}

TEST(Blas, CountersLoseNothingAmongThreads) {
  constexpr uint32_t threads = 4, calls = 100'000;
  // Earlier tests may have counted already, so only the difference is checked. It is unsigned and
  // stays right if the counter wraps.
  const uint32_t before = gTeloqBLASScalarCalls[2];
  std::array<std::thread, threads> callers;
  for (std::thread& caller : callers) {
    caller = std::thread([] {
      // The threads share u without a lock, which is possible because sasum only reads it. The
      // counter is all that they contend for.
      for (uint32_t i = 0; i < calls; ++i) __cblas_sasum(1, u, 1);
    });
  }
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(gTeloqBLASScalarCalls[2] - before, threads * calls);
}

}  // namespace
}  // namespace qqmath::test
