// The spa close-up: the girl's face in pieces (face, eyes, lashes, lids, brows, stray
// hairs, towel), what the stations clean off or put on (dirt, foam, masks, drops,
// pimples and marks, dark circles, eye patches, cucumber slices, the nose strip), and the
// invisible hit pictures. Every face piece is painted in screen coordinates (spa_art.h)
// so the pieces line up wherever the game puts them.
#include <cmath>

#include "tools/art/girl.h"
#include "tools/art/shapes.h"
#include "tools/art/spa_art.h"

namespace zrgen::art {
namespace spa {

// The shift puts screen point (fx, rowOf(fy)) on the middle of the canvas, so paint can use screen
// coordinates: with c.cx() 50 and fx 280 everything moves by -230 and screen x 280 lands on 50.
// The recipe holds its own copies of fx, fy and paint, because it runs after this call has
// returned.
PictureRecipe onFace(const std::string& name, int w, int h, double fx, double fy,
                     std::function<void(Canvas&)> paint) {
  return {name, w, h, 1.0, kLayerSy, [fx, fy, paint](Canvas& c) {
            cairo_t* cr = c.cr();
            cairo_save(cr);
            cairo_translate(cr, c.cx() - fx, c.cy() - rowOf(fy));
            paint(c);
            cairo_restore(cr);
          }};
}

PictureRecipe onFace(const ::spa::FacePicture& where, int w, int h,
                     std::function<void(Canvas&)> paint) {
  return onFace(where.file, w, h, where.at.x, where.at.y, std::move(paint));
}

// Makes a new pattern on each call, which has to be released: paintClosedEyes destroys its own,
// paintFacePicture passes it on to fillOutlined. The gradient is tied to fixed screen rows, so a
// lid painted with it has the tone of the face around it.
cairo_pattern_t* skinPattern() {
  return skinGradient(kSkinTop, kSkinBottom);
}

// The inset multiplies the size and is not a margin in pixels: 0.98 turns kFaceS 1.675 into about
// 1.64.
void facePath(cairo_t* cr, double inset) {
  faceOutline(cr, kFaceCx, kFaceCy, kFaceS * inset);
}

// Adds both eyes to one path, so a single fill, clear or stroke treats them together. The growth
// is added to each radius: 8 gives 50 by 39. Both eyes use the row of the first eye white.
void eyeOpenings(cairo_t* cr, double grow) {
  for (double x : kEyeX) ellipse(cr, x, kEyeY, kEyeRx + grow, kEyeRy + grow);
}

}  // namespace spa

namespace {

using namespace palette;
using spa::kEyeX;
using spa::kEyeY;
using spa::rowOf;

const Color kBrow = darken(kHairBrown, 0.25);
const Color kTowel = kCream;
const Color kTowelStripe = kRose;

// --- The girl ---------------------------------------------------------------------------

void paintRobe(Canvas& c) {
  cairo_t* cr = c.cr();
  // The neck goes first: the face later covers its top, and the robe, starting at row 722, its
  // lower end. The robe's bottom edge at 1030 lies below the screen's 1024 rows.
  roundedRect(cr, 338, 600, 92, 170, 30);
  c.fillOutlined(kSkinShade);
  cairo_move_to(cr, 30, 1030);
  cairo_curve_to(cr, 40, 800, 150, 735, 300, 722);
  cairo_line_to(cr, 468, 722);
  cairo_curve_to(cr, 618, 735, 728, 800, 738, 1030);
  cairo_close_path(cr);
  c.fillShaded(kWhite, 0.0, 0.1);
  // The robe's collar crosses over the chest.
  cairo_move_to(cr, 300, 722);
  cairo_curve_to(cr, 330, 800, 370, 840, 384, 880);
  cairo_curve_to(cr, 400, 840, 440, 800, 468, 722);
  c.stroke(kOutline, 2 * kLineWeight + 10, true);
  c.stroke(kMint, 10);
}

// Paints from back to front: robe and neck, side circles, face, blush, nose, mouth. The circles at
// 162 either side of the centre come before the face so that the face lies over them.
void paintFacePicture(Canvas& c) {
  cairo_t* cr = c.cr();
  paintRobe(c);
  for (double side : {-1.0, 1.0}) circle(cr, spa::kFaceCx + side * 162, 505, 27);
  c.fillOutlined(kSkinShade);
  spa::facePath(cr);
  c.fillOutlined(spa::skinPattern());
  for (double side : {-1.0, 1.0}) {
    const double x = spa::kFaceCx + side * spa::kCheekDx;
    ellipse(cr, x, spa::kCheekY, 34, 20);
    cairo_pattern_t* p = radialGlow(x, spa::kCheekY, 34, kBlush, withAlpha(kBlush, 0));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  cairo_move_to(cr, spa::kFaceCx - 9, spa::kNoseY - 4);
  cairo_curve_to(cr, spa::kFaceCx - 3, spa::kNoseY + 6, spa::kFaceCx + 5, spa::kNoseY + 6,
                 spa::kFaceCx + 11, spa::kNoseY - 2);
  c.stroke(darken(kSkinShade, 0.2), 4);
  GirlLook look;
  paintMouth(c, spa::kFaceCx, spa::kMouthY, spa::kFaceS, look);
  // The eyes show through openings; the eye whites lie under the face.
  spa::eyeOpenings(cr);
  // Clearing cuts through all that has been painted in this picture so far, so it comes after the
  // skin. It also uses up the path, hence the second eyeOpenings for the outline; stroked before
  // the clearing, the outline would lose its inner half.
  clearFill(cr);
  spa::eyeOpenings(cr);
  c.stroke(kOutline, kLineWeight);
}

// Tired red eyes: a pink tinge and thin veins from the corners towards the iris.
void paintRedEye(Canvas& c, double x) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  ellipse(cr, x, kEyeY, spa::kEyeRx + 3, spa::kEyeRy + 3);
  cairo_clip(cr);
  // Clipping used up the path, so the same ellipse is built again for the tint. It is 3 larger
  // than the opening each way, 45 by 34.
  ellipse(cr, x, kEyeY, spa::kEyeRx + 3, spa::kEyeRy + 3);
  cairo_pattern_t* p =
      radialGlow(x, kEyeY, spa::kEyeRx + 3, rgb(0xff9aa8, 0.05), rgb(0xf0607a, 0.45));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < 3; ++i) {
      const double y0 = kEyeY - 10 + 10 * i;
      // Veins start 44 from the middle and end at 25, just outside the iris radius of 24. The
      // upper and lower ones start outside the clip, about 43 wide at their height, so the rim
      // cuts them off.
      cairo_move_to(cr, x + side * (spa::kEyeRx + 2), y0);
      cairo_curve_to(cr, x + side * 36, y0 + 4 - 3 * i, x + side * 32, y0 - 5 + 2 * i,
                     x + side * 25, y0 + 2 - i);
    }
    c.stroke(rgb(0xe0405a, 0.75), 1.8);
  }
  cairo_restore(cr);
}

