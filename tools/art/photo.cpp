// The photo shoot's pictures: the sky, the garden in front, a white domed monument on the
// far bank of a lake with its reflection, the lake's ten ripple frames, a bird's nine
// flaps, two clouds, the camera and close buttons, the flash, the dimmed backdrop of the
// photo, the touch blocker and the photo frame.
//
// Drawing order on screen (z): sky 0; clouds and birds 1, 3 and 5 at 3; monument and water
// at 4; garden, reflection and birds 2 and 4 at 5. The garden is see-through above the
// near bank so the lake and the monument show through it.
#include <cmath>

#include "tools/art/icons.h"
#include "tools/art/shapes.h"
#include "tools/core/registry.h"

namespace zrgen::art {
namespace {

using namespace palette;

constexpr double row(double designY) {
  return 1024 - designY;
}

// The lake's picture: 768 x 260 at design y 452 (rows 442 to 702 of the screen).
constexpr int kWaterW = 768, kWaterH = 260;
constexpr double kFarBank = 588;   // design y of the far bank
constexpr double kNearBank = 330;  // design y where the garden starts

void drawSky(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, row(kFarBank));
  addStop(sky, 0, rgb(0x6cc0f5));
  addStop(sky, 1, rgb(0xffe6ef));
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  paintSoftGlow(c, 620, 150, 90, withAlpha(kYellow, 0.5));
  circle(cr, 620, 150, 44);
  c.fill(rgb(0xfff1a8));
  // Far hills along the horizon.
  hill(cr, -10, 780, row(kFarBank), row(kFarBank + 70), 3, 0.3, row(kFarBank - 20));
  c.fill(rgb(0xb9e3c6));
}

// The garden in front: lawn, flower beds and bushes, the far bank's strip of grass in front
// of the monument's foot, trees framing the sides. Clear elsewhere.
void drawGarden(Canvas& c) {
  cairo_t* cr = c.cr();
  // Far bank.
  cairo_rectangle(cr, -10, row(kFarBank + 8), c.width() + 20, 26);
  c.fillOutlined(verticalGradient(cr, rgb(0x9fdca8), rgb(0x7cc98a)));
  for (int i = 0; i < 7; ++i)
    paintBush(c, 30 + 110 * i, row(kFarBank + 10), 70, 30, kLeaf, static_cast<uint32_t>(11 + i));
  // Near bank: the lawn the girl stands on.
  hill(cr, -10, 780, row(kNearBank), row(kNearBank + 18), 2, 0.1, c.height() + 10);
  c.fillOutlined(verticalGradient(cr, rgb(0xa9e58f), rgb(0x6cc25a)));
  // A path of stones to the water.
  for (int i = 0; i < 6; ++i) {
    const double t = i / 5.0;
    ellipse(c.cr(), 384 + (t - 0.5) * 30, row(kNearBank - 40) + t * 260, 36 + 30 * t, 10 + 8 * t);
    c.fillShaded(kCream, 0.2, 0.1);
  }
  // Flower beds.
  Scatter s(5);
  for (int i = 0; i < 34; ++i) {
    const bool left = i % 2 == 0;
    const double x = left ? s.range(10, 230) : s.range(540, 760);
    const double y = s.range(row(kNearBank - 30), c.height() - 20);
    const Color colours[4] = {kHotPink, kYellow, kLilac, kCoral};
    paintFlower(c, x, y, s.range(9, 14), colours[i % 4], kYellow);
  }
  // Trees at the sides, in front of the lake.
  for (double side : {0.0, 1.0}) {
    const double x = side ? 730 : 38;
    roundedRect(cr, x - 12, row(kNearBank + 230), 24, 240, 8);
    c.fillShaded(kBrown, 0.2, 0.1);
    paintRoundTree(c, x, row(kNearBank + 20), 330, side ? kLeaf : kGreen);
  }
}

// A white domed palace: a terrace, a great dome between four minarets, arches.
void paintMonument(Canvas& c, double cx, double base, double s) {
  cairo_t* cr = c.cr();
  const Color marble = rgb(0xfbf7f2), shade = rgb(0xe4dce8);
  // Terrace.
  cairo_rectangle(cr, cx - 200 * s, base - 34 * s, 400 * s, 34 * s);
  c.fillShaded(marble, 0.1, 0.12);
  // Minarets.
  for (double dx : {-180.0, -120.0, 120.0, 180.0}) {
    const double h = std::fabs(dx) > 150 ? 250 : 200;
    roundedRect(cr, cx + (dx - 9) * s, base - (34 + h) * s, 18 * s, h * s, 4 * s);
    c.fillShaded(marble, 0.1, 0.15);
    circle(cr, cx + dx * s, base - (34 + h) * s, 13 * s);
    c.fillShaded(marble, 0.15, 0.15);
    cairo_move_to(cr, cx + dx * s, base - (34 + h + 30) * s);
    cairo_line_to(cr, cx + dx * s, base - (34 + h + 10) * s);
    c.stroke(kGold, 3);
  }
  // Main hall with arches.
  roundedRect(cr, cx - 100 * s, base - 180 * s, 200 * s, 146 * s, 6 * s);
  c.fillShaded(marble, 0.1, 0.12);
  for (double dx : {-62.0, 0.0, 62.0}) {
    const double w = dx == 0 ? 26 : 18, h = dx == 0 ? 90 : 60;
    cairo_move_to(cr, cx + (dx - w) * s, base - 34 * s);
    cairo_line_to(cr, cx + (dx - w) * s, base - (34 + h - w) * s);
    cairo_arc(cr, cx + dx * s, base - (34 + h - w) * s, w * s, kPi, 2 * kPi);
    cairo_line_to(cr, cx + (dx + w) * s, base - 34 * s);
    cairo_close_path(cr);
    c.fillOutlined(verticalGradient(cr, shade, rgb(0xc9bfd6)));
  }
  // The great dome and its drum, with small domes beside it.
  for (double dx : {-78.0, 78.0}) {
    cairo_arc(cr, cx + dx * s, base - 180 * s, 26 * s, kPi, 2 * kPi);
    c.fillShaded(marble, 0.15, 0.15);
  }
  cairo_rectangle(cr, cx - 64 * s, base - 206 * s, 128 * s, 28 * s);
  c.fillShaded(marble, 0.1, 0.12);
  cairo_move_to(cr, cx - 76 * s, base - 206 * s);
  cairo_curve_to(cr, cx - 96 * s, base - 280 * s, cx - 40 * s, base - 320 * s, cx, base - 344 * s);
  cairo_curve_to(cr, cx + 40 * s, base - 320 * s, cx + 96 * s, base - 280 * s, cx + 76 * s,
                 base - 206 * s);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, kWhite, shade));
  cairo_move_to(cr, cx, base - 344 * s);
  cairo_line_to(cr, cx, base - 372 * s);
  c.stroke(kGold, 4);
  circle(cr, cx, base - 374 * s, 5 * s);
  c.fill(kGold);
}

