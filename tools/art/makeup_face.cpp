// The make-up table's girl in layers: the face and its eye band, eye whites, lenses, the
// body, eyebrows, closed eyes, lashes in every colour and brush, the blushes and eye
// shadows painted over the face, the lips, and what is put on her (nose rings, hair
// pieces, necklaces with earrings, bindis). Every layer is painted in screen coordinates
// (makeup_art.h) so the pieces line up wherever the game stacks them.
#include <cmath>
#include <cstdio>

#include "tools/art/girl.h"
#include "tools/art/makeup_art.h"
#include "tools/art/shapes.h"

namespace zrgen::art {
namespace makeup_art {

using namespace palette;

PictureRecipe onLayer(const std::string& name, int w, int h, zr::Vec2 at,
                      std::function<void(Canvas&)> paint) {
  const double fx = at.x, fy = rowOf(at.y);
  return {name, w, h, 1.0, kLayerSy, [fx, fy, paint](Canvas& c) {
            cairo_t* cr = c.cr();
            cairo_save(cr);
            cairo_translate(cr, c.cx() - fx, c.cy() - fy);
            paint(c);
            cairo_restore(cr);
          }};
}

cairo_pattern_t* skinPattern() {
  return skinGradient(kSkinTop, kSkinBottom);
}

void facePath(cairo_t* cr, double inset) {
  faceOutline(cr, kFaceCx, kFaceCy, kFaceS * inset);
}

void eyeOpenings(cairo_t* cr, double grow) {
  for (double x : kEyeX) ellipse(cr, x, kEyeY, kEyeRx + grow, kEyeRy + grow);
}

void paintPlainFace(Canvas& c) {
  cairo_t* cr = c.cr();
  for (double side : {-1.0, 1.0}) circle(cr, kFaceCx + side * 160, kFaceCy + 24, 26);
  c.fillOutlined(kSkinShade);
  facePath(cr);
  c.fillOutlined(skinPattern());
  // The nose: a soft shadow down one side and the tip's little hook.
  cairo_move_to(cr, kFaceCx + 4, kNoseY - 34);
  cairo_curve_to(cr, kFaceCx + 8, kNoseY - 18, kFaceCx + 12, kNoseY - 8, kFaceCx + 10, kNoseY);
  c.stroke(withAlpha(darken(kSkinShade, 0.1), 0.7), 3);
  cairo_move_to(cr, kFaceCx - 8, kNoseY + 2);
  cairo_curve_to(cr, kFaceCx - 4, kNoseY + 8, kFaceCx + 6, kNoseY + 8, kFaceCx + 10, kNoseY);
  c.stroke(darken(kSkinShade, 0.2), 3.5);
  eyeOpenings(cr);
  clearFill(cr);
  eyeOpenings(cr);
  c.stroke(kOutline, kLineWeight);
}

namespace {
constexpr Color kLensColours[10] = {kIris,    kIrisTeal,     kBlue, kGreen,        kPurple,
                                    kHotPink, rgb(0x8a8f9c), kGold, rgb(0x3a2a6e), kRed};
constexpr Color kShadowColours[10] = {kLilac,  kSky,  kMint,  kPink,         kGold,
                                      kPurple, kBlue, kGreen, rgb(0xc07a4a), kSilver};
constexpr Color kLipColours[10] = {kHotPink,      kRed,    kCoral,        kPurple,       kRose,
                                   rgb(0xb0304a), kOrange, rgb(0x9b4a7a), rgb(0xd238c8), kBrown};
// The two blush boxes hold ten different shades: soft pinks in the first, warmer and
// deeper ones in the second.
constexpr Color kBlushColours[2][5] = {
    {rgb(0xff7f9a), kCoral, rgb(0xff6fc0), kOrange, kLilac},
    {rgb(0xffb38a), rgb(0xd6336c), rgb(0xe3b04b), rgb(0xb5654a), rgb(0x8e5cc7)}};
constexpr Color kLashColours[4] = {rgb(0x2a1a22), kDeepBlue, kPurple, kDarkLeaf};
constexpr Color kJewelColours[15] = {kGold,    kSilver, kRed,   kBlue,   kGreen,
                                     kPink,    kPurple, kSky,   kCoral,  kMint,
                                     kHotPink, kYellow, kLilac, kOrange, kDeepBlue};
constexpr Color kHairColours[11] = {kHairBrown,  kHairDark, kHairBlonde, kHairAuburn,
                                    kPink,       kPurple,   kHairBrown,  kBlue,
                                    kHairBlonde, kHairDark, kHairAuburn};
Color pick(const Color* table, int count, int n) {
  return table[((n - 1) % count + count) % count];
}
}  // namespace

std::string named(const char* fmt, int a, int b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

Color lensColour(int n) {
  return pick(kLensColours, 10, n);
}
Color shadowColour(int n) {
  return pick(kShadowColours, 10, n);
}
Color lipColour(int n) {
  return pick(kLipColours, 10, n);
}
Color blushColour(int set, int n) {
  return pick(kBlushColours[set == 2 ? 1 : 0], 5, n);
}
Color lashColour(int bottle) {
  return pick(kLashColours, 4, bottle);
}
Color jewelColour(int n) {
  return pick(kJewelColours, 15, n);
}
Color hairColour(int n) {
  return kHairColours[n < 0 || n > 10 ? 0 : n];
}

}  // namespace makeup_art

namespace {

using namespace palette;
using namespace makeup_art;
namespace ml = ::makeup;

// --- Face, eye band, eyes ------------------------------------------------------------

// The face's eye band: the same pixels as the face, between the band's rows.
void paintFaceEye(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, kBandTop, 768, kBandBottom - kBandTop);
  cairo_clip(cr);
  paintPlainFace(c);
  cairo_restore(cr);
}

// A lens: the iris with its pupil and highlights, centred in its picture. It is also the
// make-up's brush stamp, so it is opaque all over its disc.
void paintLens(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const Color iris = lensColour(n);
  const double x = c.cx(), y = c.cy(), r = kIrisR;
  circle(cr, x, y, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - r, 0, y + r);
  addStop(p, 0, darken(iris, 0.45));
  addStop(p, 1, lighten(iris, 0.35));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // A ring pattern so the lenses differ by more than colour.
  for (int k = 0; k < 8 + (n % 3) * 4; ++k) {
    const double a = rad(360.0 * k / (8 + (n % 3) * 4));
    cairo_move_to(cr, x + 13 * std::cos(a), y + 13 * std::sin(a));
    cairo_line_to(cr, x + (r - 3) * std::cos(a), y + (r - 3) * std::sin(a));
  }
  c.stroke(withAlpha(lighten(iris, 0.5), 0.6), 1.6);
  circle(cr, x, y, r);
  c.stroke(darken(iris, 0.5), 2);
  circle(cr, x, y, 10.5);
  c.fill(rgb(0x2a1a22));
  circle(cr, x - 8, y - 8, 7);
  c.fill(kWhite);
  circle(cr, x + 9, y + 8, 3.5);
  c.fill(withAlpha(kWhite, 0.9));
}

void paintClosedEyes(Canvas& c) {
  cairo_t* cr = c.cr();
  eyeOpenings(cr, 1);
  c.fill(kSkin);
  for (int side = 0; side < 2; ++side) {
    const double x = kEyeX[side], sgn = side == 0 ? -1 : 1;
    cairo_move_to(cr, x - 30, kEyeY);
    cairo_curve_to(cr, x - 14, kEyeY + 16, x + 14, kEyeY + 16, x + 30, kEyeY);
    for (int k = 0; k < 3; ++k) {
      const double lx = x + sgn * (8 + 9 * k);
      cairo_move_to(cr, lx, kEyeY + 10 - 2 * k);
      cairo_line_to(cr, lx + sgn * 4, kEyeY + 19 - 2 * k);
    }
  }
  c.stroke(kOutline, 4.5);
}

void paintEyebrows(Canvas& c) {
  cairo_t* cr = c.cr();
  const double y = rowOf(ml::kEyebrows.y);
  for (int side = 0; side < 2; ++side) {
    const double x = kEyeX[side], sgn = side == 0 ? -1 : 1;
    cairo_move_to(cr, x - sgn * 30, y + 6);
    cairo_curve_to(cr, x - sgn * 10, y - 8, x + sgn * 18, y - 8, x + sgn * 36, y + 2);
  }
  c.stroke(darken(kHairBrown, 0.25), 6);
}

// Lashes: the upper lid line in the bottle's colour, with the brush's lashes.
// Brush 1 short and natural, 2 long and curled, 3 a winged liner, 4 doll lashes top and
// bottom.
void paintLashes(Canvas& c, int bottle, int brush) {
  cairo_t* cr = c.cr();
  const Color colour = lashColour(bottle);
  for (int side = 0; side < 2; ++side) {
    const double x = kEyeX[side], sgn = side == 0 ? -1 : 1;
    cairo_save(cr);
    cairo_translate(cr, x, kEyeY);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, kEyeRx + 1, rad(192), rad(348));
    c.stroke(colour, brush == 3 ? 8 : 5);
    if (brush == 3) {
      // The wing sweeps up past the outer corner.
      cairo_move_to(cr, sgn * (kEyeRx - 2), -8);
      cairo_line_to(cr, sgn * (kEyeRx + 18), -22);
      cairo_line_to(cr, sgn * (kEyeRx - 6), -16);
      cairo_close_path(cr);
      c.fill(colour);
    }
    const int count = brush == 1 ? 3 : brush == 2 ? 5 : brush == 3 ? 3 : 6;
    const double length = brush == 1 ? 9 : brush == 2 ? 17 : brush == 3 ? 11 : 13;
    for (int k = 0; k < count; ++k) {
      // From the middle of the lid towards the outer corner.
      const double t = count == 1 ? 0.5 : static_cast<double>(k) / (count - 1);
      const double a = rad(270 + sgn * (10 + 62 * t));
      const double px = (kEyeRx + 1) * std::cos(a), py = (kEyeRy + 8) * std::sin(a) * 0.95;
      cairo_move_to(cr, px, py);
      if (brush == 2)
        cairo_curve_to(cr, px + sgn * length * 0.2, py - length * 0.8, px + sgn * length * 0.8,
                       py - length, px + sgn * length, py - length * 0.7);
      else
        cairo_line_to(cr, px + sgn * length * 0.6, py - length);
    }
    if (brush == 4) {
      for (int k = 0; k < 4; ++k) {
        const double a = rad(90 + sgn * (20 + 18 * k));
        const double px = kEyeRx * std::cos(a), py = kEyeRy * std::sin(a);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + sgn * 3, py + 8);
      }
    }
    c.stroke(colour, brush == 2 ? 3.2 : 3.6);
    cairo_restore(cr);
  }
}