// The caller passes x from the eye ball's layout entry, while the row is tied to kEyeY, 2 below
// the middle of the opening. The highlights are not mirrored between the eyes, as if lit from one
// side.
void paintEyeBall(Canvas& c, double x) {
  cairo_t* cr = c.cr();
  const double r = spa::kIrisR, y = kEyeY + 2;
  circle(cr, x, y, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - r, 0, y + r);
  addStop(p, 0, darken(kIris, 0.45));
  addStop(p, 1, lighten(kIris, 0.3));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  circle(cr, x, y, r * 0.46);
  c.fill(rgb(0x2a1a22));
  circle(cr, x - r * 0.36, y - r * 0.36, r * 0.34);
  c.fill(kWhite);
  circle(cr, x + r * 0.4, y + r * 0.4, r * 0.17);
  c.fill(withAlpha(kWhite, 0.9));
}

// The upper lid line, the one heavier line of the face, and the lashes at the corners.
void paintLashes(Canvas& c) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < 2; ++i) {
    const double x = kEyeX[i], side = i == 0 ? -1 : 1;
    cairo_save(cr);
    cairo_translate(cr, x, kEyeY);
    cairo_scale(cr, spa::kEyeRx + 1, spa::kEyeRy + 1);
    cairo_new_sub_path(cr);
    // With y down, 188 to 352 degrees runs over the top of the eye and stops 8 degrees above each
    // corner. The scale is undone before the stroke, or the 6 wide pen would be stretched by the
    // radii too.
    cairo_arc(cr, 0, 0, 1, rad(188), rad(352));
    cairo_restore(cr);
    c.stroke(kOutline, 6);
    for (int k = 0; k < 3; ++k) {
      // Lashes start 18, 34 and 50 degrees above the corner, and side turns them left for the
      // first eye. They get steeper towards the top: 13 across and 9 up, then 11 and 11, then 9
      // and 13.
      const double a = rad(-18 - 16 * k);
      const double x0 = x + side * (spa::kEyeRx + 1) * std::cos(a),
                   y0 = kEyeY + (spa::kEyeRy + 1) * std::sin(a);
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x0 + side * (13 - 2 * k), y0 - 9 - 2 * k);
    }
    c.stroke(kOutline, 3.5);
  }
}

