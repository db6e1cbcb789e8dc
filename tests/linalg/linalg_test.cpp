// The routines over arrays of qFloat, bit for bit against scalar models. Each operand ends with the
// last whole vector that its counts address.
#include "tests/linalg/operand.h"

namespace qqmath::test {
namespace {

constexpr float alpha = 0.7f, beta = -1.3f, nan = otherNan<float>;
// Counts that are negative, below one vector, whole, and with a remainder.
constexpr std::array sizes = {-5, 3, 4, 6, 8, 15, 20};

// Whole vectors of four are all that the routines handle: 15 becomes 12, 3 becomes 0, and a
// negative count becomes 0 as well.
int whole(int count) { return std::max(0, count / 4 * 4); }

// One sum for each of the four lanes, as a vector register would hold them: term i goes to lane i
// % 4. The remainder of count is left out.
std::array<float, 4> partialSums(float start, int count, auto term) {
  std::array<float, 4> parts = {start, start, start, start};
  for (int i = 0; i < whole(count); ++i) parts[i % 4] += term(i);
  return parts;
}

// Lanes are joined as neighbours, (0 + 1) + (2 + 3). Starting from -0 keeps the sign of terms that
// are all -0, and makes an empty dot product -0.
float dotOf(int count, auto term) {
  const auto p = partialSums(-0.0f, count, term);
  return (p[0] + p[1]) + (p[2] + p[3]);
}

// Unlike dotOf, this starts from +0 and joins lanes 0 with 2 and 1 with 3. The two are not
// interchangeable, as rounding makes their results differ.
float sumOf(int count, auto term) {
  const auto p = partialSums(0, count, term);
  return (p[0] + p[2]) + (p[1] + p[3]);
}

// Where the floats of a stored matrix are.
struct Layout {
  // These are the dimensions of the matrix as stored, before any transposition.
  int height, width;
  bool byBlocks = true, transposed = false;

