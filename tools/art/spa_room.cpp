// The spa room behind the girl, the counter the tool strip lies on, and the strip's
// arrows (plain and selected).
#include <cmath>

#include "tools/art/icons.h"
#include "tools/art/shapes.h"
#include "tools/core/registry.h"

namespace zrgen::art {
namespace {

using namespace palette;

// Paints the spa backdrop, the wooden counter and the four arrow buttons with cairo, and registers
// each painter under a file name and canvas size. The prop painters take the x of their middle and
// the y they stand on, so drawBackground draws a shelf and then sets props on it with the same y.
// Later shapes cover earlier ones, so the order of calls is the depth order. Heights in the room
// count up from the bottom edge and row() turns them into cairo's downward y: row(800) is 224,
// which is right only on a canvas 1024 high.
constexpr double row(double designY) {
  return 1024 - designY;
}

void candle(Canvas& c, double x, double bottom, double h) {
  cairo_t* cr = c.cr();
  // The glow is centred halfway up the flame, which spans bottom - h - 26 to bottom - h - 2, and
  // goes first so that wax and flame cover it.
  paintSoftGlow(c, x, bottom - h - 14, 34, withAlpha(kYellow, 0.45));
  roundedRect(cr, x - 14, bottom - h, 28, h, 6);
  c.fillShaded(kCream, 0.3, 0.1);
  cairo_move_to(cr, x, bottom - h - 26);
  cairo_curve_to(cr, x + 9, bottom - h - 12, x + 6, bottom - h - 2, x, bottom - h - 2);
  cairo_curve_to(cr, x - 6, bottom - h - 2, x - 9, bottom - h - 12, x, bottom - h - 26);
  cairo_close_path(cr);
  c.fillOutlined(kOrange);
}

void plant(Canvas& c, double x, double bottom) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < 7; ++i) {
    // Seven angles from -150 to -30 fan evenly about -90, and the lengths cycle through 70, 78 and
    // 86 so the tips look uneven.
    leaf(cr, x, bottom - 60, 70 + 8 * (i % 3), 24, -150 + i * 20);
    c.fillOutlined(i % 2 ? kLeaf : kGreen);
  }
  // The pot comes after the leaves: its rim at bottom - 64 hides their bases at bottom - 60.
  cairo_move_to(cr, x - 36, bottom - 64);
  cairo_line_to(cr, x + 36, bottom - 64);
  cairo_line_to(cr, x + 26, bottom);
  cairo_line_to(cr, x - 26, bottom);
  cairo_close_path(cr);
  c.fillShaded(kCoral, 0.3, 0.1);
}

void rolledTowels(Canvas& c, double x, double bottom) {
  cairo_t* cr = c.cr();
  const Color colours[3] = {kMint, kRose, kSky};
  // Two rolls stand side by side with a gap of 8, and the third, drawn last, overlaps both from
  // above.
  const double at[3][2] = {{-34, -24}, {34, -24}, {0, -70}};
  for (int i = 0; i < 3; ++i) {
    circle(cr, x + at[i][0], bottom + at[i][1], 30);
    c.fillShaded(colours[i], 0.35, 0.1);
    circle(cr, x + at[i][0], bottom + at[i][1], 12);
    c.stroke(withAlpha(darken(colours[i], 0.2), 0.9), 4);
  }
}

void stones(Canvas& c, double x, double bottom) {
  cairo_t* cr = c.cr();
  // Each row is x offset, y offset and half width. The list runs from the bottom stone up, so each
  // smaller stone is painted after the one it rests on.
  const double sizes[3][3] = {{0, -14, 34}, {0, -40, 26}, {0, -60, 18}};
  for (auto& s : sizes) {
    ellipse(cr, x + s[0], bottom + s[1], s[2], s[2] * 0.45);
    c.fillShaded(kGrey, 0.3, 0.15);
  }
  leaf(cr, x + 10, bottom - 70, 40, 14, -60);
  c.fillOutlined(kLeaf);
}

void shelf(Canvas& c, double x0, double x1, double y) {
  roundedRect(c.cr(), x0, y, x1 - x0, 16, 6);
  c.fillShaded(kWood, 0.3, 0.1);
}

