// The hair salon's tools and hair: the panel's twelve tools and their shadow, the colour
// bottle and its cap (tinted by the game), the arrows, the hint hand, what follows the
// finger (the shampoo hand, the towel, the shower head), the foam bubble, the water drop,
// the colour sparkle, the hit dot and the strands in their three kinds with a second
// flutter frame each.
//
// Strands are drawn light, for the game tints them: root at the bottom (the anchor lies
// 5% up the picture), tip at the top. Their size (hair/hair_layout.h) is the hit
// rectangle of every strand test and the unit of the cut.
#include <cmath>

#include "hair/hair_layout.h"
#include "tools/art/icons.h"
#include "tools/art/shapes.h"
#include "tools/core/registry.h"

namespace zrgen::art {
namespace {

using namespace palette;

constexpr double kSy = hair::kLayerScaleY;

// --- Strands ------------------------------------------------------------------------------------

enum class Lock { Straight, Curl, SoftCurl };

const Color kStrandFill = rgb(0xfbf7f4);
// The game's line colour, mostly faded into the fill: light enough that many strands lying
// on each other read as one soft head of hair, not a tangle of dark lines.
const Color kStrandLine = mix(kStrandFill, kOutline, 0.3);
// Darker at the root, lightest towards the tip: a gentle gradient along every lock.
const Color kStrandRoot = darken(kStrandFill, 0.08);
const Color kStrandTip = kStrandFill;

// The lock's centre line at height t (0 root .. 1 tip), as an x offset from the middle.
double sway(Lock lock, double t, int frame) {
  const double bend = frame == 1 ? 2.5 * t * t : -2.5 * t * t;
  switch (lock) {
    case Lock::Straight:
      return bend;
    case Lock::SoftCurl:
      return 5.0 * std::sin(t * 2.5 * kPi + frame * 0.6) * (0.3 + 0.7 * t) + bend;
    case Lock::Curl:
      break;
  }
  return 2.5 * std::sin(t * 3 * kPi + frame * 0.9) * t + bend;
}

// Half the width at height t: full at the root, tapering smoothly to a rounded tip of a
// third of that (a waved lock is a little thinner, so its waves stay inside the picture).
double halfWidth(Lock lock, double t) {
  const double full = lock == Lock::SoftCurl ? 10.0 : 12.5;
  return full * (1 - 0.62 * t * t);
}

// The lock's outline: left edge up, a round tip, right edge down, a round cap below the
// root that covers the scalp.
void lockPath(cairo_t* cr, Lock lock, int frame, double w, double root, double tipY) {
  const int n = 48;
  auto yAt = [&](double t) { return root - t * (root - tipY); };
  auto xAt = [&](double t) { return w / 2 + sway(lock, t, frame); };
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    const double x = xAt(t) - halfWidth(lock, t);
    if (i == 0)
      cairo_move_to(cr, x, yAt(t));
    else
      cairo_line_to(cr, x, yAt(t));
  }
  cairo_arc(cr, xAt(1), tipY, halfWidth(lock, 1), kPi, 2 * kPi);
  for (int i = n; i >= 0; --i) {
    const double t = double(i) / n;
    cairo_line_to(cr, xAt(t) + halfWidth(lock, t), yAt(t));
  }
  cairo_arc(cr, xAt(0), root, halfWidth(lock, 0), 0, kPi);
  cairo_close_path(cr);
}

// Fills the current path with the root-to-tip gradient and gives it the soft outline.
void fillLock(Canvas& c, double root, double tipY) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, root, 0, tipY);
  addStop(p, 0, kStrandRoot);
  addStop(p, 0.55, mix(kStrandRoot, kStrandTip, 0.8));
  addStop(p, 1, kStrandTip);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.stroke(kStrandLine, 1.3);
}

