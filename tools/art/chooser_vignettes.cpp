// The chooser's five vignettes, one shop window per activity: the window (the hit area),
// the girl and her second frame ("LevelN_ch.png"), and the moving pieces. Every picture
// is placed from its layer position, so the pieces meet where the game moves them: the
// spa brush passes over the face, the comb over the hair, the lipstick over the lips, the
// dress hangs from the rail and the flash sits on the camera.
#include <cmath>

#include "tools/art/girl.h"
#include "tools/art/layer.h"
#include "tools/art/vignettes.h"

namespace zrgen::art {

const std::vector<VignetteBox>& vignetteBoxes() {
  static const std::vector<VignetteBox> boxes = {{144, 535, 220, 230},
                                                 {387, 510, 220, 230},
                                                 {632, 536, 220, 230},
                                                 {389, 255, 220, 230},
                                                 {621, 260, 220, 230}};
  return boxes;
}

namespace {

using namespace palette;

constexpr double kInsetX = 13, kInsetTop = 36, kInsetBottom = 13;  // screen units

const VignetteBox& box(int n) {
  return vignetteBoxes()[n - 1];
}

// The window's inner rectangle (below the awning, inside the frame) in the canvas of a
// picture centred at layer point (x, y).
void windowInterior(Canvas& c, int n, double x, double y) {
  const VignetteBox& b = box(n);
  const LayerFrame f{x, y, kChooserSy};
  const Pt tl = f.at(c, b.x - b.w / 2, b.y + b.h / 2), br = f.at(c, b.x + b.w / 2, b.y - b.h / 2);
  roundedRect(c.cr(), tl.x + kInsetX, tl.y + kInsetTop, br.x - tl.x - 2 * kInsetX,
              br.y - tl.y - kInsetTop - kInsetBottom, 10);
}

// Draws `body` clipped to vignette n's window, for pictures that must not spill onto the
// frame.
void insideWindow(Canvas& c, int n, double x, double y, const std::function<void()>& body) {
  cairo_save(c.cr());
  windowInterior(c, n, x, y);
  cairo_clip(c.cr());
  body();
  cairo_restore(c.cr());
}

void awning(Canvas& c, const Color& colour) {
  cairo_t* cr = c.cr();
  const double x0 = 8, x1 = c.width() - 8, y0 = 8, y1 = 30;
  const int stripes = 8;
  const double sw = (x1 - x0) / stripes;
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  for (int i = 0; i < stripes; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x0 + sw * (i + 0.5), y1, sw / 2, 0, kPi);
  }
  c.fillOutlined(colour);
  for (int i = 1; i < stripes; i += 2) {
    cairo_rectangle(cr, x0 + sw * i, y0 + 2, sw, y1 - y0 - 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x0 + sw * (i + 0.5), y1, sw / 2 - 1.5, 0, kPi);
    c.fill(withAlpha(kWhite, 0.8));
  }
}

using Interior = std::function<void(Canvas&, double x0, double y0, double x1, double y1)>;

// Picture 1 of a vignette: frame, awning, the room behind the girl.
void shopWindow(Canvas& c, const Color& awningColour, const Color& wall, const Interior& room) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  roundedRect(cr, 4, 4, w - 8, h - 8, 18);
  c.fillShaded(kCream, 0.4, 0.08);
  const double x0 = kInsetX, y0 = kInsetTop, x1 = w - kInsetX, y1 = h - kInsetBottom;
  roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 10);
  c.fillOutlined(verticalGradient(cr, lighten(wall, 0.35), wall));
  cairo_save(cr);
  roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 10);
  cairo_clip(cr);
  room(c, x0, y0, x1, y1);
  cairo_rectangle(cr, x0 - 4, y1 - 22, x1 - x0 + 8, 30);
  c.fillOutlined(verticalGradient(cr, kWood, darken(kWood, 0.15)));
  cairo_restore(cr);
  awning(c, awningColour);
}

void dotsPattern(Canvas& c, double x0, double y0, double x1, double y1, const Color& colour) {
  for (double y = y0 + 12; y < y1; y += 22)
    for (double x = x0 + 10 + (static_cast<int>(y) / 22 % 2) * 11; x < x1; x += 22) {
      circle(c.cr(), x, y, 3);
      c.fill(colour);
    }
}

