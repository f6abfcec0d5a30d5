/*
 * Draws the white icons and the round buttons that carry them. Each icon is built around a centre
 * from fractions of one size `s`, so it scales freely; the exceptions are the outline widths,
 * which add a fixed `kLineWeight` on each side. `paintButtonPicture` derives a radius from the
 * canvas, and `paintRoundButton` stacks shadow, body, ring, gloss, icon and, when off, a slash.
 * The layers share one cairo context and its current path, so each must finish its path before the
 * next begins, and later layers cover earlier ones.
 */
#include "tools/art/icons.h"

#include <cmath>

#include "tools/art/shapes.h"

namespace zrgen::art {
namespace {

using palette::kWhite;

// Paints whatever path the caller has built, so shapes added together beforehand get a single fill
// and outline pass.
void whiteIcon(Canvas& c) {
  c.fillOutlined(verticalGradient(c.cr(), kWhite, rgb(0xf3ecff)));
}

// The bar is stroked twice along the same path: the wide dark pass leaves `kLineWeight` showing on
// each side of the coloured one. The `true` keeps the path for the second stroke.
void slash(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double d = s * 0.42;
  cairo_move_to(cr, cx - d, cy - d);
  cairo_line_to(cr, cx + d, cy + d);
  c.stroke(palette::kOutline, s * 0.14 + 2 * kLineWeight, true);
  c.stroke(palette::kSlash, s * 0.14);
}

}  // namespace

void iconHome(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double w = s * 0.8, roofTop = cy - s * 0.42, eave = cy - s * 0.05;
  // Roof and walls as one outline; a door cut from the walls.
  cairo_move_to(cr, cx, roofTop);
  // The eaves reach 0.4 s from the centre and the walls 0.36 s, which leaves an overhang of 0.04 s
  // on each side.
  cairo_line_to(cr, cx + w / 2, eave);
  cairo_line_to(cr, cx + w * 0.36, eave);
  cairo_line_to(cr, cx + w * 0.36, cy + s * 0.38);
  cairo_line_to(cr, cx - w * 0.36, cy + s * 0.38);
  cairo_line_to(cr, cx - w * 0.36, eave);
  cairo_line_to(cr, cx - w / 2, eave);
  cairo_close_path(cr);
  whiteIcon(c);
  // The door is painted over the finished walls; its foot, at 0.1 + 0.28 = 0.38 s, meets their
  // base.
  roundedRect(cr, cx - s * 0.09, cy + s * 0.1, s * 0.18, s * 0.28, s * 0.05);
  c.fillOutlined(palette::kButtonArrow);
}

void iconMusic(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double r = s * 0.13;
  const Pt left{cx - s * 0.22, cy + s * 0.26}, right{cx + s * 0.2, cy + s * 0.18};
  ellipse(cr, left.x, left.y, r * 1.2, r);
  ellipse(cr, right.x, right.y, r * 1.2, r);
  // Stems and the beam.
  const double st = s * 0.07;
  // Each stem's right edge lines up with the right end of its note head, and the stem runs down to
  // the head's centre so the two overlap without a gap.
  cairo_rectangle(cr, left.x + r * 1.2 - st, cy - s * 0.3, st, left.y - (cy - s * 0.3));
  cairo_rectangle(cr, right.x + r * 1.2 - st, cy - s * 0.38, st, right.y - (cy - s * 0.38));
  cairo_move_to(cr, left.x + r * 1.2 - st, cy - s * 0.3);
  cairo_line_to(cr, right.x + r * 1.2, cy - s * 0.42);
  cairo_line_to(cr, right.x + r * 1.2, cy - s * 0.28);
  cairo_line_to(cr, left.x + r * 1.2 - st, cy - s * 0.16);
  cairo_close_path(cr);
  whiteIcon(c);
}

void iconMic(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  // The holder arc and stand first, so the capsule sits on top of them.
  cairo_new_sub_path(cr);
  // With y pointing down, 0 to pi is the lower half of the circle. Its lowest point is 0.25 - 0.02
  // = 0.23 s below the centre, exactly where the stand starts.
  cairo_arc(cr, cx, cy - s * 0.02, s * 0.25, 0, kPi);
  c.stroke(palette::kOutline, s * 0.08 + 2 * kLineWeight, true);
  c.stroke(kWhite, s * 0.08);
  cairo_move_to(cr, cx, cy + s * 0.23);
  cairo_line_to(cr, cx, cy + s * 0.36);
  cairo_move_to(cr, cx - s * 0.15, cy + s * 0.38);
  cairo_line_to(cr, cx + s * 0.15, cy + s * 0.38);
  c.stroke(palette::kOutline, s * 0.08 + 2 * kLineWeight, true);
  c.stroke(kWhite, s * 0.08);
  roundedRect(cr, cx - s * 0.14, cy - s * 0.42, s * 0.28, s * 0.52, s * 0.14);
  whiteIcon(c);
  for (int i = 0; i < 3; ++i) {
    double y = cy - s * 0.26 + i * s * 0.1;
    cairo_move_to(cr, cx - s * 0.07, y);
    cairo_line_to(cr, cx + s * 0.07, y);
  }
  c.stroke(palette::kButtonOff, s * 0.035);
}

void iconSpeaker(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, cx - s * 0.38, cy - s * 0.12);
  cairo_line_to(cr, cx - s * 0.2, cy - s * 0.12);
  cairo_line_to(cr, cx + s * 0.02, cy - s * 0.34);
  cairo_line_to(cr, cx + s * 0.02, cy + s * 0.34);
  cairo_line_to(cr, cx - s * 0.2, cy + s * 0.12);
  cairo_line_to(cr, cx - s * 0.38, cy + s * 0.12);
  cairo_close_path(cr);
  whiteIcon(c);
  // The sound waves are arcs around the cone's mouth with radii 0.18 s and 0.32 s, each opening
  // about 52 degrees above and below the axis.
  for (int i = 0; i < 2; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + s * 0.02, cy, s * (0.18 + 0.14 * i), -0.9, 0.9);
    c.stroke(palette::kOutline, s * 0.07 + 2 * kLineWeight, true);
    c.stroke(kWhite, s * 0.07);
  }
}

