// The spa's tools: on the strip (soap dish, showers, towels, mask pots, pimple remover,
// cotton buds, eye patches, tweezers, cucumbers, steamer, nose strips, powder) and in the
// hand. A tool in the hand follows the finger at an offset the game fixes, so each is
// drawn with its working end (brush tip, cotton tip, tweezer tips, nozzle) where the game
// tests it, relative to the picture's centre.
#include <cmath>

#include "tools/art/shapes.h"
#include "tools/core/registry.h"

namespace zrgen::art {
namespace {

using namespace palette;

// Draws the spa tools with cairo, both as they lie on the strip and as they look in the hand, and
// registers them as separate pictures. Shared helpers such as brush, jar, removerTool and tweezers
// take the position of the working end or base, so one routine serves several poses and sizes.
// Some tools are split over pictures of equal size whose coordinates fit together when they are
// stacked, so a change to one part or its canvas must be matched in the others. recipes() ties
// names, sizes and painters together. This table holds the mask colours, indexed 0 to 2 in the
// same order as the mask names there.
const Color kMaskColours[3] = {kSky, kOrange, kYellow};

// --- Shared bits ------------------------------------------------------------------------------

void shadow(Canvas& c, double cx, double cy, double rx, double ry) {
  ellipse(c.cr(), cx, cy, rx, ry);
  c.fill(rgb(0x5b3a4e, 0.18));
}

// A round jar with a coloured top showing, centred low in its picture.
void jar(Canvas& c, double cx, double bottom, double w, double h, const Color& body,
         const Color& top) {
  // Sizes follow w and h, except the rim's fixed half height of 10, so the jar reaches 10 above
  // bottom - h. With h = 70 and bottom = 132, the rim is centred at 62 and its top is at 52.
  cairo_t* cr = c.cr();
  shadow(c, cx, bottom - 4, w * 0.55, 8);
  roundedRect(cr, cx - w / 2, bottom - h, w, h, 14);
  c.fillShaded(body, 0.3, 0.1);
  ellipse(cr, cx, bottom - h, w / 2, 10);
  c.fillOutlined(verticalGradient(cr, lighten(top, 0.3), top));
  roundedRect(cr, cx - w * 0.32, bottom - h * 0.62, w * 0.64, h * 0.32, 6);
  c.fill(withAlpha(kWhite, 0.75));
  heart(cr, cx, bottom - h * 0.47, h * 0.16);
  c.fill(withAlpha(top, 0.9));
  paintGloss(c, cx - w * 0.3, bottom - h * 0.65, w * 0.07, h * 0.18, 0.5);
}

// A brush whose bristle tip is at (tx, ty), its handle running towards (hx, hy).
void brush(Canvas& c, double tx, double ty, double hx, double hy, const Color& bristles,
           double width) {
  cairo_t* cr = c.cr();
  // After the translate and rotate below, the tip is the origin and +x points along the handle, so
  // every part is a fraction of len. From (30, 115) to (192, 165), len is about 170 and the tilt
  // about 17 degrees.
  const double a = std::atan2(hy - ty, hx - tx), len = std::hypot(hx - tx, hy - ty);
  cairo_save(cr);
  cairo_translate(cr, tx, ty);
  cairo_rotate(cr, a);
  roundedRect(cr, len * 0.34, -width * 0.16, len * 0.66, width * 0.32, width * 0.16);
  c.fillShaded(kWood, 0.25, 0.1);
  // Handle, metal band and bristles are drawn in that order because each overlaps the last: the
  // band spans 0.26 to 0.38 over the handle's start at 0.34, and the bristles end at 0.27 over the
  // band.
  roundedRect(cr, len * 0.26, -width * 0.3, len * 0.12, width * 0.6, 4);
  c.fillShaded(kSilver, 0.3, 0.1);
  cairo_move_to(cr, len * 0.27, -width * 0.32);
  // Both curves meet at (0, 0), which puts the bristle tip exactly on (tx, ty).
  cairo_curve_to(cr, len * 0.12, -width * 0.5, 0, -width * 0.2, 0, 0);
  cairo_curve_to(cr, 0, width * 0.2, len * 0.12, width * 0.5, len * 0.27, width * 0.32);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, lighten(bristles, 0.3), bristles));
  cairo_restore(cr);
}