// One soft highlight: a faint wide glow with a brighter core, a little left of the middle
// of the lock between heights t0 and t1.
void lockShine(Canvas& c, Lock lock, int frame, double root, double tipY, double t0, double t1) {
  cairo_t* cr = c.cr();
  const int n = 24;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i <= n; ++i) {
      const double t = t0 + (t1 - t0) * i / n;
      const double x = c.width() / 2 + sway(lock, t, frame) - halfWidth(lock, t) * 0.38;
      const double y = root - t * (root - tipY);
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (pass == 0)
      c.stroke(withAlpha(kWhite, 0.3), 6);
    else
      c.stroke(withAlpha(kWhite, 0.6), 2.4);
  }
}

// A ringlet: a thin lock wound into coils from the root to the tip, each coil a slanted
// loop a little smaller than the one below, lit on its upper edge and shaded under it.
void paintRinglet(Canvas& c, int frame) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  const double root = h * 0.95;
  const int coils = 12;
  const double top = 15;
  for (int i = coils - 1; i >= 0; --i) {
    const double t = double(i) / (coils - 1);
    const double y = root - 4 - t * (root - 4 - top);
    const double x = w / 2 + sway(Lock::Curl, t, frame);
    const double r = 13.5 * (1 - 0.3 * t);
    const double ry = r * 0.95;
    const Color base = mix(kStrandRoot, kStrandTip, 0.3 + 0.7 * t);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rad(i % 2 ? 14 : -14));
    ellipse(cr, 0, 0, r, ry);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - ry, 0, y + ry);
    addStop(p, 0, lighten(base, 0.3));
    addStop(p, 0.5, base);
    addStop(p, 1, darken(base, 0.1));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.stroke(kStrandLine, 1.3);
    // The coil's inner turn, a faint curve, and one soft shine on its upper left.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y + ry * 0.1, r * 0.62, rad(20), rad(160));
    c.stroke(withAlpha(kStrandLine, 0.45), 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r * 0.6, rad(205), rad(265));
    c.stroke(withAlpha(kWhite, 0.75), 2.4);
  }
}

void paintLock(Canvas& c, Lock lock, int frame) {
  if (lock == Lock::Curl) return paintRinglet(c, frame);
  const double root = c.height() * 0.95;
  const double tipY = 4 + halfWidth(lock, 1);
  lockPath(c.cr(), lock, frame, c.width(), root, tipY);
  fillLock(c, root, tipY);
  lockShine(c, lock, frame, root, tipY, 0.18, 0.58);
}

// --- Small things -------------------------------------------------------------------------------

void paintShadow(Canvas& c) {
  ellipse(c.cr(), c.cx(), c.cy(), c.width() / 2 - 2, c.height() / 2 - 2);
  c.fill(rgb(0x5b3a4e, 0.22));
}

void paintDot(Canvas& c) {
  circle(c.cr(), c.cx(), c.cy(), c.width() / 2);
  c.fill(rgb(0x000000));
}

void paintBubble(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = std::min(c.width(), c.height()) / 2 - 3;
  circle(cr, c.cx(), c.cy(), r);
  cairo_pattern_t* p = radialGlow(c.cx(), c.cy(), r, rgb(0xffffff, 0.35), rgb(0xd8f0ff, 0.85));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  circle(cr, c.cx(), c.cy(), r);
  c.stroke(rgb(0x9fc9e8), 2);
  ellipse(cr, c.cx() - r * 0.35, c.cy() - r * 0.4, r * 0.28, r * 0.17);
  c.fill(withAlpha(kWhite, 0.95));
}

void paintWaterDrop(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() * 0.38;
  drop(cr, c.cx(), c.height() - r - 3, r);
  c.fillOutlined(rgb(0x9edcff, 0.9));
  ellipse(cr, c.cx() - r * 0.35, c.height() - r - 5, r * 0.22, r * 0.38);
  c.fill(withAlpha(kWhite, 0.95));
}

void paintSparkle(Canvas& c) {
  paintSoftGlow(c, c.cx(), c.cy(), c.width() / 2, withAlpha(kWhite, 0.6));
  twinkle(c.cr(), c.cx(), c.cy(), c.width() * 0.46);
  c.fill(kWhite);
}

void paintArrow(Canvas& c, int dir) {
  const double r = std::min(c.width(), c.height()) / 2 - kLineWeight - 2;
  paintRoundButton(
      c, c.cx(), c.cy(), r, kButtonArrow,
      [dir](Canvas& cc, double x, double y, double s) { iconArrow(cc, x, y, s, dir); });
}