void mirror(Canvas& c, double cx, double cy, double rx, double ry, bool bulbs) {
  cairo_t* cr = c.cr();
  ellipse(cr, cx, cy, rx + 7, ry + 7);
  c.fillShaded(kGold, 0.4, 0.1);
  ellipse(cr, cx, cy, rx, ry);
  c.fillOutlined(verticalGradient(cr, rgb(0xeefaff), rgb(0xbfe4f5)));
  cairo_move_to(cr, cx - rx * 0.5, cy - ry * 0.1);
  cairo_line_to(cr, cx - rx * 0.1, cy - ry * 0.6);
  c.stroke(withAlpha(kWhite, 0.9), 4);
  if (!bulbs) return;
  for (int i = 0; i < 8; ++i) {
    const double a = kPi + i * kPi / 7;
    circle(cr, cx + (rx + 7) * std::cos(a), cy + (ry + 7) * std::sin(a), 5);
    c.fillOutlined(kYellow);
  }
}

// The girl's head and shoulders for the close-up vignettes, centred at canvas point p.
void bust(Canvas& c, Pt p, double s, const GirlLook& look) {
  paintHairBack(c, p.x, p.y, s, look);
  paintShoulders(c, p.x, p.y, s, look);
  paintFace(c, p.x, p.y, s, look);
  paintHairFront(c, p.x, p.y, s, look);
}

GirlLook girl(bool second) {
  GirlLook look;
  if (second) {
    look.eyes = Eyes::Happy;
    look.mouth = Mouth::Open;
  }
  return look;
}

constexpr double kFaceScale = 0.42;  // close-ups
constexpr double kBodyScale = 0.26;  // standing girls

// ---- Vignette 1: the spa. ----

constexpr double kSpaFaceX = 143, kSpaFaceY = 528;

void spaWindow(Canvas& c) {
  shopWindow(c, kMint, rgb(0xc9f2e4), [](Canvas& cv, double x0, double y0, double x1, double y1) {
    for (double y = y0; y < y1; y += 24)
      for (double x = x0; x < x1; x += 24) {
        roundedRect(cv.cr(), x + 2, y + 2, 20, 20, 4);
        cv.fill(withAlpha(kWhite, 0.35));
      }
  });
}

void spaGirl(Canvas& c, bool second) {
  const LayerFrame f{144, 535, kChooserSy};
  GirlLook look = girl(second);
  look.style = HairStyle::Towel;
  look.dress = kWhite;
  look.trim = kMint;
  insideWindow(c, 1, 144, 535, [&] { bust(c, f.at(c, kSpaFaceX, kSpaFaceY), kFaceScale, look); });
}

// The mask fades in over the face: mint paste with cucumber slices on the eyes.
void spaMask(Canvas& c) {
  cairo_t* cr = c.cr();
  const double s = kFaceScale, cx = c.cx(), cy = c.cy();
  faceOutline(cr, cx, cy, s * 0.96);
  cairo_pattern_t* paste = verticalGradient(cr, rgb(0xb6efcf), rgb(0x8fdcb4));
  cairo_set_source(cr, paste);
  cairo_fill(cr);
  cairo_pattern_destroy(paste);
  Scatter sc(41);
  for (int i = 0; i < 14; ++i) {
    circle(cr, cx + sc.range(-30, 30), cy + sc.range(-30, 36), 1.6);
    c.fill(withAlpha(kDarkLeaf, 0.5));
  }
  for (double side : {-1.0, 1.0}) {
    const double ex = cx + side * FaceLandmarks::kEyeX * s, ey = cy + FaceLandmarks::kEyeY * s;
    circle(cr, ex, ey, 12);
    c.fillOutlined(kGreen);
    circle(cr, ex, ey, 9);
    c.fill(rgb(0xd8f5c0));
    for (int k = 0; k < 6; ++k) {
      const double a = k * kPi / 3;
      ellipse(cr, ex + 4.5 * std::cos(a), ey + 4.5 * std::sin(a), 1.2, 1.8);
      c.fill(rgb(0x9fcf7a));
    }
  }
  cairo_move_to(cr, cx - 7, cy + FaceLandmarks::kMouthY * s - 2);
  cairo_curve_to(cr, cx - 3, cy + FaceLandmarks::kMouthY * s + 3, cx + 3,
                 cy + FaceLandmarks::kMouthY * s + 3, cx + 7, cy + FaceLandmarks::kMouthY * s - 2);
  c.stroke(darken(kLips, 0.25), 2.5);
}

