#pragma once
// The span blitter: draws one item row by row, each row only over the pixels its
// source reaches (solved exactly from the mapping), through the row kernels of one
// SIMD level.
#include "engine/render/item_geometry.h"
#include "engine/render/span_kernels.h"

namespace zr::render {

struct TargetView {
  uint32_t* pixels;
  int width;
  int height;
};

// Bilinear sampling along each row: any rotation, scale or mirror.
void blitBilinear(const SpanKernels& k, const TargetView& t, const SourceView& src,
                  const PixelMapping& m, const PixelBox& box, const Paint& paint);

// Columns one to one (see columnsOneToOne, source x = i + dx): each row is one source
// row, or a blend of two, with no sampling across columns. Covers whole-pixel
// translations (exact copies) and pictures scaled or mirrored in y only.
void blitRows(const SpanKernels& k, const TargetView& t, const SourceView& src,
              const PixelMapping& m, int dx, const PixelBox& box, const Paint& paint);

}  // namespace zr::render