// Shut eyes: skin-coloured lids over the openings with the closed lid line and lashes.
void paintClosedEyes(Canvas& c) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < 2; ++i) {
    const double x = kEyeX[i], side = i == 0 ? -1 : 1;
    // The lid is 4 larger than the opening each way, so it hides the opening and its edge. The
    // shade on top is clear in the middle and grows towards the rim, which rounds the lid.
    ellipse(cr, x, kEyeY, spa::kEyeRx + 4, spa::kEyeRy + 4);
    cairo_pattern_t* skin = spa::skinPattern();
    cairo_set_source(cr, skin);
    cairo_fill(cr);
    cairo_pattern_destroy(skin);
    ellipse(cr, x, kEyeY - 4, spa::kEyeRx, spa::kEyeRy - 6);
    cairo_pattern_t* shade = radialGlow(x, kEyeY - 8, spa::kEyeRx, withAlpha(kSkinShade, 0.0),
                                        withAlpha(kSkinShade, 0.45));
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_move_to(cr, x - spa::kEyeRx + 2, kEyeY + 2);
    cairo_curve_to(cr, x - 20, kEyeY + 20, x + 20, kEyeY + 20, x + spa::kEyeRx - 2, kEyeY + 2);
    c.stroke(kOutline, 5);
    for (int k = 0; k < 3; ++k) {
      const double t = 0.25 + 0.22 * k;
      const double lx = x + side * (spa::kEyeRx - 2) * (1 - t) * 1.1 - side * 4,
                   ly = kEyeY + 8 + 10 * t;
      cairo_move_to(cr, lx, ly);
      cairo_line_to(cr, lx + side * 6, ly + 9);
    }
    c.stroke(kOutline, 3);
  }
}

// The brows follow the stray hairs' places: one arc over each eye.
void browPath(cairo_t* cr, int side) {
  if (side == 0) {
    cairo_move_to(cr, 346, 433);
    cairo_curve_to(cr, 320, 418, 280, 412, 238, 430);
  } else {
    cairo_move_to(cr, 433, 428);
    cairo_curve_to(cr, 462, 412, 508, 408, 546, 434);
  }
}

void paintEyebrows(Canvas& c) {
  for (int side = 0; side < 2; ++side) {
    browPath(c.cr(), side);
    c.stroke(kOutline, 13);
    browPath(c.cr(), side);
    c.stroke(kBrow, 8);
  }
}

