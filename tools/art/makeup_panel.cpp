// The make-up table's room and panel: the background, the arrows, every item on the
// panel's strip (the strip itself, "panel_new.png", is the hair salon's counter, which
// both scenes show): lens cases, lash bottles and wands, eye-shadow compacts with their
// brushes, lipsticks, blush boxes with their brushes, nose rings, hair pieces,
// necklaces, bindis), the tools in the hand, the region indications and the markers.
//
// Panel items sit in the make-up layer (display y scale 0.8). Their sizes are their hit
// boxes: each fits its slot of the row (lash bottles 75 apart, brushes 70, the rest 128
// or 130) so neighbours never overlap. Children (shadows, brushes on their boxes) are
// placed by the game at a point of their parent's picture; each is painted in its
// parent's picture coordinates so it lands where it belongs.
#include <cmath>
#include <cstdio>

#include "makeup/makeup_panel_layout.h"
#include "tools/art/girl.h"
#include "tools/art/makeup_art.h"
#include "tools/art/shapes.h"

namespace zrgen::art {
namespace {

using namespace palette;
using namespace makeup_art;
namespace ml = ::makeup;

// A child picture painted in its parent's picture coordinates: `paint` gets the canvas
// translated so that the parent's picture (pw x ph pixels, top-left origin on screen)
// lies at the origin. The child sits at `at` (y up) in the parent.
PictureRecipe childOf(const std::string& name, int w, int h, int pw, int ph, zr::Vec2 at,
                      std::function<void(Canvas&, double pw, double ph)> paint) {
  return {name, w, h, 1.0, kLayerSy, [=](Canvas& c) {
            cairo_t* cr = c.cr();
            cairo_save(cr);
            // The parent's point (at.x, at.y) is the child's centre.
            const double ox = c.cx() - at.x, oy = c.cy() - (ph - at.y) * kLayerSy;
            cairo_translate(cr, ox, oy);
            paint(c, pw, ph * kLayerSy);
            cairo_restore(cr);
          }};
}

void shadowBlob(Canvas& c, double cx, double cy, double rx, double ry) {
  ellipse(c.cr(), cx, cy, rx, ry);
  c.fill(rgb(0x5b3a4e, 0.2));
}

// --- Room, strip, arrows -------------------------------------------------------------

void paintBackground(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, c.height());
  addStop(wall, 0, lighten(kLilac, 0.55));
  addStop(wall, 1, lighten(kPink, 0.55));
  cairo_set_source(cr, wall);
  cairo_fill(cr);
  cairo_pattern_destroy(wall);
  // Wallpaper stripes and little hearts.
  for (int k = 0; k < 12; ++k) {
    cairo_rectangle(cr, k * 70.0, 0, 30, c.height());
    c.fill(withAlpha(kWhite, 0.22));
  }
  Scatter sc(61);
  for (int k = 0; k < 40; ++k) {
    heart(cr, sc.range(10, c.width() - 10), sc.range(10, c.height() * 0.8), 16);
    c.fill(withAlpha(kWhite, 0.45));
  }
  // A mirror's round frame behind the girl, lights around it.
  circle(cr, c.cx(), c.height() * 0.42, 330);
  c.stroke(kOutline, 34 + 2 * kLineWeight, true);
  c.stroke(kGold, 34);
  for (int k = 0; k < 14; ++k) {
    const double a = rad(180 + 180.0 * k / 13);
    circle(cr, c.cx() + 330 * std::cos(a), c.height() * 0.42 + 330 * std::sin(a), 11);
    c.fillOutlined(lighten(kYellow, 0.4));
  }
  // The dressing table under the panel.
  cairo_rectangle(cr, 0, c.height() * 0.8, c.width(), c.height() * 0.2);
  c.fillShaded(kWood, 0.2, 0.1);
}

void paintArrow(Canvas& c, bool right, bool selected) {
  cairo_t* cr = c.cr();
  const double r = std::min(c.width(), c.height()) / 2 - 4;
  circle(cr, c.cx(), c.cy(), r);
  c.fillOutlined(verticalGradient(cr, lighten(selected ? kYellow : kButtonArrow, 0.3),
                                  selected ? kGold : kButtonArrow));
  cairo_save(cr);
  cairo_translate(cr, c.cx(), c.cy());
  if (!right) cairo_scale(cr, -1, 1);
  cairo_move_to(cr, -r * 0.45, -r * 0.18);
  cairo_line_to(cr, 0, -r * 0.18);
  cairo_line_to(cr, 0, -r * 0.5);
  cairo_line_to(cr, r * 0.55, 0);
  cairo_line_to(cr, 0, r * 0.5);
  cairo_line_to(cr, 0, r * 0.18);
  cairo_line_to(cr, -r * 0.45, r * 0.18);
  cairo_close_path(cr);
  cairo_restore(cr);
  c.fillOutlined(kWhite);
}

// --- Items -----------------------------------------------------------------------------

void paintLensCase(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const double x = c.cx(), y = c.cy();
  shadowBlob(c, x, y + 34, 40, 6);
  roundedRect(cr, x - 44, y - 30, 88, 62, 24);
  c.fillOutlined(verticalGradient(cr, kWhite, lighten(kSky, 0.4)));
  circle(cr, x, y, 25);
  c.fillOutlined(kWhite);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 0.88, 0.88);
  cairo_translate(cr, -x, -y);
  const Color iris = lensColour(n);
  circle(cr, x, y, kIrisR);
  c.fill(iris);
  circle(cr, x, y, 10);
  c.fill(rgb(0x2a1a22));
  circle(cr, x - 8, y - 8, 6);
  c.fill(kWhite);
  cairo_restore(cr);
}

