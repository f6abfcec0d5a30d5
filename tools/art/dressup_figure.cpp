// The dressed girl's pieces, in the figure's screen coordinates (dressup_art.h): the
// body, the dresses, shoes, bracelets, bags, hair styles, necklaces and earrings. Each
// numbered set differs by colour and by shape.
#include <cmath>
#include <functional>

#include "tools/art/dressup_art.h"
#include "tools/art/girl.h"
#include "tools/art/makeup_art.h"
#include "tools/art/shapes.h"

namespace zrgen::art::dressup {

using namespace palette;

namespace {

// Ten clear colours, so that neighbouring numbers never look alike.
const Color kItemColours[] = {kPink, kSky,   kLilac,  kMint,    kYellow, kCoral, kPurple, kDeepBlue,
                              kRed,  kGreen, kOrange, kHotPink, kBlue,   kGold,  kLeaf};

// Adds one closed, tapering outline to the path, w0 and w1 being half-widths at the two ends. (nx,
// ny) is the unit normal of the centre line: scaled by w0 and w1 it gives the corners on one side,
// negated those on the other. The two end points must differ, because len divides.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1) {
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  cairo_move_to(cr, x0 + nx * w0, y0 + ny * w0);
  cairo_line_to(cr, x1 + nx * w1, y1 + ny * w1);
  cairo_arc(cr, x1, y1, w1, std::atan2(ny, nx), std::atan2(ny, nx) + kPi);
  cairo_line_to(cr, x0 - nx * w0, y0 - ny * w0);
  cairo_arc(cr, x0, y0, w0, std::atan2(-ny, -nx), std::atan2(-ny, -nx) + kPi);
  cairo_close_path(cr);
}

cairo_pattern_t* skin(cairo_t* cr) {
  return verticalGradient(cr, lighten(kSkin, 0.2), kSkin);
}

// The bodice shared by every dress: shoulders to waist.
void bodicePath(cairo_t* cr, double neckDepth) {
  const double l = kNeckX - kShoulderHalf, r = kNeckX + kShoulderHalf;
  cairo_move_to(cr, l + 4, kShoulderY - 4);
  // neckDepth moves the middle of the neckline and the control points beside it together, so the
  // cut stays level at kNeckX whatever the depth.
  cairo_curve_to(cr, kNeckX - 20, kShoulderY - 6, kNeckX - 14, kShoulderY + neckDepth, kNeckX,
                 kShoulderY + neckDepth);
  cairo_curve_to(cr, kNeckX + 14, kShoulderY + neckDepth, kNeckX + 20, kShoulderY - 6, r - 4,
                 kShoulderY - 4);
  cairo_curve_to(cr, r + 4, kShoulderY + 30, kNeckX + kWaistHalf + 8, kWaistY - 40,
                 kNeckX + kWaistHalf, kWaistY);
  cairo_line_to(cr, kNeckX - kWaistHalf, kWaistY);
  cairo_curve_to(cr, kNeckX - kWaistHalf - 8, kWaistY - 40, l - 4, kShoulderY + 30, l + 4,
                 kShoulderY - 4);
  cairo_close_path(cr);
}

// Runs along the waist, down the right side, back along the hem from right to left and up the left
// side. The waist edge sits 2 px above kWaistY, so it tucks under the bodice, which ends at
// kWaistY and is painted later.
void skirtPath(cairo_t* cr, double hemY, double hemHalf, int scallops) {
  cairo_move_to(cr, kNeckX - kWaistHalf, kWaistY - 2);
  cairo_line_to(cr, kNeckX + kWaistHalf, kWaistY - 2);
  cairo_curve_to(cr, kNeckX + kWaistHalf + 20, kWaistY + 60, kNeckX + hemHalf - 10, hemY - 60,
                 kNeckX + hemHalf, hemY);
  // The scallops share the hem's full width, so the last one ends exactly at the left corner:
  // hemHalf 96 with 6 scallops gives steps of 32, from +96 down to -96. Both control points lie 12
  // px below the hem, which makes a scallop hang 9 px. scallops must be above zero.
  const double step = 2 * hemHalf / scallops;
  for (int i = 0; i < scallops; ++i) {
    const double x0 = kNeckX + hemHalf - i * step;
    cairo_curve_to(cr, x0 - step * 0.2, hemY + 12, x0 - step * 0.8, hemY + 12, x0 - step, hemY);
  }
  cairo_curve_to(cr, kNeckX - hemHalf + 10, hemY - 60, kNeckX - kWaistHalf - 20, kWaistY + 60,
                 kNeckX - kWaistHalf, kWaistY - 2);
  cairo_close_path(cr);
}

// Patterns on a skirt: dots, hearts, stars or stripes, clipped to the skirt.
void skirtPattern(Canvas& c, int kind, double hemY, double hemHalf, const Color& colour) {
  if (kind == 0) return;
  cairo_t* cr = c.cr();
  // The clip has to be undone at the end, or the trim, bodice and sleeves painted next would be
  // cut to the skirt.
  cairo_save(cr);
  skirtPath(cr, hemY, hemHalf, 6);
  cairo_clip(cr);
  const Color mark = withAlpha(kind == 4 ? darken(colour, 0.2) : kWhite, 0.85);
  for (double y = kWaistY + 30; y < hemY; y += 44) {
    for (double x = kNeckX - hemHalf; x < kNeckX + hemHalf; x += 40) {
      // Odd rows move by 20, half the column spacing, which staggers the marks. The first row is
      // at 30 / 44, which truncates to 0, the second at 74 / 44, which gives 1. Kind 4 ignores ox,
      // so its blocks stay in straight columns.
      const double ox = (static_cast<int>((y - kWaistY) / 44) % 2) * 20;
      switch (kind) {
        case 1:
          circle(cr, x + ox, y, 6);
          break;
        case 2:
          heart(cr, x + ox, y, 14);
          break;
        case 3:
          star(cr, x + ox, y, 9, 4, 5);
          break;
        default:
          cairo_rectangle(cr, x, y - 8, 14, 16);
          break;
      }
      c.fill(mark);
    }
  }
  cairo_restore(cr);
}

// hemY is a screen row, not a length, so a larger value means a longer dress. hemHalf is measured
// from kNeckX to either side.
struct DressShape {
  double hemY, hemHalf;
  int scallops;
  int pattern;  // 0 plain, 1 dots, 2 hearts, 3 stars, 4 stripes
  bool puffs;   // puffed sleeves, else straps
  bool belt;
};

// The ten rows are picked by n % 10, written out in both dressHem and paintDress; adding or
// removing a row means changing both.
const DressShape kDresses[] = {
    {640, 96, 6, 0, true, true},  // 0: the default dress
    {650, 104, 7, 1, true, true},  {850, 128, 8, 0, false, true}, {630, 110, 5, 2, true, false},
    {760, 118, 7, 3, false, true}, {620, 92, 6, 4, true, true},   {840, 120, 9, 1, false, false},
    {680, 112, 6, 2, false, true}, {850, 132, 10, 3, true, true}, {640, 100, 5, 0, false, false},
};

}  // namespace