// A stray hair: a short curl standing off the brow, a little different for each.
void paintStrayHair(Canvas& c, double x, double y, int k, int side) {
  cairo_t* cr = c.cr();
  const double dir = side == 0 ? -1 : 1;
  // For even and odd k the lean is 2 or -6 on the left and 6 or -2 on the right. The tip ends at
  // 1.5 times the lean, at most 9 sideways, inside the 26 wide picture centred on x.
  const double lean = (k % 2 == 0 ? 1 : -1) * 4 + dir * 2;
  cairo_move_to(cr, x - lean * 0.5, y + 7);
  cairo_curve_to(cr, x + lean, y + 1, x - lean, y - 5, x + lean * 1.5, y - 11);
  c.stroke(kBrow, 2.6);
}

// --- The towel --------------------------------------------------------------------------

double towelEdge(double x) {
  // The front edge as a parabola: row 326 at the face's centre x 384, down to about 426 at x 553,
  // 169 to the side. In paintTowel the curve before the loop ends on this same function, so the
  // join has no step.
  return 326 + 0.0035 * (x - 384) * (x - 384);
}

void paintTowel(Canvas& c) {
  cairo_t* cr = c.cr();
  // The wrap: down beside the temples, along the brow line, up over the head.
  cairo_move_to(cr, 160, 480);
  cairo_curve_to(cr, 150, 360, 150, 250, 230, 190);
  cairo_curve_to(cr, 300, 130, 470, 125, 545, 180);
  cairo_curve_to(cr, 625, 240, 625, 360, 608, 480);
  cairo_curve_to(cr, 590, 470, 570, 455, 553, towelEdge(553));
  for (double x = 540; x >= 215; x -= 15) cairo_line_to(cr, x, towelEdge(x));
  cairo_curve_to(cr, 200, 455, 180, 475, 160, 480);
  cairo_close_path(cr);
  c.fillShaded(kTowel, 0.4, 0.12);
  // Soft folds and the stripes of the cloth.
  for (int i = 0; i < 3; ++i) {
    const double y = 300 - 45 * i;
    cairo_move_to(cr, 185 + 12 * i, y + 40);
    cairo_curve_to(cr, 280, y - 20 - 8 * i, 490, y - 20 - 8 * i, 585 - 12 * i, y + 40);
    c.stroke(withAlpha(kTowelStripe, 0.9), 7);
  }
  // The twist on top.
  cairo_move_to(cr, 440, 150);
  cairo_curve_to(cr, 470, 90, 560, 95, 575, 150);
  cairo_curve_to(cr, 540, 140, 500, 150, 480, 175);
  cairo_close_path(cr);
  c.fillShaded(kTowel, 0.4, 0.12);
  cairo_move_to(cr, 470, 140);
  cairo_curve_to(cr, 500, 118, 540, 118, 560, 138);
  c.stroke(withAlpha(kTowelStripe, 0.9), 5);
}

// --- Dirt and care ------------------------------------------------------------------------

// Fills `paint` only on the face and not over the eyes.
void onSkin(Canvas& c, const std::function<void()>& paint) {
  // The clip is a little smaller than the face, so callers may scatter dirt beyond its edge. The
  // openings are cleared afterwards because paint may have covered them. Paint has to use up its
  // own paths: a leftover would be cleared along with the eyes.
  cairo_t* cr = c.cr();
  cairo_save(cr);
  spa::facePath(cr, 0.98);
  cairo_clip(cr);
  paint();
  spa::eyeOpenings(cr, 2);
  clearFill(cr);
  cairo_restore(cr);
}

// Takes x, y, r and then the flattening from one Scatter, so one more draw in the loop would move
// the blotches after it. Glows fade to nothing at r, and where faint ones overlap they add up to
// an uneven tone.
void blotches(Canvas& c, uint32_t seed, int n, double x0, double x1, double y0, double y1,
              double r0, double r1, const Color& colour) {
  Scatter s(seed);
  for (int i = 0; i < n; ++i) {
    const double x = s.range(x0, x1), y = s.range(y0, y1), r = s.range(r0, r1);
    cairo_pattern_t* p = radialGlow(x, y, r, colour, withAlpha(colour, 0));
    ellipse(c.cr(), x, y, r, r * s.range(0.7, 1.0));
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
  }
}

