/*
 * Builds cairo paths for simple shapes and paints small motifs from them. The path builders only
 * append to the context's current path, so several shapes can be gathered and then filled,
 * stroked, clipped or cleared in one go. The painters do both halves: they add their shapes and
 * finish with a fill or stroke, so a path left over from before would be painted along with them.
 * Cloud and bush draw their uneven sizes from a Scatter made from the caller's seed.
 */
#include "tools/art/shapes.h"

#include <cmath>

namespace zrgen::art {

// Xorshift: each call scrambles the state, and its top 24 bits divided by 2^24 give a value below
// 1. A state of zero would stay zero; the constructor's + 1 makes seed 0 start at 1.
double Scatter::unit() {
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return (s_ >> 8) / 16777216.0;
}

void fillTitleSky(cairo_t* cr, double top, double bottom) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, top, 0, bottom);
  addStop(sky, 0, rgb(0x6fc0f5));
  addStop(sky, 0.7, rgb(0xbfe6ff));
  addStop(sky, 1, rgb(0xfff0f6));
  // The context takes its own reference to the pattern, so ours can be released after the fill.
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
}

void clearFill(cairo_t* cr) {
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  // Back to OVER, cairo's default, or later painting on this context would erase too.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  // Without a new sub-path cairo would draw a line from the current point to the start of the arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

// A unit circle under a scaled matrix. The path keeps its shape after the restore and a later
// stroke gets an even pen; a zero radius would put the context in error.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A corner can't be larger than half a side: 10 by 40 with r 8 gets r 5 and fully round ends.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int n,
          double rotationDeg) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * n; ++i) {
    // Corners alternate outer and inner, pi / n apart: n 5 gives ten corners in steps of 36
    // degrees. The first points straight up because y runs down.
    double a = rad(rotationDeg) - kPi / 2 + i * kPi / n;
    double r = (i % 2 == 0) ? rOuter : rInner;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void twinkle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - r);
  const double k = 0.18 * r;
  cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + r, cy);
  cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + r);
  cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - r, cy);
  cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - r);
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + 0.42 * s);
  cairo_curve_to(cr, cx - 0.15 * s, cy + 0.28 * s, cx - 0.5 * s, cy + 0.05 * s, cx - 0.5 * s,
                 cy - 0.18 * s);
  cairo_curve_to(cr, cx - 0.5 * s, cy - 0.42 * s, cx - 0.12 * s, cy - 0.5 * s, cx, cy - 0.25 * s);
  cairo_curve_to(cr, cx + 0.12 * s, cy - 0.5 * s, cx + 0.5 * s, cy - 0.42 * s, cx + 0.5 * s,
                 cy - 0.18 * s);
  cairo_curve_to(cr, cx + 0.5 * s, cy + 0.05 * s, cx + 0.15 * s, cy + 0.28 * s, cx, cy + 0.42 * s);
  cairo_close_path(cr);
}

void drop(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - 2.1 * r);
  cairo_curve_to(cr, cx + 0.3 * r, cy - 1.4 * r, cx + r, cy - 0.7 * r, cx + r, cy);
  // With y down, the arc from 0 to pi passes through the bottom, so the whole drop is 3.1 r tall.
  cairo_arc(cr, cx, cy, r, 0, kPi);
  cairo_curve_to(cr, cx - r, cy - 0.7 * r, cx - 0.3 * r, cy - 1.4 * r, cx, cy - 2.1 * r);
  cairo_close_path(cr);
}

void leaf(cairo_t* cr, double x, double y, double length, double width, double angleDeg) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, rad(angleDeg));
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
  cairo_curve_to(cr, length * 0.75, width * 0.8, length * 0.3, width, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void hill(cairo_t* cr, double x0, double x1, double baseY, double topY, double bumps, double phase,
          double bottomY) {
  cairo_new_sub_path(cr);
  const int steps = 96;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    double x = x0 + (x1 - x0) * t;
    // The cosine term runs between 0 and 1: baseY 100, topY 60, bumps 2 and phase 0 give y 100 at
    // t 0 and 60 at t 0.25. Phase counts whole waves.
    double y = baseY + (topY - baseY) * 0.5 * (1 - std::cos(2 * kPi * (bumps * t + phase)));
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, x1, bottomY);
  cairo_line_to(cr, x0, bottomY);
  cairo_close_path(cr);
}

