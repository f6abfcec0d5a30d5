// Pictures every screen shares: the hint hand and its ring, and the transition's mask.
#include <cmath>

#include "tools/art/shapes.h"
#include "tools/core/registry.h"

namespace zrgen::art {
namespace {

using namespace palette;

// The hint hand points up and to the left. Its fingertip lies 50 px left of the picture's
// centre at mid-height, because the game draws the hand 50 points right of the point it
// shows: the fingertip lands on that point.
void drawHintHand(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, c.cx() - 50, c.cy());
  cairo_rotate(cr, rad(22));
  cairo_scale(cr, 0.8, 0.8);
  // Local frame: the fingertip at the origin, the palm along +x.
  roundedRect(cr, 104, -30, 30, 84, 12);
  c.fillShaded(kButtonOn, 0.3, 0.1);
  roundedRect(cr, 48, -22, 66, 66, 26);
  for (int i = 0; i < 3; ++i) ellipse(cr, 58 + 4 * i, 18 + 14 * i, 16, 10);
  c.fillShaded(kSkin, 0.3, 0.06);
  roundedRect(cr, 0, -12, 70, 24, 12);
  c.fillShaded(kSkin, 0.35, 0.04);
  // The thumb lies along the top of the pointing finger.
  cairo_save(cr);
  cairo_translate(cr, 92, -16);
  cairo_rotate(cr, rad(-172));
  roundedRect(cr, -10, -10, 42, 20, 10);
  c.fillShaded(kSkin, 0.3, 0.05);
  cairo_restore(cr);
  // The nail makes the pointing finger read at a glance.
  ellipse(cr, 9, -2, 6, 5);
  c.fill(withAlpha(kWhite, 0.8));
  cairo_restore(cr);
}

void drawRing(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 10;
  paintSoftGlow(c, c.cx(), c.cy(), c.width() / 2, withAlpha(kYellow, 0.6));
  circle(cr, c.cx(), c.cy(), r * 0.85);
  c.stroke(kOutline, 10 + 2 * kLineWeight, true);
  c.stroke(kWhite, 10);
  circle(cr, c.cx(), c.cy(), r * 0.85);
  c.stroke(withAlpha(kGold, 0.9), 3);
  circle(cr, c.cx(), c.cy(), r * 0.45);
  c.stroke(withAlpha(kWhite, 0.8), 4);
}

// Opaque around a transparent circle of radius 40. The transition shows it at scale 17,
// where the circle's radius (680 px) is more than the 640 px from the screen's centre to
// a corner, so the screen shows whole; at scale 1 the opaque part covers all but the
// small circle in the middle.
void drawMask(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  circle(cr, c.cx(), c.cy(), 40);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  c.fill(kPurple);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

const bool registered =
    registerPictures("common", {
                                   {"Indication_Hand.png", 150, 170, 1, 1, drawHintHand},
                                   {"Indication.png", 100, 100, 1, 1, drawRing},
                                   {"RoundFadeTransition_Mask.png", 768, 1024, 1, 1, drawMask},
                               });

}  // namespace
}  // namespace zrgen::art