void dots(Canvas& c, uint32_t seed, int n, double x0, double x1, double y0, double y1, double r,
          const Color& colour) {
  Scatter s(seed);
  for (int i = 0; i < n; ++i) {
    circle(c.cr(), s.range(x0, x1), s.range(y0, y1), r * s.range(0.6, 1.2));
    c.fill(colour);
  }
}

void paintSoapDirt(Canvas& c) {
  onSkin(c, [&] { blotches(c, 3, 34, 220, 550, 330, 650, 22, 48, rgb(0x9a8a76, 0.2)); });
}

// n picks one of three layers, each with its own seed and area; n 3 keeps its centres on the lower
// face, from row 500. Any other n paints nothing.
void paintScrubDirt(Canvas& c, int n) {
  onSkin(c, [&] {
    if (n == 1) blotches(c, 11, 26, 230, 540, 340, 600, 18, 40, rgb(0x8f9a7a, 0.24));
    if (n == 2) dots(c, 21, 44, 240, 530, 420, 640, 2.4, rgb(0x7b5a4a, 0.45));
    if (n == 3) blotches(c, 31, 22, 240, 530, 500, 660, 14, 32, rgb(0xe0706a, 0.22));
  });
}

// No onSkin here: the box of 50 by 32 around the nose lies well inside the face, and a dot reaches
// at most 2.64 past it.
void paintNoseDirt(Canvas& c) {
  dots(c, 41, 26, 360, 410, 500, 532, 2.2, rgb(0x3a2a26, 0.8));
}

void paintDarkCircles(Canvas& c) {
  cairo_t* cr = c.cr();
  for (double x : kEyeX) {
    cairo_move_to(cr, x - 40, kEyeY + 20);
    // Two curves between the same end points make a crescent. In the middle the outer one sags to
    // 41 and the inner one to 32 below kEyeY, so the shadow is 9 thick and starts just under the
    // opening, which ends at 31.
    cairo_curve_to(cr, x - 20, kEyeY + 48, x + 20, kEyeY + 48, x + 40, kEyeY + 20);
    cairo_curve_to(cr, x + 20, kEyeY + 36, x - 20, kEyeY + 36, x - 40, kEyeY + 20);
    cairo_close_path(cr);
    c.fill(rgb(0x7a4a6e, 0.42));
  }
}

void paintMask(Canvas& c, const Color& colour) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  spa::facePath(cr, 0.985);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 320, 0, 660);
  addStop(p, 0, lighten(colour, 0.25));
  addStop(p, 1, darken(colour, 0.05));
  cairo_set_source(cr, p);
  // The path is kept to become the clip, so the lumps and swirls can't spill over the mask's edge.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_clip(cr);
  // A creamy clay: soft lumps and a few light swirls.
  blotches(c, 51, 30, 230, 540, 330, 650, 14, 30, withAlpha(lighten(colour, 0.5), 0.5));
  for (int i = 0; i < 6; ++i) {
    const double x = 250 + 50 * i, y = 380 + 45 * (i % 3);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 14, y - 10, x + 26, y + 8, x + 38, y - 2);
  }
  c.stroke(withAlpha(kWhite, 0.5), 3);
  cairo_restore(cr);
  // The eyes and the mouth stay free.
  spa::eyeOpenings(cr, 8);
  clearFill(cr);
  ellipse(cr, spa::kFaceCx, spa::kMouthY + 2, 32, 16);
  clearFill(cr);
  spa::eyeOpenings(cr, 8);
  c.stroke(withAlpha(darken(colour, 0.25), 0.8), 2.5);
  ellipse(cr, spa::kFaceCx, spa::kMouthY + 2, 32, 16);
  c.stroke(withAlpha(darken(colour, 0.25), 0.8), 2.5);
}

