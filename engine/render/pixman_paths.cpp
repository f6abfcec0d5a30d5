/*
 * Draws one item through pixman, with pixel buffers wrapped as pixman images rather than copied.
 * drawWithPixman wraps the source, swaps in a tinted copy when the colour matters, then picks a
 * plain offset composite or a transformed bilinear one. Both composites take their operator from
 * the blend mode and their opacity from a solid mask, and touch only target pixels inside the
 * given box.
 */
#include "engine/render/pixman_paths.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/base/log.h"

namespace zr::render {
namespace {

// Multiplying by 257 spreads 8 bits exactly over 16: 255 becomes 65535, 128 becomes 32896.
pixman_color_t color16(unsigned r, unsigned g, unsigned b, unsigned a) {
  return {static_cast<uint16_t>(r * 257), static_cast<uint16_t>(g * 257),
          static_cast<uint16_t>(b * 257), static_cast<uint16_t>(a * 257)};
}

// Null means no mask, which spares pixman a multiply at full opacity. Only the alpha counts here,
// so the black is arbitrary.
PixmanImagePtr opacityMask(unsigned char opacity) {
  if (opacity == 255) return nullptr;
  const pixman_color_t c = color16(0, 0, 0, opacity);
  return PixmanImagePtr(pixman_image_create_solid_fill(&c));
}

}  // namespace

// The stride comes in pixels and pixman wants bytes, hence the 4. The image borrows the buffer,
// which must outlive it and stay in place.
PixmanImagePtr wrapPixels(const uint32_t* pixels, int width, int height, int stride) {
  // pixman takes a mutable pointer; a source image is only ever read.
  return PixmanImagePtr(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height,
                                                 const_cast<uint32_t*>(pixels), stride * 4));
}

pixman_op_t pixmanOp(BlendFunc blend) {
  switch (blend) {
    case BlendFunc::Erase:
      // Keeps target * (1 - source alpha), so the source's colour has no effect.
      return PIXMAN_OP_OUT_REVERSE;
    case BlendFunc::Additive:
      return PIXMAN_OP_ADD;
    default:
      return PIXMAN_OP_OVER;
  }
}

void compositeAt(pixman_image_t* dst, pixman_image_t* src, BlendFunc blend, unsigned char opacity,
                 int x, int y, int w, int h, const PixelBox& box) {
  const int x0 = std::max(x, box.x0), y0 = std::max(y, box.y0);
  const int x1 = std::min(x + w, box.x1), y1 = std::min(y + h, box.y1);
  if (x0 >= x1 || y0 >= y1) return;
  PixmanImagePtr mask = opacityMask(opacity);
  // The source offset skips what clipping cut off: with x = -3, w = 10 and a box from 0, drawing
  // starts at source column 3 and is 7 wide.
  pixman_image_composite32(pixmanOp(blend), src, mask.get(), dst, x0 - x, y0 - y, 0, 0, x0, y0,
                           x1 - x0, y1 - y0);
}

void compositeMapped(pixman_image_t* dst, pixman_image_t* src, BlendFunc blend,
                     unsigned char opacity, const PixelMapping& m, const PixelBox& box) {
  // pixman maps destination pixel centres (i + 0.5, j + 0.5) to source points whose
  // pixel centres sit at + 0.5: u = sx + 0.5 with sx from the mapping at (i, j).
  const double cx = m.sx0 + 0.5 - 0.5 * (m.dsxdi + m.dsxdj);
  const double cy = m.sy0 + 0.5 - 0.5 * (m.dsydi + m.dsydj);
  // pixman's matrix is 16.16 fixed point: beyond +-32767 it cannot say where to read.
  for (double v : {m.dsxdi, m.dsxdj, cx, m.dsydi, m.dsydj, cy}) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(std::abs(v) < 32767)) {
      static std::atomic<bool> logged{false};
      if (!logged.exchange(true))
        logWarning("renderer: a transform beyond pixman's range was not drawn");
      return;
    }
  }
  pixman_transform_t xf;
  pixman_transform_init_identity(&xf);
  xf.matrix[0][0] = pixman_double_to_fixed(m.dsxdi);
  xf.matrix[0][1] = pixman_double_to_fixed(m.dsxdj);
  xf.matrix[0][2] = pixman_double_to_fixed(cx);
  xf.matrix[1][0] = pixman_double_to_fixed(m.dsydi);
  xf.matrix[1][1] = pixman_double_to_fixed(m.dsydj);
  xf.matrix[1][2] = pixman_double_to_fixed(cy);
  pixman_image_set_transform(src, &xf);
  pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  PixmanImagePtr mask = opacityMask(opacity);
  // The box corner is also passed as the source origin, so the matrix sees target coordinates
  // whatever part is drawn.
  pixman_image_composite32(pixmanOp(blend), src, mask.get(), dst, box.x0, box.y0, 0, 0, box.x0,
                           box.y0, box.x1 - box.x0, box.y1 - box.y0);
  // The transform lives on the caller's image and would otherwise affect its next composite.
  pixman_image_set_transform(src, nullptr);
}

void tintInto(pixman_image_t* scratch, pixman_image_t* src, Color3B color, int w, int h) {
  const pixman_color_t c = color16(color.r, color.g, color.b, 255);
  PixmanImagePtr mask(pixman_image_create_solid_fill(&c));
  pixman_image_set_component_alpha(mask.get(), 1);
  pixman_image_composite32(PIXMAN_OP_SRC, src, mask.get(), scratch, 0, 0, 0, 0, 0, 0, w, h);
}

void drawWithPixman(pixman_image_t* target, const DrawItem& item, const SourceView& src,
                    PixelMapping m, const PixelBox& box, std::vector<uint32_t>& scratch) {
  PixmanImagePtr image = wrapPixels(src.pixels, src.width, src.height, src.stride);
  // Erase reads only alpha, which the colour leaves alone.
  if (!(item.color == Color3B{}) && item.blend != BlendFunc::Erase) {
    // Old contents may remain after the resize; tintInto overwrites every pixel with SRC.
    scratch.resize(static_cast<size_t>(src.width) * src.height);
    PixmanImagePtr tinted = wrapPixels(scratch.data(), src.width, src.height, src.width);
    tintInto(tinted.get(), image.get(), item.color, src.width, src.height);
    image = std::move(tinted);
  }
  int dx, dy;
  if (wholePixelTranslation(m, &dx, &dy)) {
    // Target column i reads source column i + dx, so the picture's left edge lands on -dx.
    compositeAt(target, image.get(), item.blend, item.opacity, -dx, -dy, src.width, src.height,
                box);
  } else {
    compositeMapped(target, image.get(), item.blend, item.opacity, m, box);
  }
}

}  // namespace zr::render
