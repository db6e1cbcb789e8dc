// Double arc tangents in the baseline tier, which adds the low part of each base angle. With two
// arguments the point itself is turned, so that no rounded y / x comes first.
#include "array/implement.h"
#include "array/invtrig/atan.h"

namespace qqmath::QQ_TIER {
namespace {

template <Vector V>
V firstQuadrantAngle(V y, V x) {
  const auto sector = sectorOf(y, x);
  return (sector.base(halfPiLow) + atanRationalKernel(sector.rise / sector.run)) + sector.base();
}

// Even a signalling NaN passes unchanged.
template <Vector V>
V atanKernel(V x) {
  return select(isNan(x), x, firstQuadrantAngle(abs(x), V(1)) | signOf(x));
}

// Below this, |x| + |y| may be too small for the sectors' bounds to keep all their bits.
constexpr double smallestOrdinarySize = 0x1p-900;

// Moves a point that is too near or too far along its ray. The origin lies on the x axis, and two
// infinities on the diagonal.
template <Vector V>
V atan2OfExtremes(V y, V x) {
  const V size = abs(y) + abs(x);
  const V factor = select(size < smallestOrdinarySize, 0x1p510, select(size == infinity, 0.25, 1));
  const V height = factor * abs(y), width = factor * abs(x);
  const V angle =
      select(height == width, keep(height != 0, quarterPi), firstQuadrantAngle(height, width));
  return select(isNan(y), pattern<V>(-1), select(isNan(x), x | y, intoQuadrant(angle, y, x)));
}

template <Vector V>
V atan2Kernel(V y, V x) {
  const V size = abs(y) + abs(x);
  if (!all((size >= smallestOrdinarySize) & (size < infinity))) [[unlikely]]
    return outOfLine(QQ_KERNEL(atan2OfExtremes), y, x);
  return intoQuadrant(firstQuadrantAngle(abs(y), abs(x)), y, x);
}

}  // namespace

QQ_UNARY(qqatan, atanKernel, .registers = 4)
QQ_BINARY(qqatan2, atan2Kernel, .padding = 1)

}  // namespace qqmath::QQ_TIER