// --- Soap, shower, towel --------------------------------------------------------------------

void soapDishBack(Canvas& c) {
  cairo_t* cr = c.cr();
  shadow(c, c.cx(), c.height() - 10, 70, 9);
  // These two ellipses are repeated in soapDishFront and must keep the same numbers there, or the
  // near rim will not line up with the bowl.
  ellipse(cr, c.cx(), c.cy() + 16, 70, 26);
  c.fillShaded(kSky, 0.35, 0.1);
  ellipse(cr, c.cx(), c.cy() + 12, 56, 16);
  c.fill(lighten(kSky, 0.55));
}

void soapDishFront(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // The clip keeps only what lies below the middle of the outer ellipse, so this picture holds the
  // near rim alone and can cover the lower edge of a soap bar placed in the dish.
  cairo_rectangle(cr, 0, c.cy() + 16, c.width(), c.height());
  cairo_clip(cr);
  ellipse(cr, c.cx(), c.cy() + 16, 70, 26);
  ellipse(cr, c.cx(), c.cy() + 12, 56, 16);
  // With the even-odd rule the inner ellipse becomes a hole, so only the band between the two is
  // filled and the soap behind it still shows.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  c.fillShaded(kSky, 0.35, 0.1);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_restore(cr);
}

void soapBar(Canvas& c, bool foamy) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 8, 12, c.width() - 16, c.height() - 24, 22);
  c.fillShaded(kPink, 0.3, 0.08);
  // The bar is drawn the same way with or without foam, so swapping one picture for the other does
  // not shift it.
  roundedRect(cr, 24, 22, c.width() - 48, c.height() - 48, 14);
  c.fill(withAlpha(kWhite, 0.35));
  heart(cr, c.cx(), c.cy(), 18);
  c.fill(withAlpha(kHotPink, 0.7));
  if (!foamy) return;
  Scatter s(81);
  for (int i = 0; i < 9; ++i) {
    // Bubble centres stay between y 8 and 30, so the foam gathers along the top of the bar, whose
    // upper edge is at 12.
    const double x = s.range(14, c.width() - 14), y = s.range(8, 30), r = s.range(6, 11);
    circle(cr, x, y, r);
    c.fill(rgb(0xffffff, 0.95));
    circle(cr, x, y, r);
    c.stroke(rgb(0xb8dcf0), 1.5);
  }
}

void showerHead(Canvas& c, double x, double y, double r, double angleDeg) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, rad(angleDeg));
  // The handle runs along +y from 0.6r to 2.8r and goes first, so the head hides its top. Turning
  // by -60 degrees swings it down to the right.
  roundedRect(cr, -r * 0.35, r * 0.6, r * 0.7, r * 2.2, r * 0.3);
  c.fillShaded(kSilver, 0.3, 0.15);
  circle(cr, 0, 0, r);
  c.fillShaded(kSilver, 0.4, 0.15);
  circle(cr, 0, 0, r * 0.72);
  c.fill(lighten(kSky, 0.5));
  for (int ring = 0; ring < 2; ++ring)
    for (int k = 0; k < 6 + 4 * ring; ++k) {
      // The inner ring has 6 holes at 0.25r and the outer has 10 at 0.53r, both within the 0.72r
      // face. For r = 30 that is 7.5 and 15.9.
      const double a = k * 2 * kPi / (6 + 4 * ring), d = r * (0.25 + 0.28 * ring);
      circle(cr, std::cos(a) * d, std::sin(a) * d, r * 0.06);
      c.fill(kDeepBlue);
    }
  cairo_restore(cr);
}

void panelShower(Canvas& c) {
  shadow(c, c.cx(), c.height() - 10, 55, 8);
  showerHead(c, 44, 40, 30, -60);
}