void iconShare(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double r = s * 0.12;
  const double px[3] = {cx + s * 0.24, cx - s * 0.24, cx + s * 0.24};
  const double py[3] = {cy - s * 0.26, cy, cy + s * 0.26};
  // The links go down first so that the round nodes cover their ends and the corner.
  cairo_move_to(cr, px[0], py[0]);
  cairo_line_to(cr, px[1], py[1]);
  cairo_line_to(cr, px[2], py[2]);
  c.stroke(palette::kOutline, s * 0.08 + 2 * kLineWeight, true);
  c.stroke(kWhite, s * 0.08);
  for (int i = 0; i < 3; ++i) circle(cr, px[i], py[i], r);
  whiteIcon(c);
}

void iconGear(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const int teeth = 8;
  const double ro = s * 0.42, ri = s * 0.32;
  cairo_new_sub_path(cr);
  // Four points make a tooth: inner, outer, outer, inner. With 32 points they lie 11.25 degrees
  // apart, so the first tooth has its top between 11.25 and 22.5 degrees and the next tooth starts
  // at 45.
  for (int i = 0; i < teeth * 4; ++i) {
    double a = 2 * kPi * i / (teeth * 4);
    double r = (i % 4 == 1 || i % 4 == 2) ? ro : ri;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  whiteIcon(c);
  circle(cr, cx, cy, s * 0.13);
  c.fillOutlined(palette::kButtonOn);
}

// The triangle reaches 0.45 h to the left but about 0.9 h to the right, which puts its centre of
// mass, not its bounding box, near `cx`. The curves round off the three corners.
void iconPlay(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double h = s * 0.5;
  cairo_move_to(cr, cx - h * 0.45, cy - h * 0.78);
  cairo_curve_to(cr, cx - h * 0.45, cy - h * 0.9, cx - h * 0.35, cy - h * 0.95, cx - h * 0.25,
                 cy - h * 0.88);
  cairo_line_to(cr, cx + h * 0.82, cy - h * 0.1);
  cairo_curve_to(cr, cx + h * 0.92, cy - h * 0.03, cx + h * 0.92, cy + h * 0.03, cx + h * 0.82,
                 cy + h * 0.1);
  cairo_line_to(cr, cx - h * 0.25, cy + h * 0.88);
  cairo_curve_to(cr, cx - h * 0.35, cy + h * 0.95, cx - h * 0.45, cy + h * 0.9, cx - h * 0.45,
                 cy + h * 0.78);
  cairo_close_path(cr);
  whiteIcon(c);
}

void iconCamera(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  roundedRect(cr, cx - s * 0.15, cy - s * 0.3, s * 0.3, s * 0.14, s * 0.04);
  // The body overlaps the bump above it by 0.06 s, so they join. Its middle lies 0.04 s below
  // `cy`, which is where the lens is centred.
  roundedRect(cr, cx - s * 0.4, cy - s * 0.22, s * 0.8, s * 0.52, s * 0.1);
  whiteIcon(c);
  circle(cr, cx, cy + s * 0.04, s * 0.17);
  c.fillOutlined(palette::kDeepBlue);
  paintGloss(c, cx - s * 0.05, cy - s * 0.02, s * 0.05, s * 0.04, 0.8);
}

void iconClose(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double d = s * 0.26;
  // Both bars share one path so that the whole dark pass lies beneath the white one; stroked one
  // after the other, the second bar's outline would cut across the first.
  cairo_move_to(cr, cx - d, cy - d);
  cairo_line_to(cr, cx + d, cy + d);
  cairo_move_to(cr, cx + d, cy - d);
  cairo_line_to(cr, cx - d, cy + d);
  c.stroke(palette::kOutline, s * 0.14 + 2 * kLineWeight, true);
  c.stroke(kWhite, s * 0.14);
}

void iconArrow(Canvas& c, double cx, double cy, double s, int dir) {
  cairo_t* cr = c.cr();
  // Only the sign of `dir` counts, and zero points right. It mirrors the x offsets around `cx`: at
  // s = 100 the tip is 40 to the right for 1 and 40 to the left for -1.
  const double d = dir >= 0 ? 1 : -1;
  cairo_move_to(cr, cx + d * s * 0.4, cy);
  cairo_line_to(cr, cx + d * s * 0.02, cy - s * 0.34);
  cairo_line_to(cr, cx + d * s * 0.02, cy - s * 0.14);
  cairo_line_to(cr, cx - d * s * 0.36, cy - s * 0.14);
  cairo_line_to(cr, cx - d * s * 0.36, cy + s * 0.14);
  cairo_line_to(cr, cx + d * s * 0.02, cy + s * 0.14);
  cairo_line_to(cr, cx + d * s * 0.02, cy + s * 0.34);
  cairo_close_path(cr);
  whiteIcon(c);
}

void paintRoundButton(Canvas& c, double cx, double cy, double r, const Color& base,
                      const IconPainter& icon, ButtonState state) {
  cairo_t* cr = c.cr();
  // `base` is used only in the On state.
  const Color body = state == ButtonState::On ? base : palette::kButtonOff;
  // A soft shadow under the button lifts it from the scene.
  ellipse(cr, cx, cy + r * 0.1, r * 1.02, r * 1.0);
  c.fill(withAlpha(palette::kOutline, 0.25));
  circle(cr, cx, cy - r * 0.02, r * 0.94);
  c.fillOutlined(verticalGradient(cr, lighten(body, 0.35), darken(body, 0.12)));
  circle(cr, cx, cy - r * 0.02, r * 0.8);
  c.stroke(withAlpha(palette::kWhite, 0.85), r * 0.06);
  paintGloss(c, cx - r * 0.3, cy - r * 0.5, r * 0.32, r * 0.16, 0.4);
  // The icon gets 1.1 r as its full size, not a radius: at r = 50 it is 55 across its nominal box,
  // well within the ring at 0.8 r. The slash uses the same size and comes last, to cross the icon.
  icon(c, cx, cy, r * 1.1);
  if (state == ButtonState::Off) slash(c, cx, cy, r * 1.1);
}

// The shadow sets the limit: its centre is 0.1 r low and its height radius is r, so it ends 1.1 r
// below the centre. Dividing by 1.1 makes that edge stop `kLineWeight` short of the shorter side's
// half.
void paintButtonPicture(Canvas& c, const Color& base, const IconPainter& icon, ButtonState state) {
  // Room for the outline and the shadow below the body.
  const double r = (std::min(c.width(), c.height()) / 2 - kLineWeight) / 1.1;
  paintRoundButton(c, c.cx(), c.cy(), r, base, icon, state);
}

}  // namespace zrgen::art
