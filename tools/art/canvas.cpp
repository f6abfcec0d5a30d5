/*
 * Lets cairo paint straight into an image's pixels, scaled so that callers work in screen units. A
 * caller builds a path on the context, then a fill or stroke consumes it or keeps it for the next
 * step. The picture is fetched last, after a flush has brought pending drawing into the pixels.
 */
#include "tools/art/canvas.h"

#include <cmath>

namespace zrgen::art {

Canvas::Canvas(int widthPx, int heightPx, double displayX, double displayY)
    : image_(widthPx, heightPx, 0), width_(widthPx * displayX), height_(heightPx * displayY) {
  surface_ =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image_.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, widthPx, heightPx, widthPx * 4);
  cr_ = cairo_create(surface_);
  // A picture 770 px high shown at 0.85 is 654.5 units high, so units are scaled by 1 / 0.85 to
  // reach its pixels.
  cairo_scale(cr_, 1.0 / displayX, 1.0 / displayY);
  cairo_get_matrix(cr_, &base_);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::stroke(const Color& c, double w, bool keepPath) {
  cairo_save(cr_);
  // Cairo stores the path already transformed, so resetting the matrix leaves its shape alone and
  // affects just the pen, which stays even under a rotated or squeezed caller.
  cairo_set_matrix(cr_, &base_);
  cairo_set_line_width(cr_, w);
  setSource(cr_, c);
  if (keepPath)
    cairo_stroke_preserve(cr_);
  else
    cairo_stroke(cr_);
  cairo_restore(cr_);
}

void Canvas::fillOutlined(cairo_pattern_t* fill) {
  stroke(palette::kOutline, 2 * kLineWeight, true);
  cairo_set_source(cr_, fill);
  cairo_fill(cr_);
  // cairo_set_source took its own reference, so this gives up the one the caller handed over.
  cairo_pattern_destroy(fill);
}

void Canvas::fillOutlined(const Color& fill) {
  fillOutlined(cairo_pattern_create_rgba(fill.r, fill.g, fill.b, fill.a));
}

void Canvas::fillShaded(const Color& base, double light, double dark) {
  fillOutlined(verticalGradient(cr_, lighten(base, light), darken(base, dark)));
}

void Canvas::fill(const Color& c, bool keepPath) {
  setSource(cr_, c);
  if (keepPath)
    cairo_fill_preserve(cr_);
  else
    cairo_fill(cr_);
}

const zr::Image& Canvas::image() {
  cairo_surface_flush(surface_);
  return image_;
}

cairo_pattern_t* verticalGradient(cairo_t* cr, const Color& top, const Color& bottom) {
  double x0, y0, x1, y1;
  // The extents are in the current user space, so the path must be complete, and the transform the
  // one used for the fill, before this call.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(p, 0, top);
  addStop(p, 1, bottom);
  return p;
}

cairo_pattern_t* radialGlow(double cx, double cy, double r, const Color& inner,
                            const Color& outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(p, 0, inner);
  addStop(p, 1, outer);
  return p;
}

}  // namespace zrgen::art