// The shower in the hand: the head high up to the left, where the water starts, and
// the hose hanging down to the bottom of the picture.
void handShower(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 96, 150);
  // The hose ends 10 below the canvas so that its cut end never shows. It is stroked wide and
  // dark, then narrower in steel, and the head is painted over its upper end.
  cairo_curve_to(cr, 140, 400, 260, 700, 220, c.height() + 10);
  c.stroke(kOutline, 16 + 2 * kLineWeight, true);
  c.stroke(kSteel, 16);
  showerHead(c, 70, 70, 52, -35);
}

void foldedTowel(Canvas& c) {
  cairo_t* cr = c.cr();
  shadow(c, c.cx(), c.height() - 8, 70, 8);
  for (int layer = 0; layer < 2; ++layer) {
    // The folds span 18 to 52 and 48 to 82, so the lower one overlaps the upper by 4 and they read
    // as one stack.
    const double y = 18 + layer * 30;
    roundedRect(cr, 10, y, c.width() - 20, 34, 14);
    c.fillShaded(kCream, 0.4, 0.12);
    cairo_move_to(cr, 26, y + 17);
    cairo_line_to(cr, c.width() - 26, y + 17);
    c.stroke(withAlpha(kRose, 0.9), 5);
  }
}

void towelInHand(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 20, 40);
  cairo_curve_to(cr, 40, 8, 100, 8, 122, 36);
  cairo_curve_to(cr, 138, 70, 126, 104, 96, 110);
  cairo_curve_to(cr, 60, 116, 22, 108, 14, 80);
  cairo_curve_to(cr, 8, 64, 10, 52, 20, 40);
  cairo_close_path(cr);
  c.fillShaded(kCream, 0.4, 0.12);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 30 + 6 * i, 40 + 24 * i);
    // Each stripe starts 6 further in and ends 6 sooner than the one above, following the towel as
    // it narrows.
    cairo_curve_to(cr, 60, 30 + 24 * i, 90, 34 + 24 * i, 118 - 6 * i, 44 + 24 * i);
    c.stroke(withAlpha(kRose, 0.85), 5);
  }
}

// --- Masks --------------------------------------------------------------------------------

void maskPot(Canvas& c, int mask, int part) {
  // mask is used as an index without a check, so it must be 0 to 2. Each picture holds one part: 1
  // is the jar, 2 the stick and 3 the brush; another value paints nothing.
  const Color colour = kMaskColours[mask];
  if (part == 1) jar(c, c.cx() - 8, c.height() - 8, 96, 70, kWhite, colour);
  if (part == 2) stick(c, c.width() - 28, c.height() - 24, c.width() - 12, 40, 8, kWood);
  // On the 130 by 140 canvas the bristle tip lands at (71, 64), inside the jar's opening, which is
  // centred at (57, 62).
  if (part == 3) brush(c, c.cx() + 6, c.height() - 76, 26, 8, colour, 30);
}

void brushInHand(Canvas& c, int mask) {
  // The tip is 70 left of and 15 below the centre of the 200 by 200 picture. Moving it shifts
  // where the brush seems to touch the face.
  brush(c, 30, 115, 192, 165, kMaskColours[mask], 52);
}

// --- Pimples ------------------------------------------------------------------------------

void removerTool(Canvas& c, double tx, double ty, double hx, double hy) {
  cairo_t* cr = c.cr();
  stick(c, tx, ty, hx, hy, 7, kSilver);
  const double a = std::atan2(hy - ty, hx - tx);
  // The grip starts 55% of the way from the tip and is 42% of the length, so it stops at 97% and a
  // little bare metal shows at the end.
  const double gx = tx + (hx - tx) * 0.55, gy = ty + (hy - ty) * 0.55;
  cairo_save(cr);
  cairo_translate(cr, gx, gy);
  cairo_rotate(cr, a);
  roundedRect(cr, 0, -8, std::hypot(hx - tx, hy - ty) * 0.42, 16, 8);
  c.fillShaded(kLilac, 0.3, 0.1);
  cairo_restore(cr);
  // The loop is centred on (tx, ty) itself, so the point passed in is the middle of the ring, not
  // its edge.
  circle(cr, tx, ty, 9);
  c.stroke(kOutline, 5 + 2 * kLineWeight, true);
  c.stroke(kSilver, 5);
}

