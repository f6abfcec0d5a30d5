// The activity chooser's street: background, the building with the five shop windows,
// leaves, clouds, flower pots, flowers and the home button. The vignettes inside the
// windows are in chooser_vignettes.cpp.
//
// The chooser's layer is squeezed to 0.85 of its height (its background is stretched by
// 1.4 on top of that), so every picture here is drawn in screen units with a display y
// scale of 0.85 (1.19 for the background) and looks round where the game shows it.
#include <cmath>

#include "tools/art/icons.h"
#include "tools/art/layer.h"
#include "tools/art/vignettes.h"

namespace zrgen::art {
namespace {

using namespace palette;

void drawBackground(Canvas& c) {
  cairo_t* cr = c.cr();
  // Positions below are layer points, y up, with the picture centred on (384, 512). Stretched by
  // 1.4 it covers 1433.6 layer units in height, down to about -205, which is why the kerb at 0 and
  // the road marks at -70 are still inside it.
  const LayerFrame f{384, 512, kChooserSy};
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  // Filled by hand, since fillOutlined would put an outline around the sky. The gradient ends at
  // layer y 650; below that cairo goes on with the last colour.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, f.at(c, 0, 650).y);
  addStop(sky, 0, rgb(0x7cc7f7));
  addStop(sky, 1, rgb(0xffe9f0));
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  // Distant hills beside the roof, then the pavement and the road below the building.
  hill(cr, -10, 780, f.at(c, 0, 760).y, f.at(c, 0, 820).y, 2.5, 0.2, f.at(c, 0, 100).y);
  c.fillOutlined(verticalGradient(cr, rgb(0xb8e8c0), rgb(0x9fd9b0)));
  const double pave = f.at(c, 0, 130).y, kerb = f.at(c, 0, 0).y;
  // The strip starts 10 units left of the picture and ends 10 units right of it, so its side
  // outlines fall outside and it seems to run on.
  cairo_rectangle(cr, -10, pave, c.width() + 20, kerb - pave);
  c.fillOutlined(verticalGradient(cr, rgb(0xf3e3d3), rgb(0xe6d0bd)));
  for (double x = -20; x < c.width(); x += 64) {
    cairo_move_to(cr, x + 32, pave);
    cairo_line_to(cr, x, kerb);
  }
  // All the slanted joints are one path with one stroke.
  c.stroke(withAlpha(kOutline, 0.25), 2);
  cairo_rectangle(cr, -10, kerb, c.width() + 20, 14);
  c.fillOutlined(kSilver);
  // The road's height carries it 14 units past the bottom edge, which keeps its lower outline out
  // of sight.
  cairo_rectangle(cr, -10, kerb + 14, c.width() + 20, c.height() - kerb);
  c.fillOutlined(verticalGradient(cr, rgb(0xa7a3b8), rgb(0x8e8aa3)));
  // Marks 80 long every 140 units leave gaps of 60; the last one, at 720, is cut by the right edge
  // at 768.
  for (double x = 20; x < c.width(); x += 140) {
    roundedRect(cr, x, f.at(c, 0, -70).y, 80, 12, 6);
    c.fill(withAlpha(kWhite, 0.85));
  }
}

// The shop front. Windows, the door and the roof follow the vignettes' layer positions.
void drawBuilding(Canvas& c) {
  cairo_t* cr = c.cr();
  // The 750 by 770 picture covers layer x 15 to 765 and y 113 to 883, so the walls and the door
  // stand exactly on its bottom edge.
  const LayerFrame f{390, 498, kChooserSy};
  // Takes layer corners with y up. The canvas has y down, so the top left corner comes from (x0,
  // y1) and the bottom right one from (x1, y0); the radius r stays in screen units.
  auto rectL = [&](double x0, double y0, double x1, double y1, double r) {
    Pt a = f.at(c, x0, y1), b = f.at(c, x1, y0);
    roundedRect(cr, a.x, a.y, b.x - a.x, b.y - a.y, r);
  };
  // Walls: the upper floor and the ground floor, a ledge between them.
  rectL(22, 383, 758, 705, 6);
  c.fillShaded(rgb(0xffe1ea), 0.4, 0.05);
  rectL(22, 113, 758, 390, 6);
  c.fillShaded(rgb(0xffd0dc), 0.3, 0.05);
  // The two walls overlap between 383 and 390; the ledge, from 374 to 396, hides the seam and must
  // be painted after them.
  rectL(14, 374, 766, 396, 8);
  c.fillShaded(kWhite, 0.2, 0.1);
  // Soft brick marks.
  Scatter s(4);
  // The marks come before the frames and the door, which cover those that land beneath them.
  for (int i = 0; i < 40; ++i) {
    Pt p = f.at(c, s.range(40, 740), s.range(130, 690));
    roundedRect(cr, p.x, p.y, 26, 9, 4);
    c.fill(withAlpha(kHotPink, 0.08));
  }
  // A frame around every window, a shade darker than the wall.
  for (const VignetteBox& v : vignetteBoxes()) {
    // Nine layer units are added on each side: the box at (144, 535), 220 by 230, gets a frame
    // from (25, 411) to (263, 659). Reading the shared boxes keeps the frames in step with the
    // vignettes.
    rectL(v.x - v.w / 2 - 9, v.y - v.h / 2 - 9, v.x + v.w / 2 + 9, v.y + v.h / 2 + 9, 22);
    c.fillOutlined(rgb(0xf2a7c0));
  }
  // The door, with a heart above it.
  rectL(92, 113, 196, 300, 0);
  Pt top = f.at(c, 144, 300);
  cairo_new_path(cr);
  Pt bl = f.at(c, 92, 113), br = f.at(c, 196, 113);
  cairo_move_to(cr, bl.x, bl.y);
  cairo_line_to(cr, bl.x, top.y);
  // With y down, the angles from pi to 2 pi run over the top from left to right. The radius is
  // half the door's width, 52, so the arch meets both door posts.
  cairo_arc(cr, top.x, top.y, (br.x - bl.x) / 2, kPi, 2 * kPi);
  cairo_line_to(cr, br.x, br.y);
  cairo_close_path(cr);
  c.fillShaded(rgb(0xc98a5c), 0.25, 0.1);
  Pt win = f.at(c, 144, 262);
  circle(cr, win.x, win.y, 24);
  c.fillOutlined(verticalGradient(cr, rgb(0xd8f3ff), kSky));
  Pt knob = f.at(c, 180, 200);
  circle(cr, knob.x, knob.y, 6);
  c.fillOutlined(kGold);
  Pt h = f.at(c, 144, 345);
  heart(cr, h.x, h.y, 40);
  c.fillShaded(kHotPink);
  // Cornice and roof.
  rectL(10, 700, 770, 738, 10);
  c.fillShaded(kWhite, 0.2, 0.1);
  // Angles from 0 to pi bulge downwards, giving a scalloped edge under the cornice. Each arc is
  // its own subpath, or cairo would join it to the one before.
  for (double x = 30; x < 760; x += 40) {
    Pt p = f.at(c, x, 700);
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.x, p.y, 18, 0, kPi);
    cairo_close_path(cr);
  }
  c.fillOutlined(kHotPink);
  Pt r0 = f.at(c, 40, 738), r1 = f.at(c, 740, 738), r2 = f.at(c, 650, 872), r3 = f.at(c, 130, 872);
  cairo_move_to(cr, r0.x, r0.y);
  cairo_line_to(cr, r1.x, r1.y);
  cairo_line_to(cr, r2.x, r2.y);
  cairo_line_to(cr, r3.x, r3.y);
  cairo_close_path(cr);
  c.fillOutlined(verticalGradient(cr, kLilac, kPurple));
  // Each row starts 22 units further in, half the tile spacing of 44, so its tiles sit over the
  // gaps of the row below. The same step roughly follows the slope of the roof, which narrows by
  // about 20 units on each side per 30 of height.
  for (int rowI = 0; rowI < 4; ++rowI) {
    const double y = 752 + rowI * 30;
    for (double x = 70 + rowI * 22; x < 720 - rowI * 22; x += 44) {
      Pt p = f.at(c, x, y);
      cairo_new_sub_path(cr);
      cairo_arc(cr, p.x, p.y, 16, 0, kPi);
    }
    c.stroke(withAlpha(kWhite, 0.35), 3);
  }
  // The badge is painted last, over the tiles. Its radius of 58 is more than the 52.7 screen units
  // down to the roof's base, so it overlaps the cornice slightly.
  Pt e = f.at(c, 390, 800);
  circle(cr, e.x, e.y, 58);
  c.fillShaded(kWhite, 0.2, 0.1);
  star(cr, e.x, e.y + 2, 40, 18, 5);
  c.fillShaded(kYellow, 0.4, 0.05);
}

// dirX is 1 for a branch growing to the right and -1 for its mirror image; the leaves and blossoms
// use the same sign, so they stay with the branch.
void drawLeafCluster(Canvas& c, double rootX, double rootY, double dirX, uint32_t seed) {
  cairo_t* cr = c.cr();
  Scatter s(seed);
  // A branch from the corner, leaves along it, blossoms in between.
  cairo_move_to(cr, rootX, rootY);
  cairo_curve_to(cr, rootX + dirX * 90, rootY + 40, rootX + dirX * 160, rootY + 90,
                 rootX + dirX * 230, rootY + 120);
  // The wider dark stroke keeps the path, and the brown one on top leaves a line weight of it
  // showing on each side.
  c.stroke(kOutline, 12 + 2 * kLineWeight, true);
  c.stroke(kBrown, 12);
  for (int i = 0; i < 16; ++i) {
    const double t = s.range(0.05, 1.0);
    // Leaves follow a parabola close to the branch instead of the curve itself: t = 0.5 gives 115
    // units along and 30 down, before the random shift in height.
    const double x = rootX + dirX * 230 * t, y = rootY + 120 * t * t + s.range(-30, 40);
    // Subtracting from 180 mirrors the angle for a leftward branch: 30 degrees becomes 150.
    const double angle = dirX > 0 ? s.range(10, 150) : 180 - s.range(10, 150);
    leaf(cr, x, y, s.range(44, 70), s.range(16, 24), angle);
    c.fillShaded(i % 3 ? kLeaf : kGreen, 0.3, 0.1);
  }
  for (int i = 0; i < 5; ++i) {
    const double t = s.range(0.2, 0.95);
    paintFlower(c, rootX + dirX * 230 * t, rootY + 120 * t * t + s.range(-10, 25), 13, kRose, kGold,
                5, s.range(0, 70));
  }
}

void drawBushPicture(Canvas& c, const Color& colour, uint32_t seed, bool flowers) {
  paintBush(c, c.cx(), c.cy() + c.height() * 0.1, c.width() * 0.9, c.height() * 0.8, colour, seed);
  if (!flowers) return;
  // The flowers draw from a generator with a seed of their own. They keep to the middle 60% of the
  // width and 40% of the height, away from the picture's edges.
  Scatter s(seed + 100);
  for (int i = 0; i < 6; ++i)
    paintFlower(c, s.range(c.width() * 0.2, c.width() * 0.8),
                s.range(c.height() * 0.3, c.height() * 0.7), 12, i % 2 ? kPink : kYellow, kGold, 5,
                s.range(0, 70));
}

// Painted from back to front in fractions of the picture's size. The rim spans 0.52 to 0.62 of the
// height, so it covers the pot's top edge at 0.56 and the lower part of the bush.
void drawPot(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  paintBush(c, w / 2, h * 0.32, w * 0.86, h * 0.5, kLeaf, 12);
  for (int i = 0; i < 3; ++i)
    paintFlower(c, w * (0.3 + 0.2 * i), h * (0.22 + 0.08 * (i % 2)), 12, kPink, kGold);
  cairo_move_to(cr, w * 0.16, h * 0.56);
  cairo_line_to(cr, w * 0.84, h * 0.56);
  cairo_line_to(cr, w * 0.72, h * 0.97);
  cairo_line_to(cr, w * 0.28, h * 0.97);
  cairo_close_path(cr);
  c.fillShaded(kCoral, 0.25, 0.12);
  roundedRect(cr, w * 0.1, h * 0.52, w * 0.8, h * 0.1, 6);
  c.fillShaded(kOrange, 0.3, 0.1);
}

void drawFlowerBed(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  Scatter s(31);
  // The leaves are rooted at 0.62 of the height, just below the top of the box at 0.6, so the box
  // painted later hides their ends.
  for (int i = 0; i < 22; ++i) {
    leaf(cr, s.range(20, w - 20), h * 0.62, s.range(30, 46), 11, s.range(200, 340));
    c.fillShaded(kLeaf, 0.3, 0.1);
  }
  const Color colours[] = {kPink, kYellow, kLilac, kCoral, kWhite};
  for (int i = 0; i < 13; ++i)
    paintFlower(c, 22 + i * (w - 44) / 12.0, h * 0.38 + s.range(-8, 8), 17, colours[i % 5], kGold,
                5, s.range(0, 70));
  // Must follow the leaves and flowers, which have to look planted inside it.
  roundedRect(cr, 6, h * 0.6, w - 12, h * 0.36, 10);
  c.fillShaded(kWood, 0.3, 0.1);
  for (double x = 40; x < w - 20; x += 60) {
    cairo_move_to(cr, x, h * 0.66);
    cairo_line_to(cr, x, h * 0.9);
  }
  c.stroke(withAlpha(kOutline, 0.3), 2);
}

std::vector<PictureRecipe> recipes() {
  // Sizes are in pixels; the display scale of 1 by kChooserSy gives the 750 by 770 building a
  // canvas of 750 by 654.5 units.
  auto squeezed = [](std::string name, int w, int h, std::function<void(Canvas&)> draw) {
    return PictureRecipe{std::move(name), w, h, 1, kChooserSy, std::move(draw)};
  };
  return {
      {"LS_Bgipad.png", 768, 1024, 1, 1.4 * kChooserSy, drawBackground},
      squeezed("LS_Building.png", 750, 770, drawBuilding),
      squeezed("LS_Leave1.png", 300, 240, [](Canvas& c) { drawLeafCluster(c, 20, 10, 1, 1); }),
      squeezed("LS_Leave2.png", 300, 240,
               [](Canvas& c) { drawLeafCluster(c, c.width() - 20, 10, -1, 2); }),
      squeezed("LS_Leave3.png", 220, 260, [](Canvas& c) { drawBushPicture(c, kLeaf, 3, false); }),
      squeezed("LS_Leave4.png", 200, 200,
               [](Canvas& c) { drawBushPicture(c, kDarkLeaf, 4, false); }),
      squeezed("LS_Leave5.png", 180, 240, [](Canvas& c) { drawBushPicture(c, kGreen, 5, true); }),
      squeezed("LS_Cloud1.png", 220, 110,
               [](Canvas& c) { paintCloud(c, c.cx(), c.cy() + 6, 196, 70, 7); }),
      squeezed("LS_Cloud3.png", 260, 120,
               [](Canvas& c) { paintCloud(c, c.cx(), c.cy() + 6, 236, 78, 8); }),
      squeezed("LS_Gamlo.png", 100, 160, drawPot),
      squeezed("LS_Flowers.png", 420, 110, drawFlowerBed),
      squeezed("Setting_home-button.png", 90, 106,
               [](Canvas& c) { paintButtonPicture(c, kButtonOn, iconHome); }),
  };
}

// Initialising this constant hands the recipes over as the program starts, with no call from
// elsewhere; the value matters less than that side effect.
const bool registered = registerPictures("chooser", recipes());

}  // namespace
}  // namespace zrgen::art