// A hand pointing up, its fingertip at the picture's centre.
void paintPointingHand(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_translate(cr, c.cx(), c.cy() - 62 * hair::kHintHandScale);
  cairo_scale(cr, hair::kHintHandScale, hair::kHintHandScale);
  const double x = 0, y = 0;
  roundedRect(cr, x - 12, y - 4, 24, 70, 12);
  c.fillShaded(kSkin, 0.35, 0.04);
  roundedRect(cr, x - 34, y + 44, 68, 62, 26);
  c.fillShaded(kSkin, 0.3, 0.06);
  roundedRect(cr, x - 30, y + 100, 60, 28, 8);
  c.fillShaded(kButtonOn, 0.3, 0.1);
  ellipse(cr, x, y + 8, 6, 5);
  c.fill(withAlpha(kWhite, 0.8));
}

// --- Tools
// ----------------------------------------------------------------------------------------

void bottle(Canvas& c, double cx, double bottom, double w, double h, const Color& body) {
  cairo_t* cr = c.cr();
  roundedRect(cr, cx - w / 2, bottom - h, w, h, w * 0.3);
  c.fillShaded(body, 0.3, 0.1);
  roundedRect(cr, cx - w * 0.32, bottom - h * 0.62, w * 0.64, h * 0.32, 6);
  c.fill(withAlpha(kWhite, 0.8));
  heart(cr, cx, bottom - h * 0.47, h * 0.14);
  c.fill(withAlpha(body, 0.9));
  paintGloss(c, cx - w * 0.28, bottom - h * 0.7, w * 0.07, h * 0.16, 0.5);
}

void shampooBottle(Canvas& c) {
  cairo_t* cr = c.cr();
  bottle(c, 60, 92, 52, 60, kPink);
  roundedRect(cr, 52, 18, 16, 16, 3);
  c.fillOutlined(kWhite);
  roundedRect(cr, 50, 10, 34, 9, 4);
  c.fillOutlined(kWhite);
  circle(cr, 28, 28, 9);
  circle(cr, 96, 36, 7);
  c.fillOutlined(rgb(0xeaf6ff));
}

void towelFolded(Canvas& c) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < 3; ++i) {
    roundedRect(cr, 14 + i * 4, 58 - i * 18, 92 - i * 8, 26, 10);
    c.fillShaded(i == 1 ? kSky : kMint, 0.3, 0.1);
  }
  cairo_move_to(cr, 30, 70);
  cairo_line_to(cr, 90, 70);
  c.stroke(withAlpha(kWhite, 0.8), 4);
}

void towelInUse(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 20, 24);
  cairo_curve_to(cr, 60, 8, 110, 8, 150, 24);
  cairo_line_to(cr, 140, 92);
  cairo_curve_to(cr, 100, 108, 70, 108, 30, 92);
  cairo_close_path(cr);
  c.fillShaded(kMint, 0.3, 0.1);
  for (double y : {44.0, 64.0}) {
    cairo_move_to(cr, 32, y);
    cairo_curve_to(cr, 70, y - 8, 100, y - 8, 140, y);
    c.stroke(withAlpha(kWhite, 0.8), 5);
  }
}

// A shower head in the hand: the rose at the top left, where the water starts (its
// spray holes underneath), the handle running down to the right under the finger, the
// hose leaving at the right.
void showerHead(Canvas& c) {
  cairo_t* cr = c.cr();
  const double ax = hair::kShowerAnchor.x * c.width(),
               ay = (1 - hair::kShowerAnchor.y) * c.height();
  const double rx = ax + hair::kShowerRoseFromAnchor.x,
               ry = ay - hair::kShowerRoseFromAnchor.y * kSy;
  // The finger holds the handle 110 left of the anchor.
  const double gx = ax - 110, gy = ay;
  const double ex = gx + 34, ey = gy + 32;  // the handle's end, where the hose joins
  stick(c, rx + 14, ry + 10, ex, ey, 18, kSilver);
  cairo_move_to(cr, ex, ey);
  cairo_curve_to(cr, ex + 70, ey + 30, c.width() - 60, ey - 10, c.width() - 10, c.height() - 6);
  c.stroke(kOutline, 10 + 2 * kLineWeight, true);
  c.stroke(kSteel, 10);
  ellipse(cr, rx, ry, 40, 24);
  c.fillShaded(kSilver, 0.35, 0.1);
  for (int i = 0; i < 5; ++i) {
    circle(cr, rx - 22 + i * 11, ry + 8 + (i % 2) * 4, 3);
    c.fill(kSky);
  }
}