  // Both forms count in vectors and then multiply by 4, and they differ only if the width is no
  // multiple of 4. For width 6, byBlocks puts rows 0 to 3 at floats 0, 4, 8, 12 and starts the
  // next four at 24. The other form rounds each row start down by itself: 0, 4, 12, 16. That rests
  // on i * width being computed before the division.
  int stored(int i, int j) const {
    return 4 * (byBlocks ? i / 4 * width + i % 4 * (width / 4) : i * width / 4) + j;
  }
  int operator()(int i, int j) const { return transposed ? stored(j, i) : stored(i, j); }
  // The column whole(width) is one past the last that is used, so the index is already a size. It
  // is exact, with no room after the last whole vector.
  int size() const { return height < 4 || width < 4 ? 0 : stored(whole(height) - 1, whole(width)); }
};

// Of an operand that is height by width once its form is applied.
Layout layoutOf(int form, int height, int width) {
  // For a transposed operand the stored dimensions are swapped, and so are the indices on each
  // access. Callers can thus always use the indices of the applied form.
  return form % 256 == 'N' ? Layout{height, width} : Layout{width, height, true, true};
}

void forEachElement(int height, int width, auto visit) {
  for (int i = 0; i < whole(height); ++i) {
    for (int j = 0; j < whole(width); ++j) visit(i, j);
  }
}

TEST(Linalg, ElementwiseRoutines) {
  Random random;
  for (int n = -5; n < 50; ++n) {
    Operand x(whole(n), random), y(whole(n), random), z(whole(n), random);
    const auto expect = [&](const char* name, auto model) {
      // The models run over whole vectors only, so negative n and n below 4 must change nothing.
      for (int i = 0; i < whole(n); ++i) model(x(i), y(i), z(i));
      for (const auto* array : {&x, &y, &z}) ASSERT_TRUE(array->matches()) << name << ", " << n;
    };
    qSzaxpy(n, alpha, x, y, z);
    expect("zaxpy", [](float u, float v, float& w) { w = u * alpha + v; });
    qSaxpy(n, beta, x, y);
    expect("axpy", [](float u, float& v, float) { v += u * beta; });
    qSaxpy(n, alpha, x, x);
    expect("axpy in place", [](float& u, float, float) { u += u * alpha; });
    qSscal(n, beta, x);
    expect("scal", [](float& u, float, float) { u *= beta; });
    qSswap(n, x, z);
    expect("swap", [](float& u, float, float& w) { std::swap(u, w); });
    qSrot(n, x, y, alpha, beta);
    expect("rot", [](float& u, float& v, float) {
      // The pair is complete before tie assigns from it, so the second formula still sees the old
      // u.
      std::tie(u, v) = std::pair(alpha * u + beta * v, alpha * v - beta * u);
    });
    qSyax(n, alpha, y, z);
    expect("yax", [](float, float v, float& w) { w = alpha * v; });
    qScopy(n, x, y);
    // The call stands between the copy and its check, so the check would also show a write of its
    // own to x, y or z.
    qrx_sdot();
    expect("copy", [](float u, float& v, float) { v = u; });
  }
}

TEST(Linalg, SumsAndNorms) {
  Random random;
  for (int n = -5; n < 100; ++n) {
    SCOPED_TRACE(n);
    Operand x(whole(n), random), y(whole(n), random);
    float scale = 0;
    for (int i = 0; i < whole(n); ++i) scale = std::max(scale, std::fabs(x(i)));
    const auto norm = [&](float unit) {
      // Each element is divided by unit before it is squared. A unit of 1 models the plain norm
      // and the largest magnitude the scaled one. If n has no whole vector, scale is 0, but
      // nothing is divided by it.
      return unit * std::sqrt(sumOf(n, [&](int i) { return (x(i) / unit) * (x(i) / unit); }));
    };
    EXPECT_EQ(bitsOf(qSdot(n, x, y)), bitsOf(dotOf(n, [&](int i) { return x(i) * y(i); })));
    EXPECT_EQ(bitsOf(qSsum(n, x)), bitsOf(sumOf(n, [&](int i) { return x(i); })));
    EXPECT_EQ(bitsOf(qSasum(n, x)), bitsOf(sumOf(n, [&](int i) { return std::fabs(x(i)); })));
    EXPECT_EQ(bitsOf(qSnorm2(n, x)), bitsOf(norm(1)));
    EXPECT_EQ(bitsOf(qSnrm2(n, x)), bitsOf(norm(scale)));
  }

  // At 1e8 floats are 8 apart, so adding 1 is lost. qSsum joins (1 + 1) + (1e8 - 1e8) = 2, while
  // qSdot joins (1 + 1e8) + (1 - 1e8) = 0.
  const qFloat cancelling = {1, 1e8, 1, -1e8}, ones = {1, 1, 1, 1}, zeros = -qFloat{};
  EXPECT_EQ(qSsum(4, &cancelling), 2);
  EXPECT_EQ(qSdot(4, &cancelling, &ones), 0);
  EXPECT_EQ(bitsOf(qSsum(4, &zeros)), bitsOf(0.0f));
  EXPECT_EQ(bitsOf(qSdot(4, &zeros, &ones)), bitsOf(-0.0f));
}

TEST(Linalg, ScaledNormHoldsOverTheWholeRange) {
  // The squares of the second case would overflow and those of the third would vanish. The cases
  // of zeros and infinities cannot come from the scaled formula alone, since 0 / 0 and inf / inf
  // are NaN. A NaN outweighs an infinity.
  const struct {
    qFloat x;
    float norm;
  } cases[] = {
      {{-4, 3, 0, 0}, 5},
      {{0x3p125, 0x4p125, 0, 0}, 0x5p125},
      {{0, 0x3p-149, 0, -0x4p-149}, 0x5p-149},
      {{0, -0.0, 0, 0}, 0},
      {{1, -inf, inf, 0}, inf},
      {{1, 2, 3, nan}, nan},
      {{0, nan, 0, 0}, nan},
      {{inf, nan, 0, 0}, nan},
      {{nan, nan, nan, nan}, nan},
  };
  for (const auto& [x, norm] : cases) EXPECT_EQ(bitsOf(qSnrm2(4, &x)), bitsOf(norm));
}

// Few distinct values make ties, and at times leave nothing but NaNs.
TEST(Linalg, IndicesAreOfTheFirstExtremeNumber) {
  const struct {
    uint32_t (*routine)(int, const qFloat*);
    bool (*beats)(float, float);
  } rows[] = {{qIsmax, [](float a, float b) { return a > b; }},
              {qIsmin, [](float a, float b) { return a < b; }},
              {qIsamax, [](float a, float b) { return std::fabs(a) > std::fabs(b); }},
              {qIsamin, [](float a, float b) { return std::fabs(a) < std::fabs(b); }}};
  constexpr std::array rare = {nan, -inf, 0.0f, -0.0f, inf, 3.0f, -3.0f};
  Random random;
  for (int trial = 0; trial < 2000; ++trial) {
    // From -2 to 68, so that some trials have no whole vector.
    const int n = trial % 71 - 2;
    Operand x(whole(n), random);
    const size_t kinds = 1 + random() % rare.size(), spacing = 1 << random() % 5;
    for (int i = 0; i < whole(n); ++i) {
      if (random() % spacing == 0) x.set(i, rare[random() % kinds]);
    }
    for (const auto& [routine, beats] : rows) {
      // Two different answers for finding nothing: 0 if there is no whole vector, and UINT32_MAX
      // if there are elements but each is NaN.
      uint32_t best = n < 4 ? 0 : UINT32_MAX;
      for (int i = 0; i < whole(n); ++i) {
        // The first number is taken without a comparison, as there is no x(best) yet. After that
        // only a strictly better one replaces it, so ties, +0 and -0 among them, keep the lower
        // index.
        if (!std::isnan(x(i)) && (best == UINT32_MAX || beats(x(i), x(best)))) best = i;
      }
      ASSERT_EQ(routine(n, x), best) << "trial " << trial;
    }
  }
}

TEST(Linalg, Batches) {
  Random random;
  for (const int n : sizes) {
    for (const int m : sizes) {
      SCOPED_TRACE(testing::Message() << n << " vectors of " << m);
      const Layout at = {n, m, false};
      // The number of vectors is not rounded to four here, so Layout::size() would be too small.
      // This takes the end of the last vector itself.
      const int size = n < 1 || m < 4 ? 0 : at(n - 1, whole(m));
      Operand x(size, random), y(size, random), s(std::max(n, 0), random);
      for (int mode = 0; mode <= 5; ++mode) {
        qSndot(n, m, s, mode, x, y);
        for (int i = 0; i < n; ++i) {
          const float d = dotOf(m, [&](int j) { return x(at(i, j)) * y(at(i, j)); });
          // The mode picks from this list: 0 and 5 leave s alone, 1 and 2 store d or its negative,
          // 3 adds d and 4 subtracts it. For m = 3 there are no terms, and d is -0.
          s(i) = std::array{s(i), d, -d, d + s(i), s(i) - d, s(i)}[mode];
        }
        ASSERT_TRUE(s.matches()) << "mode " << mode;
      }
      // Unlike the dot products, qSnaxpy handles only whole groups of four vectors: of n = 15 it
      // updates 12. Its factors are therefore whole(n) in number.
      Operand a(m < 4 ? 0 : whole(n), random);
      qSnaxpy(n, m, a, x, y);
      forEachElement(n, m, [&](int i, int j) { y(at(i, j)) += x(at(i, j)) * a(i); });
      ASSERT_TRUE(y.matches());
    }
  }
}

TEST(Linalg, MatrixTimesVector) {
  // The last shape is wider than the columns that a transposed product sums at once.
  std::vector<std::pair<int, int>> shapes = {{13, 1030}};
  for (const int m : sizes) {
    // Each shape is inserted in front, which keeps the wide one last.
    for (const int n : sizes) shapes.emplace(shapes.begin(), m, n);
  }
  Random random;
  for (const auto& [m, n] : shapes) {
    for (const char form : {'N', 'T'}) {
      SCOPED_TRACE(testing::Message() << m << " by " << n << ", " << form);
      // The matrix is stored as m by n for both forms, and only the indices swap. Each row starts
      // at its own rounded position, not by blocks.
      const Layout at = {m, n, false, form == 'T'};
      const int inputs = form == 'N' ? n : m, outputs = form == 'N' ? m : n;
      Operand a(at.size(), random), x(whole(inputs), random), y(whole(outputs), random);
      qSgemv(form, m, n, alpha, a, x, beta, y);
      (form == 'N' ? qSgemx : qSgemtx)(m, n, beta, a, x, y);
      // Unlike the forms of the matrix products, this one counts as a whole: 'N' + 256 and 'n'
      // match neither form, and the call must leave y as it was.
      for (const int ignored : {form + 256, std::tolower(form)}) {
        qSgemv(ignored, m, n, alpha, a, x, beta, y);
      }
      for (int i = 0; i < whole(outputs); ++i) {
        const float d = dotOf(inputs, [&](int k) { return a(at(i, k)) * x(k); });
        // Two calls are modelled at once. The inner bracket is qSgemv, and the outer addition is
        // qSgemx or qSgemtx, which adds beta times the same products.
        y(i) = d * beta + (y(i) * beta + d * alpha);
      }
      ASSERT_TRUE(y.matches());
    }
  }
}

// Only the low byte of a form counts, and all but 'N' transpose.
constexpr std::pair<int, int> forms[] = {{'N', 'N' + 256}, {'N', 'T'}, {'T', 'N'}, {'n', 0}};

TEST(Linalg, MatricesElementByElement) {
  Random random;
  for (const int h : sizes) {
    for (const int w : sizes) {
      SCOPED_TRACE(testing::Message() << h << " by " << w);
      const Layout at = {h, w}, across = layoutOf('T', h, w);
      Operand c(at.size(), random);
      for (const auto& [formA, formB] : forms) {
        const Layout inA = layoutOf(formA, h, w), inB = layoutOf(formB, h, w);
        Operand a(inA.size(), random), b(inB.size(), random);
        for (const int sign : {1, -1}) {
          (sign > 0 ? qSgeadd : qSgesub)(h, w, a, formA, b, formB, c);
          // c is both overwritten and compared for each sign, so an element that the second
          // routine missed would still hold the sum of the first.
          forEachElement(h, w,
                         [&](int i, int j) { c(at(i, j)) = a(inA(i, j)) + sign * b(inB(i, j)); });
          ASSERT_TRUE(c.matches()) << formA << ", " << formB << ", " << sign;
        }
      }

      Operand x(whole(h), random), y(whole(w), random), transpose(across.size(), random);
      qSgevv(h, w, x, y, c);
      forEachElement(h, w, [&](int i, int j) { c(at(i, j)) = x(i) * y(j); });
      ASSERT_TRUE(c.matches());

      qSgetmo(h, w, c, transpose);
      forEachElement(h, w, [&](int i, int j) { transpose(across(i, j)) = c(at(i, j)); });
      ASSERT_TRUE(transpose.matches());

      // Only a square matrix can be transposed within its own storage.
      if (h != w) continue;
      qSgetmi(h, c);
      // The expected values are built again from x and y. Swapping c element by element in this
      // loop would read places that it had already overwritten.
      forEachElement(h, w, [&](int i, int j) { c(at(i, j)) = x(j) * y(i); });
      ASSERT_TRUE(c.matches());
    }
  }
}

void expectProducts(int l, int m, int n, int formA, int formB, Random& random) {
  SCOPED_TRACE(testing::Message() << l << ", " << m << ", " << n << ", " << formA << ", " << formB);
  const Layout inA = layoutOf(formA, l, m), inB = layoutOf(formB, m, n), at = {l, n};
  Operand a(inA.size(), random), b(inB.size(), random);
  Operand c(at.size(), random), d(at.size(), random), product(at.size(), random);
  qSgemul(l, m, n, a, formA, b, formB, product);
  // This call must come before the next, which overwrites the c that it reads. Both must give the
  // same result, whether or not the output is also the addend.
  qSgemm(l, m, n, alpha, a, formA, b, formB, beta, c, d);
  qSgemm(l, m, n, alpha, a, formA, b, formB, beta, c, c);
  forEachElement(l, n, [&](int i, int j) {
    const int e = at(i, j);
    product(e) = dotOf(m, [&](int k) { return a(inA(i, k)) * b(inB(k, j)); });
    // The right side is evaluated first, so both results come from the old c. The dot product is
    // rounded in full before alpha is applied.
    c(e) = d(e) = product(e) * alpha + c(e) * beta;
  });
  for (const auto* result : {&product, &c, &d}) ASSERT_TRUE(result->matches());
}

TEST(Linalg, MatrixTimesMatrix) {
  Random random;
  for (const auto& [formA, formB] : forms) {
    for (const int l : {3, 4, 14}) {
      for (const int m : sizes) {
        for (const int n : {-5, 6, 12}) expectProducts(l, m, n, formA, formB, random);
      }
    }
  }
}

// Shapes that end a band of rows, a strip of columns or a tile within them at each place.
TEST(Linalg, MatrixTimesMatrixAcrossBandsAndStrips) {
  Random random;
  for (const auto& [formA, formB] : forms) {
    for (const auto& [l, n] : {std::pair(24, 52), {20, 44}, {8, 96}, {36, 28}}) {
      for (const int m : {4, 36}) expectProducts(l, m, n, formA, formB, random);
    }
  }
}

// Shapes that end a band of 48 rows, or a panel of 48 steps of four terms, at each place.
TEST(Linalg, MatrixTimesMatrixAcrossPanels) {
  Random random;
  for (const auto& [formA, formB] : forms) {
    // 192 is exactly 48 steps of four terms, 196 is one step more, 188 one fewer, and 388 is two
    // panels and a step. Of the rows, 50 counts as 48, 100 is two bands and four rows, and 44
    // falls short of one.
    for (const auto& [l, m, n] :
         {std::tuple(50, 192, 6), {48, 196, 10}, {100, 188, 200}, {44, 388, 8}}) {
      expectProducts(l, m, n, formA, formB, random);
    }
  }
}

TEST(Linalg, AZeroBetaIsStillMultiplied) {
  const qFloat a[4] = {};
  qFloat y = {inf}, c[4] = {{nan}};
  // The matrix is all zeros, so the NaN can only come from inf * 0. A routine that skipped y for a
  // zero beta would give 0.
  qSgemv('N', 4, 4, 1, a, a, 0, &y);
  qSgemm(4, 4, 4, 1, a, 'N', a, 'N', 0, c, c);
  EXPECT_TRUE(std::isnan(y[0]) && std::isnan(c[0][0]));
}

}  // namespace
}  // namespace qqmath::test
