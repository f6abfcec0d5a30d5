/*
 * Draws the girl's head, shoulders and standing figure with cairo, from shapes laid out in units
 * around the face centre. The public painters that take a GirlLook place those units on the screen
 * through the Units guard, then pick a helper by the look's hair style, eyes or mouth. Depth comes
 * from painting order alone: back hair first, then any body, then the face, then the front hair.
 * Eyes and mouth have their own origins, so paintFace leaves its face units before it calls them.
 * The helpers share nothing but the canvas and its current transform, and rely on their caller to
 * have set that up.
 */
#include "tools/art/girl.h"

#include <cmath>

#include "tools/art/shapes.h"

namespace zrgen::art {
namespace {

using namespace palette;
using L = FaceLandmarks;

// Face units for the lifetime of the guard: origin at the face centre, one unit = s px.
class Units {
 public:
  // Guards multiply when nested, since each one works on the transform it finds; a painter that
  // takes screen coordinates must therefore be called outside another guard. s must not be zero,
  // as cairo cannot invert such a scale.
  Units(Canvas& c, double cx, double cy, double s) : cr_(c.cr()) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, s, s);
  }
  ~Units() { cairo_restore(cr_); }
  // A copy would call cairo_restore a second time for a single cairo_save.
  Units(const Units&) = delete;
  Units& operator=(const Units&) = delete;

 private:
  cairo_t* cr_;
};

// Line widths follow the face a little, so a tiny face is not all outline.
double featureWidth(double s, double w) {
  // Below 0.3 and above 1.4 the width stops following the face: w = 5 gives 1.5 at s = 0.2, 5 at s
  // = 1 and 7 at s = 2.
  return w * std::clamp(s, 0.3, 1.4);
}

// The face is widest, 100 units to either side, at y = -5. The lower control points sit 6 units
// above the chin, so the two cheeks meet in a faint point instead of a flat curve.
void facePath(cairo_t* cr) {
  cairo_move_to(cr, 0, L::kTopY);
  cairo_curve_to(cr, 60, -100, 100, -62, 100, -5);
  cairo_curve_to(cr, 100, 48, 62, 100, 0, L::kChinY);
  cairo_curve_to(cr, -62, 100, -100, 48, -100, -5);
  cairo_curve_to(cr, -100, -62, -60, -100, 0, L::kTopY);
  cairo_close_path(cr);
}

// Angles grow clockwise from the right because y points down, so 205 to 250 degrees is the upper
// left of the crown. It has to follow the front hair's fill, which would otherwise cover it.
void hairShine(Canvas& c, const Color& hair, double s) {
  cairo_t* cr = c.cr();
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -10, 108, rad(205), rad(250));
  c.stroke(withAlpha(lighten(hair, 0.45), 0.7), featureWidth(s, 9));
}

// Reaches beyond the face all round, so a rim of hair shows once paintFace has covered the middle.
// The side locks hang to about y = 220, while the gap between them rises to 180.
void longWavyBack(Canvas& c, const GirlLook& look, double s) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, -122, -10);
  cairo_curve_to(cr, -130, -92, -70, -128, 0, -128);
  cairo_curve_to(cr, 70, -128, 130, -92, 122, -10);
  cairo_curve_to(cr, 118, 60, 142, 130, 132, 205);
  // Wavy ends.
  cairo_curve_to(cr, 115, 230, 95, 205, 80, 220);
  cairo_curve_to(cr, 60, 238, 40, 200, 20, 180);
  cairo_line_to(cr, -20, 180);
  cairo_curve_to(cr, -40, 200, -60, 238, -80, 220);
  cairo_curve_to(cr, -95, 205, -115, 230, -132, 205);
  cairo_curve_to(cr, -142, 130, -118, 60, -122, -10);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, lighten(look.hair, 0.1), darken(look.hair, 0.2)));
  (void)s;
}

void ponytailBack(Canvas& c, const GirlLook& look, double s) {
  cairo_t* cr = c.cr();
  // The tail swings out to the right of the head.
  cairo_move_to(cr, 70, -110);
  cairo_curve_to(cr, 150, -130, 190, -40, 170, 50);
  cairo_curve_to(cr, 160, 110, 175, 150, 150, 190);
  cairo_curve_to(cr, 140, 140, 120, 110, 125, 40);
  cairo_curve_to(cr, 128, -20, 110, -60, 70, -70);
  cairo_close_path(cr);
  // The head's circle joins the tail in one path, so one fill and one gradient cover both.
  circle(cr, 0, -20, 118);
  c.fillOutlined(verticalGradient(cr, lighten(look.hair, 0.1), darken(look.hair, 0.18)));
  // The hair band, painted over the root of the tail.
  ellipse(cr, 112, -92, 18, 14);
  c.fillOutlined(kHotPink);
  (void)s;
}

