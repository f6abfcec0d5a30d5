// The particles' pictures. Most are white so that a definition's start and finish colours
// tint them; the plucked hair keeps its own colour.
#include <cmath>

#include "tools/art/shapes.h"
#include "tools/core/registry.h"

namespace zrgen::art {
namespace {

using namespace palette;

// A round dot with a solid core and a soft rim, so that even tiny powder specks show.
void softDot(Canvas& c) {
  cairo_t* cr = c.cr();
  // Half the width, so the dot touches the picture's edges; only the fade to zero alpha hides
  // that.
  const double r = c.width() / 2;
  circle(cr, c.cx(), c.cy(), r);
  cairo_pattern_t* p = cairo_pattern_create_radial(c.cx(), c.cy(), 0, c.cx(), c.cy(), r);
  addStop(p, 0, kWhite);
  // Alpha hardly drops over the inner 45% of the radius, then falls to 0 at the rim. In the 16
  // wide picture r is 8, so the core reaches 3.6 from the centre.
  addStop(p, 0.45, withAlpha(kWhite, 0.95));
  addStop(p, 1, withAlpha(kWhite, 0));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // cairo_set_source took its own reference, so this releases only the local one; without it each
  // call would leak a pattern.
  cairo_pattern_destroy(p);
}

void snowflake(Canvas& c) {
  cairo_t* cr = c.cr();
  paintSoftGlow(c, c.cx(), c.cy(), c.width() / 2, withAlpha(kWhite, 0.6));
  for (int i = 0; i < 3; ++i) {
    // Angles of 0, 60 and 120 degrees are enough for six arms, because each line runs through the
    // centre to the opposite side.
    const double a = i * kPi / 3;
    const double r = c.width() * 0.38;
    cairo_move_to(cr, c.cx() - r * std::cos(a), c.cy() - r * std::sin(a));
    cairo_line_to(cr, c.cx() + r * std::cos(a), c.cy() + r * std::sin(a));
  }
  c.stroke(kWhite, 2.5);
  circle(cr, c.cx(), c.cy(), c.width() * 0.12);
  c.fill(kWhite);
}

void starPicture(Canvas& c) {
  paintSoftGlow(c, c.cx(), c.cy(), c.width() / 2, withAlpha(kWhite, 0.45));
  // The star sits 2 below the glow's centre. In the 64 high picture its outer radius is 26.9, so
  // it reaches no lower than 34 + 26.9 = 60.9.
  star(c.cr(), c.cx(), c.cy() + 2, c.width() * 0.42, c.width() * 0.19, 5);
  c.fill(kWhite);
}

void sparklePicture(Canvas& c) {
  paintSoftGlow(c, c.cx(), c.cy(), c.width() / 2, withAlpha(kWhite, 0.5));
  twinkle(c.cr(), c.cx(), c.cy(), c.width() * 0.48);
  c.fill(kWhite);
}

void bubble(Canvas& c) {
  cairo_t* cr = c.cr();
  // The inset of 3 leaves room for the rim: with a width of 48, r is 21 and half the 2.5 stroke
  // takes it to 22.25, inside the 24 available.
  const double r = c.width() / 2 - 3;
  circle(cr, c.cx(), c.cy(), r);
  cairo_pattern_t* p = radialGlow(c.cx(), c.cy(), r, rgb(0xffffff, 0.08), rgb(0xe8f6ff, 0.5));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // cairo_fill consumed the first circle, so the path is built again for the rim.
  circle(cr, c.cx(), c.cy(), r);
  c.stroke(withAlpha(kWhite, 0.9), 2.5);
  ellipse(cr, c.cx() - r * 0.35, c.cy() - r * 0.4, r * 0.25, r * 0.15);
  c.fill(withAlpha(kWhite, 0.95));
}

void waterDrop(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() * 0.36;
  // Placed up from the bottom edge: in the 24 x 32 picture r is 8.64 and the centre lies at 20.36,
  // so a circle of radius r there ends at 29, 3 short of the edge.
  drop(cr, c.cx(), c.height() - r - 3, r);
  c.fill(rgb(0xeaf8ff, 0.85));
  ellipse(cr, c.cx() - r * 0.35, c.height() - r - 5, r * 0.25, r * 0.4);
  c.fill(withAlpha(kWhite, 0.95));
}

void puff(Canvas& c) {
  const double r = c.width() / 2;
  paintSoftGlow(c, c.cx(), c.cy(), r, withAlpha(kWhite, 0.8));
  // The two smaller glows lean to opposite sides, which breaks up the round outline. With r = 32
  // each is 9.6 across from the centre and 19.2 in radius, reaching 28.8 sideways, so neither is
  // cut off.
  paintSoftGlow(c, c.cx() - r * 0.3, c.cy() + r * 0.1, r * 0.6, withAlpha(kWhite, 0.5));
  paintSoftGlow(c, c.cx() + r * 0.3, c.cy() - r * 0.1, r * 0.6, withAlpha(kWhite, 0.5));
}

void hairPiece(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, c.width() * 0.2, c.height() * 0.8);
  cairo_curve_to(cr, c.width() * 0.4, c.height() * 0.3, c.width() * 0.6, c.height() * 0.3,
                 c.width() * 0.85, c.height() * 0.2);
  c.stroke(kHairDark, 2.5);
}

void confetti(Canvas& c) {
  // The margin of 2 on each side keeps the edges clear, leaving a 20 x 12 slip in the 24 x 16
  // picture.
  roundedRect(c.cr(), 2, 2, c.width() - 4, c.height() - 4, 3);
  c.fill(kWhite);
}

// Initialising this constant is what makes the registration call. The painters scale with the
// sizes given here, but their stroke widths and insets are fixed numbers, so changing a size also
// changes a picture's proportions.
const bool registered =
    registerPictures("particles", {
                                      {"Particle_Dot.png", 16, 16, 1, 1, softDot},
                                      {"Particle_Snow.png", 32, 32, 1, 1, snowflake},
                                      {"Particle_Star.png", 64, 64, 1, 1, starPicture},
                                      {"Particle_Sparkle.png", 64, 64, 1, 1, sparklePicture},
                                      {"Particle_Bubble.png", 48, 48, 1, 1, bubble},
                                      {"Particle_Drop.png", 24, 32, 1, 1, waterDrop},
                                      {"Particle_Puff.png", 64, 64, 1, 1, puff},
                                      {"Particle_Hair.png", 24, 24, 1, 1, hairPiece},
                                      {"Particle_Confetti.png", 24, 16, 1, 1, confetti},
                                  });

}  // namespace
}  // namespace zrgen::art