void panelRemover(Canvas& c) {
  shadow(c, c.cx(), c.height() - 12, 66, 8);
  removerTool(c, 22, 62, 132, 40);
}

void budJar(Canvas& c) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < 4; ++i) {
    const double x = 32 + 14 * i;
    // The tops stand at x 32, 46, 60 and 74, while the lower ends spread to 26, 44, 62 and 80. Odd
    // buds are 6 higher, which breaks up the row.
    stick(c, x, 60 - 6 * (i % 2), x + (i - 1.5) * 4, 110, 5, kWhite);
    ellipse(cr, x, 56 - 6 * (i % 2), 7, 11);
    c.fillOutlined(kWhite);
  }
  roundedRect(cr, 18, 80, 74, 62, 12);
  // The jar is painted over the sticks at 0.85 opacity, so they show faintly through it, and the
  // label below covers their ends at y 110.
  c.fillOutlined(rgb(0xd8f0ff, 0.85));
  roundedRect(cr, 26, 96, 58, 22, 6);
  c.fill(withAlpha(kSky, 0.8));
}

void budSticking(Canvas& c) {
  // This single bud shares budJar's canvas size. Its stick ends at y 84, just under the jar's
  // upper edge at 80, and its tip stands well above the others, so it looks half pulled out.
  stick(c, 76, 26, 70, 84, 5, kWhite);
  ellipse(c.cr(), 76, 22, 8, 12);
  c.fillOutlined(kWhite);
}

// The bud in the hand: cotton tip at the top-left, where the game tests it.
void budInHand(Canvas& c) {
  // The tip is 20 left of and 80 above the centre of the 60 by 220 picture.
  stick(c, 10, 30, 48, 216, 6, kWhite);
  ellipse(c.cr(), 10, 30, 10, 15);
  c.fillOutlined(kWhite);
}

// --- Eye patches and tweezers -------------------------------------------------------------------

void patchTray(Canvas& c) {
  cairo_t* cr = c.cr();
  shadow(c, c.cx(), c.height() - 8, 72, 9);
  roundedRect(cr, 6, 24, c.width() - 12, c.height() - 36, 22);
  c.fillShaded(kRose, 0.3, 0.1);
  roundedRect(cr, 18, 34, c.width() - 36, c.height() - 56, 16);
  c.fill(lighten(kRose, 0.5));
}

void trayHearts(Canvas& c) {
  // The hearts sit at y 30, on the band between the tray's edge at 24 and its lighter inside at
  // 34, one near each upper corner.
  heart(c.cr(), 26, 30, 12);
  c.fill(kHotPink);
  heart(c.cr(), c.width() - 26, 30, 12);
  c.fill(kHotPink);
}

void patch(Canvas& c, double cx, double cy) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, cx - 46, cy - 14);
  // The two curves share their end points but bulge by different amounts, which makes a crescent.
  // At the middle the lower edge is at cy + 19 and the upper at cy + 1, so it is 18 thick there
  // and tapers to nothing at the ends.
  cairo_curve_to(cr, cx - 26, cy + 30, cx + 26, cy + 30, cx + 46, cy - 14);
  cairo_curve_to(cr, cx + 24, cy + 6, cx - 24, cy + 6, cx - 46, cy - 14);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, rgb(0xffd6e6), rgb(0xf5a8c8)));
  paintSparkle(c, cx + 24, cy + 4, 5, kWhite);
}

