// The dress-up's pictures: the boutique behind the girl, the six category buttons, the
// six panels and their arrows, every thumbnail, and every piece the girl wears (painted
// in dressup_figure.cpp).
//
// Sizes follow the wardrobe's layout: thumbnails must fit their slots without meeting a
// neighbour, and their heights must pass the category's bound (hair above 197, necklace
// above 99, dress above 303, bracelet above 127, shoes below 118, bag below 129). The
// arrows, tested before the thumbnails, are 52 high so that they end above (and below)
// every category's top (and bottom) thumbnail.
#include <cmath>

#include "tools/art/dressup_art.h"
#include "tools/art/icons.h"
#include "tools/art/shapes.h"

namespace zrgen::art::dressup {

// Shifts the canvas so that figure point (x, rowOf(y)) falls on the picture's centre; paint then
// works in figure coordinates unchanged, and what lands beyond the edges is cut off. For the body
// at layer point (372, 470) the row is 1024 - (512 + 0.85 * -42) = 547.7. The lambda copies x, y
// and paint because the recipe outlives this call.
PictureRecipe onFigure(const std::string& name, int w, int h, double x, double y,
                       std::function<void(Canvas&)> paint) {
  return {name, w, h, 1.0, kLayerSy, [x, y, paint](Canvas& c) {
            cairo_t* cr = c.cr();
            cairo_save(cr);
            cairo_translate(cr, c.cx() - x, c.cy() - rowOf(y));
            paint(c);
            cairo_restore(cr);
          }};
}

// Draws the card first, then fits the box inside it and runs the same painter the worn picture
// uses. The box must have a width and height above zero, since both are divisors.
PictureRecipe thumbnail(const std::string& name, int w, int h, double x0, double y0, double x1,
                        double y1, std::function<void(Canvas&)> paint) {
  return {name, w, h, 1.0, kLayerSy, [=](Canvas& c) {
            cairo_t* cr = c.cr();
            roundedRect(cr, 5, 4, c.width() - 10, c.height() - 8, 16);
            c.fillOutlined(verticalGradient(cr, palette::kWhite, palette::kCream));
            const double margin = 12;
            // The smaller ratio wins, so the whole box fits and keeps its proportions. The
            // bracelets' box is 40 wide: on a canvas 130 wide that gives (130 - 24) / 40 = 2.65,
            // less than the height would allow.
            const double s = std::min((c.width() - 2 * margin) / (x1 - x0),
                                      (c.height() - 2 * margin) / (y1 - y0));
            cairo_save(cr);
            // Painters draw the item at its full extent, which can pass the box, so the clip keeps
            // strays off the card's border. The restore below lifts it again.
            roundedRect(cr, 8, 7, c.width() - 16, c.height() - 14, 14);
            cairo_clip(cr);
            // Read these from the last to the first: the box's centre goes to the origin, is
            // scaled there, then moves to the card's centre. In another order the scale would also
            // move the item off centre.
            cairo_translate(cr, c.cx(), c.cy());
            cairo_scale(cr, s, s);
            cairo_translate(cr, -(x0 + x1) / 2, -(y0 + y1) / 2);
            paint(c);
            cairo_restore(cr);
          }};
}

namespace {

using namespace palette;

// Where the game puts each worn picture (layer points) and its size.
struct Placement {
  double x, y;
  int w, h;
};
// These are layer points with y up, while the painters use rows with y down. The shoes' y of 103
// is row 859.65, just above the soles at 884. Moving an entry changes which part of the figure is
// cut out, so it has to match where the game puts the picture.
constexpr Placement kBodyPic{372, 470, 280, 706};
constexpr Placement kDressPic{384, 407, 300, 630};
constexpr Placement kShoesPic{362, 103, 140, 80};
constexpr Placement kBraceletPic{380, 589, 240, 236};
constexpr Placement kBagPic{375, 565, 260, 436};
constexpr Placement kHairPic{359, 789, 240, 318};
constexpr Placement kNecklacePic{363, 723, 120, 90};
constexpr Placement kEarringsPic{357, 788, 150, 60};

PictureRecipe worn(const std::string& name, const Placement& p,
                   std::function<void(Canvas&)> paint) {
  return onFigure(name, p.w, p.h, p.x, p.y, std::move(paint));
}

// The format must hold exactly one %d. A name longer than 95 characters would be cut short, not
// overflow the buffer.
std::string name(const char* format, int n) {
  char buf[96];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

// The boutique: striped wallpaper, curtains, a floor and the round stage she stands on.
void drawBackground(Canvas& c) {
  cairo_t* cr = c.cr();
  // Half of what the canvas has beyond 1024 rows lies above the screen, so row() turns a screen
  // row into a canvas row. Shapes that must reach the canvas's edge use 0 or c.height() instead.
  const double top = (c.height() - 1024) / 2;  // screen row 0 in the canvas
  auto row = [top](double screenRow) { return top + screenRow; };
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  c.fill(rgb(0xfde7f0));
  for (double x = 0; x < c.width(); x += 64) {
    cairo_rectangle(cr, x, 0, 28, row(760));
    c.fill(withAlpha(kWhite, 0.55));
  }
  // Hearts sit in the middle of every second gap between stripes: the first is at 32 + 14 = 46,
  // halfway between the stripe ending at 28 and the next one at 64.
  for (double x = 32; x < c.width(); x += 128) {
    for (double y = 60; y < row(740); y += 110) {
      heart(cr, x + 14, y, 18);
      c.fill(withAlpha(kRose, 0.6));
    }
  }
  // Curtains at the sides and a pelmet along the top.
  for (double side : {0.0, 1.0}) {
    // x0 and x1 are the left and right edges of a 120 px strip. The inner edge curves in towards
    // the wall, mirrored for the right side. Both curtains end at row 780, so the floor, painted
    // later from row 760, covers their lower ends.
    const double x0 = side ? c.width() - 120 : 0, x1 = side ? c.width() : 120;
    cairo_move_to(cr, x0, 0);
    cairo_line_to(cr, x1, 0);
    cairo_curve_to(cr, side ? x0 + 30 : x1 - 30, row(400), side ? x0 + 70 : x1 - 70, row(600),
                   side ? x0 + 40 : x1 - 40, row(780));
    cairo_line_to(cr, side ? x1 : x0, row(780));
    cairo_close_path(cr);
    c.fillShaded(kPurple, 0.3, 0.1);
  }
  // Painted after the curtains to hide their tops. It starts 10 px outside the canvas, which keeps
  // the outline off the picture on three sides; the added 10 in the height brings the lower edge
  // back to row 70, where the beads hang.
  cairo_rectangle(cr, -10, -10, c.width() + 20, row(70) + 10);
  c.fillShaded(kHotPink, 0.25, 0.1);
  for (double x = 20; x < c.width(); x += 60) {
    circle(cr, x, row(70), 14);
    c.fillOutlined(kGold);
  }
  // Floor boards and the stage.
  cairo_rectangle(cr, -10, row(760), c.width() + 20, c.height() - row(760) + 10);
  c.fillOutlined(verticalGradient(cr, rgb(0xf1c99b), rgb(0xd9a066)));
  // Starts left of the canvas so that the slanted joints also reach the lower left corner. The
  // lines gather in one path and are stroked once after the loop.
  for (double x = -40; x < c.width(); x += 90) {
    cairo_move_to(cr, x + 60, row(760));
    cairo_line_to(cr, x, c.height());
  }
  c.stroke(withAlpha(kOutline, 0.2), 2);
  // Column 362 is midway between the feet (343 and 381), and row 890 is just below the soles at
  // 884.
  ellipse(cr, 362, row(890), 180, 40);
  c.fillOutlined(verticalGradient(cr, lighten(kPink, 0.3), kHotPink));
  ellipse(cr, 362, row(884), 150, 28);
  c.fill(withAlpha(kWhite, 0.35));
}

// The category icons: hair, necklace, dress, bracelet, shoes, bag.
void categoryIcon(Canvas& c, int category, double x, double y, double s) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  // Each case moves a chosen figure point of its item to the origin, so the item is scaled about
  // that point and lands on (x, y). The default takes category 6 and any other number.
  switch (category) {
    case 1: {  // hair: a head of hair with a bow
      cairo_translate(cr, -kFaceX, -(kFaceY + 16));
      paintBareHead(c);
      paintHair(c, 1);
      break;
    }
    case 2:
      cairo_translate(cr, -kNeckX, -322);
      paintNecklace(c, 5);
      break;
    case 3:
      cairo_translate(cr, -kNeckX, -595);
      paintDress(c, 1);
      break;
    case 4:
      cairo_translate(cr, -kWristX[0], -kWristY);
      paintBracelets(c, 1);
      break;
    case 5:
      cairo_translate(cr, -362, -(kSoleY - 14));
      paintShoes(c, 2);
      break;
    default:
      cairo_translate(cr, -(kWristX[1] + 18), -(kWristY + 70));
      paintBag(c, 1);
      break;
  }
  cairo_restore(cr);
}

// A tab sticking out of the left edge: the game puts its centre at x 19, so only its
// right part shows; the icon sits there.
void drawCategoryButton(Canvas& c, int category) {
  cairo_t* cr = c.cr();
  // Categories run from 1 to 6 and index both tables here less one; another number would read
  // outside them.
  const Color colours[6] = {kHotPink, kPurple, kPink, kBlue, kOrange, kLeaf};
  const Color base = colours[category - 1];
  // The left corners lie outside the canvas, so the tab meets the edge squarely. With the centre
  // of a 130 px picture at x 19, canvas column 46 is the screen's edge, and the icon's circle, 54
  // to 122, shows whole.
  roundedRect(cr, -30, 6, c.width() + 30 - 6, c.height() - 12, 30);
  c.fillShaded(base, 0.3, 0.1);
  circle(cr, 88, c.cy(), 34);
  c.fillOutlined(verticalGradient(cr, kWhite, kCream));
  // The items differ widely in size on the figure, so each needs its own scale: a dress shrinks to
  // a fifth while a bracelet grows by half.
  const double scales[6] = {0.42, 1.2, 0.2, 1.5, 0.7, 0.75};
  categoryIcon(c, category, 88, c.cy(), scales[category - 1]);
  paintGloss(c, 70, 24, 40, 8, 0.35);
}

// Takes categories 1 to 6 in the same order as the buttons.
void drawPanel(Canvas& c, int category) {
  cairo_t* cr = c.cr();
  const Color colours[6] = {kRose, kLilac, kPink, kSky, rgb(0xffd1a8), kMint};
  roundedRect(cr, 6, 6, c.width() - 12, c.height() - 12, 34);
  c.fillOutlined(verticalGradient(cr, lighten(colours[category - 1], 0.3), colours[category - 1]));
  roundedRect(cr, 16, 60, c.width() - 32, c.height() - 120, 20);
  c.fill(withAlpha(kWhite, 0.4));
}

void drawArrowButton(Canvas& c, bool up) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 6, 5, c.width() - 12, c.height() - 10, (c.height() - 10) / 2);
  c.fillShaded(kButtonArrow, 0.3, 0.1);
  // Rows grow downwards, so d is -1 for up: the base lies 8 px below the centre and the tip 12 px
  // above it. For down both are mirrored.
  const double x = c.cx(), y = c.cy(), d = up ? -1 : 1;
  cairo_move_to(cr, x - 18, y - d * 8);
  cairo_line_to(cr, x + 18, y - d * 8);
  cairo_line_to(cr, x, y + d * 12);
  cairo_close_path(cr);
  c.fillOutlined(kWhite);
}