// The monument picture: 440 x 420 at (378, 810), its foot on the far bank.
void drawMonument(Canvas& c) {
  paintMonument(c, c.cx(), c.height() - 4, 1.0);
}

// Its reflection on the water: the monument upside down, faint, fading with depth.
void drawReflection(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_push_group(cr);
  cairo_save(cr);
  // The water's top row is design y 582; the far bank's foot is mirrored there.
  // Mirrored about the water's top row and squashed, as a reflection seen from the bank.
  cairo_translate(cr, c.cx() - 7, 4);
  cairo_scale(cr, 1, -0.62);
  paintMonument(c, 0, 0, 1.0);
  cairo_restore(cr);
  cairo_pop_group_to_source(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, c.height());
  addStop(fade, 0, withAlpha(kWhite, 0.32));
  addStop(fade, 1, withAlpha(kWhite, 0.0));
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
}

void drawWater(Canvas& c, int frame) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  cairo_pattern_t* blue = verticalGradient(cr, rgb(0x8fd8f5), rgb(0x4aa8e0));
  cairo_set_source(cr, blue);
  cairo_fill(cr);
  cairo_pattern_destroy(blue);
  const double phase = frame / 10.0;
  for (int line = 0; line < 9; ++line) {
    const double y = 20 + line * 28;
    const double len = 40 + 6 * (line % 3);
    for (double x = -80; x < c.width() + 80; x += 150) {
      const double ox = x + std::fmod(phase * 150 + line * 47, 150);
      cairo_move_to(cr, ox, y);
      cairo_curve_to(cr, ox + len / 3, y - 4, ox + 2 * len / 3, y - 4, ox + len, y);
    }
  }
  c.stroke(withAlpha(kWhite, 0.6), 3);
}

