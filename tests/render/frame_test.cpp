// Frames drawn between beginFrame() and endFrame(): front to back after the clear,
// and redrawn only where something changed since the last frame. Each case is checked
// against a fresh canvas drawing the same frame whole, bit for bit, and against
// drawing item by item as they come.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "engine/render/pixman_renderer.h"
#include "reference.h"
#include "test_pictures.h"

namespace zr {
namespace {

constexpr int kW = 160, kH = 128;

Affine place(float x, float y, float degrees, float sx, float sy) {
  return Affine::translation(x, y) * Affine::rotation(-degrees * std::numbers::pi_v<float> / 180) *
         Affine::scaling(sx, sy);
}

// A small salon: an opaque background, tinted turned strands in a layer squeezed in
// y, a few soft items, additive sparkles, and normal items over those.
struct Scene {
  Image background = test::noisePicture(kW, kH, 1, true);
  Image strand = test::noisePicture(9, 40, 2);
  Image other = test::noisePicture(12, 12, 3);
  Image spark = test::noisePicture(6, 6, 4);
  std::vector<DrawItem> items;

  Scene() {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> x(0, kW), y(0, kH), turn(-60, 60);
    DrawItem bg;
    bg.image = &background;
    items.push_back(bg);
    for (int i = 0; i < 30; ++i) {
      DrawItem s;
      s.image = &strand;
      s.transform = Affine::scaling(1, 0.8f) * place(x(rng), y(rng), turn(rng), 1, 1);
      s.color = {static_cast<unsigned char>(150 + rng() % 100), 120, 90};
      items.push_back(s);
    }
    for (int i = 0; i < 4; ++i) {
      DrawItem s;
      s.image = &spark;
      s.transform = place(x(rng), y(rng), turn(rng), 2, 2);
      s.blend = BlendFunc::Additive;
      s.opacity = 180;
      items.push_back(s);
    }
    for (int i = 0; i < 3; ++i) {
      DrawItem s;
      s.image = &other;
      s.transform = place(std::round(x(rng)), std::round(y(rng)), 0, 1, 1);
      items.push_back(s);
    }
  }
};

void drawFrame(PixmanCanvas& c, const std::vector<DrawItem>& items) {
  c.beginFrame();
  c.clear({0, 0, 0, 1});
  for (const DrawItem& d : items) c.draw(d);
  c.endFrame();
}

// Front to back whatever the depth, so that these small frames exercise it.
RendererOptions at(SimdLevel level = detectSimdLevel()) {
  RendererOptions o;
  o.simd = level;
  o.frontToBackDepth = 0;
  return o;
}

TEST(FrontToBack, MatchesDrawingItemByItemAndIsTheSameAtEveryLevel) {
  const Scene scene;
  Image byItem(kW, kH);
  {
    PixmanCanvas c(byItem);
    c.clear({0, 0, 0, 1});
    for (const DrawItem& d : scene.items) c.draw(d);
  }
  std::vector<Image> frames;
  for (SimdLevel level : {SimdLevel::Scalar, SimdLevel::Sse2, SimdLevel::Avx2}) {
    if (!simdLevelSupported(level)) continue;
    Image frame(kW, kH);
    PixmanCanvas c(frame, at(level));
    drawFrame(c, scene.items);
    EXPECT_GT(c.stats().frontToBack, 20u);
    // Each of the layers over a pixel rounds once either way, in another order.
    EXPECT_LE(test::maxDifference(frame, byItem), 2)
        << simdLevelName(level) << ": " << test::firstDifference(frame, byItem, 2);
    frames.push_back(std::move(frame));
  }
  for (size_t k = 1; k < frames.size(); ++k) EXPECT_EQ(frames[k].pixels, frames[0].pixels);
}

// With a depth limit only a deep stack is drawn front to back: the same strands strewn
// over the frame are drawn back to front, heaped on one spot front to back.
TEST(FrontToBack, OnlyADeepStackIsDrawnFrontToBack) {
  const Scene scene;
  for (const bool heaped : {false, true}) {
    std::vector<DrawItem> items = scene.items;
    if (heaped) {
      // The strands three times over, all in one place.
      std::vector<DrawItem> heap;
      for (int copy = 0; copy < 3; ++copy) {
        for (size_t k = 1; k <= 30; ++k) {
          DrawItem d = items[k];
          d.transform.tx = d.transform.ty = 40;
          heap.push_back(d);
        }
      }
      items.erase(items.begin() + 1, items.begin() + 31);
      items.insert(items.begin() + 1, heap.begin(), heap.end());
    }
    Image frame(kW, kH);
    RendererOptions options;
    options.frontToBackDepth = 8;
    PixmanCanvas c(frame, options);
    drawFrame(c, items);
    EXPECT_EQ(c.stats().frontToBack > 0, heaped);
  }
}

// Items wholly behind opaque ones are not drawn at all, and the picture is still
// exact: an opaque picture over everything leaves just itself.
TEST(FrontToBack, ItemsBehindOpaqueOnesAreNotDrawn) {
  const Scene scene;
  std::vector<DrawItem> items(scene.items.begin(), scene.items.begin() + 31);
  const Image cover = test::noisePicture(kW, kH, 9, true);
  DrawItem front;
  front.image = &cover;
  items.push_back(front);
  Image frame(kW, kH);
  PixmanCanvas c(frame, at());
  drawFrame(c, items);
  EXPECT_EQ(frame.pixels, cover.pixels);
  EXPECT_EQ(c.stats().frontToBack, 1u);
  EXPECT_EQ(c.stats().hidden, 31u);
}

// Changes between two frames; each gives the same pixels as a fresh canvas drawing
// the second frame whole.
struct Change {
  const char* name;
  std::function<void(Scene&, std::vector<DrawItem>&)> apply;
  bool partial;  // expected to redraw less than the whole target
};

const Change kChanges[] = {
    {"nothing", [](Scene&, std::vector<DrawItem>&) {}, true},
    {"move", [](Scene&, std::vector<DrawItem>& v) { v[7].transform.tx += 3.5f; }, true},
    {"turn",
     [](Scene&, std::vector<DrawItem>& v) {
       v[12].transform = v[12].transform * Affine::rotation(0.3f);
     },
     true},
    {"hide", [](Scene&, std::vector<DrawItem>& v) { v.erase(v.begin() + 9); }, true},
    {"show",
     [](Scene& s, std::vector<DrawItem>& v) {
       DrawItem d;
       d.image = &s.other;
       d.transform = place(40.5f, 30.25f, 20, 1.5f, 1.5f);
       v.insert(v.begin() + 5, d);
     },
     true},
    {"opacity", [](Scene&, std::vector<DrawItem>& v) { v[3].opacity = 90; }, true},
    {"tint",
     [](Scene&, std::vector<DrawItem>& v) {
       v[4].color = {10, 200, 30};
     },
     true},
    {"texture", [](Scene& s, std::vector<DrawItem>& v) { v[6].image = &s.other; }, true},
    {"sub_rect",
     [](Scene&, std::vector<DrawItem>& v) {
       v[8].srcY = 10;
       v[8].srcW = 9;
       v[8].srcH = 20;
     },
     true},
    {"z_order",
     [](Scene&, std::vector<DrawItem>& v) {
       // A strand moved behind the opaque background, out of sight.
       const DrawItem d = v[20];
       v.erase(v.begin() + 20);
       v.insert(v.begin(), d);
     },
     true},
    // Ends the front-to-back run early: the strands after it are drawn another way.
    {"blend", [](Scene&, std::vector<DrawItem>& v) { v[13].blend = BlendFunc::Additive; }, false},
    {"blend_last_strand",
     [](Scene&, std::vector<DrawItem>& v) { v[30].blend = BlendFunc::Additive; }, true},
    {"render_texture_drawn_into",
     [](Scene& s, std::vector<DrawItem>&) {
       // Drawn into in place, as a render texture is: same picture, new version.
       for (int y = 0; y < 6; ++y) s.other.at(y, y) = packArgb(255, 255, 0, 0);
       ++s.other.version;
     },
     true},
    {"strand_picture_changed",
     [](Scene& s, std::vector<DrawItem>&) {
       s.strand.at(4, 20) = packArgb(255, 0, 255, 0);
       ++s.strand.version;
     },
     false},
    {"background_moved",
     [](Scene&, std::vector<DrawItem>& v) { v[0].transform = Affine::translation(2, 0); }, false},
};

void PrintTo(const Change& c, std::ostream* os) {
  *os << c.name;
}

class FrameDamageTest : public ::testing::TestWithParam<Change> {};

TEST_P(FrameDamageTest, RedrawsOnlyWhatChangedAndMatchesAWholeRedraw) {
  const Change& change = GetParam();
  for (SimdLevel level : {SimdLevel::Sse2, SimdLevel::Avx2}) {
    if (!simdLevelSupported(level)) continue;
    Scene scene;
    std::vector<DrawItem> items = scene.items;
    Image frame(kW, kH);
    PixmanCanvas c(frame, at(level));
    drawFrame(c, items);
    const Image first = frame;
    const uint64_t redrawn = c.stats().redrawnPixels;
    EXPECT_EQ(redrawn, uint64_t{kW} * kH);
    change.apply(scene, items);
    drawFrame(c, items);
    Image whole(kW, kH);
    PixmanCanvas fresh(whole, at(level));
    drawFrame(fresh, items);
    EXPECT_EQ(frame.pixels, whole.pixels)
        << simdLevelName(level) << ": " << test::firstDifference(frame, whole, 0);
    const uint64_t second = c.stats().redrawnPixels - redrawn;
    if (change.partial) {
      EXPECT_LT(second, uint64_t{kW} * kH / 2) << simdLevelName(level);
    } else {
      EXPECT_EQ(second, uint64_t{kW} * kH) << simdLevelName(level);
    }
    if (std::string(change.name) == "nothing") {
      EXPECT_EQ(second, 0u);
      EXPECT_EQ(frame.pixels, first.pixels);
    } else {
      EXPECT_NE(frame.pixels, first.pixels) << "the change shows";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, FrameDamageTest, ::testing::ValuesIn(kChanges),
                         [](const auto& p) { return std::string(p.param.name); });

// Many random frames in a row, a few items changing each time: always the pixels of
// a whole redraw.
TEST(FrameDamage, RandomChangesOverManyFramesMatchWholeRedraws) {
  Scene scene;
  std::vector<DrawItem> items = scene.items;
  Image frame(kW, kH);
  PixmanCanvas c(frame, at());
  std::mt19937 rng(8);
  for (int n = 0; n < 40; ++n) {
    for (int k = 0; k < 3; ++k) {
      DrawItem& d = items[1 + rng() % (items.size() - 1)];
      d.transform.tx += static_cast<float>(rng() % 9) - 4.25f;
      d.transform.ty += static_cast<float>(rng() % 5) - 2;
    }
    if (n % 7 == 3) std::swap(items[2], items[items.size() - 2]);
    drawFrame(c, items);
    Image whole(kW, kH);
    PixmanCanvas fresh(whole, at());
    drawFrame(fresh, items);
    ASSERT_EQ(frame.pixels, whole.pixels)
        << "frame " << n << ": " << test::firstDifference(frame, whole, 0);
  }
  EXPECT_LT(c.stats().redrawnPixels, uint64_t{kW} * kH * 30);
}

// A picture drawn into between frames (a render texture painted with stamps, each
// noting its box) and shown scaled, turned and through a sub-rectangle: each frame
// redraws only where the stamps reach it, and gives the bits of a whole redraw, for
// strokes of one to many stamps, a clear, and a change noted by a bare bump.
TEST(FrameDamage, StampsIntoAShownPictureRedrawOnlyWhatTheyReach) {
  for (SimdLevel level : {SimdLevel::Scalar, SimdLevel::Sse2, SimdLevel::Avx2}) {
    if (!simdLevelSupported(level)) continue;
    Scene scene;
    Image cover = test::noisePicture(kW, kH, 9, true);
    const Image stamp = test::noisePicture(7, 7, 10);
    PixmanCanvas painter(cover, at(level));
    std::vector<DrawItem> items = scene.items;
    DrawItem shown;
    shown.image = &cover;
    shown.transform = Affine::scaling(1, 0.8f) * Affine::translation(0, 16);
    items.insert(items.begin() + 1, shown);
    DrawItem part = shown;
    part.srcX = 20, part.srcY = 30, part.srcW = 50, part.srcH = 40;
    part.transform = place(90, 20, 25, 0.9f, 1.2f);
    part.color = {200, 180, 255};
    items.insert(items.begin() + 12, part);
    Image frame(kW, kH);
    PixmanCanvas c(frame, at(level));
    drawFrame(c, items);
    std::mt19937 rng(11);
    uint64_t partial = 0, small = 0;
    for (int n = 0; n < 24; ++n) {
      const int stamps = n % 4 == 0 ? 1 : n % 4 == 1 ? 3 : n % 4 == 2 ? 12 : 40;
      for (int k = 0; k < stamps; ++k) {
        DrawItem d;
        d.image = &stamp;
        d.blend = BlendFunc::Erase;
        // Right of the sub-rectangle's columns, but every fifth stamp inside them.
        const float x = static_cast<float>(k % 5 == 4 ? 30 + rng() % 30 : 100 + rng() % 50);
        const float y = static_cast<float>(rng() % 40 + 40);
        d.transform = k % 2 ? place(x, y, 0, 1, 1) : place(x + 0.3f, y, 40, 1.5f, 1.5f);
        painter.draw(d);
      }
      if (n == 9) painter.clear({0.2f, 0.1f, 0, 0.5f});
      if (n == 17) {
        cover.at(3, 3) = packArgb(255, 255, 255, 255);
        ++cover.version;  // noted by nobody: the picture counts as changed all over
      }
      const uint64_t before = c.stats().redrawnPixels;
      drawFrame(c, items);
      const uint64_t redrawn = c.stats().redrawnPixels - before;
      partial += redrawn < uint64_t{kW} * kH;
      small += stamps <= 3 && redrawn <= uint64_t{kW} * kH / 2;
      Image whole(kW, kH);
      PixmanCanvas fresh(whole, at(level));
      drawFrame(fresh, items);
      ASSERT_EQ(frame.pixels, whole.pixels) << simdLevelName(level) << " frame " << n << ": "
                                            << test::firstDifference(frame, whole, 0);
    }
    EXPECT_GE(partial, 10u) << simdLevelName(level);
    EXPECT_GE(small, 8u) << simdLevelName(level) << ": a stroke of a few stamps redraws little";
  }
}

// Something else writing into the target (and bumping its version, as it must) means
// the next frame is drawn whole.
TEST(FrameDamage, ATargetChangedElsewhereIsRedrawnWhole) {
  const Scene scene;
  Image frame(kW, kH);
  PixmanCanvas c(frame);
  drawFrame(c, scene.items);
  const Image first = frame;
  std::fill(frame.pixels.begin(), frame.pixels.end(), packArgb(255, 1, 2, 3));
  ++frame.version;
  const uint64_t before = c.stats().redrawnPixels;
  drawFrame(c, scene.items);
  EXPECT_EQ(c.stats().redrawnPixels - before, uint64_t{kW} * kH);
  EXPECT_EQ(frame.pixels, first.pixels);
}

// pixman alone draws as told: no frame is held back.
TEST(FrameDamage, PixmanAloneDrawsEveryItemAsItComes) {
  const Scene scene;
  Image frame(kW, kH);
  RendererOptions o;
  o.spanBlitter = false;
  PixmanCanvas c(frame, o);
  c.beginFrame();
  c.clear({0, 0, 0, 1});
  c.draw(scene.items[0]);
  EXPECT_EQ(frame.pixels, scene.background.pixels);
  c.endFrame();
  EXPECT_EQ(c.stats().frames, 0u);
}

}  // namespace
}  // namespace zr
