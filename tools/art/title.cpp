// The title screen: sky and hills in two layers (the clouds drift between them), the
// lake's five water frames, the two girls with their blink frames, the title and the
// sound, voice and play buttons.
#include <cmath>

#include "tools/art/girl.h"
#include "tools/art/icons.h"
#include "tools/art/shapes.h"
#include "tools/core/registry.h"

namespace zrgen::art {
namespace {

using namespace palette;

// Picture rows of the full-screen backgrounds: design y is up, rows are down.
constexpr double row(double designY) {
  // Turns a design height into a picture row of the 1024-high backgrounds: 380 becomes row 644.
  return 1024 - designY;
}

void drawSky(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  fillTitleSky(cr, 0, row(380));
  paintSoftGlow(c, 680, 330, 120, withAlpha(kYellow, 0.55));
  circle(cr, 680, 330, 44);
  c.fillShaded(kYellow, 0.5, 0.0);
  // Far mountains with snow caps, then the far hills.
  const double peaks[][3] = {{90, 470, 170}, {260, 430, 190}, {470, 455, 180}, {680, 420, 200}};
  // Each entry holds the peak's x, its picture row (not a design y) and a width unit. The feet
  // stand 1.4 units to either side, so the first mountain runs from x -148 to 328 and starts
  // outside the picture.
  for (auto& p : peaks) {
    cairo_move_to(cr, p[0] - p[2] * 1.4, row(330));
    // The control points next to the peak lie level with it, 20 to each side, so both slopes meet
    // in a rounded top without a kink.
    cairo_curve_to(cr, p[0] - p[2] * 0.5, p[1] + 40, p[0] - 20, p[1], p[0], p[1]);
    cairo_curve_to(cr, p[0] + 20, p[1], p[0] + p[2] * 0.5, p[1] + 40, p[0] + p[2] * 1.4, row(330));
    cairo_close_path(cr);
    c.fillOutlined(verticalGradient(cr, rgb(0xb9a6e8), rgb(0xd9ccf5)));
    cairo_move_to(cr, p[0] - 38, p[1] + 42);
    cairo_curve_to(cr, p[0] - 20, p[1] + 4, p[0] + 20, p[1] + 4, p[0] + 38, p[1] + 42);
    cairo_curve_to(cr, p[0] + 16, p[1] + 34, p[0] + 8, p[1] + 52, p[0], p[1] + 40);
    cairo_curve_to(cr, p[0] - 10, p[1] + 52, p[0] - 18, p[1] + 34, p[0] - 38, p[1] + 42);
    cairo_close_path(cr);
    c.fill(withAlpha(kWhite, 0.95));
  }
  hill(cr, -20, 790, row(400), row(440), 2.2, 0.1, 1024);
  c.fillOutlined(verticalGradient(cr, rgb(0xa8e6b8), rgb(0x8fd6a8)));
}

// The radius grows from 7 at y0 to 13 at y1, which makes lower flowers look nearer; y0 and y1 must
// differ, as their distance is the divisor. The three draws per flower share one sequence, so one
// more draw would move the flowers after it.
void scatterFlowers(Canvas& c, double y0, double y1, int n, uint32_t seed) {
  Scatter s(seed);
  const Color petals[] = {kPink, kYellow, kWhite, kLilac, kCoral};
  for (int i = 0; i < n; ++i) {
    const double x = s.range(10, 758), y = s.range(y0, y1);
    const double r = 7 + 6 * (y - y0) / (y1 - y0);
    paintFlower(c, x, y, r, petals[i % 5], kGold, 5, s.range(0, 70));
  }
}

// Fills no background, unlike drawSky, so that the sky and clouds can show above the trees.
void drawFront(Canvas& c) {
  cairo_t* cr = c.cr();
  // Trees on the far bank, then the banks around the lake, then the near meadow.
  const double trees[][3] = {
      {30, 555, 150}, {100, 545, 120}, {640, 548, 130}, {720, 560, 160}, {560, 552, 100}};
  for (auto& t : trees) paintRoundTree(c, t[0], t[1], t[2], t[2] > 125 ? kLeaf : kGreen);
  hill(cr, -20, 790, row(480), row(500), 1.3, 0.35, 1024);
  c.fillOutlined(verticalGradient(cr, rgb(0x8ddc7a), rgb(0x6cc765)));
  paintBush(c, 70, 560, 140, 60, kDarkLeaf, 3);
  paintBush(c, 700, 565, 130, 55, kDarkLeaf, 5);
  hill(cr, -20, 790, row(345), row(375), 1.6, 0.6, 1024);
  c.fillOutlined(verticalGradient(cr, rgb(0x9be38a), rgb(0x74cf62)));
  // A sandy path winds from the lake towards the viewer.
  cairo_move_to(cr, 330, row(350));
  // The path widens from 90 units at the lake to 180 at the bottom, for depth. Its lower edge sits
  // at 1030, six rows past the picture, so it stays out of sight.
  cairo_curve_to(cr, 300, row(250), 470, row(180), 380, 1030);
  cairo_line_to(cr, 560, 1030);
  cairo_curve_to(cr, 620, row(180), 420, row(260), 420, row(350));
  cairo_close_path(cr);
  c.fillShaded(rgb(0xf7dca8), 0.3, 0.05);
  scatterFlowers(c, row(340), 1010, 38, 11);
  paintBush(c, 30, 700, 120, 70, kLeaf, 7);
  paintBush(c, 745, 690, 120, 80, kLeaf, 9);
}

// The lake: the same bed in every frame, the ripples one fifth of a wavelength further on
// each frame and sparkles that come and go, so the five frames loop smoothly.
void drawWater(Canvas& c, int frame) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  ellipse(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
  c.fillOutlined(verticalGradient(cr, rgb(0x4fb6ea), rgb(0x8fdcff)));
  // The clip lies two units inside the bed's edge and keeps ripples and sparkles within the lake;
  // the restore at the end lifts it.
  cairo_save(cr);
  ellipse(cr, w / 2, h / 2, w / 2 - 8, h / 2 - 8);
  cairo_clip(cr);
  // Frames 0 to 4 give shifts of 0, 0.2, 0.4, 0.6 and 0.8 wavelengths; a sixth would be the first
  // again.
  const double phase = frame / 5.0;
  for (int band = 0; band < 4; ++band) {
    const double y = h * (0.25 + 0.18 * band);
    const double wave = 70 + 10 * band;
    // fmod keeps the start within one wavelength left of the edge, so no gap opens there as the
    // ripples move. Band 3 in frame 4: wave is 100, 80 + 69 = 149 wraps to 49, and x starts at
    // -51.
    for (double x = -wave + std::fmod(phase * wave + band * 23, wave); x < w + wave; x += wave) {
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + wave * 0.15, y - 6, x + wave * 0.35, y - 6, x + wave * 0.5, y);
    }
    c.stroke(withAlpha(kWhite, 0.55 - 0.08 * band), 4);
  }
  // The fixed seed gives each frame the same places and birth frames, so only the age changes. The
  // draws must therefore also happen for sparkles that are not shown.
  Scatter s(21);
  for (int i = 0; i < 10; ++i) {
    const double x = s.range(60, w - 60), y = s.range(20, h - 30);
    const int born = static_cast<int>(s.range(0, 5));
    // Adding 5 keeps the remainder from going negative: born in frame 4, a sparkle has age 1 in
    // frame 0 and size 6. Ages 3 and 4 are not drawn.
    const int age = (frame - born + 5) % 5;
    const double size = age == 0 ? 9 : age == 1 ? 6 : age == 2 ? 3 : 0;
    if (size > 0) paintSparkle(c, x, y, size, kWhite);
  }
  cairo_restore(cr);
}

GirlLook mainGirl(Eyes eyes) {
  GirlLook look;
  look.eyes = eyes;
  look.dress = kPink;
  return look;
}

GirlLook friendGirl(Eyes eyes) {
  GirlLook look;
  look.style = HairStyle::Ponytail;
  look.hair = kHairBlonde;
  look.iris = kIrisTeal;
  look.dress = kLilac;
  look.shoes = kPurple;
  look.eyes = eyes;
  look.mouth = Mouth::Open;
  return look;
}

void drawGirl(Canvas& c, const GirlLook& look, double cx, bool wave) {
  // Fits a figure of 560 units between margins of 6 at top and bottom: a height of 480 gives s =
  // 468 / 560, about 0.836.
  const double s = (c.height() - 12) / 560.0;
  paintStandingGirl(c, cx, 6 + 135 * s, s, look, wave);
}

// Bubble letters: each letter is a few strokes drawn three times, dark and wide for the
// outline, then in its colour, then a thin shine along the top.
struct Letter {
  double advance;
  void (*path)(cairo_t*);
};

// The letter functions only add strokes to the current path, in a space about 100 units high;
// drawTitle chooses place, width and colour.
void letterZ(cairo_t* cr) {
  cairo_move_to(cr, 8, 10);
  cairo_line_to(cr, 72, 10);
  cairo_line_to(cr, 8, 90);
  cairo_line_to(cr, 72, 90);
}
void letterA(cairo_t* cr) {
  cairo_move_to(cr, 6, 92);
  cairo_line_to(cr, 40, 8);
  cairo_line_to(cr, 74, 92);
  cairo_move_to(cr, 22, 62);
  cairo_line_to(cr, 58, 62);
}
void letterR(cairo_t* cr) {
  cairo_move_to(cr, 12, 92);
  cairo_line_to(cr, 12, 10);
  cairo_line_to(cr, 42, 10);
  cairo_curve_to(cr, 72, 10, 72, 54, 42, 54);
  cairo_line_to(cr, 14, 54);
  cairo_move_to(cr, 38, 56);
  cairo_line_to(cr, 70, 92);
}
void letterI(cairo_t* cr) {
  cairo_move_to(cr, 16, 34);
  cairo_line_to(cr, 16, 90);
}
void letterM(cairo_t* cr) {
  cairo_move_to(cr, 8, 92);
  cairo_line_to(cr, 12, 10);
  cairo_line_to(cr, 42, 56);
  cairo_line_to(cr, 72, 10);
  cairo_line_to(cr, 76, 92);
}
void letterO(cairo_t* cr) {
  // Without a new sub-path the arc would be joined by a line to any current point. The restore
  // comes before any stroking, so the pen is not squashed along with the ellipse.
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 40, 50);
  cairo_scale(cr, 32, 40);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void drawTitle(Canvas& c) {
  cairo_t* cr = c.cr();
  const Letter letters[] = {{84, letterZ}, {84, letterA}, {80, letterR},
                            {36, letterI}, {88, letterM}, {84, letterO}};
  const Color colours[] = {kHotPink, kPurple, kBlue, kGreen, kOrange, kPink};
  double total = 0;
  for (auto& l : letters) total += l.advance;
  const double scale = 1.12, stroke = 30;
  const double x0 = c.cx() - total * scale / 2, y0 = c.cy() - 50 * scale + 8;
  cairo_save(cr);
  cairo_translate(cr, c.cx(), c.cy());
  cairo_scale(cr, c.width() / c.height(), 1);
  paintSoftGlow(c, 0, 0, c.height() * 0.49, withAlpha(kWhite, 0.6));
  cairo_restore(cr);
  // The passes are the outer loop so that all outlines lie below all colours; letter by letter, a
  // wide outline would cut into the neighbour before it.
  for (int pass = 0; pass < 3; ++pass) {
    double x = x0;
    for (int i = 0; i < 6; ++i) {
      cairo_save(cr);
      // A little bounce: alternate letters sit higher and lean.
      cairo_translate(cr, x, y0 + (i % 2 ? -8 : 6));
      cairo_scale(cr, scale, scale);
      // Moves the origin to the letter's middle and back, so it leans about (40, 50) and not about
      // its corner.
      cairo_translate(cr, 40, 50);
      cairo_rotate(cr, rad(i % 2 ? 4 : -4));
      cairo_translate(cr, -40, -50);
      letters[i].path(cr);
      if (pass == 0) {
        // The scale is written out here, 30 * 1.12 = 33.6 plus a line weight on each side, while
        // the colour pass sets a plain 30 and lets the matrix enlarge it.
        c.stroke(kOutline, stroke * scale + 2 * kLineWeight);
      } else if (pass == 1) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 100);
        addStop(p, 0, lighten(colours[i], 0.45));
        addStop(p, 1, colours[i]);
        cairo_set_source(cr, p);
        cairo_set_line_width(cr, stroke);
        cairo_stroke(cr);
        cairo_pattern_destroy(p);
      } else {
        cairo_translate(cr, -3, -7);
        c.stroke(withAlpha(kWhite, 0.55), 7 * scale);
      }
      if (i == 3 && pass == 2) {
        // The dot of the I is a star.
        star(cr, 16, 8, 17, 8, 5);
        c.fillOutlined(kYellow);
      }
      cairo_restore(cr);
      x += letters[i].advance * scale;
    }
  }
  paintSparkle(c, 40, 40, 16, kYellow);
  paintSparkle(c, c.width() - 36, 60, 20, kWhite);
  paintSparkle(c, c.width() - 70, c.height() - 30, 12, kYellow);
}