// Foam: a cluster of bubbles filling the picture, as the game rotates and shrinks it.
void paintFoam(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  ellipse(cr, w / 2, h / 2, w / 2 - 8, h / 2 - 8);
  cairo_pattern_t* p = radialGlow(w / 2, h / 2, w / 2, rgb(0xffffff, 0.95), rgb(0xf0f8ff, 0.6));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Scatter s(61);
  for (int i = 0; i < 16; ++i) {
    // Angle and distance are drawn evenly, so the bubbles crowd towards the middle. A distance of
    // at most 0.85 and a radius of at most 15 keep them within the picture.
    const double a = s.range(0, 2 * kPi), d = s.range(0, 0.85);
    const double x = w / 2 + std::cos(a) * d * (w / 2 - 18),
                 y = h / 2 + std::sin(a) * d * (h / 2 - 16);
    const double r = s.range(7, 15);
    circle(cr, x, y, r);
    c.fill(rgb(0xffffff, 0.95));
    circle(cr, x, y, r);
    c.stroke(rgb(0xb8dcf0, 0.9), 1.6);
    circle(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
    c.fill(rgb(0xd8f0ff));
  }
}

void paintDrop(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() * 0.36;
  // The centre is placed from the bottom, so the round part ends 3 above the picture's lower edge.
  // The point rises 2.1 r above the centre, so the height has to hold 3.1 r and that margin.
  drop(cr, c.cx(), c.height() - r - 3, r);
  cairo_pattern_t* p = radialGlow(c.cx() - r * 0.3, c.height() - r - 6, r * 1.6,
                                  rgb(0xffffff, 0.95), rgb(0x7fd0f5, 0.85));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.stroke(rgb(0x3a9ad0, 0.9), 1.8);
  ellipse(cr, c.cx() - r * 0.35, c.height() - r - 6, r * 0.22, r * 0.38);
  c.fill(withAlpha(kWhite, 0.95));
}

void paintPimple(Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = c.cx(), y = c.cy(), r = 11;
  cairo_pattern_t* glow = radialGlow(x, y, r + 4, rgb(0xf07080, 0.6), rgb(0xf07080, 0));
  circle(cr, x, y, r + 4);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  circle(cr, x, y, r * 0.72);
  cairo_pattern_t* bump = radialGlow(x - 2, y - 2, r, rgb(0xff9a9a), rgb(0xd8404f));
  cairo_set_source(cr, bump);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(bump);
  c.stroke(rgb(0xa8303f, 0.8), 1.4);
  circle(cr, x - 1.5, y - 2, 2.6);
  c.fill(rgb(0xfff4d8));
}

void paintMark(Canvas& c) {
  ellipse(c.cr(), c.cx(), c.cy(), 9, 7);
  cairo_pattern_t* p = radialGlow(c.cx(), c.cy(), 10, rgb(0xb86a5a, 0.85), rgb(0xc88070, 0.25));
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
}

// An under-eye gel patch: a crescent under the eye with a pearly shine.
void paintPlacedPatch(Canvas& c, double x) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, x - 50, kEyeY + 22);
  cairo_curve_to(cr, x - 30, kEyeY + 70, x + 30, kEyeY + 70, x + 50, kEyeY + 22);
  cairo_curve_to(cr, x + 28, kEyeY + 44, x - 28, kEyeY + 44, x - 50, kEyeY + 22);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, rgb(0xffd6e6, 0.95), rgb(0xf5a8c8, 0.95)));
  cairo_move_to(cr, x - 30, kEyeY + 46);
  cairo_curve_to(cr, x - 12, kEyeY + 56, x + 12, kEyeY + 56, x + 26, kEyeY + 48);
  c.stroke(withAlpha(kWhite, 0.8), 3);
  paintSparkle(c, x + 30, kEyeY + 40, 5, kWhite);
}