// The mask brush. Its bristles sit on the picture's centre, which the game moves over
// the face; the handle points up and away.
void spaBrush(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, c.cx(), c.cy() + 6);
  cairo_rotate(cr, rad(40));
  roundedRect(cr, -5, -62, 10, 44, 5);
  c.fillShaded(kWood, 0.3, 0.1);
  roundedRect(cr, -8, -22, 16, 12, 3);
  c.fillShaded(kSilver, 0.3, 0.1);
  cairo_move_to(cr, -8, -10);
  cairo_curve_to(cr, -10, 4, -4, 10, 0, 12);
  cairo_curve_to(cr, 4, 10, 10, 4, 8, -10);
  cairo_close_path(cr);
  c.fillShaded(kMint, 0.2, 0.15);
  cairo_restore(cr);
}

// In front of everything: the window sill with a lotus and candles.
void spaSill(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  roundedRect(cr, 8, h - 34, w - 16, 22, 8);
  c.fillShaded(kWhite, 0.2, 0.12);
  for (int i = 0; i < 3; ++i) {
    roundedRect(cr, w - 62 + i * 14, h - 52 + (i % 2) * 6, 11, 20 - (i % 2) * 6, 3);
    c.fillShaded(kCream, 0.3, 0.1);
    drop(cr, w - 56.5 + i * 14, h - 56 + (i % 2) * 6, 3);
    c.fill(kOrange);
  }
  for (int k = 0; k < 5; ++k) {
    leaf(cr, 42, h - 36, 22, 8, -90 + (k - 2) * 32);
    c.fillShaded(k % 2 ? kPink : kRose, 0.3, 0.05);
  }
}

// ---- Vignette 2: the hair salon. ----

// The girl sits right of the window's centre: her loose strands ("LS_Level2_str%d.png",
// around x 327 to 374) hang at her left, where the comb works, and the scissors (x 461)
// trim the ends on her right. The comb starts on the top of her hair.
constexpr double kSalonHeadX = 420, kSalonHeadY = 520;

void salonWindow(Canvas& c) {
  shopWindow(c, kLilac, rgb(0xe6dcff), [](Canvas& cv, double x0, double y0, double x1, double y1) {
    dotsPattern(cv, x0, y0, x1, y1, withAlpha(kWhite, 0.5));
    mirror(cv, (x0 + x1) / 2, y0 + 70, 70, 60, true);
  });
}

void salonGirl(Canvas& c, bool second) {
  const LayerFrame f{387, 510, kChooserSy};
  insideWindow(c, 2, 387, 510,
               [&] { bust(c, f.at(c, kSalonHeadX, kSalonHeadY), kFaceScale, girl(second)); });
}

void salonComb(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, c.cx(), c.cy());
  cairo_rotate(cr, rad(-25));
  cairo_rectangle(cr, -26, -2, 52, 12);
  for (int i = 0; i < 9; ++i) roundedRect(cr, -25 + i * 5.8, -2, 3.5, 16, 1.7);
  roundedRect(cr, -28, -10, 56, 12, 5);
  c.fillShaded(kHotPink, 0.35, 0.1);
  cairo_restore(cr);
}

// The salon cape over her shoulders, in front of the girl.
void salonCape(Canvas& c) {
  const LayerFrame f{391, 508, kChooserSy};
  insideWindow(c, 2, 391, 508, [&] {
    cairo_t* cr = c.cr();
    const Pt neck = f.at(c, kSalonHeadX, kSalonHeadY);
    const double s = kFaceScale, top = neck.y + 128 * s;
    cairo_move_to(cr, neck.x - 30, top);
    cairo_curve_to(cr, neck.x - 75, top + 10, neck.x - 100, top + 40, neck.x - 108, c.height());
    cairo_line_to(cr, neck.x + 108, c.height());
    cairo_curve_to(cr, neck.x + 100, top + 40, neck.x + 75, top + 10, neck.x + 30, top);
    cairo_close_path(cr);
    c.fillShaded(kPurple, 0.3, 0.05);
    for (int i = 0; i < 6; ++i) {
      star(cr, neck.x - 60 + i * 24, top + 30 + (i % 2) * 14, 6, 3, 5);
      c.fill(withAlpha(kWhite, 0.8));
    }
    roundedRect(cr, neck.x - 30, top - 6, 60, 12, 6);
    c.fillShaded(kWhite, 0.2, 0.1);
  });
}