// Tweezers: two silver arms joined at (hx, hy), their tips at (tx, ty), apart when open,
// with a pink grip on each arm.
void tweezers(Canvas& c, double tx, double ty, double hx, double hy, bool open) {
  cairo_t* cr = c.cr();
  const double a = std::atan2(ty - hy, tx - hx), len = std::hypot(tx - hx, ty - hy);
  // The spread is an angle in radians to each side of the line from joint to tips. For the pair in
  // the hand, about 177 long, the tips are about 32 apart when open and 9 when closed; joint and
  // aim stay put, so the two pictures can be swapped without a jump.
  const double spread = open ? 0.09 : 0.025;
  for (int side : {-1, 1}) {
    const double b = a + side * spread;
    const double ex = hx + std::cos(b) * len, ey = hy + std::sin(b) * len;
    stick(c, hx, hy, ex, ey, 9, kSilver);
    const double g0 = 0.35, g1 = 0.65;
    cairo_move_to(cr, hx + (ex - hx) * g0, hy + (ey - hy) * g0);
    cairo_line_to(cr, hx + (ex - hx) * g1, hy + (ey - hy) * g1);
    c.stroke(kHotPink, 7);
  }
  // The joint is drawn last to cover the ends of both arms.
  circle(cr, hx, hy, 8);
  c.fillOutlined(kSilver);
}

// --- Cucumbers, steamer, nose strips, powder
// -------------------------------------------------------

void plate(Canvas& c) {
  cairo_t* cr = c.cr();
  shadow(c, c.cx(), c.height() - 8, 76, 9);
  // The plate sits 14 below the middle of its canvas, which leaves room above for what lies on it.
  ellipse(cr, c.cx(), c.cy() + 14, 76, 30);
  c.fillShaded(kWhite, 0.0, 0.1);
  ellipse(cr, c.cx(), c.cy() + 12, 58, 20);
  c.fill(rgb(0xeef6ff));
}

void halfCucumber(Canvas& c) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 20, 30, 96, 36, 18);
  c.fillShaded(kLeaf, 0.25, 0.15);
  // The cut face is 36 high, exactly the height of the body, and covers most of its rounded right
  // end so the cucumber looks sliced.
  ellipse(cr, 112, 48, 10, 18);
  c.fillOutlined(rgb(0xc8eea0));
}

void slice(Canvas& c) {
  cairo_t* cr = c.cr();
  ellipse(cr, c.cx(), c.cy(), 30, 24);
  c.fillOutlined(kDarkLeaf);
  ellipse(cr, c.cx(), c.cy(), 24, 18);
  c.fill(rgb(0xd8f5b0));
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    // Six seeds lie 60 degrees apart on an ellipse of 11 by 8, flattened like the slice so they
    // follow its tilt.
    circle(cr, c.cx() + std::cos(a) * 11, c.cy() + std::sin(a) * 8, 2.5);
    c.fill(rgb(0xf0fbe0));
  }
}

void steamer(Canvas& c, double nx, double ny) {
  cairo_t* cr = c.cr();
  const double w = c.width();
  // Everything hangs from the nozzle's mouth at (nx, ny), but the body is centred on the canvas,
  // so nx has to be near the middle for the parts to join. The body starts 4 above the nozzle's
  // lower end to close the seam.
  roundedRect(cr, nx - 12, ny, 24, 40, 8);
  c.fillShaded(kSilver, 0.3, 0.1);
  roundedRect(cr, 14, ny + 36, w - 28, 84, 30);
  c.fillShaded(kMint, 0.3, 0.12);
  circle(cr, w / 2, ny + 78, 18);
  c.fillOutlined(kWhite);
  circle(cr, w / 2, ny + 78, 8);
  c.fill(kLeaf);
  // The foot runs from ny + 116 to 6 above the lower edge, so the canvas must be taller than ny +
  // 122. Both recipes give 40: 170 - 8 - 122 and 200 - 38 - 122.
  roundedRect(cr, w / 2 - 16, ny + 116, 32, c.height() - ny - 122, 12);
  c.fillShaded(kMint, 0.2, 0.12);
}

void noseBox(Canvas& c) {
  cairo_t* cr = c.cr();
  shadow(c, c.cx(), c.height() - 8, 70, 8);
  roundedRect(cr, 12, 44, c.width() - 24, c.height() - 56, 10);
  c.fillShaded(kLilac, 0.3, 0.1);
  roundedRect(cr, 28, 64, c.width() - 56, 24, 6);
  c.fill(withAlpha(kWhite, 0.8));
}