// --- Body and hair -----------------------------------------------------------------

void paintBody(Canvas& c) {
  cairo_t* cr = c.cr();
  // Neck, then shoulders in a pink top with a white collar.
  roundedRect(cr, kFaceCx - 42, 540, 84, 150, 30);
  c.fillOutlined(kSkinShade);
  cairo_move_to(cr, 60, 900);
  cairo_curve_to(cr, 70, 730, 170, 672, 320, 660);
  cairo_curve_to(cr, 350, 700, 424, 700, 454, 660);
  cairo_curve_to(cr, 604, 672, 704, 730, 714, 900);
  cairo_close_path(cr);
  c.fillShaded(kPink, 0.25, 0.1);
  cairo_move_to(cr, 320, 660);
  cairo_curve_to(cr, 350, 704, 424, 704, 454, 660);
  c.stroke(kOutline, 2 * kLineWeight + 8, true);
  c.stroke(kWhite, 8);
}

// The hair pieces: ten styles (and the default long wavy hair), each a frame around the
// face: the back mass beside the face and a fringe above the brows.
struct HairShape {
  double width;   // half-width of the mass, in face units
  double length;  // how far down the sides reach, in face units
  double fringe;  // the fringe's lowest point, in face units
  int extra;      // 0 none, 1 buns, 2 pigtails, 3 bow, 4 curls, 5 flower
};
constexpr HairShape kHairShapes[11] = {{124, 210, -54, 0}, {122, 230, -58, 3}, {112, 60, -50, 0},
                                       {120, 120, -56, 1}, {126, 190, -52, 4}, {118, 200, -60, 2},
                                       {110, 30, -62, 5},  {124, 220, -50, 0}, {116, 150, -56, 1},
                                       {128, 240, -54, 4}, {120, 100, -58, 3}};

