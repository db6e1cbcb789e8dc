// The routines over matrices of qFloat, one 4 by 4 block of the result at a time. Products take a
// block in two halves, so that its 64 partial sums need only eight registers.
#include "linalg/block.h"
#include "qqmath/linalg.h"

namespace qqmath::QQ_TIER {

namespace {

// A stored matrix, which gives its block (i, j), or a row or an element of that block.
struct Matrix {
  const qFloat* start;
  Index width;  // in floats

  static Index offset(Index width, Index i, Index j, int row) {
    return i * width + row * (width / 4) + j;
  }
  Float4 rowOf(Index i, Index j, int row) const { return start[offset(width, i, j, row)]; }
  float elementOf(Index i, Index j, int row, int column) const {
    return floats(start + offset(width, i, j, row))[column];
  }
  Block operator()(Index i, Index j) const {
    return arrayOf<4>([&](int row) { return rowOf(i, j, row); });
  }
};

struct Transposed {
  Matrix stored;

  Block operator()(Index i, Index j) const { return transposed(stored(j, i)); }
  float elementOf(Index i, Index j, int row, int column) const {
    return stored.elementOf(j, i, column, row);
  }
};

void storeBlock(qFloat* matrix, Index width, Index i, Index j, const Block& block) {
  for (int row = 0; row < 4; ++row) matrix[Matrix::offset(width, i, j, row)] = block[row].raw;
}

// Sets every block (i, j) of a matrix to blockAt(i, j).
QQ_FLATTEN void fill(qFloat* matrix, int height, int width, auto blockAt) {
  for (Index i = 0; i < height / 4; ++i) {
    for (Index j = 0; j < width / 4; ++j) storeBlock(matrix, width, i, j, blockAt(i, j));
  }
}

// Calls use() with a height by width operand, in a type that says how it is stored.
void withOperand(const qFloat* start, int form, int height, int width, auto use) {
  (form & 0xff) == 'N' ? use(Matrix{start, width}) : use(Transposed{{start, height}});
}

Block combined(const Block& a, const Block& b, auto combine) {
  return arrayOf<4>([&](int row) { return combine(a[row], b[row]); });
}

void elementwise(int h, int w, const qFloat* a, int formA, const qFloat* b, int formB, qFloat* c,
                 auto combine) {
  withOperand(a, formA, h, w, [=](auto left) {
    withOperand(b, formB, h, w, [=](auto right) {
      fill(c, h, w, [=](Index i, Index j) { return combined(left(i, j), right(i, j), combine); });
    });
  });
}

// Block (i, j) of A * B, from multiples of the rows of B. A register holds the same partial sum of
// four neighbouring elements.
Block productBlock(int length, auto a, Index i, Matrix b, Index j) {
  const auto twoParts = [&](int first) {
    auto parts = arrayOf<8>([](int) { return Float4(emptySum); });
    for (Index k = 0; k < length / 4; ++k) {
      parts = arrayOf<8>([&](int e) {
        const int part = first + e / 4;
        return parts[e] + a.elementOf(i, k, e % 4, part) * b.rowOf(k, j, part);
      });
    }
    return arrayOf<4>([&](int row) { return parts[row] + parts[4 + row]; });
  };
  return combined(twoParts(0), twoParts(2), plus);
}

// The same where B is stored by columns. A register holds the four partial sums of one element.
Block productBlock(int length, Matrix a, Index i, Transposed b, Index j) {
  const auto twoRows = [&](int first) {
    auto parts = arrayOf<8>([](int) { return Float4(emptySum); });
    for (Index k = 0; k < length / 4; ++k) {
      parts = arrayOf<8>([&](int e) {
        return parts[e] + a.rowOf(i, k, first + e / 4) * b.stored.rowOf(j, k, e % 4);
      });
    }
    return arrayOf<2>([&](int row) { return rowSums([&](int e) { return parts[4 * row + e]; }); });
  };
  const auto upper = twoRows(0), lower = twoRows(2);
  return {upper[0], upper[1], lower[0], lower[1]};
}

// The product of two transposes is the transpose of the product in the other order.
Block productBlock(int length, Transposed a, Index i, Transposed b, Index j) {
  return transposed(productBlock(length, b.stored, j, a.stored, i));
}

// Stores finish(block of the product, i, j).
void multiply(int l, int m, int n, const qFloat* a, int formA, const qFloat* b, int formB,
              qFloat* result, auto finish) {
  withOperand(a, formA, l, m, [=](auto left) {
    withOperand(b, formB, m, n, [=](auto right) {
      fill(result, l, n,
           [=](Index i, Index j) { return finish(productBlock(m, left, i, right, j), i, j); });
    });
  });
}

}  // namespace

void qSgeadd(int h, int w, const qFloat* a, int formA, const qFloat* b, int formB, qFloat* c) {
  elementwise(h, w, a, formA, b, formB, c, plus);
}

void qSgesub(int h, int w, const qFloat* a, int formA, const qFloat* b, int formB, qFloat* c) {
  elementwise(h, w, a, formA, b, formB, c, [](Float4 x, Float4 y) { return x - y; });
}

void qSgemul(int l, int m, int n, const qFloat* a, int formA, const qFloat* b, int formB,
             qFloat* c) {
  multiply(l, m, n, a, formA, b, formB, c, [](const Block& dots, Index, Index) { return dots; });
}

void qSgemm(int l, int m, int n, float alpha, const qFloat* a, int formA, const qFloat* b,
            int formB, float beta, const qFloat* c, qFloat* d) {
  const auto combine = [=](Float4 dots, Float4 old) { return dots * alpha + old * beta; };
  multiply(l, m, n, a, formA, b, formB, d, [=](const Block& dots, Index i, Index j) {
    return combined(dots, Matrix{c, n}(i, j), combine);
  });
}

QQ_FLATTEN void qSgetmi(int n, qFloat* a) {
  const Transposed transpose = {{a, n}};
  for (Index i = 0; i < n / 4; ++i) {
    for (Index j = i; j < n / 4; ++j) {
      const Block upper = transpose(i, j), lower = transpose(j, i);
      storeBlock(a, n, i, j, upper);
      storeBlock(a, n, j, i, lower);
    }
  }
}

void qSgetmo(int h, int w, const qFloat* a, qFloat* b) { fill(b, w, h, Transposed{{a, w}}); }

void qSgevv(int l, int n, const qFloat* x, const qFloat* y, qFloat* a) {
  fill(a, l, n, [=](Index i, Index j) {
    return arrayOf<4>([&](int row) { return Float4(x[i])[row] * Float4(y[j]); });
  });
}

}  // namespace qqmath::QQ_TIER