// The scissors open and close about their pivot (the pictures' centre): the upper blade
// and the lower blade turn opposite ways.
void salonBlade(Canvas& c, bool upper) {
  cairo_t* cr = c.cr();
  const double dir = upper ? -1 : 1;
  cairo_save(cr);
  cairo_translate(cr, c.cx(), c.cy());
  cairo_rotate(cr, rad(dir * 14));
  cairo_move_to(cr, 0, -5 * dir);
  cairo_line_to(cr, -44, 0);
  cairo_line_to(cr, 0, 6 * dir);
  cairo_close_path(cr);
  c.fillShaded(kSilver, 0.4, 0.2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 22, 5 * dir, 10, 0, 2 * kPi);
  c.stroke(kOutline, 6 + 2 * kLineWeight, true);
  c.stroke(kHotPink, 6);
  cairo_move_to(cr, 2, 0);
  cairo_line_to(cr, 12, 3 * dir);
  c.stroke(kOutline, 6 + 2 * kLineWeight, true);
  c.stroke(kHotPink, 6);
  cairo_restore(cr);
}

void salonPivot(Canvas& c) {
  circle(c.cr(), c.cx(), c.cy(), 4);
  c.fillOutlined(kGold);
}

// Loose strands of her hair, swinging as the comb passes.
void salonLock(Canvas& c, int k) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height(), bend = (k - 1) * 4;
  cairo_move_to(cr, w * 0.55, 4);
  cairo_curve_to(cr, w * 0.9, h * 0.3, w * 0.1 + bend, h * 0.55, w * 0.45, h - 8);
  cairo_curve_to(cr, w * 0.6, h - 2, w * 0.75, h - 10, w * 0.7, h - 18);
  c.stroke(kOutline, 7 + 2 * kLineWeight, true);
  c.stroke(kHairBrown, 7);
  cairo_move_to(cr, w * 0.6, 10);
  cairo_curve_to(cr, w * 0.8, h * 0.3, w * 0.3 + bend, h * 0.5, w * 0.5, h * 0.8);
  c.stroke(withAlpha(lighten(kHairBrown, 0.4), 0.8), 2);
}

// ---- Vignette 3: the make-up table. ----

constexpr double kMakeupHeadX = 637, kMakeupHeadY = 531;

void makeupWindow(Canvas& c) {
  shopWindow(c, kPink, rgb(0xffd6e6), [](Canvas& cv, double x0, double y0, double x1, double y1) {
    for (double x = x0 + 8; x < x1; x += 26) {
      cairo_rectangle(cv.cr(), x, y0, 12, y1 - y0);
      cv.fill(withAlpha(kWhite, 0.3));
    }
    mirror(cv, (x0 + x1) / 2 + 5, y0 + 72, 66, 62, true);
  });
}

void makeupGirl(Canvas& c, bool second) {
  const LayerFrame f{632, 536, kChooserSy};
  insideWindow(c, 3, 632, 536,
               [&] { bust(c, f.at(c, kMakeupHeadX, kMakeupHeadY), kFaceScale, girl(second)); });
}