// Upright on the panel: the rose at the top, the handle down.
void showerOnPanel(Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = c.cx();
  stick(c, x, 40, x + 6, 86, 10, kSilver);
  cairo_move_to(cr, x + 6, 86);
  cairo_curve_to(cr, x + 12, 92, x - 8, 92, x - 2, 94);
  c.stroke(kOutline, 6 + 2 * kLineWeight, true);
  c.stroke(kSteel, 6);
  ellipse(cr, x, 26, 24, 17);
  c.fillShaded(kSilver, 0.35, 0.1);
  for (int i = 0; i < 4; ++i) {
    circle(cr, x - 12 + i * 8, 32, 2.5);
    c.fill(kSky);
  }
}

void growerBottle(Canvas& c) {
  cairo_t* cr = c.cr();
  bottle(c, 60, 100, 50, 56, kGreen);
  roundedRect(cr, 50, 24, 20, 22, 5);
  c.fillOutlined(kGold);
  ellipse(cr, 60, 20, 14, 10);
  c.fillOutlined(kHotPink);
  for (auto p : {Pt{24, 32}, Pt{96, 46}, Pt{98, 18}}) {
    twinkle(cr, p.x, p.y, 9);
    c.fill(kYellow);
  }
}

void comb(Canvas& c) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 10, 34, 100, 20, 8);
  c.fillShaded(kHotPink, 0.3, 0.1);
  for (int i = 0; i < 12; ++i) {
    roundedRect(cr, 14 + i * 8, 52, 4, 32, 2);
    c.fill(darken(kHotPink, 0.1));
  }
  cairo_rectangle(cr, 10, 52, 100, 32);
  c.stroke(kOutline, 1.5);
}

void dryer(Canvas& c) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 62, 50, 22, 44, 9);
  c.fillShaded(kPurple, 0.3, 0.1);
  roundedRect(cr, 14, 20, 88, 40, 20);
  c.fillShaded(kLilac, 0.3, 0.1);
  ellipse(cr, 22, 40, 10, 18);
  c.fillOutlined(darken(kLilac, 0.25));
  circle(cr, 80, 40, 10);
  c.fillOutlined(kWhite);
}

void scissors(Canvas& c) {
  cairo_t* cr = c.cr();
  stick(c, 58, 54, 108, 20, 8, kSilver);
  stick(c, 58, 44, 108, 78, 8, kSilver);
  circle(cr, 34, 30, 16);
  circle(cr, 34, 70, 16);
  c.fillOutlined(kHotPink);
  circle(cr, 34, 30, 8);
  circle(cr, 34, 70, 8);
  c.fill(kWhite);
  stick(c, 46, 36, 60, 50, 6, kHotPink);
  stick(c, 46, 64, 60, 50, 6, kHotPink);
  circle(cr, 60, 49, 4);
  c.fillOutlined(kGold);
}

void trimmer(Canvas& c) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 30, 18, 58, 78, 22);
  c.fillShaded(kDeepBlue, 0.3, 0.1);
  roundedRect(cr, 26, 8, 66, 16, 4);
  c.fillOutlined(kSilver);
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, 30 + i * 8, 8);
    cairo_line_to(cr, 30 + i * 8, 2);
  }
  c.stroke(kOutline, 2);
  circle(cr, 59, 56, 8);
  c.fillOutlined(kGreen);
}