void bobBack(Canvas& c, const GirlLook& look, double) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, -124, 0);
  cairo_curve_to(cr, -130, -95, -70, -140, 0, -140);
  cairo_curve_to(cr, 70, -140, 130, -95, 124, 0);
  cairo_curve_to(cr, 122, 50, 134, 85, 110, 100);
  cairo_curve_to(cr, 80, 112, 70, 60, 60, 60);
  // This straight edge at y = 60 lies behind the face, so just the two side tips show below the
  // cheeks.
  cairo_line_to(cr, -60, 60);
  cairo_curve_to(cr, -70, 60, -80, 112, -110, 100);
  cairo_curve_to(cr, -134, 85, -122, 50, -124, 0);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, lighten(look.hair, 0.1), darken(look.hair, 0.18)));
}

// Takes the place of front hair for the towel style. The lower edge reaches up to about y = -54 in
// the middle, which leaves the brows, at about -44, uncovered.
void towelWrap(Canvas& c) {
  cairo_t* cr = c.cr();
  // A towel turban for the spa: a round wrap with a fold over the brow.
  cairo_move_to(cr, -112, -30);
  cairo_curve_to(cr, -130, -110, -60, -150, 10, -148);
  cairo_curve_to(cr, 90, -146, 135, -100, 112, -30);
  cairo_curve_to(cr, 60, -62, -60, -62, -112, -30);
  cairo_close_path(cr);
  c.fillShaded(kCream, 0.4, 0.1);
  cairo_move_to(cr, -100, -60);
  cairo_curve_to(cr, -40, -130, 40, -140, 95, -85);
  c.stroke(withAlpha(kRose, 0.9), 5);
  cairo_move_to(cr, -80, -100);
  cairo_curve_to(cr, -30, -132, 40, -132, 80, -110);
  c.stroke(withAlpha(kRose, 0.9), 5);
}

// The path goes over the crown from left to right and comes back along the fringe, so the face
// below the fringe stays open. The other two front styles are built the same way.
void longWavyFront(Canvas& c, const GirlLook& look, double s) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, -108, 25);
  cairo_curve_to(cr, -122, -62, -72, -120, 0, -120);
  cairo_curve_to(cr, 72, -120, 122, -62, 108, 25);
  cairo_curve_to(cr, 100, -28, 82, -58, 50, -66);
  cairo_curve_to(cr, 22, -48, -8, -62, -30, -56);
  cairo_curve_to(cr, -60, -46, -90, -28, -108, 25);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, lighten(look.hair, 0.15), look.hair));
  hairShine(c, look.hair, s);
}

void ponytailFront(Canvas& c, const GirlLook& look, double s) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, -104, 5);
  cairo_curve_to(cr, -118, -70, -70, -124, 0, -124);
  cairo_curve_to(cr, 70, -124, 118, -70, 104, 5);
  // A soft fringe of three rounded locks.
  cairo_curve_to(cr, 96, -40, 80, -52, 62, -52);
  cairo_curve_to(cr, 45, -40, 30, -40, 18, -56);
  cairo_curve_to(cr, 0, -42, -20, -42, -34, -58);
  cairo_curve_to(cr, -55, -44, -72, -46, -84, -50);
  cairo_curve_to(cr, -96, -40, -102, -20, -104, 5);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, lighten(look.hair, 0.15), look.hair));
  hairShine(c, look.hair, s);
}

void bobFront(Canvas& c, const GirlLook& look, double s) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, -110, 40);
  cairo_curve_to(cr, -124, -62, -72, -126, 0, -126);
  cairo_curve_to(cr, 72, -126, 124, -62, 110, 40);
  cairo_curve_to(cr, 96, 0, 90, -40, 86, -48);
  // The fringe is cut straight at y = -48, just above the brows, whose arch peaks near -44.
  cairo_line_to(cr, -86, -48);
  cairo_curve_to(cr, -90, -40, -96, 0, -110, 40);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, lighten(look.hair, 0.15), look.hair));
  hairShine(c, look.hair, s);
}

void lashes(Canvas& c, double side, double s) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < 2; ++i) {
    // The two lashes start at about (22, -27) and (25, -17) for the right eye, and lean 11 units
    // outwards and 8 up; side mirrors them for the left.
    double a = rad(-28 + 18 * i);
    double x0 = side * 25 * std::cos(a), y0 = -27 + 10 * i;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + side * 11, y0 - 8);
  }
  c.stroke(kOutline, featureWidth(s, 3.2));
}