// The painted lips and cheeks that fade in while the lipstick works.
void makeupPaint(Canvas& c) {
  cairo_t* cr = c.cr();
  const double s = kFaceScale, mx = c.cx(), my = c.cy();
  for (double side : {-1.0, 1.0}) {
    const double bx = mx + side * FaceLandmarks::kCheekX * s;
    const double by = my - (FaceLandmarks::kMouthY - FaceLandmarks::kCheekY) * s;
    ellipse(cr, bx, by, 10, 6);
    cairo_pattern_t* p = radialGlow(bx, by, 10, rgb(0xff5f8f, 0.75), rgb(0xff5f8f, 0));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  cairo_move_to(cr, mx - 10, my - 1);
  cairo_curve_to(cr, mx - 6, my - 5, mx - 2, my - 4, mx, my - 2);
  cairo_curve_to(cr, mx + 2, my - 4, mx + 6, my - 5, mx + 10, my - 1);
  cairo_curve_to(cr, mx + 6, my + 6, mx - 6, my + 6, mx - 10, my - 1);
  cairo_close_path(cr);
  c.fillShaded(rgb(0xe0245e), 0.3, 0.05);
}

// The lipstick: its tip is 13 px above the picture's centre, at the height of the lips
// when the game moves the lipstick along below them.
void makeupLipstick(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, c.cx(), c.cy() - kChooserSy * 15.5);
  cairo_rotate(cr, rad(20));
  cairo_move_to(cr, -6, 16);
  cairo_line_to(cr, -6, 4);
  cairo_curve_to(cr, -6, -2, 2, -6, 6, -2);
  cairo_line_to(cr, 6, 16);
  cairo_close_path(cr);
  c.fillShaded(rgb(0xe0245e), 0.35, 0.05);
  roundedRect(cr, -9, 16, 18, 12, 2);
  c.fillShaded(kGold, 0.4, 0.1);
  roundedRect(cr, -10, 28, 20, 30, 4);
  c.fillShaded(kHotPink, 0.35, 0.1);
  cairo_restore(cr);
}

void makeupCompact(Canvas& c) {
  cairo_t* cr = c.cr();
  const double cx = c.cx(), cy = c.cy();
  ellipse(cr, cx, cy - 12, 22, 14);
  c.fillShaded(kGold, 0.4, 0.1);
  ellipse(cr, cx, cy - 12, 16, 9);
  c.fillOutlined(verticalGradient(cr, rgb(0xeefaff), kSky));
  ellipse(cr, cx, cy + 12, 22, 12);
  c.fillShaded(kGold, 0.4, 0.1);
  ellipse(cr, cx, cy + 11, 15, 7);
  c.fillShaded(kRose, 0.2, 0.1);
}

void makeupSparkles(Canvas& c) {
  const double pts[][3] = {
      {0.12, 0.2, 9}, {0.88, 0.16, 11}, {0.08, 0.7, 7}, {0.93, 0.62, 8}, {0.78, 0.9, 6}};
  for (auto& p : pts) paintSparkle(c, c.width() * p[0], c.height() * p[1], p[2], kYellow);
}

// ---- Vignette 4: the wardrobe. ----

constexpr double kRailY = 251;  // the hanger's hook (its anchor) hangs on the rail here

void wardrobeWindow(Canvas& c) {
  shopWindow(c, kYellow, rgb(0xfff1c9), [](Canvas& cv, double x0, double y0, double x1, double y1) {
    for (double x = x0 + 14; x < x1; x += 36) {
      for (double y = y0 + 16; y < y1; y += 36) {
        heart(cv.cr(), x, y, 12);
        cv.fill(withAlpha(kPink, 0.3));
      }
    }
  });
}

void standingGirl(Canvas& c, int n, double x, double y, double girlX, bool second,
                  const Color& dress) {
  const LayerFrame f{x, y, kChooserSy};
  GirlLook look = girl(second);
  look.dress = dress;
  insideWindow(c, n, x, y, [&] {
    const Pt p = f.at(c, girlX, y);
    const double top = f.at(c, 0, box(n).y + box(n).h / 2).y + kInsetTop + 2;
    paintStandingGirl(c, p.x, top + 135 * kBodyScale, kBodyScale, look, second);
  });
}