// The hem row of dress n, from the same table row that paintDress uses. n must not be negative, as
// the remainder would then index before the table.
double dressHem(int n) {
  return kDresses[n % 10].hemY;
}

// Numbers count from 1 and wrap after the 15 colours: 1 and 16 both give kPink. Adding 15 before
// the remainder keeps n = 0 in range, where it gives kLeaf.
Color itemColour(int n) {
  return kItemColours[(n - 1 + 15) % 15];
}

void paintBody(Canvas& c) {
  cairo_t* cr = c.cr();
  // Legs, then the arms, the neck and a plain vest under the dress.
  for (int side = 0; side < 2; ++side) {
    const double hipX = kNeckX + (side ? 19 : -19);
    // The legs stop 22 px above the sole row, leaving the foot to paintShoes.
    limb(cr, hipX, kHipY, kFootX[side], kSoleY - 22, 17, 9);
    c.fillOutlined(skin(cr));
  }
  for (int side = 0; side < 2; ++side) {
    const double sx = kNeckX + (side ? kShoulderHalf - 10 : -kShoulderHalf + 10);
    const double ex = kWristX[side] + (side ? -4 : 4);
    // The arm as one round-jointed stroke (outline first, skin on top), then the hand.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, sx, kShoulderY + 12);
    cairo_line_to(cr, ex, kShoulderY + 95);
    cairo_line_to(cr, kWristX[side], kWristY);
    // The wider stroke keeps the path for the skin stroke that follows, so kLineWeight of outline
    // shows along both edges.
    c.stroke(kOutline, 18 + 2 * kLineWeight, true);
    c.stroke(kSkin, 18);
    cairo_restore(cr);
    ellipse(cr, kWristX[side] + (side ? 2 : -2), kWristY + 14, 10, 13);
    c.fillOutlined(kSkin);
  }
  roundedRect(cr, kNeckX - 11, 290, 22, 70, 10);
  c.fillOutlined(kSkinShade);
  // The vest goes on after the neck and arms so that it covers the neck's lower end and the
  // shoulder joints.
  bodicePath(cr, 18);
  c.fillShaded(kCream, 0.3, 0.08);
  roundedRect(cr, kNeckX - kWaistHalf - 6, kWaistY - 6, 2 * kWaistHalf + 12, 70, 14);
  c.fillShaded(kCream, 0.3, 0.08);
}