void drawMusicButton(Canvas& c, ButtonState state) {
  paintButtonPicture(c, kButtonOn, iconMusic, state);
}
void drawMicButton(Canvas& c, ButtonState state) {
  paintButtonPicture(c, kButtonOn, iconMic, state);
}

void drawPlayButton(Canvas& c) {
  // Wraps the icon to shift it right and enlarge it: a size of 50 moves it by 3 and draws it at
  // 55.
  paintButtonPicture(c, kButtonPlay, [](Canvas& cv, double x, double y, double s) {
    iconPlay(cv, x + s * 0.06, y, s * 1.1);
  });
}

std::vector<PictureRecipe> recipes() {
  std::vector<PictureRecipe> out = {
      {"MainScreen_Bg1ipad.png", 768, 1024, 1, 1, drawSky},
      {"MainScreen_Bg2ipad.png", 768, 1024, 1, 1, drawFront},
      {"MainScreen_Cloud.png", 300, 150, 1, 1,
       [](Canvas& c) { paintCloud(c, c.cx(), c.cy() + 10, 270, 110, 1); }},
      {"MainScreen_Cloud1.png", 240, 120, 1, 1,
       [](Canvas& c) { paintCloud(c, c.cx(), c.cy() + 8, 215, 90, 2); }},
      // The girls are shown squeezed (x 1, y 0.8 and x 0.97, y 0.77): drawn in screen
      // units so they look right there.
      {"MainScreen_Char_Girl1.png", 300, 600, 1, 0.8,
       [](Canvas& c) { drawGirl(c, mainGirl(Eyes::Open), 150, true); }},
      {"MainScreen_Char_Girl1_1.png", 300, 600, 1, 0.8,
       [](Canvas& c) { drawGirl(c, mainGirl(Eyes::Closed), 150, true); }},
      {"MainScreen_Char_Girl22.png", 330, 640, 0.97, 0.77,
       [](Canvas& c) { drawGirl(c, friendGirl(Eyes::Open), 150, false); }},
      {"MainScreen_Char_Girl2_1.png", 330, 640, 0.97, 0.77,
       [](Canvas& c) { drawGirl(c, friendGirl(Eyes::Closed), 150, false); }},
      {"MainScreen_Title_13.png", 600, 220, 1, 1, drawTitle},
      {"MainScreen_BTN_SOundon.png", 120, 120, 1, 1,
       [](Canvas& c) { drawMusicButton(c, ButtonState::On); }},
      {"MainScreen_BTN_SOundoff.png", 120, 120, 1, 1,
       [](Canvas& c) { drawMusicButton(c, ButtonState::Off); }},
      {"MainScreen_BTN_Micon.png", 120, 120, 1, 1,
       [](Canvas& c) { drawMicButton(c, ButtonState::On); }},
      {"MainScreen_BTN_Micoff.png", 120, 120, 1, 1,
       [](Canvas& c) { drawMicButton(c, ButtonState::Off); }},
      {"MainScreen_BTN_Play.png", 190, 190, 1, 1, drawPlayButton},
  };
  // File numbers start at 1 and frames at 0. The lambda below copies i, since it runs long after
  // the loop.
  const auto frames = numbered("MainScreen_WaterAnimation_%d.png", 1, 5);
  for (int i = 0; i < 5; ++i)
    out.push_back({frames[i], 700, 150, 1, 1, [i](Canvas& c) { drawWater(c, i); }});
  return out;
}

// Nothing here reads this flag: its initialiser is what hands the recipes to the registry.
const bool registered = registerPictures("title", recipes());

}  // namespace
}  // namespace zrgen::art