// Soft tiles, a round window with a view of the sky, shelves with candles, a plant,
// rolled towels and spa stones at the sides, where the girl leaves room.
void drawBackground(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, 768, 1024);
  cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, 1024);
  addStop(wall, 0, rgb(0xd9f2ec));
  addStop(wall, 1, rgb(0xf4e8f6));
  cairo_set_source(cr, wall);
  cairo_fill(cr);
  cairo_pattern_destroy(wall);
  for (double x = 0; x <= 768; x += 64) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 1024);
  }
  for (double y = 0; y <= 1024; y += 64) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 768, y);
  }
  // The whole grid is one path with one stroke, so the half-clear white does not double up where
  // lines cross.
  c.stroke(withAlpha(kWhite, 0.55), 3);
  // The window behind the girl's head.
  circle(cr, 384, row(800), 200);
  c.fillOutlined(verticalGradient(cr, rgb(0x8fd0f5), rgb(0xdff3ff)));
  paintCloud(c, 300, row(860), 120, 50, 3);
  paintCloud(c, 480, row(760), 100, 42, 4);
  // The fill used up the first circle, so the path is built again. The frame goes over the clouds
  // to cover any part of them that reaches it.
  circle(cr, 384, row(800), 200);
  // The wide dark stroke keeps the path (true) for the wood stroke on top, which leaves
  // kLineWeight of outline showing on each side.
  c.stroke(kOutline, 14 + 2 * kLineWeight, true);
  c.stroke(kWood, 14);
  for (double a : {0.0, 90.0}) {
    cairo_move_to(cr, 384 + 200 * std::cos(rad(a)), row(800) + 200 * std::sin(rad(a)));
    cairo_line_to(cr, 384 - 200 * std::cos(rad(a)), row(800) - 200 * std::sin(rad(a)));
  }
  c.stroke(kWood, 8);
  shelf(c, 0, 170, row(600));
  candle(c, 40, row(600), 44);
  candle(c, 84, row(600), 30);
  stones(c, 136, row(600));
  shelf(c, 598, 768, row(640));
  rolledTowels(c, 683, row(640));
  plant(c, 70, row(330));
  plant(c, 700, row(330));
  paintSparkle(c, 150, row(900), 10, kWhite);
  paintSparkle(c, 640, row(930), 12, kWhite);
}

// The counter: a rounded tray running the width of the screen, where the tools lie.
// The counter: a top surface where the tools lie and a wooden front with drawers.
void drawPanelBase(Canvas& c) {
  cairo_t* cr = c.cr();
  // The wood runs 20 past both sides and 38 past the bottom of a 304-high picture, so the counter
  // seems to continue off screen.
  roundedRect(cr, -20, 18, 808, c.height() + 20, 40);
  c.fillShaded(kWood, 0.3, 0.12);
  roundedRect(cr, 10, 32, 748, 178, 30);
  c.fill(rgb(0xfff3e4));
  roundedRect(cr, 10, 32, 748, 36, 18);
  c.fill(withAlpha(kWhite, 0.6));
  for (double x : {14.0, 392.0}) {
    roundedRect(cr, x, 224, 362, 66, 14);
    c.fillShaded(lighten(kWood, 0.15), 0.25, 0.1);
    // The offset of 151 centres the 60-wide handle on its drawer: (362 - 60) / 2.
    roundedRect(cr, x + 151, 250, 60, 14, 7);
    c.fillOutlined(kGold);
  }
}

void drawArrow(Canvas& c, int dir, bool selected) {
  const Color base = selected ? kButtonOn : kButtonArrow;
  if (selected) paintSoftGlow(c, c.cx(), c.cy(), c.width() / 2, withAlpha(kYellow, 0.8));
  paintButtonPicture(
      c, base, [dir](Canvas& cv, double x, double y, double s) { iconArrow(cv, x, y, s, dir); });
}

// Registration is a side effect of initialising this constant, before the program asks for
// pictures. drawBackground and drawPanelBase use fixed coordinates, so their sizes here must
// change together with the code; drawArrow takes its glow from the canvas.
const bool registered = registerPictures(
    "spa_room",
    {
        {"SpaV_Background_i-pad.png", 768, 1024, 1, 1, drawBackground},
        {"SpaView_Panel_Base2.png", 768, 304, 1, 1, drawPanelBase},
        {"SpaView_Left_Arrow.png", 84, 84, 1, 1, [](Canvas& c) { drawArrow(c, -1, false); }},
        {"SpaView_Left_Arrow_Selected.png", 84, 84, 1, 1,
         [](Canvas& c) { drawArrow(c, -1, true); }},
        {"SpaView_Right_Arrow.png", 84, 84, 1, 1, [](Canvas& c) { drawArrow(c, 1, false); }},
        {"SpaView_Right_Arrow_Selected.png", 84, 84, 1, 1,
         [](Canvas& c) { drawArrow(c, 1, true); }},
    });

}  // namespace
}  // namespace zrgen::art