// Paints from the bottom layer up: skirt, pattern, trim, bodice, sleeves or straps, belt. Shapes
// repeat after 10 and colours after 15, so a pairing returns after 30: dress 13 has the shape of
// dress 3 but is kBlue instead of kLilac.
void paintDress(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const DressShape& d = kDresses[n % 10];
  const Color colour = n == 0 ? kRose : itemColour(n);
  skirtPath(cr, d.hemY, d.hemHalf, d.scallops);
  c.fillShaded(colour, 0.25, 0.12);
  skirtPattern(c, d.pattern, d.hemY, d.hemHalf, colour);
  // Hem trim.
  cairo_move_to(cr, kNeckX - d.hemHalf + 4, d.hemY - 4);
  cairo_curve_to(cr, kNeckX - d.hemHalf / 2, d.hemY + 6, kNeckX + d.hemHalf / 2, d.hemY + 6,
                 kNeckX + d.hemHalf - 4, d.hemY - 4);
  c.stroke(withAlpha(kWhite, 0.9), 5);
  bodicePath(cr, n % 3 == 0 ? 10 : 22);
  c.fillShaded(colour, 0.3, 0.08);
  for (double side : {-1.0, 1.0}) {
    if (d.puffs) {
      circle(cr, kNeckX + side * (kShoulderHalf - 6), kShoulderY + 8, 17);
      c.fillShaded(lighten(colour, 0.15), 0.3, 0.1);
    } else {
      cairo_move_to(cr, kNeckX + side * 22, kShoulderY + 2);
      cairo_line_to(cr, kNeckX + side * 34, kShoulderY - 22);
      c.stroke(darken(colour, 0.15), 6);
    }
  }
  // The belt spans kWaistY - 9 to kWaistY + 5 and so hides the seam between skirt and bodice; it
  // must come after both.
  if (d.belt) {
    roundedRect(cr, kNeckX - kWaistHalf - 3, kWaistY - 9, 2 * kWaistHalf + 6, 14, 6);
    c.fillOutlined(n == 0 ? kHotPink : lighten(colour, 0.55));
    heart(cr, kNeckX, kWaistY - 2, 16);
    c.fillOutlined(n == 0 ? kWhite : darken(colour, 0.2));
  }
}

void paintShoes(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  // The offset of 3 keeps a shoe from matching the dress of the same number: shoe 1 is kMint,
  // dress 1 kPink. Bracelets and bags shift by 6 and 9 for the same effect.
  const Color colour = n == 0 ? kWhite : itemColour(n + 3);
  const int style = n % 3;  // 0 flat with a strap, 1 boot, 2 heel with a bow
  for (int side = 0; side < 2; ++side) {
    const double x = kFootX[side], dir = side ? 1 : -1;
    // The boot's shaft is painted before the shoe, so the shoe overlaps its lower end.
    if (style == 1) {
      roundedRect(cr, x - 11, kSoleY - 52, 22, 44, 8);
      c.fillShaded(colour, 0.3, 0.12);
    }
    cairo_move_to(cr, x - 12, kSoleY - 14);
    cairo_curve_to(cr, x - 12, kSoleY - 26, x + dir * 6, kSoleY - 26, x + dir * 18, kSoleY - 12);
    cairo_curve_to(cr, x + dir * 24, kSoleY - 6, x + dir * 20, kSoleY, x + dir * 10, kSoleY);
    cairo_line_to(cr, x - dir * 12, kSoleY);
    cairo_close_path(cr);
    c.fillShaded(colour, 0.3, 0.12);
    if (style == 0) {
      cairo_move_to(cr, x - 10, kSoleY - 20);
      cairo_line_to(cr, x + 10, kSoleY - 20);
      c.stroke(darken(colour, 0.3), 4);
    } else if (style == 2) {
      // The heel stands on the side away from the toe and reaches 6 px below kSoleY.
      roundedRect(cr, x - dir * 12 - 3, kSoleY - 6, 6, 12, 2);
      c.fillOutlined(darken(colour, 0.25));
      circle(cr, x + dir * 6, kSoleY - 18, 5);
      c.fillOutlined(kWhite);
    }
  }
}