// A cucumber slice: dark rind, pale flesh, a ring of seeds. Drawn to fill its picture.
void paintCucumber(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.cr();
  const double rx = c.width() / 2 - 4, ry = c.height() / 2 - 4;
  ellipse(cr, c.cx(), c.cy(), rx, ry);
  c.fillOutlined(kDarkLeaf);
  ellipse(cr, c.cx(), c.cy(), rx - 7, ry - 7);
  c.fill(rgb(0xc8eea0));
  ellipse(cr, c.cx(), c.cy(), rx - 14, ry - 14);
  cairo_pattern_t* p = radialGlow(c.cx(), c.cy(), rx, rgb(0xf0ffd8), rgb(0xb8e68a));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Scatter s(seed);
  for (int i = 0; i < 9; ++i) {
    // Nine seeds 40 degrees apart, each shifted by up to 0.1 radians (about 6 degrees), so
    // neighbours keep their order. The caller's seed makes the left and right slices differ.
    const double a = i * 2 * kPi / 9 + s.range(-0.1, 0.1);
    ellipse(cr, c.cx() + std::cos(a) * rx * 0.42, c.cy() + std::sin(a) * ry * 0.42, 4, 6);
    c.fill(rgb(0xe8f8c8));
  }
  ellipse(cr, c.cx() - rx * 0.35, c.cy() - ry * 0.4, rx * 0.22, ry * 0.1);
  c.fill(withAlpha(kWhite, 0.6));
}

// The nose strip: a butterfly-shaped white strip with a dotted pad in the middle.
void paintNoseStrip(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height(), x = c.cx(), y = c.cy();
  cairo_move_to(cr, 6, 8);
  cairo_curve_to(cr, x - 20, y - 4, x - 20, y - 4, x, y - 10);
  cairo_curve_to(cr, x + 20, y - 4, x + 20, y - 4, w - 6, 8);
  cairo_line_to(cr, w - 6, h - 8);
  cairo_curve_to(cr, x + 20, y + 4, x + 20, y + 4, x, y + 10);
  cairo_curve_to(cr, x - 20, y + 4, x - 20, y + 4, 6, h - 8);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, kWhite, rgb(0xf4e6ee)));
  for (int i = -2; i <= 2; ++i) {
    circle(cr, x + 6 * i, y, 1.6);
    c.fill(rgb(0xd8b8c8));
  }
}

// The hit pictures: a round brush that clears the mask canvas (opaque in the middle,
// soft at the rim; round, so the game may stamp it unturned whatever its turn) and the
// shower's spray column. Neither is seen on screen.
void paintEraser(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p =
      cairo_pattern_create_radial(c.cx(), c.cy(), 0, c.cx(), c.cy(), c.width() / 2);
  addStop(p, 0, kWhite);
  addStop(p, 0.8, kWhite);
  addStop(p, 1, withAlpha(kWhite, 0));
  // The rectangle fills the whole picture, but past the last stop the gradient stays fully clear,
  // so the corners leave nothing and the brush is round.
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void paintSprayColumn(Canvas& c) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 4, c.width() - 8, c.height() - 8, 20);
  c.fill(rgb(0x8fd3ff, 0.4));
}

