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
#include "engine/base/draw.h"
#include "engine/render/span_kernels.h"

namespace zr::render {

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

// Columns [begin, end) of row j, within [x0, x1), whose sample point lies strictly
// inside (-1, srcWidth) x (-1, srcHeight): every pixel the source reaches, no other.
struct Span {
  int begin = 0, end = 0;
};
Span rowSpan(const PixelMapping& m, int j, int srcWidth, int srcHeight, int x0, int x1);

// Each target column takes one whole source column, source x = i + *dx, whatever
// the rows do (no rotation, no scale or mirror in x, whole-pixel offset). Snaps the
// mapping to that exactly.
bool columnsOneToOne(PixelMapping& m, int* dx);
// Also rows one to one: source (x, y) = (i + *dx, j + *dy), an exact copy.
bool wholePixelTranslation(PixelMapping& m, int* dx, int* dy);

}  // namespace zr::render