void paintHair(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const HairShape& h = kHairShapes[n];
  const Color hair = hairColour(n);
  cairo_save(cr);
  cairo_translate(cr, kFaceCx, kFaceCy);
  cairo_scale(cr, kFaceS, kFaceS);
  // Extras behind the mass.
  if (h.extra == 2) {
    for (double sgn : {-1.0, 1.0}) {
      cairo_move_to(cr, sgn * 100, -40);
      cairo_curve_to(cr, sgn * 190, -30, sgn * 200, 120, sgn * 150, 190);
      cairo_curve_to(cr, sgn * 140, 120, sgn * 130, 40, sgn * 96, 10);
      cairo_close_path(cr);
    }
    c.fillOutlined(verticalGradient(cr, lighten(hair, 0.1), darken(hair, 0.2)));
  }
  if (h.extra == 1) {
    for (double sgn : {-1.0, 1.0}) circle(cr, sgn * 88, -112, 38);
    c.fillOutlined(verticalGradient(cr, lighten(hair, 0.15), darken(hair, 0.1)));
  }
  // The mass: round over the head, down the sides beside the face (never over it).
  cairo_move_to(cr, -h.width, 0);
  cairo_curve_to(cr, -h.width - 6, -92, -70, -132, 0, -132);
  cairo_curve_to(cr, 70, -132, h.width + 6, -92, h.width, 0);
  cairo_curve_to(cr, h.width - 4, 60, h.width + 12, h.length - 30, h.width - 10, h.length);
  cairo_curve_to(cr, h.width - 30, h.length + 14, 104, h.length - 10, 100, h.length - 40);
  cairo_curve_to(cr, 104, 40, 104, -20, 96, -30);
  // The fringe over the forehead, in three soft locks.
  cairo_curve_to(cr, 80, -52, 60, -60, 44, h.fringe - 4);
  cairo_curve_to(cr, 30, h.fringe + 8, 12, h.fringe + 8, 0, h.fringe - 8);
  cairo_curve_to(cr, -14, h.fringe + 10, -36, h.fringe + 10, -50, h.fringe - 2);
  cairo_curve_to(cr, -70, -58, -90, -48, -96, -30);
  cairo_curve_to(cr, -104, -20, -104, 40, -100, h.length - 40);
  cairo_curve_to(cr, -104, h.length - 10, -h.width + 30, h.length + 14, -h.width + 10, h.length);
  cairo_curve_to(cr, -h.width - 12, h.length - 30, -h.width + 4, 60, -h.width, 0);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, lighten(hair, 0.15), darken(hair, 0.12)));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -10, 112, rad(205), rad(250));
  c.stroke(withAlpha(lighten(hair, 0.45), 0.7), 12);
  if (h.extra == 4) {
    for (int k = 0; k < 6; ++k)
      for (double sgn : {-1.0, 1.0}) circle(cr, sgn * (h.width - 8), 20 + 30 * k, 12);
    c.fillOutlined(lighten(hair, 0.08));
  }
  if (h.extra == 3) {
    for (double sgn : {-1.0, 1.0}) {
      cairo_move_to(cr, 60, -112);
      cairo_line_to(cr, 60 + sgn * 30, -132);
      cairo_line_to(cr, 60 + sgn * 30, -92);
      cairo_close_path(cr);
    }
    c.fillOutlined(kHotPink);
    circle(cr, 60, -112, 8);
    c.fillOutlined(kRose);
  }
  if (h.extra == 5) {
    cairo_restore(cr);
    paintFlower(c, kFaceCx + 120, kFaceCy - 160, 22, kYellow, kOrange);
    return;
  }
  cairo_restore(cr);
}

