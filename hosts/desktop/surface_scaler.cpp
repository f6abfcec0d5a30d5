#include "hosts/desktop/surface_scaler.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

namespace desktop {

zr::RowRange surfaceRowsFor(zr::RowRange changed, int frameHeight, int surfaceHeight) {
  if (changed.empty() || frameHeight <= 0 || surfaceHeight <= 0) return {};
  // Surface row r samples the frame at (r + 0.5) * scale - 0.5, between two frame rows.
  const double scale = static_cast<double>(frameHeight) / surfaceHeight;
  const int y0 = static_cast<int>(std::floor((changed.y0 - 1) / scale - 0.5)) - 1;
  const int y1 = static_cast<int>(std::ceil((changed.y1 + 1) / scale + 0.5)) + 1;
  return {std::max(y0, 0), std::min(y1, surfaceHeight)};
}

bool stretchRows(const zr::Image& frame, uint32_t* pixels, int w, int h, int pitch,
                 zr::RowRange rows) {
  rows.y0 = std::max(rows.y0, 0);
  rows.y1 = std::min(rows.y1, h);
  if (rows.empty() || w <= 0 || frame.width <= 0 || frame.height <= 0) return true;
  // pixman reads, never writes, the source.
  pixman_image_t* src =
      pixman_image_create_bits(PIXMAN_x8r8g8b8, frame.width, frame.height,
                               const_cast<uint32_t*>(frame.pixels.data()), frame.width * 4);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, w, h, pixels, pitch);
  bool ok = src && dst;
  if (ok) {
    pixman_transform_t t;
    pixman_transform_init_scale(&t, pixman_double_to_fixed(static_cast<double>(frame.width) / w),
                                pixman_double_to_fixed(static_cast<double>(frame.height) / h));
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, rows.y0, 0, 0, 0, rows.y0, w,
                             rows.y1 - rows.y0);
  }
  if (src) pixman_image_unref(src);
  if (dst) pixman_image_unref(dst);
  return ok;
}

}  // namespace desktop