void paintCloud(Canvas& c, double cx, double cy, double w, double h, uint32_t seed) {
  cairo_t* cr = c.cr();
  Scatter s(seed);
  // A flat base and a row of puffs: the big middle puff on top.
  roundedRect(cr, cx - w * 0.45, cy - h * 0.05, w * 0.9, h * 0.5, h * 0.25);
  const int puffs = 4;
  for (int i = 0; i < puffs; ++i) {
    double t = (i + 0.5) / puffs;
    double px = cx - w * 0.36 + w * 0.72 * t;
    double bulge = std::sin(t * kPi);
    // The two middle puffs get about 0.42 h and the outer ones 0.32 h, before the 10 % variation.
    double r = h * (0.24 + 0.2 * bulge) * s.range(0.9, 1.1);
    circle(cr, px, cy - h * 0.02 - h * 0.22 * bulge, r);
  }
  c.fillOutlined(verticalGradient(cr, palette::kWhite, rgb(0xe3efff)));
  paintGloss(c, cx - w * 0.12, cy - h * 0.22, w * 0.14, h * 0.07, 0.6);
}

void paintFlower(Canvas& c, double cx, double cy, double r, const Color& petals,
                 const Color& centre, int n, double rotationDeg) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < n; ++i) {
    double a = rad(rotationDeg) + 2 * kPi * i / n - kPi / 2;
    // Petals reach 0.55 r + 0.45 r = r, and their inner ends, 0.1 r from the middle, are hidden by
    // the centre.
    circle(cr, cx + 0.55 * r * std::cos(a), cy + 0.55 * r * std::sin(a), 0.45 * r);
  }
  c.fillShaded(petals, 0.3, 0.05);
  circle(cr, cx, cy, 0.3 * r);
  c.fillOutlined(centre);
}

void paintGloss(Canvas& c, double cx, double cy, double rx, double ry, double alpha) {
  ellipse(c.cr(), cx, cy, rx, ry);
  c.fill(withAlpha(palette::kWhite, alpha));
}

void paintSoftGlow(Canvas& c, double cx, double cy, double r, const Color& colour) {
  cairo_t* cr = c.cr();
  circle(cr, cx, cy, r);
  cairo_pattern_t* p = radialGlow(cx, cy, r, colour, withAlpha(colour, 0));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void paintSparkle(Canvas& c, double cx, double cy, double r, const Color& colour) {
  paintSoftGlow(c, cx, cy, r * 1.1, withAlpha(colour, 0.5));
  twinkle(c.cr(), cx, cy, r);
  c.fill(lighten(colour, 0.6));
}

void paintBush(Canvas& c, double cx, double cy, double w, double h, const Color& colour,
               uint32_t seed) {
  cairo_t* cr = c.cr();
  Scatter s(seed);
  const int n = 6;
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n;
    double x = cx - w / 2 + w * t;
    double bulge = std::sin(t * kPi);
    double r = (0.18 + 0.14 * bulge) * w * s.range(0.85, 1.1);
    // Radii follow w, the lift follows h. A puff without bulge would rest on the line cy + h / 2;
    // the middle ones rise by up to 0.6 of the room left.
    circle(cr, x, cy + h / 2 - r - (h - 2 * r) * 0.6 * bulge, r);
  }
  roundedRect(cr, cx - w / 2, cy, w, h / 2, h / 4);
  c.fillShaded(colour, 0.25, 0.12);
}

void paintRoundTree(Canvas& c, double x, double groundY, double h, const Color& crown) {
  cairo_t* cr = c.cr();
  roundedRect(cr, x - h * 0.05, groundY - h * 0.45, h * 0.1, h * 0.45, h * 0.03);
  c.fillShaded(palette::kBrown);
  circle(cr, x, groundY - h * 0.68, h * 0.3);
  circle(cr, x - h * 0.17, groundY - h * 0.52, h * 0.2);
  circle(cr, x + h * 0.17, groundY - h * 0.52, h * 0.2);
  c.fillShaded(crown, 0.25, 0.1);
  paintGloss(c, x - h * 0.1, groundY - h * 0.8, h * 0.08, h * 0.05, 0.35);
}

void stick(Canvas& c, double x0, double y0, double x1, double y1, double w, const Color& colour) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  // Keeps the path for the second, narrower stroke, which leaves kLineWeight of outline on each
  // side.
  c.stroke(palette::kOutline, w + 2 * kLineWeight, true);
  c.stroke(colour, w);
}

}  // namespace zrgen::art