// --- Paint: blush, eye shadow, lips ---------------------------------------------------

// The face again, with blush on both cheeks: set 1 round and soft, set 2 a sweep up
// towards the ears with three little hearts.
void paintBlushFace(Canvas& c, int set, int n) {
  cairo_t* cr = c.cr();
  paintPlainFace(c);
  const Color colour = blushColour(set, n);
  cairo_save(cr);
  facePath(cr);
  cairo_clip(cr);
  for (int side = 0; side < 2; ++side) {
    const double x = kCheekX[side], y = kCheekY[side], sgn = side == 0 ? -1 : 1;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (set == 2) cairo_rotate(cr, rad(sgn * -24));
    const double rx = set == 1 ? 52 : 62, ry = set == 1 ? 40 : 30;
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_pattern_t* p =
        radialGlow(x, y, set == 1 ? 52 : 62, withAlpha(colour, 0.75), withAlpha(colour, 0));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (set == 2) {
      for (int k = 0; k < 3; ++k) heart(cr, x + sgn * (6 + 16 * k) - 12, y - 6 - 8 * k, 9);
      c.fill(withAlpha(lighten(colour, 0.5), 0.85));
    }
  }
  cairo_restore(cr);
  eyeOpenings(cr);
  clearFill(cr);
}

// Eye shadow: a soft arch of colour over each eye and round its outer corner, with the
// eye openings left clear.
void paintShadow(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const Color colour = shadowColour(n);
  // Only inside the eye band, which the eye-shadow cover hides whole until it is painted.
  cairo_save(cr);
  cairo_rectangle(cr, 0, kBandTop + 4, 768, kBandBottom - kBandTop - 8);
  cairo_clip(cr);
  facePath(cr, 0.98);
  cairo_clip(cr);
  for (int side = 0; side < 2; ++side) {
    const double x = kEyeX[side];
    // An elliptical glow that fades to nothing at its rim, inside the band.
    cairo_save(cr);
    cairo_translate(cr, x, kEyeY - 16);
    cairo_scale(cr, kEyeRx + 30, kEyeRy + 12);
    circle(cr, 0, 0, 1);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0.1, 0.5, 0, 0, 1);
    addStop(p, 0, withAlpha(colour, 0.85));
    addStop(p, 0.5, withAlpha(colour, 0.55));
    addStop(p, 1, withAlpha(colour, 0));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    if (n % 2 == 0) {
      Scatter sc(static_cast<uint32_t>(40 + n * 2 + side));
      for (int k = 0; k < 9; ++k) {
        const double a = rad(200 + 140 * sc.unit());
        const double r = kEyeRx + 6 + 14 * sc.unit();
        circle(cr, x + r * std::cos(a), kEyeY - 4 + 0.8 * r * std::sin(a), 1.8);
      }
      c.fill(withAlpha(kWhite, 0.9));
    }
  }
  cairo_restore(cr);
  eyeOpenings(cr);
  clearFill(cr);
}