// A dress on a hanger; the hook's top is the picture's top centre, where the game anchors
// the swinging picture.
void wardrobeDress(Canvas& c) {
  cairo_t* cr = c.cr();
  const double cx = c.cx();
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, 7, 5, kPi, 2.2 * kPi);
  c.stroke(kSteel, 3);
  cairo_move_to(cr, cx, 12);
  cairo_line_to(cr, cx + 30, 24);
  cairo_line_to(cr, cx - 30, 24);
  cairo_close_path(cr);
  c.stroke(kOutline, 3 + 2 * kLineWeight, true);
  c.stroke(kSteel, 3);
  cairo_move_to(cr, cx - 16, 22);
  cairo_line_to(cr, cx + 16, 22);
  cairo_curve_to(cr, cx + 20, 44, cx + 34, 66, cx + 38, c.height() - 6);
  cairo_curve_to(cr, cx + 12, c.height(), cx - 12, c.height(), cx - 38, c.height() - 6);
  cairo_curve_to(cr, cx - 34, 66, cx - 20, 44, cx - 16, 22);
  cairo_close_path(cr);
  c.fillShaded(kMint, 0.3, 0.08);
  roundedRect(cr, cx - 19, 40, 38, 7, 3);
  c.fillOutlined(kWhite);
  for (int i = 0; i < 3; ++i) {
    circle(cr, cx - 18 + i * 18, 62 + (i % 2) * 8, 3);
    c.fill(withAlpha(kWhite, 0.8));
  }
}

// The clothes rail the dress hangs from, in front of the room.
void wardrobeRail(Canvas& c) {
  const LayerFrame f{389, 264, kChooserSy};
  insideWindow(c, 4, 389, 264, [&] {
    cairo_t* cr = c.cr();
    const Pt a = f.at(c, 270, kRailY), b = f.at(c, 352, kRailY);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    c.stroke(kOutline, 5 + 2 * kLineWeight, true);
    c.stroke(kGold, 5);
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, b.x, c.height());
    c.stroke(kOutline, 5 + 2 * kLineWeight, true);
    c.stroke(kGold, 5);
    circle(cr, b.x, b.y, 5);
    c.fillOutlined(kGold);
  });
}

// ---- Vignette 5: the photo studio. ----

void studioWindow(Canvas& c) {
  shopWindow(c, kSky, rgb(0xcfe8ff), [](Canvas& cv, double x0, double y0, double x1, double y1) {
    Scatter s(51);
    for (int i = 0; i < 12; ++i) {
      star(cv.cr(), s.range(x0, x1), s.range(y0, y1 - 20), s.range(4, 8), 2.5, 5, s.range(0, 60));
      cv.fill(withAlpha(kWhite, 0.7));
    }
    ellipse(cv.cr(), (x0 + x1) / 2 + 20, y1 - 24, 60, 12);
    cv.fill(withAlpha(kWhite, 0.4));
  });
}

// The camera looks right at the girl; its flash unit is on top, where the game flashes
// the burst picture (layer point (597, 351)).
void studioCamera(Canvas& c) {
  cairo_t* cr = c.cr();
  const LayerFrame f{582, 273, kChooserSy};
  const Pt flash = f.at(c, 597, 351);
  const double top = flash.y + 14, cx = c.cx();
  for (double dx : {-22.0, 0.0, 22.0}) {
    cairo_move_to(cr, cx, top + 34);
    cairo_line_to(cr, cx + dx, c.height() - 4);
  }
  c.stroke(kOutline, 4 + 2 * kLineWeight, true);
  c.stroke(kSteel, 4);
  roundedRect(cr, flash.x - 8, top - 8, 16, 10, 2);
  c.fillShaded(kSilver, 0.4, 0.1);
  roundedRect(cr, cx - 24, top, 48, 30, 6);
  c.fillShaded(rgb(0x5b6b8a), 0.3, 0.1);
  circle(cr, cx + 18, top + 15, 11);
  c.fillShaded(kSteel, 0.4, 0.1);
  circle(cr, cx + 18, top + 15, 6);
  c.fillOutlined(kDeepBlue);
}

void studioFlash(Canvas& c) {
  paintSoftGlow(c, c.cx(), c.cy(), std::min(c.width(), c.height()) / 2, withAlpha(kYellow, 0.8));
  star(c.cr(), c.cx(), c.cy(), c.height() * 0.42, c.height() * 0.16, 8);
  c.fillOutlined(kWhite);
}