void noseLid(Canvas& c) {
  cairo_t* cr = c.cr();
  // The lid's base is at y 44, where noseBox begins, so the two meet when stacked. Move one and
  // the other must follow.
  cairo_move_to(cr, 14, 44);
  cairo_line_to(cr, 40, 8);
  cairo_line_to(cr, c.width() - 40, 8);
  cairo_line_to(cr, c.width() - 14, 44);
  cairo_close_path(cr);
  c.fillShaded(kPurple, 0.35, 0.1);
}

void stripInBox(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, c.cx(), 46);
  cairo_move_to(cr, -44, -10);
  // The sides curve inwards, so the strip is 20 high at its ends and 8 at the middle, narrow where
  // it crosses the bridge of the nose.
  cairo_curve_to(cr, -14, -2, 14, -2, 44, -10);
  cairo_line_to(cr, 44, 10);
  cairo_curve_to(cr, 14, 2, -14, 2, -44, 10);
  cairo_close_path(cr);
  c.fillOutlined(kWhite);
  cairo_restore(cr);
}

void powderJar(Canvas& c) {
  jar(c, c.cx() - 10, c.height() - 8, 90, 60, kRose, rgb(0xffe2cc));
}

void puff(Canvas& c) {
  // On the 130 by 170 canvas the puff is centred at (96, 100), so it leans on the right side of
  // the jar's rim, which is at y 102.
  ellipse(c.cr(), c.width() - 34, c.height() - 70, 24, 12);
  c.fillShaded(kWhite, 0.0, 0.12);
}

void powderBrush(Canvas& c, double tipX, double tipY, double endX, double endY, double fluff) {
  cairo_t* cr = c.cr();
  // The handle begins 30% of the way from the tip and the bristles, drawn over it, reach 1.9 *
  // fluff. That must be more than 0.3 of the length or a gap opens: in the hand it is 76 against
  // 66.
  stick(c, tipX + (endX - tipX) * 0.3, tipY + (endY - tipY) * 0.3, endX, endY, fluff * 0.3, kWood);
  const double a = std::atan2(endY - tipY, endX - tipX);
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  cairo_rotate(cr, a);
  cairo_move_to(cr, fluff * 1.9, -fluff * 0.28);
  cairo_curve_to(cr, fluff * 1.2, -fluff * 0.9, 0, -fluff * 0.8, 0, 0);
  cairo_curve_to(cr, 0, fluff * 0.8, fluff * 1.2, fluff * 0.9, fluff * 1.9, fluff * 0.28);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, rgb(0xfff0e0), rgb(0xf5c8a8)));
  cairo_restore(cr);
}