// Only builds the list; the painters run later, so their lambdas capture the loop number by value.
// The file names are keys the game looks for, odd spellings included.
std::vector<PictureRecipe> recipes() {
  std::vector<PictureRecipe> out = {
      {"Dressup_bg.png", 768, 1024, 1.0, 1.4 * kLayerSy, drawBackground},
      worn("Dressup_body1.png", kBodyPic, paintBody),
      worn("Dressop_Use_Dressdef.png", kDressPic, [](Canvas& c) { paintDress(c, 0); }),
      worn("Dressop_Use_Shoesdef.png", kShoesPic, [](Canvas& c) { paintShoes(c, 0); }),
      {"Dressup_OnUP.png", 90, 52, 1.0, kLayerSy, [](Canvas& c) { drawArrowButton(c, true); }},
      {"Dressup_OnDown.png", 90, 52, 1.0, kLayerSy, [](Canvas& c) { drawArrowButton(c, false); }},
  };
  for (int k = 1; k <= 6; ++k) {
    out.push_back({name("Dressup_Leftpanel%d.png", k), 130, 110, 1.0, kLayerSy,
                   [k](Canvas& c) { drawCategoryButton(c, k); }});
    out.push_back({name("Dressup_Rightpanel%d.png", k), 152, 740, 1.0, kLayerSy,
                   [k](Canvas& c) { drawPanel(c, k); }});
  }
  for (int n = 1; n <= 10; ++n) {
    out.push_back(worn(name("Dressop_Use_Hair%d.png", n), kHairPic, [n](Canvas& c) {
      // The game turns the hair 3 degrees clockwise; drawn turned back, it shows upright.
      cairo_t* cr = c.cr();
      // The same layer point as kHairPic, at row 276.55, which onFigure has put at the picture's
      // centre. Change the two together, or the turn will also shift the hair.
      const Pt centre{359, rowOf(789)};
      cairo_translate(cr, centre.x, centre.y);
      cairo_rotate(cr, rad(-3));
      cairo_translate(cr, -centre.x, -centre.y);
      paintHair(c, n);
    }));
    // The thumbnail skips the 3 degree turn, as it is not a worn picture. The head goes first so
    // that the hair lies over it.
    out.push_back(thumbnail(name("Dressop_Panel_Hair%d.png", n), 130, 206, kFaceX - 80, kFaceY - 85,
                            kFaceX + 80, kFaceY + 150, [n](Canvas& c) {
                              paintBareHead(c);
                              paintHair(c, n);
                            }));
  }
  for (int n = 1; n <= 15; ++n) {
    out.push_back(worn(name("Dressop_Use_Necles%d.png", n), kNecklacePic,
                       [n](Canvas& c) { paintNecklace(c, n); }));
    out.push_back(worn(name("Dressop_Use_Earing%d.png", n), kEarringsPic,
                       [n](Canvas& c) { paintEarrings(c, n); }));
    // One thumbnail shows necklace n with earrings n, though each is worn as its own picture.
    out.push_back(thumbnail(name("Dressop_Panel_Necles%d.png", n), 130, 106, 306, 255, 412, 342,
                            [n](Canvas& c) {
                              paintNecklace(c, n);
                              paintEarrings(c, n);
                            }));
  }
  for (int n = 1; n <= 9; ++n) {
    out.push_back(
        worn(name("Dressop_Use_Dress%d.png", n), kDressPic, [n](Canvas& c) { paintDress(c, n); }));
    // The box ends 24 px below this dress's own hem, so a long dress may be drawn smaller to fit.
    out.push_back(thumbnail(name("Dressop_Panel_Dress%d.png", n), 130, 310, kNeckX - 135, 320,
                            kNeckX + 135, dressHem(n) + 24, [n](Canvas& c) { paintDress(c, n); }));
    out.push_back(
        worn(name("Dressop_Use_Shoes%d.png", n), kShoesPic, [n](Canvas& c) { paintShoes(c, n); }));
    out.push_back(thumbnail(name("Dressop_Panel_Shoes%d.png", n), 130, 110, 318, 826, 408, 890,
                            [n](Canvas& c) { paintShoes(c, n); }));
  }
  for (int n = 1; n <= 12; ++n) {
    out.push_back(worn(name("Dressop_Use_Breclet%d.png", n), kBraceletPic,
                       [n](Canvas& c) { paintBracelets(c, n); }));
    // Frames only the first wrist, 40 by 32 px, while the worn picture spans both.
    out.push_back(thumbnail(name("Dressop_Panel_Braclet%d.png", n), 130, 140, kWristX[0] - 20,
                            kWristY - 18, kWristX[0] + 20, kWristY + 14,
                            [n](Canvas& c) { paintBracelets(c, n); }));
  }
  for (int n = 1; n <= 10; ++n) {
    out.push_back(
        worn(name("Dressop_Use_Bag%d.png", n), kBagPic, [n](Canvas& c) { paintBag(c, n); }));
    out.push_back(thumbnail(name("Dressop_Panel_Bag%d.png", n), 130, 115, kWristX[1] - 24,
                            kWristY + 10, kWristX[1] + 56, kWristY + 110,
                            [n](Canvas& c) { paintBag(c, n); }));
  }
  return out;
}

// Runs during static initialisation. recipes() calls dressHem there, so that function must not
// depend on data another file sets up at run time.
const bool registered = registerPictures("dressup", recipes());

}  // namespace
}  // namespace zrgen::art::dressup