// Lips: one shape for every shade, so a cover of the old shade hides it exactly.
void lipsPath(cairo_t* cr) {
  const double x = kFaceCx, y = kLipsY;
  cairo_move_to(cr, x - 40, y);
  cairo_curve_to(cr, x - 28, y - 14, x - 12, y - 16, x, y - 9);
  cairo_curve_to(cr, x + 12, y - 16, x + 28, y - 14, x + 40, y);
  cairo_curve_to(cr, x + 24, y + 18, x - 24, y + 18, x - 40, y);
  cairo_close_path(cr);
}

void paintLips(Canvas& c, const Color& colour, bool gloss) {
  cairo_t* cr = c.cr();
  lipsPath(cr);
  c.fillOutlined(verticalGradient(cr, lighten(colour, 0.1), darken(colour, 0.1)));
  cairo_move_to(cr, kFaceCx - 36, kLipsY);
  cairo_curve_to(cr, kFaceCx - 14, kLipsY + 4, kFaceCx + 14, kLipsY + 4, kFaceCx + 36, kLipsY);
  c.stroke(darken(colour, 0.35), 2.5);
  if (gloss) paintGloss(c, kFaceCx - 12, kLipsY + 8, 9, 3, 0.6);
}

// --- Jewellery ------------------------------------------------------------------------

// A gem of shape (n mod 3: heart, drop, round) at (x, y).
void gem(Canvas& c, double x, double y, double r, int n) {
  cairo_t* cr = c.cr();
  const Color colour = jewelColour(n);
  switch (n % 3) {
    case 0:
      heart(cr, x, y, r * 1.6);
      break;
    case 1:
      drop(cr, x, y + r * 0.3, r);
      break;
    default:
      circle(cr, x, y, r);
      break;
  }
  c.fillOutlined(verticalGradient(cr, lighten(colour, 0.4), colour));
  circle(cr, x - r * 0.35, y - r * 0.3, r * 0.25);
  c.fill(withAlpha(kWhite, 0.85));
}