void straightener(Canvas& c) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 10, 26, 100, 16, 8);
  c.fillShaded(kHotPink, 0.3, 0.1);
  roundedRect(cr, 10, 46, 100, 16, 8);
  c.fillShaded(kHotPink, 0.3, 0.1);
  roundedRect(cr, 14, 40, 56, 8, 3);
  c.fill(kSilver);
  roundedRect(cr, 80, 30, 28, 28, 10);
  c.fillOutlined(kPurple);
}

void curler(Canvas& c) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 10, 34, 70, 24, 12);
  c.fillShaded(kSilver, 0.35, 0.1);
  cairo_move_to(cr, 18, 30);
  for (int i = 0; i < 4; ++i) cairo_curve_to(cr, 26 + i * 14, 24, 26 + i * 14, 66, 34 + i * 14, 62);
  c.stroke(kGold, 4);
  roundedRect(cr, 78, 30, 34, 32, 10);
  c.fillShaded(kOrange, 0.3, 0.1);
}

void softCurler(Canvas& c) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 72, 40, 40, 18, 8);
  c.fillShaded(kPurple, 0.3, 0.1);
  for (int i = 0; i < 3; ++i) {
    roundedRect(cr, 12 + i * 20, 22 + (i % 2) * 10, 18, 54, 9);
    c.fillShaded(i == 1 ? kYellow : kRose, 0.3, 0.1);
  }
}

void razor(Canvas& c) {
  cairo_t* cr = c.cr();
  stick(c, 60, 40, 60, 100, 12, kSky);
  roundedRect(cr, 20, 16, 80, 28, 8);
  c.fillShaded(kSilver, 0.35, 0.1);
  cairo_move_to(cr, 24, 22);
  cairo_line_to(cr, 96, 22);
  c.stroke(kSteel, 2);
}

// The colour bottle: white so the game's tint shows; the cap picture is the same size and
// holds only the spray cap at the top.
// Both are drawn in screen units: the game shows them at 0.75 on the squeezed layer.
void colourBottle(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  roundedRect(cr, w * 0.16, h * 0.34, w * 0.68, h * 0.62, w * 0.2);
  c.fillShaded(kWhite, 0.0, 0.18);
  roundedRect(cr, w * 0.3, h * 0.52, w * 0.4, h * 0.24, 5);
  c.fill(withAlpha(kWhite, 0.85));
  heart(cr, w * 0.5, h * 0.64, h * 0.12);
  c.fill(withAlpha(kWhite, 0.6));
  paintGloss(c, w * 0.3, h * 0.45, w * 0.05, h * 0.08, 0.6);
}

void colourCap(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  roundedRect(cr, w * 0.28, h * 0.18, w * 0.44, h * 0.18, 6);
  c.fillShaded(kSilver, 0.35, 0.1);
  roundedRect(cr, w * 0.36, h * 0.04, w * 0.26, h * 0.16, 5);
  c.fillShaded(kGrey, 0.3, 0.1);
  roundedRect(cr, w * 0.6, h * 0.08, w * 0.18, h * 0.06, 2);
  c.fillOutlined(kSteel);
}

void shampooHand(Canvas& c) {
  cairo_t* cr = c.cr();
  for (auto p : {Pt{40, 40}, Pt{70, 28}, Pt{104, 42}, Pt{56, 62}, Pt{92, 64}}) {
    circle(cr, p.x, p.y, 18);
    c.fillOutlined(rgb(0xf4fbff));
  }
  roundedRect(cr, 44, 70, 64, 50, 24);
  c.fillShaded(kSkin, 0.3, 0.06);
  for (int i = 0; i < 4; ++i) {
    roundedRect(cr, 46 + i * 15, 52, 14, 34, 7);
    c.fillShaded(kSkin, 0.3, 0.06);
  }
  roundedRect(cr, 56, 116, 40, 28, 8);
  c.fillShaded(kButtonOn, 0.3, 0.1);
}

// A tool picture shown at (1, 0.8) on the salon layer, drawn in its own units: 120 x 96
// screen units, the tool centred.
PictureRecipe panelTool(const std::string& name, void (*paint)(Canvas&)) {
  return {name,
          static_cast<int>(hair::kToolSize.width),
          static_cast<int>(hair::kToolSize.height),
          1.0,
          kSy,
          paint};
}