void paintBottle(Canvas& c, int bottle) {
  cairo_t* cr = c.cr();
  const double x = c.cx(), b = c.height() - 6;
  roundedRect(cr, x - 24, b - 62, 48, 62, 14);
  c.fillOutlined(verticalGradient(cr, lighten(lashColour(bottle), 0.35), lashColour(bottle)));
  roundedRect(cr, x - 10, b - 90, 20, 30, 4);
  c.fillOutlined(kSilver);
  paintGloss(c, x - 12, b - 44, 4, 12, 0.6);
}

// Shadows lie under their item's foot: painted in the parent's picture.
void paintFootShadow(Canvas& c, double pw, double ph) {
  shadowBlob(c, pw / 2 + 4, ph - 4, pw * 0.38, 5);
}

void paintWand(Canvas& c, int bottle, int brush) {
  cairo_t* cr = c.cr();
  const double x = c.cx(), b = c.height() - 6;
  roundedRect(cr, x - 9, b - 40, 18, 40, 6);
  c.fillOutlined(lashColour(bottle));
  cairo_move_to(cr, x, b - 40);
  cairo_line_to(cr, x, b - 70);
  c.stroke(kOutline, 3 + 2 * kLineWeight, true);
  c.stroke(kSilver, 3);
  // The brush head: straight, curved, thick or fanned.
  cairo_save(cr);
  cairo_translate(cr, x, b - 84);
  const double w = brush == 3 ? 9 : 7;
  if (brush == 2) cairo_rotate(cr, rad(12));
  if (brush == 4) {
    for (int k = -3; k <= 3; ++k) {
      cairo_move_to(cr, 0, 12);
      cairo_line_to(cr, k * 4.5, -16);
    }
    c.stroke(lashColour(bottle), 2.6);
  } else {
    roundedRect(cr, -w, -16, 2 * w, 32, w);
    c.fillOutlined(darken(lashColour(bottle), 0.2));
    for (int k = -3; k <= 3; ++k) {
      cairo_move_to(cr, -w - 4, k * 4.0);
      cairo_line_to(cr, w + 4, k * 4.0);
    }
    c.stroke(withAlpha(lashColour(bottle), 0.9), 1.6);
  }
  cairo_restore(cr);
}

