/*
 * Turns an item's transform and picture into what a row-by-row drawing loop needs: the source
 * pixels to read, the linear map from target pixel to source coordinates, and the target pixels
 * worth visiting. The map from pixelMapping() is the shared input: RowSolver's constructors turn
 * it into per-axis limits for each row, while columnsOneToOne() and wholePixelTranslation() test
 * it for cases that need less sampling. footprint() works from the forward transform instead and
 * gives a looser box. Apart from those two tests, which snap the mapping they are given, nothing
 * here changes its input.
 */
#include "engine/render/item_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zr::render {
namespace {

// Offsets within this of a whole pixel count as whole: the difference is under a
// quarter of a level even at a hard edge.
constexpr double kSnap = 1.0 / 1024;
// Per-pixel steps within this of 0 or 1 count as exact (float transforms).
constexpr double kExact = 1e-7;

bool nearWhole(double v, int* whole) {
  const double r = std::round(v);
  // With kSnap at about 0.00098, 5.0005 becomes 5 and 5.002 is refused. The 1e8 limit keeps the
  // cast within int.
  if (std::abs(v - r) > kSnap || std::abs(r) > 1e8) return false;
  *whole = static_cast<int>(r);
  return true;
}

}  // namespace

bool sourceOf(const DrawItem& item, SourceView* out) {
  const Image* img = item.image;
  if (!img || img->width <= 0 || img->height <= 0 ||
      img->pixels.size() < static_cast<size_t>(img->width) * static_cast<size_t>(img->height)) {
    return false;
  }
  int x0 = item.srcX, y0 = item.srcY, x1 = img->width, y1 = img->height;
  if (item.srcW > 0 && item.srcH > 0) {
    x1 = std::min(img->width, x0 + item.srcW);
    y1 = std::min(img->height, y0 + item.srcH);
  }
  // Clamped only after x1 and y1 are derived, so a sub-rectangle that starts outside is cut, not
  // shifted: srcX -5 with srcW 20 leaves columns 0 to 14.
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  if (x0 >= x1 || y0 >= y1) return false;
  out->pixels = img->pixels.data() + static_cast<size_t>(y0) * img->width + x0;
  out->stride = img->width;
  out->width = x1 - x0;
  out->height = y1 - y0;
  return true;
}

bool pixelMapping(const Affine& t, int srcHeight, int targetHeight, PixelMapping* out) {
  const double a = t.a, b = t.b, c = t.c, d = t.d, tx = t.tx, ty = t.ty;
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d) ||
      !std::isfinite(tx) || !std::isfinite(ty)) {
    return false;
  }
  const double det = a * d - b * c;
  // Written as a negated test so that a NaN determinant, from products that overflow, is refused
  // too.
  if (!(std::abs(det) > 1e-12)) return false;
  // Inverse: content q = N (x, y).
  const double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
  const double ntx = -(na * tx + nc * ty), nty = -(nb * tx + nd * ty);
  // Pixel (i, j) is at x = i + 0.5, y = H - j - 0.5; sx = qx - 0.5, sy = srcH - qy - 0.5.
  const double y0 = targetHeight - 0.5;
  out->dsxdi = na;
  out->dsxdj = -nc;
  out->sx0 = 0.5 * na + nc * y0 + ntx - 0.5;
  out->dsydi = -nb;
  out->dsydj = nd;
  // Rows count down on both sides while y points up, so the two flips cancel in dsydj but negate
  // dsxdj and dsydi. Untransformed, a source 10 high in a target 100 high gives 9.5 - 99.5 = -90:
  // target row 90 samples source row 0.
  out->sy0 = srcHeight - 0.5 - (0.5 * nb + nd * y0 + nty);
  return true;
}

PixelBox footprint(const Affine& t, int srcWidth, int srcHeight, int targetWidth,
                   int targetHeight) {
  const Rect r = t.apply(Rect(-0.5f, -0.5f, srcWidth + 1.0f, srcHeight + 1.0f));
  // Pixel centres strictly inside the box; one pixel of slack for rounding (the row
  // spans decide exactly).
  const double cx0 = std::floor(r.minX() - 0.5), cx1 = std::ceil(r.maxX() - 0.5) + 1;
  const double cy0 = std::floor(targetHeight - 0.5 - r.maxY());
  const double cy1 = std::ceil(targetHeight - 0.5 - r.minY()) + 1;
  PixelBox box;
  // A NaN bound fails its comparison and so gives the empty box. The casts below come after
  // clamping in double, so huge coordinates cannot overflow int.
  if (!(cx0 < targetWidth && cx1 > 0 && cy0 < targetHeight && cy1 > 0)) return box;
  box.x0 = static_cast<int>(std::max(cx0, 0.0));
  box.x1 = static_cast<int>(std::min(cx1, static_cast<double>(targetWidth)));
  box.y0 = static_cast<int>(std::max(cy0, 0.0));
  box.y1 = static_cast<int>(std::min(cy1, static_cast<double>(targetHeight)));
  return box;
}

