// The routines over matrices of qFloat, one 4 by 4 block of the result at a time. Products form a
// band of rows by a strip of columns in registers first, and hand that on in blocks.
#include <algorithm>

#include "linalg/block.h"
#include "linalg/product.h"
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
  // Element `column` of row i.
  const float* at(Index i, Index column) const {
    return floats(start + offset(width, i / 4, 0, i % 4)) + column;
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

// A product is formed a band of rows by up to a strip of columns at a time, and handed on in
// blocks. Every element has four partial sums, of the terms 4b + t for t = 0 to 3, so that the sums
// of a tile advance in many independent chains. Where B is read as stored, each tile runs its whole
// depth in registers: the panels of the general product (product.h) would have to turn every block
// of B, and measured slower. A times a transposed B takes those panels.
constexpr Index bandHeight = 12, stripWidth = 48;

// Where the terms 4b + t of row i of op(P) begin, and the distance from one b to the next.
const float* termsOf(const Matrix& p, Index i, int t) { return p.at(i, t); }
const float* termsOf(const Transposed& p, Index i, int t) { return p.stored.at(t, i); }
Index termStep(const Matrix&) { return 4; }
Index termStep(const Transposed& p) { return 4 * p.stored.width; }

template <class V, size_t rows, size_t strips>
using Sums = std::array<std::array<V, strips>, rows>;

template <class V, size_t rows, size_t strips>
Sums<V, rows, strips> added(const Sums<V, rows, strips>& a, const Sums<V, rows, strips>& b) {
  return arrayOf<rows>(
      [&](int r) { return arrayOf<strips>([&](int s) { return a[r][s] + b[r][s]; }); });
}

// For a few rows and `strips` registers of columns, the sums of the terms 4b + t, each in order:
// row 4b + t of Q times a broadcast term of P. The first term starts each sum, which leaves no
// register to hold an empty one.
template <class V, int rows, int strips>
Sums<V, rows, strips> partialSums(Index steps, std::array<const float*, rows> p, Index pStep,
                                  const float* q, Index qStep) {
  const auto terms = [&](Index b, auto add) {
    const auto row = arrayOf<strips>([&](int s) { return load<V>(q + b * qStep + s * V::lanes); });
    return arrayOf<rows>([&](int r) {
      const V term = p[r][b * pStep];
      return arrayOf<strips>([&](int s) { return add(r, s, term * row[s]); });
    });
  };
  if (steps < 1) {
    return arrayOf<rows>([](int) { return arrayOf<strips>([](int) { return V(emptySum); }); });
  }
  auto sums = terms(0, [](int, int, V product) { return product; });
  for (Index b = 1; b < steps; ++b) {
    sums = terms(b, [&](int r, int s, V product) { return sums[r][s] + product; });
  }
  return sums;
}

// Rows i, i + 1, ... and `strips` registers of columns from j of op(P) * Q, into the strip.
template <int rows, class V, int strips>
[[gnu::noinline]] QQ_FLATTEN void outerTile(Index steps, const auto& p, Index i, Matrix q, Index j,
                                            float* strip) {
  const auto part = [&](int t) {
    const auto terms = arrayOf<rows>([&](int r) { return termsOf(p, i + r, t); });
    return partialSums<V, rows, strips>(steps, terms, termStep(p), q.at(t, j), 4 * q.width);
  };
  const auto first = added(part(0), part(1));
  const auto sums = added(first, added(part(2), part(3)));
  for (int r = 0; r < rows; ++r) {
    for (int s = 0; s < strips; ++s) store(strip + r * stripWidth + s * V::lanes, sums[r][s]);
  }
}

// Covers a width of whole blocks with tiles, the widest first.
template <class V, int strips>
void inTiles(Index width, auto tile, Index start = 0) {
  for (; start + strips * V::lanes <= width; start += strips * V::lanes) {
    tile.template operator()<V, strips>(start);
  }
  if constexpr (strips > 1) {
    inTiles<V, strips - 1>(width, tile, start);
  } else if constexpr (V::lanes > 4) {
    inTiles<Half<V>, 1>(width, tile, start);
  }
}

// Runs tiles(i, height, j, width, strip) over every band and strip of a product, and hands on its
// blocks.
void inBandsAndStrips(int rows, int columns, auto tiles, auto finish) {
  alignas(32) float strip[bandHeight * stripWidth];
  const Index bottom = rows / 4 * 4, right = columns / 4 * 4;
  for (Index i = 0; i < bottom; i += bandHeight) {
    const Index height = std::min(bandHeight, bottom - i);
    for (Index j = 0; j < right; j += stripWidth) {
      const Index width = std::min(stripWidth, right - j);
      tiles(i, height, j, width, strip);
      for (Index top = 0; top < height; top += 4) {
        for (Index left = 0; left < width; left += 4) {
          const float* block = strip + top * stripWidth + left;
          finish(arrayOf<4>([&](int r) { return load<Float4>(block + r * stripWidth); }),
                 (i + top) / 4, (j + left) / 4);
        }
      }
    }
  }
}

// op(A) * B, from multiples of the rows of B: six rows at a time where a whole band allows.
void product(int m, auto a, Matrix b, int l, int n, auto finish) {
  const auto tiles = [=]<int rows, int strips>(Index i, Index j, Index width, float* strip) {
    inTiles<Floats, strips>(width, [=]<class V, int widest>(Index start) {
      outerTile<rows, V, widest>(m / 4, a, i, b, j + start, strip + start);
    });
  };
  inBandsAndStrips(
      l, n,
      [=](Index i, Index height, Index j, Index width, float* strip) {
        if (height == bandHeight) {
          for (Index top = 0; top < height; top += 6) {
            tiles.template operator()<6, 2>(i + top, j, width, strip + top * stripWidth);
          }
        } else {
          for (Index top = 0; top < height; top += 4) {
            tiles.template operator()<4, 3>(i + top, j, width, strip + top * stripWidth);
          }
        }
      },
      finish);
}

// A * transpose(B), whose terms lie along the rows of both, as an ordinary product with four
// times as many columns: lane t of column j sums the terms 4b + t. Step b of a panel of four
// columns holds terms 4b to 4b + 3 of each, as stored in four rows of B, and the factor of a row
// of A is its terms 4b to 4b + 3 in each 128 bits.
using Strip = Vec<float, 16>;

Strip repeated(Float4 x) {
  const Vec<float, 8> twice = join(x, x);
  return join(twice, twice);
}

// The factors of the rows of A from a band's top row.
struct Factors {
  static constexpr int tileHeight = product::tileHeight;
  Matrix a;
  Index top;

  template <int height>
  auto tile(Index i, Index k) const {
    const auto rows = arrayOf<height>([&](int r) { return a.at(top + i + r, 4 * k); });
    return [=](Index step, int r) { return repeated(load<Float4>(rows[r] + 4 * step)); };
  }
};

void product(int m, Matrix a, Transposed b, int l, int n, auto finish) {
  product::inParts(l / 4 * 4, n / 4, 1, [&](Index top, Index height, Index j, Index) {
    const auto pack = [&](Strip* panel, Index k, Index steps) {
      for (Index step = 0; step < steps; ++step) {
        const Block columns = b.stored(j, k + step);
        panel[step] = join(join(columns[0], columns[1]), join(columns[2], columns[3]));
      }
      return product::Lines{product::lanesOf(panel[0]), Strip::lanes};
    };
    const auto dots = [=](const Strip* sums) {
      for (Index i = 0; i < height; i += 4) {
        const auto row = [&](int r) {
          return rowSums(
              [&](int c) { return load<Float4>(product::lanesOf(sums[i + r]) + 4 * c); });
        };
        finish(arrayOf<4>(row), (top + i) / 4, j);
      }
    };
    product::multiplyPart<Strip>(height, m / 4, Factors{a, top}, pack, dots);
  });
}

// The product of two transposes is the transpose of the product in the other order.
void product(int m, Transposed a, Transposed b, int l, int n, auto finish) {
  product(m, b.stored, a.stored, n, l,
          [=](const Block& block, Index j, Index i) { finish(transposed(block), i, j); });
}

// Stores finish(block of the product, i, j).
void multiply(int l, int m, int n, const qFloat* a, int formA, const qFloat* b, int formB,
              qFloat* result, auto finish) {
  withOperand(a, formA, l, m, [=](auto left) {
    withOperand(b, formB, m, n, [=](auto right) {
      product(m, left, right, l, n, [=](const Block& block, Index i, Index j) {
        storeBlock(result, n, i, j, finish(block, i, j));
      });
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