void openEye(Canvas& c, double side, double s, const GirlLook& look) {
  cairo_t* cr = c.cr();
  // The eye's own outline thins with the face: at the size of a small standing girl a
  // full-weight ring would read as spectacles.
  ellipse(cr, 0, 0, 25, 29);
  // The stroke keeps the path, and the white fill then covers its inner half, so half the width
  // given here remains visible. That is why the width is doubled.
  c.stroke(kOutline, 2 * std::min(kLineWeight, featureWidth(s, 3)), true);
  c.fill(kWhite);
  cairo_save(cr);
  // The clip holds the iris inside the eye: with lookX = 1 its centre moves to 6, and its radius
  // of 20 would reach 26, past the eye's edge at 25.
  ellipse(cr, 0, 0, 25, 29);
  cairo_clip(cr);
  paintIris(c, look.lookX * 6, 4 + look.lookY * 5, 20, look.iris);
  cairo_restore(cr);
  // The upper lid line is the one heavier line of the face: it frames the eye.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 26, rad(195), rad(345));
  c.stroke(kOutline, featureWidth(s, 5));
  // Lashes are left out on faces smaller than 0.35.
  if (s >= 0.35) lashes(c, side, s);
}

// Happy eyes arch upwards, peaking at y = -5 between ends at 10. Plain closed lids sag to y = 16
// and get two short lashes, the one part that side mirrors.
void closedEye(Canvas& c, double side, double s, bool happy) {
  cairo_t* cr = c.cr();
  if (happy) {
    cairo_move_to(cr, -21, 10);
    cairo_curve_to(cr, -12, -10, 12, -10, 21, 10);
  } else {
    cairo_move_to(cr, -23, 4);
    cairo_curve_to(cr, -12, 20, 12, 20, 23, 4);
    cairo_move_to(cr, side * 18, 12);
    cairo_line_to(cr, side * 26, 20);
    cairo_move_to(cr, side * 8, 16);
    cairo_line_to(cr, side * 12, 25);
  }
  c.stroke(kOutline, featureWidth(s, 4.5));
}

void brows(Canvas& c, double s, const GirlLook& look) {
  cairo_t* cr = c.cr();
  // Both brows are gathered in one path and stroked once, in a darker shade of the hair so that
  // they follow its colour.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 24, -36);
    cairo_curve_to(cr, side * 34, -46, side * 52, -46, side * 62, -38);
  }
  c.stroke(darken(look.hair, 0.25), featureWidth(s, 4.5));
}

}  // namespace

// All parts scale with r: at r = 20 the pupil's radius is 9.5 and the highlights' are 7 and 3.5.
// The highlights are not mirrored between the eyes, so both seem lit from the same side.
void paintIris(Canvas& c, double x, double y, double r, const Color& iris) {
  cairo_t* cr = c.cr();
  circle(cr, x, y, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - r, 0, y + r);
  addStop(p, 0, darken(iris, 0.45));
  addStop(p, 1, lighten(iris, 0.3));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // Cairo holds its own reference to a pattern set as source, so this gives up the creating one;
  // without it the pattern would leak.
  cairo_pattern_destroy(p);
  circle(cr, x, y, r * 0.475);
  c.fill(rgb(0x2a1a22));
  circle(cr, x - r * 0.35, y - r * 0.35, r * 0.35);
  c.fill(kWhite);
  circle(cr, x + r * 0.4, y + r * 0.4, r * 0.175);
  c.fill(withAlpha(kWhite, 0.9));
}

// The path is not part of what cairo_save and cairo_restore keep, so it survives the restore. The
// caller then fills or strokes it under its own transform, not in face units.
void faceOutline(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  facePath(cr);
  cairo_restore(cr);
}

// Here (x, y) is the centre of the eye, not of the face. right means the right of the screen and
// mirrors the lashes.
void paintEye(Canvas& c, double x, double y, double s, const GirlLook& look, bool right) {
  Units u(c, x, y, s);
  const double side = right ? 1 : -1;
  switch (look.eyes) {
    case Eyes::Open:
      openEye(c, side, s, look);
      break;
    case Eyes::Closed:
      closedEye(c, side, s, false);
      break;
    case Eyes::Happy:
      closedEye(c, side, s, true);
      break;
  }
}