void paintCompact(Canvas& c, const Color& shade, bool heartShaped) {
  cairo_t* cr = c.cr();
  const double x = c.cx(), y = c.cy() + 4;
  shadowBlob(c, x, y + 34, 46, 6);
  if (heartShaped)
    heart(cr, x, y - 4, 90);
  else
    circle(cr, x, y, 40);
  c.fillOutlined(verticalGradient(cr, lighten(kHotPink, 0.35), kHotPink));
  circle(cr, x, y, 26);
  c.fillOutlined(verticalGradient(cr, lighten(shade, 0.35), shade));
  paintGloss(c, x - 10, y - 10, 8, 4, 0.5);
}

// A small brush lying across the top right of a compact (painted in its parent's
// picture coordinates).
void paintLyingBrush(Canvas& c, double pw, double ph, bool shadowOnly, const Color& tip) {
  cairo_t* cr = c.cr();
  const double x0 = pw * 0.38, y0 = ph * 0.42, x1 = pw * 0.96, y1 = ph * 0.02;
  const double dx = shadowOnly ? 4 : 0, dy = shadowOnly ? 5 : 0;
  cairo_move_to(cr, x0 + dx, y0 + dy);
  cairo_line_to(cr, x1 + dx, y1 + dy);
  if (shadowOnly) {
    c.stroke(rgb(0x5b3a4e, 0.22), 9);
    return;
  }
  c.stroke(kOutline, 6 + 2 * kLineWeight, true);
  c.stroke(kWood, 6);
  ellipse(cr, x0, y0, 9, 7);
  c.fillOutlined(tip);
}

void paintLipstick(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const double x = c.cx(), top = 6, h = c.height();
  const Color colour = lipColour(n);
  // The bullet on top (its tip is what touches the lips), then the gold collar and case.
  cairo_move_to(cr, x - 13, top + 40);
  cairo_line_to(cr, x - 13, top + 14);
  cairo_line_to(cr, x + 13, top);
  cairo_line_to(cr, x + 13, top + 40);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, lighten(colour, 0.25), colour));
  roundedRect(cr, x - 17, top + 38, 34, 16, 4);
  c.fillOutlined(kGold);
  roundedRect(cr, x - 20, top + 52, 40, h - top - 58, 8);
  c.fillOutlined(verticalGradient(cr, lighten(colour, 0.45), darken(colour, 0.15)));
  paintGloss(c, x - 10, top + 80, 4, 16, 0.5);
}

void paintRing(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const double x = c.cx(), y = c.cy();
  shadowBlob(c, x, y + 32, 36, 5);
  roundedRect(cr, x - 40, y - 8, 80, 42, 12);
  c.fillOutlined(verticalGradient(cr, lighten(kPurple, 0.45), kPurple));
  const Color metal = n % 2 ? kGold : kSilver;
  if (n <= 5) {
    // A hoop with one, two or three stones along its bottom (rings 1 and 2, 3 and 4, 5).
    circle(cr, x, y - 6, 20);
    c.stroke(kOutline, 6 + 2 * kLineWeight, true);
    c.stroke(metal, 6);
    const int stones = (n + 1) / 2;
    for (int k = 0; k < stones; ++k) {
      const double a = rad(90 + (k - (stones - 1) / 2.0) * 40);
      circle(cr, x + 20 * std::cos(a), y - 6 + 20 * std::sin(a), 7);
      c.fillOutlined(jewelColour(n + 2 + 3 * k));
    }
  } else {
    star(cr, x, y - 2, 20, 9, n % 3 + 4);
    c.fillOutlined(jewelColour(n + 2));
  }
}

// The hair piece itself, small, on a little head: each thumbnail shows its own style
// (length, fringe, buns, pigtails, bow, curls, flower) in its own colour.
void paintHairIcon(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  shadowBlob(c, c.cx(), c.height() - 7, 40, 5);
  // The pieces reach 220 above the face's centre (buns) to 400 below it (the longest
  // hair), and 330 either side (pigtails).
  const double k = 0.165;
  cairo_save(cr);
  cairo_translate(cr, c.cx(), c.cy() - 90 * k);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -kFaceCx, -kFaceCy);
  faceOutline(cr, kFaceCx, kFaceCy, kFaceS);
  c.fillOutlined(verticalGradient(cr, lighten(kSkin, 0.35), kSkin));
  paintHairPiece(c, n);
  cairo_restore(cr);
}