std::vector<PictureRecipe> recipes() {
  using spa::onFace;
  std::vector<PictureRecipe> out = {
      onFace(::spa::kFace, 720, 980, paintFacePicture),
      onFace(::spa::kEyeWhites[0], 100, 90,
             [](Canvas& c) { paintEyeWhite(c, kEyeX[0], kEyeY, spa::kEyeRx, spa::kEyeRy); }),
      onFace(::spa::kEyeWhites[1], 100, 90,
             [](Canvas& c) { paintEyeWhite(c, kEyeX[1], kEyeY, spa::kEyeRx, spa::kEyeRy); }),
      onFace(::spa::kRedEyes[0], 100, 90, [](Canvas& c) { paintRedEye(c, kEyeX[0]); }),
      onFace(::spa::kRedEyes[1], 100, 90, [](Canvas& c) { paintRedEye(c, kEyeX[1]); }),
      onFace(::spa::kEyeBalls[0], 56, 64,
             [](Canvas& c) { paintEyeBall(c, ::spa::kEyeBalls[0].at.x); }),
      onFace(::spa::kEyeBalls[1], 56, 64,
             [](Canvas& c) { paintEyeBall(c, ::spa::kEyeBalls[1].at.x); }),
      onFace(::spa::kEyelash, 380, 150, paintLashes),
      onFace(::spa::kClosedEyes, 380, 170, paintClosedEyes),
      onFace(::spa::kEyebrow, 380, 60, paintEyebrows),
      onFace(::spa::kHairTowel, 700, 780, paintTowel),
      onFace(::spa::kBelowEyes, 360, 100, paintDarkCircles),
      onFace(::spa::kSoapDirt, 360, 440, paintSoapDirt),
      onFace(::spa::kScrubDirt[0], 360, 440, [](Canvas& c) { paintScrubDirt(c, 1); }),
      onFace(::spa::kScrubDirt[1], 360, 440, [](Canvas& c) { paintScrubDirt(c, 2); }),
      onFace(::spa::kScrubDirt[2], 360, 440, [](Canvas& c) { paintScrubDirt(c, 3); }),
      onFace(::spa::kNoseDirt, 90, 80, paintNoseDirt),
      onFace(::spa::kMasks[0], 360, 440, [](Canvas& c) { paintMask(c, kSky); }),
      onFace(::spa::kMasks[1], 360, 440, [](Canvas& c) { paintMask(c, kOrange); }),
      onFace(::spa::kMasks[2], 360, 440, [](Canvas& c) { paintMask(c, kYellow); }),
      onFace(::spa::kPlacedPatches[0], 130, 100, [](Canvas& c) { paintPlacedPatch(c, kEyeX[0]); }),
      onFace(::spa::kPlacedPatches[1], 130, 100, [](Canvas& c) { paintPlacedPatch(c, kEyeX[1]); }),
      // Pictures the game also rotates, scales or shows outside the face layer: drawn in
      // their own space, squeezed like the face where that is where they mostly show.
      {"SpaV_Move_Soap_Foam.png", 130, 110, 1, spa::kLayerSy, paintFoam},
      {"SpaView_WaterDrop.png", 30, 40, 1, spa::kLayerSy, paintDrop},
      {"SpaView_Pimple1.png", 30, 34, 1, spa::kLayerSy, paintPimple},
      {"SpaView_Pimple_Dot1.png", 26, 30, 1, spa::kLayerSy, paintMark},
      {"SpaV_Cucumber_L.png", 130, 150, 1, 0.9, [](Canvas& c) { paintCucumber(c, 71); }},
      {"SpaV_Cucumber_R.png", 130, 150, 1, 0.9, [](Canvas& c) { paintCucumber(c, 72); }},
      {"SpaV_Move5_Object.png", 120, 56, 1, 1, paintNoseStrip},
      {"DummyMove.png", 80, 80, 1, 1, paintEraser},
      {"DummyForShower.png", 70, 220, 1, 1, paintSprayColumn},
  };
  // Files count from 1 and the arrays from 0. onFace takes face points and converts the row
  // itself, while paintStrayHair expects a screen row, hence rowOf in the lambdas. These copy
  // their values, as they run after the loop is over. Both hair arrays need at least kHairCount
  // entries.
  for (int k = 0; k < ::spa::kHairCount; ++k) {
    const double lx = ::spa::kLeftHairs[k].x, ly = ::spa::kLeftHairs[k].y,
                 rx = ::spa::kRightHairs[k].x, ry = ::spa::kRightHairs[k].y;
    out.push_back(onFace("SpaV_EyeBrow_Left" + std::to_string(k + 1) + ".png", 26, 36, lx, ly,
                         [lx, ly, k](Canvas& c) { paintStrayHair(c, lx, rowOf(ly), k, 0); }));
    out.push_back(onFace("SpaV_EyeBrow_Right" + std::to_string(k + 1) + ".png", 26, 36, rx, ry,
                         [rx, ry, k](Canvas& c) { paintStrayHair(c, rx, rowOf(ry), k, 1); }));
  }
  return out;
}

// Initialising this constant is what makes the call, during the program's static initialisation;
// nothing here reads its value.
const bool registered = registerPictures("spa_face", recipes());

}  // namespace
}  // namespace zrgen::art