// Returns a new pattern whose reference passes to the caller. Its rows are read in the coordinates
// in force when it is set as the source.
cairo_pattern_t* skinGradient(double top, double bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  addStop(p, 0, lighten(kSkin, 0.35));
  addStop(p, 1, kSkin);
  return p;
}

void paintEyeWhite(Canvas& c, double x, double y, double rx, double ry) {
  cairo_t* cr = c.cr();
  ellipse(cr, x, y, rx + 3, ry + 3);
  // The gradient spans the opening without the 3 px margin; cairo extends the end colours over the
  // rest. With ry = 40 the shade fades out 28 px below the opening's top.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - ry, 0, y + ry);
  addStop(p, 0, rgb(0xe9e2f0));
  addStop(p, 0.35, kWhite);
  addStop(p, 1, kWhite);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void paintMouth(Canvas& c, double x, double y, double s, const GirlLook& look) {
  Units u(c, x, y, s);
  cairo_t* cr = c.cr();
  switch (look.mouth) {
    case Mouth::Smile:
      cairo_move_to(cr, -17, -4);
      cairo_curve_to(cr, -8, 8, 8, 8, 17, -4);
      c.stroke(darken(look.lips, 0.25), featureWidth(s, 4.5));
      break;
    case Mouth::Open:
    case Mouth::Grin: {
      // depth is the height of the lower control points, not of the lip: the curve's lowest point
      // is at 15.25 for Open and 9.25 for Grin.
      const double depth = look.mouth == Mouth::Open ? 22 : 14;
      cairo_move_to(cr, -19, -5);
      cairo_curve_to(cr, -10, -1, 10, -1, 19, -5);
      cairo_curve_to(cr, 14, depth, -14, depth, -19, -5);
      cairo_close_path(cr);
      c.fillOutlined(kMouth);
      cairo_save(cr);
      // The same outline again, now as a clip. The tongue is centred at depth, below the lip, so
      // its top alone shows: from 13 to 15.25 in an open mouth. A change to the mouth's shape must
      // be made in both places.
      cairo_move_to(cr, -19, -5);
      cairo_curve_to(cr, -10, -1, 10, -1, 19, -5);
      cairo_curve_to(cr, 14, depth, -14, depth, -19, -5);
      cairo_clip(cr);
      ellipse(cr, 0, depth, 12, 9);
      c.fill(kTongue);
      cairo_restore(cr);
      break;
    }
  }
}

void paintHairBack(Canvas& c, double cx, double cy, double s, const GirlLook& look) {
  Units u(c, cx, cy, s);
  switch (look.style) {
    case HairStyle::LongWavy:
      longWavyBack(c, look, s);
      break;
    case HairStyle::Ponytail:
      ponytailBack(c, look, s);
      break;
    case HairStyle::Bob:
      bobBack(c, look, s);
      break;
    case HairStyle::Towel:
      break;
  }
}

void paintFace(Canvas& c, double cx, double cy, double s, const GirlLook& look) {
  cairo_t* cr = c.cr();
  {
    Units u(c, cx, cy, s);
    // The ears go first, so the face covers their inner halves.
    circle(cr, -97, 14, 16);
    circle(cr, 97, 14, 16);
    c.fillOutlined(kSkinShade);
    facePath(cr);
    c.fillOutlined(verticalGradient(cr, lighten(kSkin, 0.35), kSkin));
    if (look.blush) {
      for (double side : {-1.0, 1.0}) {
        ellipse(cr, side * L::kCheekX, L::kCheekY, 18, 11);
        cairo_pattern_t* p =
            radialGlow(side * L::kCheekX, L::kCheekY, 18, kBlush, withAlpha(kBlush, 0));
        // The glow fades to nothing at 18 units, the ellipse's half-width, so the blush has no
        // hard edge at its sides.
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
      }
    }
    brows(c, s, look);
    // A tiny nose: a short curve, no nostrils.
    cairo_move_to(cr, -4, 42);
    cairo_curve_to(cr, -1, 47, 3, 47, 6, 43);
    c.stroke(darken(kSkinShade, 0.2), featureWidth(s, 3.5));
  }
  // The face units have ended, so the landmarks are scaled by hand: with cx = 300 and s = 2 the
  // eyes are at x = 216 and 384.
  paintEye(c, cx - L::kEyeX * s, cy + L::kEyeY * s, s, look, false);
  paintEye(c, cx + L::kEyeX * s, cy + L::kEyeY * s, s, look, true);
  paintMouth(c, cx, cy + L::kMouthY * s, s, look);
}

void paintHairFront(Canvas& c, double cx, double cy, double s, const GirlLook& look) {
  Units u(c, cx, cy, s);
  switch (look.style) {
    case HairStyle::LongWavy:
      longWavyFront(c, look, s);
      break;
    case HairStyle::Ponytail:
      ponytailFront(c, look, s);
      break;
    case HairStyle::Bob:
      bobFront(c, look, s);
      break;
    case HairStyle::Towel:
      towelWrap(c);
      break;
  }
}

void paintHead(Canvas& c, double cx, double cy, double s, const GirlLook& look) {
  paintHairBack(c, cx, cy, s, look);
  paintFace(c, cx, cy, s, look);
  paintHairFront(c, cx, cy, s, look);
}

// Meant to be painted before the face: the neck starts at y = 80, above the chin at 106, and the
// face has to cover that end. The dress in turn covers the neck's lower end.
void paintShoulders(Canvas& c, double cx, double cy, double s, const GirlLook& look) {
  Units u(c, cx, cy, s);
  cairo_t* cr = c.cr();
  roundedRect(cr, -22, 80, 44, 70, 16);
  c.fillOutlined(kSkinShade);
  cairo_move_to(cr, -120, 260);
  cairo_curve_to(cr, -120, 170, -80, 140, -30, 138);
  cairo_line_to(cr, 30, 138);
  cairo_curve_to(cr, 80, 140, 120, 170, 120, 260);
  cairo_close_path(cr);
  c.fillShaded(look.dress);
  cairo_move_to(cr, -30, 140);
  cairo_curve_to(cr, -15, 162, 15, 162, 30, 140);
  c.stroke(look.trim, featureWidth(s, 6));
}

void paintStandingGirl(Canvas& c, double cx, double cy, double s, const GirlLook& look, bool wave) {
  cairo_t* cr = c.cr();
  paintHairBack(c, cx, cy, s, look);
  {
    Units u(c, cx, cy, s);
    // Legs and shoes.
    for (double side : {-1.0, 1.0}) {
      // The legs start at y = 280, above the hem at 300, so the skirt painted later hides their
      // tops.
      roundedRect(cr, side * 30 - 13, 280, 26, 125, 13);
      c.fillShaded(kSkin, 0.2, 0.05);
      ellipse(cr, side * 36, 404, 26, 14);
      c.fillShaded(look.shoes, 0.3, 0.1);
    }
    // Arms behind the dress; the waving one up beside the head.
    for (double side : {-1.0, 1.0}) {
      const bool up = wave && side > 0;
      cairo_save(cr);
      cairo_translate(cr, side * 52, 140);
      // The arm is drawn hanging down from the shoulder and then turned about it. At -140 degrees
      // the hand ends near (132, 45), beside the head; at rest the 12 degrees swing it outwards to
      // about x = 78 on the right and -78 on the left.
      cairo_rotate(cr, up ? rad(-140) : rad(side * -12));
      roundedRect(cr, -12, 0, 24, 120, 12);
      c.fillShaded(kSkin, 0.2, 0.05);
      circle(cr, 0, 124, 16);
      c.fillShaded(kSkin, 0.2, 0.05);
      cairo_restore(cr);
    }
    roundedRect(cr, -18, 90, 36, 50, 12);
    c.fillOutlined(kSkinShade);
    // The dress: puffed sleeves and an A-line skirt.
    circle(cr, -52, 148, 24);
    // The sleeves and the dress form one path, filled together.
    circle(cr, 52, 148, 24);
    cairo_move_to(cr, -50, 130);
    cairo_line_to(cr, 50, 130);
    cairo_curve_to(cr, 60, 190, 90, 250, 105, 300);
    cairo_curve_to(cr, 40, 318, -40, 318, -105, 300);
    cairo_curve_to(cr, -90, 250, -60, 190, -50, 130);
    cairo_close_path(cr);
    c.fillShaded(look.dress);
    cairo_move_to(cr, -100, 296);
    cairo_curve_to(cr, -40, 312, 40, 312, 100, 296);
    c.stroke(look.trim, featureWidth(s, 7));
    roundedRect(cr, -58, 190, 116, 16, 8);
    c.fillOutlined(look.trim);
    heart(cr, 0, 198, 34);
    c.fillOutlined(kHotPink);
    for (int i = 0; i < 3; ++i) {
      circle(cr, -50 + i * 50, 255 + (i % 2) * 10, 6);
      c.fill(withAlpha(look.trim, 0.8));
    }
  }
  // The face comes after the body so that the chin overlaps the neck.
  paintFace(c, cx, cy, s, look);
  paintHairFront(c, cx, cy, s, look);
}

}  // namespace zrgen::art