void paintNecklaceIcon(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const double x = c.cx(), y = c.cy();
  shadowBlob(c, x, y + 40, 40, 5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y - 14, 34, rad(10), rad(170));
  c.stroke(kOutline, 4 + 2 * kLineWeight, true);
  c.stroke(n % 2 ? kGold : kSilver, 4);
  const Color colour = jewelColour(n);
  circle(cr, x, y + 26, 12);
  if (n % 3 == 0) {
    cairo_new_path(cr);
    heart(cr, x, y + 26, 22);
  }
  c.fillOutlined(verticalGradient(cr, lighten(colour, 0.4), colour));
  if (n > 5) {
    for (int k = -2; k <= 2; ++k) circle(cr, x + k * 14, y + 14 - std::abs(k) * 5, 4);
    c.fillOutlined(lighten(colour, 0.3));
  }
}

// Five shapes; bindis 6 to 10 repeat them in other shades, each ringed with little dots.
void paintBindiIcon(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const double x = c.cx(), y = c.cy();
  circle(cr, x, y, 34);
  c.fillOutlined(lighten(kCream, 0.2));
  const Color colour = lipColour(n);
  switch ((n - 1) % 5) {
    case 0:
      circle(cr, x, y, 14);
      break;
    case 1:
      drop(cr, x, y + 5, 12);
      break;
    case 2:
      star(cr, x, y, 18, 8, 5);
      break;
    case 3:
      heart(cr, x, y, 24);
      break;
    default:
      cairo_move_to(cr, x, y - 17);
      cairo_line_to(cr, x + 11, y);
      cairo_line_to(cr, x, y + 17);
      cairo_line_to(cr, x - 11, y);
      cairo_close_path(cr);
      break;
  }
  c.fillOutlined(verticalGradient(cr, lighten(colour, 0.3), colour));
  if (n > 5) {
    for (int k = 0; k < 8; ++k)
      circle(cr, x + 25 * std::cos(rad(45 * k)), y + 25 * std::sin(rad(45 * k)), 3.5);
    c.fillOutlined(kGold);
  }
}

// --- Tools in the hand ---------------------------------------------------------------

// A big brush whose bristle tip is at (tx, ty) of the picture, its handle running to
// (hx, hy); with a round fluffy head for blush, a slim one for eye shadow.
void paintHeldBrush(Canvas& c, double tx, double ty, double hx, double hy, const Color& tip,
                    double head) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, tx, ty);
  cairo_line_to(cr, hx, hy);
  c.stroke(kOutline, head * 0.45 + 2 * kLineWeight, true);
  c.stroke(kWood, head * 0.45);
  const double a = std::atan2(hy - ty, hx - tx);
  const double fx = tx + std::cos(a) * head * 1.2, fy = ty + std::sin(a) * head * 1.2;
  circle(cr, fx, fy, head * 0.42);
  c.fillOutlined(kSilver);
  ellipse(cr, tx + std::cos(a) * head * 0.4, ty + std::sin(a) * head * 0.4, head * 0.75,
          head * 0.9);
  c.fillOutlined(verticalGradient(cr, lighten(tip, 0.4), tip));
}

// The region indications: a glowing dashed ring around what to paint.
void paintIndication(Canvas& c, std::function<void(cairo_t*)> path) {
  cairo_t* cr = c.cr();
  path(cr);
  c.stroke(withAlpha(kWhite, 0.55), 12, true);
  const double dash[] = {10, 8};
  cairo_set_dash(cr, dash, 2, 0);
  c.stroke(kHotPink, 4);
  cairo_set_dash(cr, nullptr, 0, 0);
}