void paintBracelets(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const Color colour = itemColour(n + 6);
  for (int side = 0; side < 2; ++side) {
    const double x = kWristX[side], y = kWristY - 2;
    // Odd numbers are beads and even ones a band; multiples of 4 add a star to the band.
    if (n % 2 == 1) {
      // Beads round the wrist.
      for (int i = 0; i < 5; ++i) {
        // Beads are 5 px apart but 8.4 px wide, so a later bead overlaps the one before it.
        circle(cr, x - 10 + i * 5, y + (i % 2) * 2, 4.2);
        c.fillOutlined(i % 2 ? lighten(colour, 0.3) : colour);
      }
    } else {
      ellipse(cr, x, y, 13, 6);
      c.stroke(kOutline, 9, true);
      c.stroke(colour, 5);
      if (n % 4 == 0) {
        star(cr, x, y + 4, 6, 2.6, 5);
        c.fillOutlined(kYellow);
      }
    }
  }
}

void paintBag(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const Color colour = itemColour(n + 9);
  const double hx = kWristX[1] + 4, hy = kWristY + 18;
  const double bx = hx + 14, by = hy + 62;
  cairo_new_sub_path(cr);
  // In y-down coordinates the angles from pi to 2 pi trace the upper half circle, the handle. It
  // is painted first so that the bag's body lies over it.
  cairo_arc(cr, bx, by - 24, 22, kPi, 2 * kPi);
  c.stroke(kOutline, 8, true);
  c.stroke(darken(colour, 0.2), 4);
  switch (n % 3) {
    case 0:
      heart(cr, bx, by + 6, 60);
      break;
    case 1:
      roundedRect(cr, bx - 30, by - 24, 60, 46, 10);
      break;
    default:
      ellipse(cr, bx, by, 30, 24);
      break;
  }
  c.fillShaded(colour, 0.3, 0.1);
  roundedRect(cr, bx - 8, by - 12, 16, 9, 3);
  c.fillOutlined(kGold);
}

// The make-up's pieces on the small face: its screen coordinates mapped to the figure's
// (the face layer at 0.265 over the neck, the make-up layer's 0.8 squeeze undone, the
// dress-up layer's 0.85 applied).
void onSmallFace(Canvas& c, const std::function<void()>& paint) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // Translate comes before scale, so a make-up point p lands at p * scale + offset; swapped, the
  // offset would be scaled too.
  cairo_translate(cr, kMakeupToFigureX, kMakeupToFigureY);
  cairo_scale(cr, kMakeupToFigureSx, kMakeupToFigureSy);
  paint();
  cairo_restore(cr);
}

void paintNecklace(Canvas& c, int n) {
  onSmallFace(c, [&] { makeup_art::paintNecklacePiece(c, n); });
}

void paintEarrings(Canvas& c, int n) {
  onSmallFace(c, [&] { makeup_art::paintEarringsPiece(c, n); });
}

// A plain skin-coloured face without features or hair, using the make-up's own centre and size so
// that it goes through the same mapping as the hair and jewellery.
void paintBareHead(Canvas& c) {
  onSmallFace(c, [&] {
    cairo_t* cr = c.cr();
    faceOutline(cr, makeup_art::kFaceCx, makeup_art::kFaceCy, makeup_art::kFaceS);
    c.fillOutlined(verticalGradient(cr, lighten(kSkin, 0.35), kSkin));
  });
}

// The dress-up hair n is the make-up's hair piece n, so the two activities show one hair.
void paintHair(Canvas& c, int n) {
  onSmallFace(c, [&] { makeup_art::paintHairPiece(c, n); });
}

}  // namespace zrgen::art::dressup