// Bunting along the top of the studio window, in front of the girl.
void studioBunting(Canvas& c) {
  const LayerFrame f{617, 257, kChooserSy};
  insideWindow(c, 5, 617, 257, [&] {
    cairo_t* cr = c.cr();
    const double y = f.at(c, 0, box(5).y + box(5).h / 2).y + kInsetTop;
    const Color flags[] = {kPink, kYellow, kMint, kLilac};
    for (int i = 0; i < 9; ++i) {
      const double x = 20 + i * 22;
      cairo_move_to(cr, x - 9, y + 2);
      cairo_line_to(cr, x + 9, y + 2);
      cairo_line_to(cr, x, y + 20);
      cairo_close_path(cr);
      c.fillOutlined(flags[i % 4]);
    }
  });
}

PictureRecipe squeezed(std::string name, int w, int h, std::function<void(Canvas&)> draw) {
  return {std::move(name), w, h, 1, kChooserSy, std::move(draw)};
}

std::vector<PictureRecipe> recipes() {
  std::vector<PictureRecipe> out = {
      squeezed("LS_Level1_1.png", 220, 230, spaWindow),
      squeezed("LS_Level1_2.png", 220, 230, [](Canvas& c) { spaGirl(c, false); }),
      squeezed("Level1_ch.png", 220, 230, [](Canvas& c) { spaGirl(c, true); }),
      squeezed("LS_Level1_3.png", 100, 120, spaMask),
      squeezed("LS_Level1_4.png", 70, 90, spaBrush),
      squeezed("LS_Level1_5.png", 220, 230, spaSill),

      squeezed("LS_Level2_1.png", 220, 230, salonWindow),
      squeezed("LS_Level2_2.png", 220, 230, [](Canvas& c) { salonGirl(c, false); }),
      squeezed("Level2_ch.png", 220, 230, [](Canvas& c) { salonGirl(c, true); }),
      squeezed("LS_Level2_3.png", 70, 44, salonComb),
      squeezed("LS_Level2_4.png", 220, 230, salonCape),
      squeezed("LS_Level2_sce1.png", 80, 80, [](Canvas& c) { salonBlade(c, true); }),
      squeezed("LS_Level2_sce2.png", 80, 80, salonPivot),
      squeezed("LS_Level2_sce3.png", 80, 80, [](Canvas& c) { salonBlade(c, false); }),

      squeezed("LS_Level3_1.png", 220, 230, makeupWindow),
      squeezed("LS_Level3_2.png", 220, 230, [](Canvas& c) { makeupGirl(c, false); }),
      squeezed("Level3_ch.png", 220, 230, [](Canvas& c) { makeupGirl(c, true); }),
      squeezed("LS_Level3_3.png", 100, 56, makeupPaint),
      squeezed("LS_Level3_4.png", 60, 110, makeupLipstick),
      squeezed("LS_Level3_5.png", 60, 70, makeupCompact),
      squeezed("LS_Level3_6.png", 210, 200, makeupSparkles),

      squeezed("LS_Level4_1.png", 220, 230, wardrobeWindow),
      squeezed("LS_Level4_2.png", 220, 230,
               [](Canvas& c) { standingGirl(c, 4, 389, 255, 430, false, kHotPink); }),
      squeezed("Level4_ch.png", 220, 230,
               [](Canvas& c) { standingGirl(c, 4, 389, 255, 430, true, kHotPink); }),
      squeezed("LS_Level4_3.png", 80, 100, wardrobeDress),
      squeezed("LS_Level4_4.png", 220, 230, wardrobeRail),

      squeezed("LS_Level5_1.png", 220, 230, studioWindow),
      squeezed("LS_Level5_2.png", 150, 230,
               [](Canvas& c) { standingGirl(c, 5, 635, 260, 650, false, kYellow); }),
      squeezed("Level5_ch.png", 150, 230,
               [](Canvas& c) { standingGirl(c, 5, 635, 260, 650, true, kYellow); }),
      squeezed("LS_Level5_3.png", 76, 150, studioCamera),
      squeezed("LS_Level5_4.png", 64, 64, studioFlash),
      squeezed("LS_Level5_5.png", 220, 230, studioBunting),
  };
  const auto locks = numbered("LS_Level2_str%d.png", 1, 3);
  for (int k = 0; k < 3; ++k)
    out.push_back(squeezed(locks[k], 36, 90, [k](Canvas& c) { salonLock(c, k); }));
  return out;
}

const bool registered = registerPictures("chooser_vignettes", recipes());

}  // namespace
}  // namespace zrgen::art
