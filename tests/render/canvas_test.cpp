// What a canvas does besides blending: culling, skipping what cannot show, clearing,
// and telling caches that the target changed.
#include <gtest/gtest.h>

#include "engine/render/pixman_renderer.h"
#include "reference.h"
#include "test_pictures.h"

namespace zr {
namespace {

// Exercises a canvas through small in-memory images: each test fills a target, draws or clears
// through a canvas bound to it, then compares pixels, counters or the version number. spriteAt
// builds the items and keeps only the picture's address, so the picture must outlive the item.
// Item positions count up from the bottom-left corner while at() counts rows from the top, which
// explains the flipped rows in several expectations.
DrawItem spriteAt(const Image& pic, Affine t) {
  DrawItem item;
  item.image = &pic;
  item.transform = t;
  return item;
}

TEST(Culling, SpritesParkedFarAwayAreSkippedBeforeAnyWork) {
  const Image pic = test::noisePicture(40, 200, 1, true);
  Image target(768, 1024, packArgb(255, 1, 2, 3));
  const Image before = target;
  PixmanCanvas canvas(target);
  // The last two lie outside by one axis alone: the 40 x 200 picture spans x -500 to -460, or y
  // -700 to -500.
  for (const Affine& t :
       {Affine::translation(10000, 10000),
        Affine::translation(10000, 10000) * Affine::rotation(1) * Affine::scaling(2, 2),
        Affine::translation(-500, 300), Affine::translation(300, -700)}) {
    canvas.draw(spriteAt(pic, t));
  }
  EXPECT_EQ(canvas.stats().culled, 4u);
  EXPECT_EQ(target.pixels, before.pixels);
  EXPECT_EQ(target.version, before.version);
}

// Sprites over each edge, and one that only reaches in through the half-pixel fade
// of its enlarged edge, are drawn (their visible part, exactly as the formula says).
TEST(Culling, SpritesPartlyInsideAreDrawn) {
  const Image pic = test::noisePicture(10, 10, 2, true);
  // In the enlarged case pixel 0 has its centre at 0.5 and samples source x (0.5 + 41) / 4 - 0.5 =
  // 9.875, still short of 10, so it takes an eighth of the last column. Pixel 1 samples 10.125 and
  // gets nothing.
  const Affine cases[] = {
      Affine::translation(-5, 20),
      Affine::translation(35, 20),  // left, right
      Affine::translation(20, -5),
      Affine::translation(20, 35),                                   // bottom, top
      Affine::translation(-10 * 4 - 1, 10) * Affine::scaling(4, 4),  // box ends 1 px left of x = 0
      Affine::translation(-3, -3) * Affine::rotation(0.785f),        // a corner reaching in
  };
  for (const Affine& t : cases) {
    Image got(40, 40, packArgb(255, 9, 9, 9)), want = got;
    PixmanCanvas canvas(got);
    canvas.draw(spriteAt(pic, t));
    test::drawReference(want, spriteAt(pic, t));
    EXPECT_EQ(canvas.stats().culled, 0u);
    // Proves the reference itself changed something; otherwise two untouched images would agree
    // and the case would pass without testing anything.
    EXPECT_GT(test::maxDifference(want, Image(40, 40, packArgb(255, 9, 9, 9))), 0);
    EXPECT_LE(test::maxDifference(got, want), 1) << test::firstDifference(got, want, 1);
  }
}

TEST(Canvas, NothingToDrawLeavesTheTargetAlone) {
  const Image pic = test::noisePicture(8, 8, 3);
  const Image empty;
  struct Skip {
    const Image* image;
    Affine transform;
    unsigned char opacity;
  } cases[] = {
      {nullptr, Affine::translation(2, 2), 255},
      {&empty, Affine::translation(2, 2), 255},
      {&pic, Affine::translation(2, 2), 0},
      {&pic, Affine::translation(2, 2) * Affine::scaling(0, 0), 255},  // a snapshot growing from 0
      {&pic, Affine{1, 0, 0, 1, std::nanf(""), 2}, 255},
  };
  for (const Skip& c : cases) {
    Image target(16, 16, packArgb(255, 50, 60, 70));
    const Image before = target;
    PixmanCanvas canvas(target);
    DrawItem item = spriteAt(pic, c.transform);
    item.image = c.image;
    item.opacity = c.opacity;
    canvas.draw(item);
    // The canvas is new for each case, so exactly one skip is due, counted apart from culled
    // items.
    EXPECT_EQ(canvas.stats().skipped, 1u);
    EXPECT_EQ(target.pixels, before.pixels);
  }
}

TEST(Canvas, SubRectReachingPastThePictureIsCut) {
  const Image pic = test::noisePicture(8, 8, 4, true);
  DrawItem item = spriteAt(pic, Affine::translation(1, 1));
  item.srcX = 4;
  item.srcY = 4;
  item.srcW = 20;
  item.srcH = 20;  // only 4 x 4 exist
  Image target(16, 16), want(16, 16);
  PixmanCanvas(target).draw(item);
  for (int y = 0; y < 4; ++y) {
    // The cut piece keeps its bottom-left corner at (1, 1), so it fills columns 1 to 4 and rows 11
    // to 14 from the top; pic (4, 4) lands on (1, 11).
    for (int x = 0; x < 4; ++x) want.at(1 + x, 16 - 1 - 4 + y) = pic.at(4 + x, 4 + y);
  }
  EXPECT_EQ(target.pixels, want.pixels);
}

TEST(Canvas, DrawingBumpsTheTargetVersion) {
  const Image pic = test::noisePicture(8, 8, 5);
  Image target(16, 16);
  PixmanCanvas canvas(target);
  const uint64_t v0 = target.version;
  canvas.draw(spriteAt(pic, Affine::translation(3, 3)));
  EXPECT_GT(target.version, v0);
  // Read again so that the clear has to raise the version by itself.
  const uint64_t v1 = target.version;
  canvas.clear({0, 0, 0, 1});
  EXPECT_GT(target.version, v1);
}

TEST(Canvas, ClearFillsWithThePremultipliedColour) {
  Image target(5, 3, 0x12345678);
  PixmanCanvas canvas(target);
  canvas.clear({0.2f, 0.4f, 0.6f, 0.8f});
  // The colour given is taken as already premultiplied: red is 0.2 * 255 = 51, not multiplied by
  // 0.8 again.
  for (uint32_t p : target.pixels) EXPECT_EQ(p, packArgb(204, 51, 102, 153));
  // A colour channel above alpha is not premultiplied; it is cut to alpha.
  canvas.clear({1, 0, 0.5f, 0.25f});
  // Alpha is 0.25 * 255 = 63.75, rounded to 64; red at 255 and blue near 128 both come down to it.
  for (uint32_t p : target.pixels) EXPECT_EQ(p, packArgb(64, 64, 0, 64));
  canvas.clear({0, 0, 0, 0});
  for (uint32_t p : target.pixels) EXPECT_EQ(p, 0u);
}

TEST(Canvas, FollowsATargetThatWasResized) {
  const Image pic(4, 4, packArgb(255, 255, 0, 0));
  Image target(8, 8);
  PixmanCanvas canvas(target);
  canvas.draw(spriteAt(pic, Affine::translation(0, 0)));
  // Assignment keeps the same Image object but changes its size and pixels, so a canvas holding on
  // to the old 8 x 8 bounds would miss the next sprite.
  target = Image(64, 64);
  canvas.draw(spriteAt(pic, Affine::translation(60, 60)));
  EXPECT_EQ(target.at(63, 0), packArgb(255, 255, 0, 0));
  EXPECT_EQ(target.at(59, 0), 0u);
}

TEST(Renderer, CanvasForDrawsIntoTheGivenTarget) {
  auto renderer = makeDefaultRenderer();
  Image target(8, 8);
  auto canvas = renderer->canvasFor(target);
  EXPECT_EQ(&canvas->target(), &target);
  const Image pic(2, 2, packArgb(255, 0, 255, 0));
  const DrawItem items[] = {spriteAt(pic, Affine::translation(0, 0)),
                            spriteAt(pic, Affine::translation(6, 6))};
  canvas->drawBatch(items, 2);
  EXPECT_EQ(target.atBottomUp(0, 0), packArgb(255, 0, 255, 0));
  EXPECT_EQ(target.atBottomUp(7, 7), packArgb(255, 0, 255, 0));
  EXPECT_EQ(target.atBottomUp(3, 3), 0u);
}

}  // namespace
}  // namespace zr