std::vector<PictureRecipe> recipes() {
  using namespace hair;
  const int sw = static_cast<int>(kStrandSize.width), sh = static_cast<int>(kStrandSize.height);
  auto lock = [](Lock l, int frame) { return [l, frame](Canvas& c) { paintLock(c, l, frame); }; };
  auto size = [](zr::Size s, int& w, int& h) {
    w = static_cast<int>(s.width);
    h = static_cast<int>(s.height);
  };
  int w, h;
  std::vector<PictureRecipe> out = {
      {"Straight_Hair_1.png", sw, sh, 1, 1, lock(Lock::Straight, 0)},
      {"Straight_Hair_2.png", sw, sh, 1, 1, lock(Lock::Straight, 1)},
      {"Curl_Hair_1.png", sw, sh, 1, 1, lock(Lock::Curl, 0)},
      {"Curl_Hair_2.png", sw, sh, 1, 1, lock(Lock::Curl, 1)},
      {"Soft_Curl_Hair_1.png", sw, sh, 1, 1, lock(Lock::SoftCurl, 0)},
      {"Soft_Curl_Hair_2.png", sw, sh, 1, 1, lock(Lock::SoftCurl, 1)},
      panelTool("Panel_ShampooBottle.png", shampooBottle),
      panelTool("HS_Towel.png", towelFolded),
      {"HS_Shower_on_Panel.png", static_cast<int>(kShowerOnPanelSize.width),
       static_cast<int>(kShowerOnPanelSize.height), 1.0, kSy, showerOnPanel},
      panelTool("HS_hair_grower.png", growerBottle),
      panelTool("HS_comb.png", comb),
      panelTool("HS_hair_dryer.png", dryer),
      panelTool("HS_scissors.png", scissors),
      panelTool("HS_trimmer.png", trimmer),
      panelTool("HS_hair-statner.png", straightener),
      panelTool("HS_hair-curler.png", curler),
      panelTool("HS_SoftCurly.png", softCurler),
      panelTool("HS_ToolRazor.png", razor),
  };
  size(kToolShadowSize, w, h);
  out.push_back({"HS_shadow.png", w, h, 1, kSy, paintShadow});
  size(kBottleSize, w, h);
  out.push_back({"HS_colour_bottle.png", w, h, kBottleScale, kBottleScale * kSy, colourBottle});
  out.push_back({"HS_colour_bottle_cap.png", w, h, kBottleScale, kBottleScale * kSy, colourCap});
  size(kArrowSize, w, h);
  out.push_back({"HS_Right_Arrow.png", w, h, 1, kSy, [](Canvas& c) { paintArrow(c, 1); }});
  out.push_back({"HS_Left_Arrow.png", w, h, 1, kSy, [](Canvas& c) { paintArrow(c, -1); }});
  size(kHintHandSize, w, h);
  out.push_back(
      {"HairSalonHand.png", w, h, kHintHandScale, kHintHandScale * kSy, paintPointingHand});
  size(kHitDotSize, w, h);
  out.push_back({"Black_Dot.png", w, h, 1, kSy, paintDot});
  size(kBubbleSize, w, h);
  out.push_back({"ShampooBubble.png", w, h, 1, kSy, paintBubble});
  size(kDropSize, w, h);
  out.push_back({"sprywater.png", w, h, 1, kSy, paintWaterDrop});
  size(kSparkleSize, w, h);
  out.push_back({"HairParticleImage.png", w, h, 1, kSy, paintSparkle});
  size(kShampooHandSize, w, h);
  out.push_back({"ShampooHand.png", w, h, 1, kSy, shampooHand});
  size(kTowelInUseSize, w, h);
  out.push_back({"HS_Towel_on_Use.png", w, h, 1, kSy, towelInUse});
  size(kShowerSize, w, h);
  out.push_back({"HS_Shower.png", w, h, 1, kSy, showerHead});
  return out;
}

const bool registered = registerPictures("hair_tools", recipes());

}  // namespace
}  // namespace zrgen::art
