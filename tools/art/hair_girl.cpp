// The hair salon's room and girl: the wall with its mirror, the counter that carries the
// tool panel, and the girl in pieces (body, face, eye whites, eyeballs, eyelids in two
// frames, eyebrows and lips in four expressions). The pieces are painted in screen
// coordinates around where the game puts them (hair/hair_layout.h), so they line up on
// the squeezed salon layer and the girl is the one of every other scene.
#include <cmath>

#include "hair/hair_layout.h"
#include "tools/art/girl.h"
#include "tools/art/shapes.h"
#include "tools/core/registry.h"

namespace zrgen::art {
namespace {

using namespace palette;
using L = FaceLandmarks;

constexpr double kSy = hair::kLayerScaleY;
// The screen row (y down) where layer row y shows.
constexpr double rowOf(double layerY) {
  return 1024 - hair::screenYOf(static_cast<float>(layerY));
}

// The face: the girl's face outline, a little narrower and shorter than in the close-ups so
// the crown lies under the front strands' roots. Units of kFaceS screen pixels across and
// kFaceS * kFaceSquash down.
constexpr double kFaceS = 1.95, kFaceSquash = 0.9;
// The crown: above the eyes the head is no wider than the dome the front roots stand on
// (their outer row, a circle on the screen).
constexpr double kDomeRow = rowOf(574), kDomeR = 170;
// The dome is as wide at its foot as the face is there, so the head's outline runs on
// without a step at eye level when no side hair covers it (trimmed or razored away).
constexpr double kDomeFootR = 197;
constexpr double kFaceCx = (hair::kLeftEyeBackAt.x + hair::kRightEyeBackAt.x) / 2.0;
constexpr double kEyeRow = rowOf(hair::kLeftEyeBackAt.y);
constexpr double kFaceCy = kEyeRow - L::kEyeY * kFaceS * kFaceSquash - 8;
constexpr double kEyeX[2] = {hair::kLeftEyeBackAt.x, hair::kRightEyeBackAt.x};
constexpr double kEyeRx = 36, kEyeRy = 40, kIrisR = 24;

// A salon picture of w x h layer units at layer point (x, y), painted in screen
// coordinates (y down, origin at the screen's top-left).
PictureRecipe salonPicture(const std::string& name, zr::Size size, zr::Vec2 at,
                           std::function<void(Canvas&)> paint) {
  const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
  return {name, w, h, 1.0, kSy, [at, paint](Canvas& c) {
            cairo_t* cr = c.cr();
            cairo_save(cr);
            cairo_translate(cr, c.cx() - at.x, c.cy() - rowOf(at.y));
            paint(c);
            cairo_restore(cr);
          }};
}

// Face units around the face centre (y down), squashed as the salon face is.
class FaceUnits {
 public:
  explicit FaceUnits(cairo_t* cr) : cr_(cr) {
    cairo_save(cr_);
    cairo_translate(cr_, kFaceCx, kFaceCy);
    cairo_scale(cr_, kFaceS, kFaceS * kFaceSquash);
  }
  ~FaceUnits() { cairo_restore(cr_); }
  FaceUnits(const FaceUnits&) = delete;
  FaceUnits& operator=(const FaceUnits&) = delete;