SourceBounds sourceBounds(const SourceView& src) {
  SourceBounds b;
  b.minX = b.minY = b.minSum = b.minDiff = 1 << 30;
  b.maxX = b.maxY = b.maxSum = b.maxDiff = -(1 << 30);
  for (int y = 0; y < src.height; ++y) {
    const uint32_t* row = src.pixels + static_cast<ptrdiff_t>(y) * src.stride;
    int first = 0, last = src.width - 1;
    while (first <= last && (row[first] >> 24) == 0) ++first;
    // A row with no visible pixel must not touch the bounds; past this point the scan from the
    // right needs no limit, as it stops at `first` at the latest.
    if (first > last) continue;
    while ((row[last] >> 24) == 0) --last;
    b.minX = std::min(b.minX, first);
    b.maxX = std::max(b.maxX, last);
    b.minY = std::min(b.minY, y);
    b.maxY = std::max(b.maxY, y);
    // Within a row, x + y and x - y are least at the first visible pixel and greatest at the last,
    // so the pixels between need no look.
    b.minSum = std::min(b.minSum, first + y);
    b.maxSum = std::max(b.maxSum, last + y);
    b.minDiff = std::min(b.minDiff, first - y);
    b.maxDiff = std::max(b.maxDiff, last - y);
  }
  // Without this a fully transparent picture would return the huge starting values instead of the
  // plain empty bounds.
  if (b.maxX < b.minX) return SourceBounds{};
  return b;
}

RowSolver::Axis RowSolver::axis(double s0, double dsdi, double dsdj, double low, double limit) {
  Axis a;
  a.s0 = s0;
  a.dsdj = dsdj;
  a.low = low;
  a.limit = limit;
  a.flat = std::abs(dsdi) < 1e-12;
  a.inverse = a.flat ? 0 : 1 / dsdi;
  return a;
}

RowSolver::RowSolver(const PixelMapping& m, int srcWidth, int srcHeight, int x0, int x1)
    : x0_(x0), x1_(x1) {
  x_ = axis(m.sx0, m.dsxdi, m.dsxdj, -1, srcWidth);
  y_ = axis(m.sy0, m.dsydi, m.dsydj, -1, srcHeight);
}

RowSolver::RowSolver(const PixelMapping& m, const SourceBounds& b, int x0, int x1)
    : x0_(x0), x1_(x1) {
  x_ = axis(m.sx0, m.dsxdi, m.dsxdj, b.minX - 1, b.maxX + 1);
  y_ = axis(m.sy0, m.dsydi, m.dsydj, b.minY - 1, b.maxY + 1);
  // The diagonals cut only where a corner of the box is transparent.
  diagonals_ = b.minSum > b.minX + b.minY || b.maxSum < b.maxX + b.maxY ||
               b.minDiff > b.minX - b.maxY || b.maxDiff < b.maxX - b.minY;
  if (diagonals_) {
    // x + y and x - y are linear in i and j as well, so their steps simply add or subtract and the
    // same clipping serves. The margin is 2 because a sample can be almost a pixel away on both
    // axes at once.
    sum_ = axis(m.sx0 + m.sy0, m.dsxdi + m.dsydi, m.dsxdj + m.dsydj, b.minSum - 2, b.maxSum + 2);
    diff_ = axis(m.sx0 - m.sy0, m.dsxdi - m.dsydi, m.dsxdj - m.dsydj, b.minDiff - 2, b.maxDiff + 2);
  }
}

bool columnsOneToOne(PixelMapping& m, int* dx) {
  if (std::abs(m.dsxdi - 1) > kExact || std::abs(m.dsxdj) > kExact || std::abs(m.dsydi) > kExact) {
    return false;
  }
  if (!nearWhole(m.sx0, dx)) return false;
  m.sx0 = *dx;
  m.dsxdi = 1;
  m.dsxdj = m.dsydi = 0;
  return true;
}

bool wholePixelTranslation(PixelMapping& m, int* dx, int* dy) {
  // Works on a copy so that `m` stays as it was when the columns fit but the rows do not; *dx may
  // already be written by then.
  PixelMapping copy = m;
  if (!columnsOneToOne(copy, dx) || std::abs(copy.dsydj - 1) > kExact || !nearWhole(copy.sy0, dy)) {
    return false;
  }
  copy.sy0 = *dy;
  copy.dsydj = 1;
  m = copy;
  return true;
}

}  // namespace zr::render
