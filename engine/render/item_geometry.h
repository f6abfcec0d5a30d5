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

// Where a picture is not transparent, as an octagon in source coordinates: the least
// and greatest x, y, x + y and x - y of its pixels with alpha above 0. A sample point
// a pixel or more outside x's or y's bounds, or two outside a diagonal's, reads only
// transparent pixels (their bilinear weights are 0), which change no target pixel
// whatever the blend: it need not be drawn.
struct SourceBounds {
  int minX = 0, maxX = -1, minY = 0, maxY = -1;
  int minSum = 0, maxSum = -1, minDiff = 0, maxDiff = -1;
  bool empty() const { return maxX < minX; }
};
SourceBounds sourceBounds(const SourceView& src);

// Solves, for rows j, the columns [begin, end) within [x0, x1) whose sample point
// lies strictly inside (-1, srcWidth) x (-1, srcHeight): every pixel the source
// reaches, no other. It runs for every row of every sprite, so rows are solved in
// batches by straight-line loops the compiler vectorises: divisions once per item,
// no branches per row (row starts fall either side of each bound at random, and a
// mispredicted branch costs more than the arithmetic).
class RowSolver {
 public:
  RowSolver(const PixelMapping& m, int srcWidth, int srcHeight, int x0, int x1);
  // Only the pixels whose sample point lies strictly inside `bounds` widened as said
  // there (the corners of a round stamp, turned, are left out).
  RowSolver(const PixelMapping& m, const SourceBounds& bounds, int x0, int x1);

  // Rows solved at a time by rows(): a fixed count, so the loops vectorise.
  static constexpr int kBatch = 32;

  // Rows j0 .. j0 + kBatch - 1, into begin[k], end[k] (end <= begin: nothing).
  void rows(int j0, int* begin, int* end) const { solve<kBatch>(j0, begin, end); }

  Span row(int j) const {
    int b, e;
    solve<1>(j, &b, &e);
    return b < e ? Span{b, e} : Span{};
  }

 private:
  // Along a row, the source coordinate is s0 + dsdj * j + dsdi * i; the columns
  // where low < s < limit lie between (low - s) / dsdi and (limit - s) / dsdi.
  struct Axis {
    double s0 = 0, dsdj = 0, inverse = 0, low = -1, limit = 0;
    bool flat = false;  // no change along the row

    // floor(v) for v in (-2^20, 2^20), without the library call or a branch.
    static int floorSmall(double v) { return static_cast<int>(v + 1048576.0) - 1048576; }

    template <int N>
    void clip(int j0, int x0, int x1, int* begin, int* end) const {
      const double lo = x0 - 2.0, hi = x1 + 2.0;
      if (flat) {
        for (int k = 0; k < N; ++k) {
          // Inside for the whole row or not at all.
          const double s = s0 + dsdj * (j0 + k);
          const bool in = low < s && s < limit;
          end[k] = in ? end[k] : begin[k];
        }
        return;
      }
      for (int k = 0; k < N; ++k) {
        const double s = s0 + dsdj * (j0 + k);
        const double u1 = (low - s) * inverse, u2 = (limit - s) * inverse;
        // Clamped to just outside [x0, x1) so the conversions stay in range.
        const double t1 = std::min(std::max(std::min(u1, u2), lo), hi);
        const double t2 = std::min(std::max(std::max(u1, u2), lo), hi);
        begin[k] = std::max(begin[k], floorSmall(t1) + 1);
        end[k] = std::min(end[k], -floorSmall(-t2));
      }
    }
  };
  static Axis axis(double s0, double dsdi, double dsdj, double low, double limit);

  template <int N>
  void solve(int j0, int* begin, int* end) const {
    for (int k = 0; k < N; ++k) {
      begin[k] = x0_;
      end[k] = x1_;
    }
    x_.clip<N>(j0, x0_, x1_, begin, end);
    y_.clip<N>(j0, x0_, x1_, begin, end);
    if (diagonals_) {
      sum_.clip<N>(j0, x0_, x1_, begin, end);
      diff_.clip<N>(j0, x0_, x1_, begin, end);
    }
  }

  Axis x_, y_, sum_, diff_;  // x + y and x - y: only when they cut more than x and y
  bool diagonals_ = false;
  int x0_, x1_;
};

// Each target column takes one whole source column, source x = i + *dx, whatever
// the rows do (no rotation, no scale or mirror in x, whole-pixel offset). Snaps the
// mapping to that exactly.
bool columnsOneToOne(PixelMapping& m, int* dx);
// Also rows one to one: source (x, y) = (i + *dx, j + *dy), an exact copy.
bool wholePixelTranslation(PixelMapping& m, int* dx, int* dy);

}  // namespace zr::render