void paintNecklace(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  // Round the base of the neck, above the panel's strip (which hides the chest).
  const double top = 604, low = 636;
  const Color chain = n % 2 ? kGold : kSilver;
  cairo_move_to(cr, kFaceCx - 46, top);
  cairo_curve_to(cr, kFaceCx - 40, low, kFaceCx + 40, low, kFaceCx + 46, top);
  c.stroke(kOutline, 4 + 2 * kLineWeight, true);
  c.stroke(chain, 4);
  // Beads along the chain for the bead sets.
  if (n > 5) {
    for (int k = 1; k < 8; ++k) {
      const double t = k / 8.0, u = 1 - t;
      const double x = u * u * u * (kFaceCx - 46) + 3 * u * u * t * (kFaceCx - 40) +
                       3 * u * t * t * (kFaceCx + 40) + t * t * t * (kFaceCx + 46);
      const double y =
          u * u * u * top + 3 * u * u * t * low + 3 * u * t * t * low + t * t * t * top;
      circle(cr, x, y, n > 10 ? 6 : 4.5);
    }
    c.fillOutlined(lighten(jewelColour(n), 0.2));
  }
  gem(c, kFaceCx, low + 10, 12, n);
}

void paintEarrings(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const Color chain = n % 2 ? kGold : kSilver;
  for (double sgn : {-1.0, 1.0}) {
    const double x = kFaceCx + sgn * 164, y = kFaceCy + 42;
    circle(cr, x, y, 4);
    c.fillOutlined(chain);
    cairo_move_to(cr, x, y + 4);
    cairo_line_to(cr, x, y + 22);
    c.stroke(kOutline, 3 + 2 * kLineWeight, true);
    c.stroke(chain, 3);
    gem(c, x, y + 32, 10, n);
  }
}

void paintBindi(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const double x = c.cx(), y = c.cy();
  const Color colour = lipColour(n);
  switch (n % 4) {
    case 0:
      circle(cr, x, y, 8);
      break;
    case 1:
      drop(cr, x, y + 3, 7);
      break;
    case 2:
      star(cr, x, y, 10, 4.5, 5);
      break;
    default:
      heart(cr, x, y, 13);
      break;
  }
  c.fillOutlined(verticalGradient(cr, lighten(colour, 0.3), colour));
  if (n > 5) {
    for (int k = 0; k < 3; ++k) circle(cr, x - 8 + 8 * k, y + 14, 2.2);
    c.fill(kGold);
  }
}

// A nose ring in the left nostril (as seen), n by colour and by stud or hoop.
void paintNoseRing(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const double x = kFaceCx + 10, y = kNoseY + 2;
  const Color metal = n % 2 ? kGold : kSilver;
  if (n <= 5) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 3, y + 8, 9, rad(-80), rad(200));
    c.stroke(kOutline, 2.5 + 2 * kLineWeight, true);
    c.stroke(metal, 2.5);
    circle(cr, x + 3, y + 17, 3.4);
    c.fillOutlined(jewelColour(n + 2));
  } else {
    star(cr, x + 2, y + 2, 7, 3.2, n % 3 + 4);
    c.fillOutlined(jewelColour(n + 2));
    circle(cr, x + 2, y + 2, 2);
    c.fill(kWhite);
  }
}