std::vector<PictureRecipe> recipes() {
  std::vector<PictureRecipe> out = {
      {"Phase2_BG_Background_i-pad.png", 768, 1024, 1, 1.12, paintBackground},
      {ml::kRightArrow, 76, 96, 1, kLayerSy, [](Canvas& c) { paintArrow(c, true, false); }},
      {ml::kLeftArrow, 76, 96, 1, kLayerSy, [](Canvas& c) { paintArrow(c, false, false); }},
      {ml::kRightArrowSelected, 76, 96, 1, kLayerSy, [](Canvas& c) { paintArrow(c, true, true); }},
      {ml::kLeftArrowSelected, 76, 96, 1, kLayerSy, [](Canvas& c) { paintArrow(c, false, true); }},
      // Lash bottles (70 x 120) and wands (60 x 130) carry shadows at (52, 126).
      childOf("Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_Shadow.png", 120, 270, 70, 120,
              ml::kLashShadowAt, paintFootShadow),
      childOf("Phase2_CHAR_EYE-LASH_OnPanel_Brushes_Shadow.png", 120, 270, 60, 130,
              ml::kLashShadowAt, paintFootShadow),
      // Eye-shadow compacts (110 x 110) carry a brush on their top right at (68, 95).
      childOf("Phase2_CHAR_EYE-SHADOW_OnPanel_Brush_Shadow.png", 120, 120, 110, 110,
              ml::kShadowBrushAt,
              [](Canvas& c, double pw, double ph) { paintLyingBrush(c, pw, ph, true, kWhite); }),
      childOf("Phase2_CHAR_EYE-SHADOW_OnPanel_Brush.png", 120, 120, 110, 110, ml::kShadowBrushAt,
              [](Canvas& c, double pw, double ph) {
                paintLyingBrush(c, pw, ph, false, lighten(kLilac, 0.3));
              }),
      // Lipsticks (60 x 170) stand on a shadow at (-5, 74).
      childOf("Phase2_CHAR_Lips_OnPanel_Shadow.png", 150, 180, 60, 170, ml::kLipstickShadowAt,
              [](Canvas& c, double pw, double ph) { shadowBlob(c, pw / 2 + 6, ph - 3, 26, 5); }),
      {"Phase2_CHAR_EYE-SHADOW_OnUse_Brush_Use.png", 90, 220, 1, kLayerSy,
       [](Canvas& c) {
         // Tip 20 left of and 75 above the centre: where the stamp erases.
         paintHeldBrush(c, c.cx() - 20, c.cy() - 75 * kLayerSy, c.cx() + 24, c.height() - 8, kLilac,
                        16);
       }},
      {"MackUpViewHiddenImage.png", 10, 10, 1, kLayerSy,
       [](Canvas& c) {
         circle(c.cr(), c.cx(), c.cy(), 3);
         c.fill(withAlpha(kWhite, 0.5));
       }},
      onLayer(ml::kLipsIndication.file, 180, 90, ml::kLipsIndication.at,
              [](Canvas& c) {
                paintIndication(c, [](cairo_t* cr) { ellipse(cr, kFaceCx, kLipsY, 72, 26); });
              }),
      onLayer(ml::kBlushIndication.file, 420, 260, ml::kBlushIndication.at,
              [](Canvas& c) {
                paintIndication(c, [](cairo_t* cr) {
                  for (int side = 0; side < 2; ++side) {
                    cairo_new_sub_path(cr);
                    ellipse(cr, kCheekX[side], kCheekY[side], 66, 62);
                  }
                });
              }),
      onLayer(ml::kShadowIndication.file, 420, 150, ml::kShadowIndication.at,
              [](Canvas& c) {
                paintIndication(c, [](cairo_t* cr) {
                  for (double x : kEyeX) {
                    cairo_new_sub_path(cr);
                    ellipse(cr, x, kEyeY - 4, kEyeRx + 30, kEyeRy + 16);
                  }
                });
              }),
  };
  for (int n = 2; n <= 10; ++n)
    out.push_back({named("Phase2_CHAR_EYE-LENCE_OnPanel_%d.png", n), 100, 110, 1, kLayerSy,
                   [n](Canvas& c) { paintLensCase(c, n); }});
  for (int b = 1; b <= 4; ++b) {
    out.push_back({named("Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_%d.png", b), 70, 120, 1,
                   kLayerSy, [b](Canvas& c) { paintBottle(c, b); }});
    for (int k = 1; k <= 4; ++k)
      out.push_back({named("Phase2_CHAR_EYE-LASH_OnPanel_Brushes_%d_%d.png", b, k), 60, 130, 1,
                     kLayerSy, [b, k](Canvas& c) { paintWand(c, b, k); }});
  }
  for (int n = 1; n <= 10; ++n) {
    out.push_back({named("Phase2_CHAR_EYE-SHADOW_OnPanel_%d.png", n), 110, 110, 1, kLayerSy,
                   [n](Canvas& c) { paintCompact(c, shadowColour(n), false); }});
    // 170 tall: in the hand, at the finger + (0, 80), the bullet's tip reaches the stamp
    // at the finger + (0, 165).
    out.push_back({named("Phase2_CHAR_Lips_OnPanel_%d.png", n), 60, 170, 1, kLayerSy,
                   [n](Canvas& c) { paintLipstick(c, n); }});
    out.push_back({named("Phase2_CHAR_NoseRing_OnPanel_%d.png", n), 100, 100, 1, kLayerSy,
                   [n](Canvas& c) { paintRing(c, n); }});
    out.push_back({named("Phase2_CHAR_Hair_OnPanel_Hair_%d.png", n), 110, 130, 1, kLayerSy,
                   [n](Canvas& c) { paintHairIcon(c, n); }});
    out.push_back({named("Phase2_CHAR_BINDO_OnPanel_%d.png", n), 90, 90, 1, kLayerSy,
                   [n](Canvas& c) { paintBindiIcon(c, n); }});
  }
  for (int n = 1; n <= 15; ++n)
    out.push_back({named("Phase2_CHAR_Necklace_OnPanel_Necklace_%d.png", n), 110, 120, 1, kLayerSy,
                   [n](Canvas& c) { paintNecklaceIcon(c, n); }});
  for (int set = 1; set <= 2; ++set) {
    const zr::Vec2 at = ml::kBoxBrushAt[set - 1];
    for (int n = 1; n <= 5; ++n) {
      const Color colour = blushColour(set, n);
      out.push_back({named("Phase2_CHAR_BLUSH_SET%d_OnPanel_Box_%d.png", set, n), 110, 110, 1,
                     kLayerSy, [colour, set](Canvas& c) { paintCompact(c, colour, set == 2); }});
      out.push_back(childOf(named("Phase2_CHAR_BLUSH_SET%d_OnPanel_Brush_%d.png", set, n), 130, 130,
                            110, 110, at, [colour](Canvas& c, double pw, double ph) {
                              paintLyingBrush(c, pw, ph, false, lighten(colour, 0.2));
                            }));
      // In the hand: set 1 at the finger + (-40, 50), stamping at (-65, 100), so its tip
      // is 25 left of and 50 above the centre; set 2 at (0, 80), stamping at (0, 100).
      const zr::Vec2 tip = set == 1 ? zr::Vec2{-25, 50} : zr::Vec2{0, 20};
      out.push_back({named("Phase2_CHAR_BLUSH_SET%d_OnUse_Brush_%d.png", set, n), 120, 230, 1,
                     kLayerSy, [colour, tip, set](Canvas& c) {
                       paintHeldBrush(c, c.cx() + tip.x, c.cy() - tip.y * kLayerSy,
                                      c.cx() + (set == 1 ? 30 : 6), c.height() - 8, colour,
                                      set == 1 ? 24 : 30);
                     }});
    }
  }
  return out;
}

const bool registered = registerPictures("makeup_panel", recipes());

}  // namespace
}  // namespace zrgen::art