std::vector<PictureRecipe> recipes() {
  std::vector<PictureRecipe> out = {
      {"SpaV_Tool1_Soap1.png", 150, 90, 1, 1, soapDishBack},
      {"SpaV_Tool1_Soap2.png", 110, 72, 1, 1, [](Canvas& c) { soapBar(c, false); }},
      {"SpaV_Tool1_Soap3.png", 110, 72, 1, 1, [](Canvas& c) { soapBar(c, true); }},
      {"SpaV_Tool1_Soap4.png", 150, 90, 1, 1, soapDishFront},
      {"SpaV_Tool_Shower_on_Panel.png", 130, 110, 1, 1, panelShower},
      {"SpaV_Move_Shower.png", 420, 1300, 1, 1, handShower},
      {"SpaV_Tool_Towel.png", 150, 90, 1, 1, foldedTowel},
      {"SpaV_Tool_Towel_on_Use.png", 140, 120, 1, 1, towelInHand},
      {"SpaV_Move_Brush_in_Use.png", 200, 200, 1, 1, [](Canvas& c) { brushInHand(c, 0); }},
      {"SpaV_Move5_Brush_in_Use.png", 200, 200, 1, 1, [](Canvas& c) { brushInHand(c, 1); }},
      {"SpaV_Move6_Brush_in_Use.png", 200, 200, 1, 1, [](Canvas& c) { brushInHand(c, 2); }},
      {"SpaV_Tool3_Pimple_Remover.png", 150, 100, 1, 1, panelRemover},
      {"SpaV_Move3_Pimple_Remover.png", 60, 240, 1, 1,
       [](Canvas& c) { removerTool(c, 10, 24, 50, 236); }},
      {"SpaV_Tool3_BottleBud1.png", 110, 150, 1, 1, budJar},
      {"SpaV_Tool3_BottleBud2.png", 110, 150, 1, 1, budSticking},
      {"SpaV_Move3_Bud.png", 60, 220, 1, 1, budInHand},
      {"SpaV_Tool4_EyeObj1.png", 150, 110, 1, 1, patchTray},
      {"SpaV_Tool4_EyeObj2.png", 150, 110, 1, 1, trayHearts},
      {"SpaV_Tool4_EyeObj3.png", 150, 110, 1, 1, [](Canvas& c) { patch(c, c.cx(), c.cy()); }},
      {"SpaV_Tool4_EyeObj4.png", 150, 110, 1, 1,
       [](Canvas& c) { patch(c, c.cx() + 14, c.cy() + 14); }},
      {"SpaV_Tool4_Twizzers.png", 150, 60, 1, 1,
       [](Canvas& c) { tweezers(c, 14, 38, 136, 26, false); }},
      {"SpaV_Move4_Twizzers_open.png", 200, 220, 1, 1,
       [](Canvas& c) { tweezers(c, 70, 20, 190, 150, true); }},
      {"SpaV_Move4_Twizzers_closed.png", 200, 220, 1, 1,
       [](Canvas& c) { tweezers(c, 70, 20, 190, 150, false); }},
      {"SpaV_Tool3_Cucumbr1.png", 160, 100, 1, 1, plate},
      {"SpaV_Tool3_Cucumbr2.png", 160, 100, 1, 1, halfCucumber},
      {"SpaV_Tool3_Cucumbr3.png", 70, 70, 1, 1, slice},
      {"SpaV_Tool3_Cucumbr4.png", 70, 70, 1, 1, slice},
      {"SpaV_Tool5_Steamer.png", 140, 170, 1, 1, [](Canvas& c) { steamer(c, c.cx(), 8); }},
      {"SpaV_Move5_Stemer_in_Use.png", 150, 200, 1, 1, [](Canvas& c) { steamer(c, c.cx(), 38); }},
      {"SpaV_Tool5_BoxM1.png", 150, 110, 1, 1, noseBox},
      {"SpaV_Tool5_BoxM2.png", 150, 110, 1, 1, noseLid},
      {"SpaV_Tool5_BoxM3.png", 150, 110, 1, 1, stripInBox},
      {"SpaV_Tool6_BottleBrush1.png", 130, 170, 1, 1, powderJar},
      {"SpaV_Tool6_BottleBrush2.png", 130, 170, 1, 1, puff},
      {"SpaV_Tool6_BottleBrush3.png", 130, 170, 1, 1,
       [](Canvas& c) { powderBrush(c, 42, 30, 70, 120, 26); }},
      {"SpaV_Move6_Brush.png", 100, 240, 1, 1,
       [](Canvas& c) { powderBrush(c, 50, 12, 50, 232, 40); }},
  };
  // The order matters: index m picks both the name here and the colour in kMaskColours, and the
  // three brushes in the hand above use the same 0, 1, 2.
  const char* stems[3] = {"SpaV_Tool_Scrub_Mask%d.png", "SpaV_Tool5_Mask%d.png",
                          "SpaV_Tool6_MaskC%d.png"};
  for (int m = 0; m < 3; ++m) {
    // The names count from 1 but the list from 0, hence part - 1 below. The lambda copies m and
    // part because it runs after these loops have ended.
    const auto names = numbered(stems[m], 1, 3);
    for (int part = 1; part <= 3; ++part)
      out.push_back(
          {names[part - 1], 130, 140, 1, 1, [m, part](Canvas& c) { maskPot(c, m, part); }});
  }
  return out;
}

// Only the list is built at start-up; the painters run later, when a picture is wanted.
const bool registered = registerPictures("spa_tools", recipes());

}  // namespace
}  // namespace zrgen::art
