#pragma once
// Drawing items with pixman alone: its own SIMD fast paths for whole-pixel
// placements, its bilinear transformed composite otherwise. Used for untinted
// whole-pixel items, for pictures too large for the row kernels, and for the
// pixman-only mode (the baseline in benchmarks and a cross-check in tests).
#include <pixman.h>

#include <memory>
#include <vector>

#include "engine/render/item_geometry.h"

namespace zr::render {

struct PixmanImageDeleter {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImagePtr = std::unique_ptr<pixman_image_t, PixmanImageDeleter>;

// A pixman view of pixels we own (never written through when used as a source).
PixmanImagePtr wrapPixels(const uint32_t* pixels, int width, int height, int stride);

pixman_op_t pixmanOp(BlendFunc blend);

// Composites `src` (w x h) with its top-left pixel on target pixel (x, y), rows from
// the top, through a solid opacity mask when opacity < 255, over the pixels of `box`.
void compositeAt(pixman_image_t* dst, pixman_image_t* src, BlendFunc blend, unsigned char opacity,
                 int x, int y, int w, int h, const PixelBox& box);

// Composites `src` through `m` with bilinear filtering over the pixels of `box`.
void compositeMapped(pixman_image_t* dst, pixman_image_t* src, BlendFunc blend,
                     unsigned char opacity, const PixelMapping& m, const PixelBox& box);

// scratch = src * (r, g, b, 1), exact per channel: a SRC composite through a solid
// component-alpha mask of the colour. One OVER with a tinted mask, or MULTIPLY,
// would get the colours wrong.
void tintInto(pixman_image_t* scratch, pixman_image_t* src, Color3B color, int w, int h);

// One item drawn by pixman alone over the pixels of `box`, the colour through
// `scratch` (grown as needed).
void drawWithPixman(pixman_image_t* target, const DrawItem& item, const SourceView& src,
                    PixelMapping m, const PixelBox& box, std::vector<uint32_t>& scratch);

}  // namespace zr::render