// A small bird seen from the side, wings at the frame's point of the flap.
void drawBird(Canvas& c, int frame) {
  cairo_t* cr = c.cr();
  const double flap = std::sin(frame / 9.0 * 2 * kPi);
  const double x = c.cx(), y = c.cy() + 4;
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + side * 8, y - 4 - 14 * flap, x + side * 18, y - 2 - 16 * flap,
                   x + side * 26, y - 18 * flap);
  }
  c.stroke(kOutline, 4.5);
  ellipse(cr, x + 4, y, 9, 5);
  c.fillOutlined(kWhite);
  cairo_move_to(cr, x + 13, y - 1);
  cairo_line_to(cr, x + 19, y + 1);
  cairo_line_to(cr, x + 13, y + 3);
  cairo_close_path(cr);
  c.fill(kOrange);
}

void drawPopupBackdrop(Canvas& c) {
  cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
  c.fill(withAlpha(rgb(0x3b2140), 0.6));
}

// The frame: 728 x 964, drawn so that the snapshot (shown at 0.88 of the screen, 7 points
// right of and 2 above the frame's centre) fills its window. Opaque but for the window,
// so the framed picture has no see-through part.
void drawFrame(Canvas& c) {
  cairo_t* cr = c.cr();
  const double wx = c.cx() + 7, wy = c.cy() - 2, ww = 0.88 * 768 - 16, wh = 0.88 * 1024 - 16;
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  roundedRect(cr, wx - ww / 2, wy - wh / 2, ww, wh, 10);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_pattern_t* wood = verticalGradient(cr, rgb(0xffd1e3), rgb(0xff8fbf));
  cairo_set_source(cr, wood);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(wood);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_new_path(cr);
  roundedRect(cr, wx - ww / 2 - 4, wy - wh / 2 - 4, ww + 8, wh + 8, 12);
  c.stroke(kWhite, 6);
  roundedRect(cr, 3, 3, c.width() - 6, c.height() - 6, 14);
  c.stroke(kOutline, 4);
  // Hearts and stars along the border.
  for (int i = 0; i < 14; ++i) {
    const double t = (i + 0.5) / 14;
    for (double y : {10.0, c.height() - 10}) {
      if (i % 2)
        heart(cr, 20 + t * (c.width() - 40), y, 14);
      else
        star(cr, 20 + t * (c.width() - 40), y, 8, 3.5, 5);
      c.fill(i % 2 ? kHotPink : kYellow);
    }
  }
}

std::string numberedName(const char* format, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

std::vector<PictureRecipe> recipes() {
  std::vector<PictureRecipe> out = {
      {"CV_ipadsky.png", 768, 1024, 1, 1, drawSky},
      {"CV_ipadbg.png", 768, 1024, 1, 1, drawGarden},
      {"CV_tajmahal.png", 440, 420, 1, 1, drawMonument},
      {"CV_tajmahal_shadow.png", 440, kWaterH, 1, 1, drawReflection},
      {"CV_cloud_1.png", 220, 110, 1, 1,
       [](Canvas& c) { paintCloud(c, c.cx(), c.cy(), 200, 90, 3); }},
      {"CV_cloud_2.png", 180, 90, 1, 1,
       [](Canvas& c) { paintCloud(c, c.cx(), c.cy(), 160, 72, 8); }},
      {"Setting_Camera.png", 84, 84, 1, 1,
       [](Canvas& c) { paintButtonPicture(c, kButtonOn, iconCamera); }},
      {"Setting_Close.png", 84, 84, 1, 1,
       [](Canvas& c) { paintButtonPicture(c, kRed, iconClose); }},
      {"CV_white_flash.png", 160, 210, 1, 1,
       [](Canvas& c) {
         cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
         c.fill(kWhite);
       }},
      {"CV_PopupBg.png", 768, 1024, 1, 1, drawPopupBackdrop},
      {"Complete_PopupBg.png", 768, 1024, 1, 1, drawPopupBackdrop},
      {"CV_frame.png", 728, 964, 1, 1, drawFrame},
  };
  for (int n = 1; n <= 10; ++n)
    out.push_back({numberedName("CV_water%d.png", n), kWaterW, kWaterH, 1, 1,
                   [n](Canvas& c) { drawWater(c, n - 1); }});
  for (int n = 1; n <= 9; ++n)
    out.push_back({numberedName("CV_mapBird%d.png", n), 60, 40, 1, 1,
                   [n](Canvas& c) { drawBird(c, n - 1); }});
  return out;
}

const bool registered = registerPictures("photo", recipes());

}  // namespace
}  // namespace zrgen::art