 private:
  cairo_t* cr_;
};

void eyeOpening(cairo_t* cr, int side, double grow = 0) {
  ellipse(cr, kEyeX[side], kEyeRow, kEyeRx + grow, kEyeRy + grow);
}

// --- Room -------------------------------------------------------------------------------------

void paintWall(Canvas& c) {
  cairo_t* cr = c.cr();
  // Shown 1.04 times taller than drawn: the canvas is in screen units, centred on the screen.
  cairo_translate(cr, 0, (c.height() - 1024) / 2);
  cairo_rectangle(cr, 0, -40, 768, 1110);
  c.fill(rgb(0xffe4ee));
  for (int i = 0; i < 13; ++i) {
    cairo_rectangle(cr, i * 64.0, -40, 32, 1110);
    c.fill(rgb(0xffd3e3));
  }
  // A mirror behind the girl, with a gold frame and a shine.
  ellipse(cr, 384, 470, 330, 420);
  c.fillOutlined(verticalGradient(cr, lighten(kGold, 0.3), darken(kGold, 0.1)));
  ellipse(cr, 384, 470, 300, 390);
  c.fillOutlined(verticalGradient(cr, rgb(0xe8f7ff), rgb(0xb9e2f5)));
  cairo_move_to(cr, 170, 300);
  cairo_line_to(cr, 240, 200);
  c.stroke(withAlpha(kWhite, 0.7), 18);
  cairo_move_to(cr, 200, 360);
  cairo_line_to(cr, 250, 290);
  c.stroke(withAlpha(kWhite, 0.6), 10);
  for (int i = 0; i < 8; ++i) {
    const double a = rad(i * 45.0);
    circle(cr, 384 + 316 * std::cos(a), 470 + 406 * std::sin(a), 11);
    c.fillOutlined(kHotPink);
  }
  // Two shelves with bottles beside the mirror.
  for (double x : {20.0, 670.0}) {
    roundedRect(cr, x, 560, 80, 16, 6);
    c.fillShaded(kWood);
    Scatter sc(static_cast<uint32_t>(x));
    for (int k = 0; k < 2; ++k) {
      const double bx = x + 20 + k * 40, h = sc.range(50, 70);
      roundedRect(cr, bx - 13, 560 - h, 26, h, 8);
      c.fillShaded(k == 0 ? kLilac : kMint);
      roundedRect(cr, bx - 6, 560 - h - 12, 12, 14, 3);
      c.fillOutlined(kWhite);
    }
  }
}

void paintCounter(Canvas& c) {
  cairo_t* cr = c.cr();
  roundedRect(cr, -20, 14, 808, c.height(), 24);
  c.fillOutlined(verticalGradient(cr, rgb(0xffc2d9), rgb(0xf58bb4)));
  roundedRect(cr, -20, 4, 808, 34, 16);
  c.fillOutlined(verticalGradient(cr, lighten(kWood, 0.25), kWood));
  for (int i = 0; i < 7; ++i) {
    heart(cr, 54 + i * 110.0, 262, 22);
    c.fill(withAlpha(kWhite, 0.45));
  }
}

// --- The girl ---------------------------------------------------------------------------------

void paintBody(Canvas& c) {
  cairo_t* cr = c.cr();
  const double neckTop = kFaceCy + 80 * kFaceS * kFaceSquash;
  roundedRect(cr, kFaceCx - 44, neckTop, 88, 120, 30);
  c.fillOutlined(kSkinShade);
  // A salon cape over the shoulders, with a collar and dots.
  const double top = neckTop + 96;
  cairo_move_to(cr, kFaceCx - 300, top + 300);
  cairo_curve_to(cr, kFaceCx - 300, top + 80, kFaceCx - 190, top + 10, kFaceCx - 70, top);
  cairo_line_to(cr, kFaceCx + 70, top);
  cairo_curve_to(cr, kFaceCx + 190, top + 10, kFaceCx + 300, top + 80, kFaceCx + 300, top + 300);
  cairo_close_path(cr);
  c.fillShaded(kLilac, 0.25, 0.1);
  Scatter sc(7);
  for (int i = 0; i < 16; ++i) {
    circle(cr, kFaceCx + sc.range(-260, 260), top + sc.range(50, 250), 7);
    c.fill(withAlpha(kWhite, 0.6));
  }
  cairo_move_to(cr, kFaceCx - 76, top + 2);
  cairo_curve_to(cr, kFaceCx - 40, top + 44, kFaceCx + 40, top + 44, kFaceCx + 76, top + 2);
  c.stroke(kOutline, 2 * kLineWeight + 12, true);
  c.stroke(kWhite, 12);
}

void paintFacePicture(Canvas& c) {
  cairo_t* cr = c.cr();
  {
    FaceUnits u(cr);
    circle(cr, -97, 14, 16);
    circle(cr, 97, 14, 16);
    c.fillOutlined(kSkinShade);
  }
  {
    FaceUnits u(cr);
    faceOutline(cr, 0, 0, 1);
  }
  c.fillOutlined(verticalGradient(cr, lighten(kSkin, 0.35), kSkin));
  {
    FaceUnits u(cr);
    for (double side : {-1.0, 1.0}) {
      ellipse(cr, side * L::kCheekX, L::kCheekY + 8, 20, 12);
      cairo_pattern_t* p =
          radialGlow(side * L::kCheekX, L::kCheekY + 8, 20, kBlush, withAlpha(kBlush, 0));
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
    cairo_move_to(cr, -4, 42);
    cairo_curve_to(cr, -1, 47, 3, 47, 6, 43);
  }
  c.stroke(darken(kSkinShade, 0.2), 3.5);
  // Nothing of the head outside the crown's dome: the strands stand on its edge.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 768, kDomeRow);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, 768, kDomeRow);
  ellipse(cr, kFaceCx, kDomeRow, kDomeFootR, kDomeR);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, kFaceCx, kDomeRow);
  cairo_scale(cr, kDomeFootR / kDomeR, 1);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, kDomeR - kLineWeight, rad(180), rad(360));
  cairo_restore(cr);
  c.stroke(kOutline, 2 * kLineWeight);
  // Openings for the eye whites and eyeballs underneath.
  for (int side = 0; side < 2; ++side) {
    eyeOpening(cr, side);
    c.stroke(kOutline, 2 * kLineWeight, true);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
}

void paintEyeBack(Canvas& c, int side) {
  eyeOpening(c.cr(), side);
  c.fill(kWhite);
  (void)side;
}

void paintEyeball(Canvas& c, int side) {
  paintIris(c, kEyeX[side], kEyeRow + 2, kIrisR, kIris);
}

// Frame 1: the open eye's upper lid and lashes. Frame 2: the lid closed over the eye.
void paintEyelid(Canvas& c, int side, bool closed) {
  cairo_t* cr = c.cr();
  const double x = kEyeX[side], y = kEyeRow, d = side == 0 ? -1 : 1;
  if (closed) {
    eyeOpening(cr, side, 1.5);
    c.fill(kSkin);
    cairo_move_to(cr, x - kEyeRx, y + 4);
    cairo_curve_to(cr, x - 16, y + 26, x + 16, y + 26, x + kEyeRx, y + 4);
    c.stroke(kOutline, 5);
    cairo_move_to(cr, x + d * 26, y + 14);
    cairo_line_to(cr, x + d * 36, y + 24);
    c.stroke(kOutline, 3.5);
    return;
  }
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, kEyeRx + 1, kEyeRy + 1);
  cairo_arc(cr, 0, 0, 1, rad(200), rad(340));
  cairo_restore(cr);
  c.stroke(kOutline, 6);
  for (int i = 0; i < 3; ++i) {
    const double a = rad(side == 0 ? 200 + 18 * i : 340 - 18 * i);
    const double lx = x + (kEyeRx + 1) * std::cos(a), ly = y + (kEyeRy + 1) * std::sin(a);
    cairo_move_to(cr, lx, ly);
    cairo_line_to(cr, lx + d * 9 + (i - 1) * 3, ly - 11);
  }
  c.stroke(kOutline, 3.5);
}

enum class Mood { Normal, Happy, Angry, Sad };

void paintBrows(Canvas& c, Mood mood) {
  cairo_t* cr = c.cr();
  const double row = rowOf(hair::kEyebrowsAt.y);
  for (int side = 0; side < 2; ++side) {
    const double x = kEyeX[side], d = side == 0 ? -1 : 1;
    // Inner end (towards the nose) and outer end, and how high the middle arches.
    double inner = row + 8, outer = row + 8, arch = 12;
    switch (mood) {
      case Mood::Normal:
        break;
      case Mood::Happy:
        inner = outer = row + 2;
        arch = 18;
        break;
      case Mood::Angry:
        inner = row + 18;
        outer = row - 2;
        arch = 2;
        break;
      case Mood::Sad:
        inner = row - 4;
        outer = row + 16;
        arch = 4;
        break;
    }
    cairo_move_to(cr, x - d * 30, inner);
    cairo_curve_to(cr, x - d * 10, (inner + outer) / 2 - arch, x + d * 18,
                   (inner + outer) / 2 - arch, x + d * 40, outer);
  }
  c.stroke(darken(kHairBrown, 0.25), 8);
}

void paintLips(Canvas& c, Mood mood) {
  cairo_t* cr = c.cr();
  const double x = hair::kLipsAt.x, y = rowOf(hair::kLipsAt.y);
  const Color line = darken(kLips, 0.25);
  switch (mood) {
    case Mood::Normal:
      cairo_move_to(cr, x - 30, y - 6);
      cairo_curve_to(cr, x - 14, y + 12, x + 14, y + 12, x + 30, y - 6);
      c.stroke(line, 7);
      break;
    case Mood::Happy:
      cairo_move_to(cr, x - 34, y - 10);
      cairo_curve_to(cr, x - 16, y - 4, x + 16, y - 4, x + 34, y - 10);
      cairo_curve_to(cr, x + 24, y + 24, x - 24, y + 24, x - 34, y - 10);
      cairo_close_path(cr);
      c.fillOutlined(kMouth);
      ellipse(cr, x, y + 10, 14, 6);
      c.fill(kTongue);
      break;
    case Mood::Angry:
      cairo_move_to(cr, x - 24, y + 8);
      cairo_curve_to(cr, x - 10, y - 6, x + 10, y - 6, x + 24, y + 8);
      c.stroke(line, 7);
      cairo_move_to(cr, x - 28, y + 10);
      cairo_line_to(cr, x - 20, y + 4);
      c.stroke(line, 5);
      break;
    case Mood::Sad:
      cairo_move_to(cr, x - 26, y + 10);
      cairo_curve_to(cr, x - 12, y - 4, x + 12, y - 4, x + 26, y + 10);
      c.stroke(line, 7);
      break;
  }
}

std::vector<PictureRecipe> recipes() {
  using namespace hair;
  std::vector<PictureRecipe> out = {
      {"HS_bg.png", 768, 1024, 1.0, kSy * kBackgroundScaleY, paintWall},
      {"panel_new.png", 768, 440, 1.0, kSy * kPanelScaleY, paintCounter},
      salonPicture("HS_body.png", kBodySize, kBodyAt, paintBody),
      salonPicture("HS_face.png", kFaceSize, kFaceAt, paintFacePicture),
      salonPicture("HS_LEye_Back.png", kEyeBackSize, kLeftEyeBackAt,
                   [](Canvas& c) { paintEyeBack(c, 0); }),
      salonPicture("HS_REye_Back.png", kEyeBackSize, kRightEyeBackAt,
                   [](Canvas& c) { paintEyeBack(c, 1); }),
      salonPicture("HS_LEyeball.png", kEyeballSize, kLeftEyeballAt,
                   [](Canvas& c) { paintEyeball(c, 0); }),
      salonPicture("HS_REyeball.png", kEyeballSize, kRightEyeballAt,
                   [](Canvas& c) { paintEyeball(c, 1); }),
      salonPicture("HS_eyeani_1_L.png", kEyelidSize, kLeftEyelidAt,
                   [](Canvas& c) { paintEyelid(c, 0, false); }),
      salonPicture("HS_eyeani_1_R.png", kEyelidSize, kRightEyelidAt,
                   [](Canvas& c) { paintEyelid(c, 1, false); }),
      salonPicture("HS_eyeani_2_L.png", kEyelidSize, kLeftEyelidAt,
                   [](Canvas& c) { paintEyelid(c, 0, true); }),
      salonPicture("HS_eyeani_2_R.png", kEyelidSize, kRightEyelidAt,
                   [](Canvas& c) { paintEyelid(c, 1, true); }),
  };
  const struct {
    const char* brows;
    const char* lips;
    Mood mood;
  } moods[] = {{"HS_eyebrow_normal.png", "HS_Normal_Lips.png", Mood::Normal},
               {"HS_eyebrow_happy.png", "HS_Happy_Lips.png", Mood::Happy},
               {"HS_eyebrow_engry.png", "HS_Angry_Lips.png", Mood::Angry},
               {"HS_eyebrow_sad.png", "HS_Sad_Lips.png", Mood::Sad}};
  for (const auto& m : moods) {
    const Mood mood = m.mood;
    out.push_back(salonPicture(m.brows, kEyebrowsSize, kEyebrowsAt,
                               [mood](Canvas& c) { paintBrows(c, mood); }));
    out.push_back(
        salonPicture(m.lips, kLipsSize, kLipsAt, [mood](Canvas& c) { paintLips(c, mood); }));
  }
  return out;
}

const bool registered = registerPictures("hair_girl", recipes());

}  // namespace
}  // namespace zrgen::art
