#pragma once
// A picture being drawn: a cairo context on an engine Image (cairo's ARGB32 is the same
// premultiplied native-endian word as zr::Image, so no conversion is needed).
//
// Recipes draw in screen units: the picture's size times its display scale, y down, origin
// top-left. Line widths are in screen units too (see Canvas::stroke), so every outline of
// the game has the same weight on screen whatever the picture's size or squeeze.
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/image.h"
#include "tools/art/palette.h"

namespace zrgen::art {

class Canvas {
 public:
  Canvas(int widthPx, int heightPx, double displayX = 1.0, double displayY = 1.0);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  double width() const { return width_; }    // screen units
  double height() const { return height_; }  // screen units
  double cx() const { return width_ / 2; }
  double cy() const { return height_ / 2; }

  // Strokes the current path (kept) with width w in screen units, whatever transform the
  // caller has set up for building the path.
  void stroke(const Color& c, double w, bool keepPath = false);
  // Outline-behind painting of the current path: a stroke of twice the line weight in
  // the outline colour, then the fill on top, so unions of shapes get one outer outline
  // and the visible outline is one line weight wide. Consumes the path.
  void fillOutlined(const Color& fill);
  void fillOutlined(cairo_pattern_t* fill);  // takes ownership of the pattern
  // Soft vertical gradient over the path's extents: lighter at the top.
  void fillShaded(const Color& base, double light = 0.22, double dark = 0.08);
  void fill(const Color& c, bool keepPath = false);

  // Finishes drawing and hands back the picture.
  const zr::Image& image();

 private:
  zr::Image image_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  double width_, height_;
  cairo_matrix_t base_;
};

// A gradient from top to bottom of the current path's fill extents (does not consume it).
cairo_pattern_t* verticalGradient(cairo_t* cr, const Color& top, const Color& bottom);
cairo_pattern_t* radialGlow(double cx, double cy, double r, const Color& inner, const Color& outer);

}  // namespace zrgen::art