std::vector<PictureRecipe> recipes() {
  std::vector<PictureRecipe> out = {
      onLayer("Phase2_CHAR_Character_Face.png", 392, 490, ml::kFace, paintPlainFace),
      onLayer("Phase2_CHAR_Character_FaceEye.png", 392, 120, ml::kFaceEye, paintFaceEye),
      onLayer("Phase2_CHAR_LEFT_Eye_Back.png", 100, 100, ml::kEyeWhites[0],
              [](Canvas& c) { paintEyeWhite(c, kEyeX[0], kEyeY, kEyeRx, kEyeRy); }),
      onLayer("Phase2_CHAR_RIGHT_Eye_Back.png", 100, 100, ml::kEyeWhites[1],
              [](Canvas& c) { paintEyeWhite(c, kEyeX[1], kEyeY, kEyeRx, kEyeRy); }),
      onLayer("Phase2_CHAR_Character_Back.png", 640, 760, ml::kBody, paintBody),
      onLayer("Phase2_CHAR_Closed_Eyes.png", 340, 100, ml::kClosedEyes, paintClosedEyes),
      onLayer("Phase2_CHAR_Eyebrow.png", 340, 60, ml::kEyebrows, paintEyebrows),
      onLayer("Phase2_CHAR_Hair_OnChar_HairDefault.png", 560, 830, ml::kHair,
              [](Canvas& c) { paintHair(c, 0); }),
      onLayer("Phase2_CHAR_Lips_OnCharDefaultpng.png", 130, 45, ml::kLips,
              [](Canvas& c) { paintLips(c, mix(kLips, kSkinShade, 0.45), false); }),
  };
  // Lenses are centred in their pictures (the right one is shown mirrored).
  for (int n = 1; n <= 10; ++n)
    out.push_back({named("Phase2_CHAR_EYE-LENCE_OnChar_%d.png", n), 56, 70, 1, kLayerSy,
                   [n](Canvas& c) { paintLens(c, n); }});
  for (int bottle = 1; bottle <= 4; ++bottle)
    for (int brush = 1; brush <= 4; ++brush)
      out.push_back(onLayer(named("Phase2_CHAR_EYE-LASH_OnChar_%d_%d.png", bottle, brush), 340, 110,
                            ml::kLash,
                            [bottle, brush](Canvas& c) { paintLashes(c, bottle, brush); }));
  for (int n = 1; n <= 5; ++n)
    for (int set = 1; set <= 2; ++set)
      out.push_back(onLayer(named("Phase2_CHAR_BLUSH_SET%d_OnChar_%d.png", set, n), 392, 600,
                            ml::kBlush, [set, n](Canvas& c) { paintBlushFace(c, set, n); }));
  for (int n = 1; n <= 10; ++n) {
    out.push_back(onLayer(named("Phase2_CHAR_EYE-SHADOW_OnChar_%d.png", n), 400, 130, ml::kShadow,
                          [n](Canvas& c) { paintShadow(c, n); }));
    out.push_back(onLayer(named("Phase2_CHAR_Lips_OnChar_%d.png", n), 130, 45, ml::kLips,
                          [n](Canvas& c) { paintLips(c, lipColour(n), true); }));
    out.push_back(onLayer(named("Phase2_CHAR_Hair_OnChar_Hair_%d.png", n), 560, 830, ml::kHair,
                          [n](Canvas& c) { paintHair(c, n); }));
    out.push_back(onLayer(named("Phase2_CHAR_NoseRing_OnChar_%d.png", n), 100, 80, ml::kNoseRing,
                          [n](Canvas& c) { paintNoseRing(c, n); }));
    out.push_back({named("Phase2_CHAR_BINDO_OnCHAR_%d.png", n), 40, 60, 1, kLayerSy,
                   [n](Canvas& c) { paintBindi(c, n); }});
  }
  for (int n = 1; n <= 15; ++n) {
    out.push_back(onLayer(named("Phase2_CHAR_Necklace_OnChar_Necklace_%d.png", n), 300, 180,
                          ml::kNecklace, [n](Canvas& c) { paintNecklace(c, n); }));
    out.push_back(onLayer(named("Phase2_CHAR_Necklace_OnChar_Earings_%d.png", n), 400, 200,
                          ml::kEarrings, [n](Canvas& c) { paintEarrings(c, n); }));
  }
  return out;
}

const bool registered = registerPictures("makeup_face", recipes());

}  // namespace

namespace makeup_art {
// The make-up's own painters, for the dress-up's pictures of the same pieces.
void paintHairPiece(Canvas& c, int n) {
  paintHair(c, n);
}
void paintNecklacePiece(Canvas& c, int n) {
  paintNecklace(c, n);
}
void paintEarringsPiece(Canvas& c, int n) {
  paintEarrings(c, n);
}
}  // namespace makeup_art
}  // namespace zrgen::art
