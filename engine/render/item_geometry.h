#pragma once
// Where a DrawItem's pixels come from and which target pixels it reaches.
//
// Pixel grid: target pixel (i, j), column i and row j counted from the top, covers
// target space [i, i+1] x [H-1-j, H-j] and is sampled at its centre
// (i + 0.5, H - j - 0.5). The item's source pixel (u, v), v from the top of its
// sub-rectangle, has its centre at content point (u + 0.5, srcH - v - 0.5). A target
// pixel centre is taken back through the inverse transform into "source
// coordinates": source pixels, y down, pixel centres at whole numbers, so that an
// integer translation lands every source pixel exactly on one target pixel.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/base/draw.h"

namespace zr::render {

// A picture (or a sub-rectangle of one) to read from; `pixels` is its top-left pixel.
struct SourceView {
  const uint32_t* pixels = nullptr;
  int stride = 0;  // in pixels
  int width = 0;
  int height = 0;
};

// Largest picture side the row kernels take: 16.16 coordinates and 16-bit row
// strides must not overflow. Larger pictures are drawn through pixman.
constexpr int kMaxKernelSide = 16384;

// The item's sub-rectangle, cut to its picture; false when nothing is left.
bool sourceOf(const DrawItem& item, SourceView* out);

// Target pixel (i, j) samples the source at
// (sx0 + i dsxdi + j dsxdj, sy0 + i dsydi + j dsydj).
struct PixelMapping {
  double sx0 = 0, sy0 = 0;
  double dsxdi = 1, dsxdj = 0, dsydi = 0, dsydj = 1;
};
// False when the transform is not finite or flattens the item (scale 0).
bool pixelMapping(const Affine& transform, int srcHeight, int targetHeight, PixelMapping* out);

// Target pixels in columns [x0, x1) and rows [y0, y1), rows counted from the top.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};
// The pixels an item can change: the box of its content rectangle widened by half a
// source pixel (as far as bilinear sampling reaches), cut to the target. Empty for an
// item wholly outside, such as a sprite parked far off screen.
PixelBox footprint(const Affine& transform, int srcWidth, int srcHeight, int targetWidth,
                   int targetHeight);

struct Span {
  int begin = 0, end = 0;
};

// Solves, row by row, the columns [begin, end) within [x0, x1) whose sample point
// lies strictly inside (-1, srcWidth) x (-1, srcHeight): every pixel the source
// reaches, no other. Divisions are done once per item; a row costs a few
// multiplications (it runs for every row of every sprite, so it is inline).
class RowSolver {
 public:
  RowSolver(const PixelMapping& m, int srcWidth, int srcHeight, int x0, int x1);

  Span row(int j) const {
    double lo = x0_, hi = x1_;
    clip(x_, j, lo, hi);
    clip(y_, j, lo, hi);
    if (!(lo < hi)) return {};
    return {static_cast<int>(lo), static_cast<int>(hi)};
  }

 private:
  struct Axis {
    double s0, dsdj, inverse, limit;  // limit: the source's width or height
    bool flat;                        // no change along the row
  };

  static int floorSmall(double v) {  // floor() without the library call
    const int i = static_cast<int>(v);
    return i - (v < i);
  }

  // Narrows [lo, hi) to the whole i with -1 < s(i, j) < limit.
  void clip(const Axis& a, int j, double& lo, double& hi) const {
    const double s0 = a.s0 + a.dsdj * j;
    if (a.flat) {
      if (!(-1 < s0 && s0 < a.limit)) hi = lo;
      return;
    }
    const double u1 = (-1 - s0) * a.inverse, u2 = (a.limit - s0) * a.inverse;
    // Clamped to just outside [x0, x1) so the conversions stay in range; min and max
    // rather than branches, which would go either way from row to row.
    const double t1 = std::min(std::max(std::min(u1, u2), x0_ - 2.0), x1_ + 2.0);
    const double t2 = std::min(std::max(std::max(u1, u2), x0_ - 2.0), x1_ + 2.0);
    lo = std::max(lo, floorSmall(t1) + 1.0);
    hi = std::min(hi, -floorSmall(-t2) + 0.0);
  }

  Axis x_, y_;
  int x0_, x1_;
};

// Each target column takes one whole source column, source x = i + *dx, whatever
// the rows do (no rotation, no scale or mirror in x, whole-pixel offset). Snaps the
// mapping to that exactly.
bool columnsOneToOne(PixelMapping& m, int* dx);
// Also rows one to one: source (x, y) = (i + *dx, j + *dy), an exact copy.
bool wholePixelTranslation(PixelMapping& m, int* dx, int* dy);

}  // namespace zr::render
