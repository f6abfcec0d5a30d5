// Turned, scaled, mirrored, tinted and framed sprites at every SIMD level, and in the
// pixman-only mode, against the formula computed in double precision.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/render/pixman_renderer.h"
#include "reference.h"
#include "test_pictures.h"

namespace zr {
namespace {

enum class Path { Bilinear, Rows, Pixman };

struct Mode {
  const char* name;
  bool spanBlitter;
  SimdLevel level;
  int tolerance;  // levels; pixman's 7-bit bilinear weights err by up to 4
};

const Mode kModes[] = {
    {"scalar", true, SimdLevel::Scalar, 1},
    {"sse2", true, SimdLevel::Sse2, 1},
    {"avx2", true, SimdLevel::Avx2, 1},
    {"pixman", false, SimdLevel::Scalar, 4},
};

struct Case {
  const char* name;
  Affine transform;
  Color3B color;
  unsigned char opacity;
  BlendFunc blend;
  Path path;  // the span blitter's path for it
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
};

Affine place(float x, float y, float degrees, float sx, float sy) {
  // Rotation clockwise in degrees about the picture's bottom-left corner, as nodes do.
  return Affine::translation(x, y) * Affine::rotation(-degrees * std::numbers::pi_v<float> / 180) *
         Affine::scaling(sx, sy);
}

const Color3B kWhite{255, 255, 255};
const Color3B kTint{250, 140, 30};

const Case kCases[] = {
    {"turned_scaled", place(40, 10, 30, 1.7f, 1.7f), kTint, 200, BlendFunc::Normal, Path::Bilinear},
    {"turned_shrunk", place(20, 60, -73, 0.6f, 0.45f), kWhite, 255, BlendFunc::Normal,
     Path::Bilinear},
    {"mirrored_x", place(70.25f, 12.5f, 0, -1, 1), kTint, 255, BlendFunc::Normal, Path::Bilinear},
    {"mirrored_y_rows", place(11, 70, 0, 1, -1.3f), kTint, 180, BlendFunc::Normal, Path::Rows},
    {"scaled_y_rows", place(3, 5.3f, 0, 1, 0.8f), kWhite, 255, BlendFunc::Normal, Path::Rows},
    {"whole_tinted_copy", place(9, 17, 0, 1, 1), kTint, 128, BlendFunc::Normal, Path::Rows},
    {"whole_untinted", place(-7, 30, 0, 1, 1), kWhite, 160, BlendFunc::Normal, Path::Pixman},
    {"half_pixel", place(12.5f, 20.5f, 0, 1, 1), kWhite, 255, BlendFunc::Normal, Path::Bilinear},
    {"enlarged", place(-30, -20, 12, 3.3f, 2.1f), kTint, 255, BlendFunc::Normal, Path::Bilinear},
    {"additive_turned", place(30, 20, 140, 1.2f, 1.2f), kTint, 220, BlendFunc::Additive,
     Path::Bilinear},
    {"additive_whole", place(5, 5, 0, 1, 1), kWhite, 255, BlendFunc::Additive, Path::Pixman},
    {"erase_turned", place(50, 0, 200, 0.9f, 1.4f), kWhite, 255, BlendFunc::Erase, Path::Bilinear},
    {"erase_whole", place(8, 8, 0, 1, 1), kWhite, 140, BlendFunc::Erase, Path::Rows},
    {"frame_turned", place(30, 30, 45, 1.5f, 1.5f), kTint, 255, BlendFunc::Normal, Path::Bilinear,
     7, 5, 13, 9},
    {"frame_whole", place(4, 44, 0, 1, 1), kTint, 255, BlendFunc::Normal, Path::Rows, 20, 11, 9,
     17},
    {"edge_straddling", place(-15, 60, 95, 2, 2), kTint, 255, BlendFunc::Normal, Path::Bilinear},
    // Runs ending in the target's last pixels, where vector loads and stores must not
    // reach past the picture.
    {"last_pixels_turned", place(70, -12, 15, 1.1f, 1.1f), kTint, 255, BlendFunc::Normal,
     Path::Bilinear},
    {"last_pixels_rows", place(59, -25, 0, 1, 1), kTint, 255, BlendFunc::Erase, Path::Rows},
};

void PrintTo(const Mode& m, std::ostream* os) {
  *os << m.name;
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

constexpr int kTargetW = 96, kTargetH = 80;

Image background() {
  Image bg = test::noisePicture(kTargetW, kTargetH, 99);
  // The left half opaque, the right half as noise with holes and partial alpha.
  Image opaque = test::noisePicture(kTargetW, kTargetH, 98, true);
  for (int y = 0; y < kTargetH; ++y) {
    for (int x = 0; x < kTargetW / 2; ++x) bg.at(x, y) = opaque.at(x, y);
  }
  return bg;
}

DrawItem itemFor(const Case& c, const Image& pic) {
  DrawItem item;
  item.image = &pic;
  item.srcX = c.srcX;
  item.srcY = c.srcY;
  item.srcW = c.srcW;
  item.srcH = c.srcH;
  item.transform = c.transform;
  item.color = c.color;
  item.opacity = c.opacity;
  item.blend = c.blend;
  return item;
}

RendererOptions optionsFor(const Mode& mode) {
  RendererOptions o;
  o.spanBlitter = mode.spanBlitter;
  o.simd = mode.level;
  return o;
}

class TransformTest : public ::testing::TestWithParam<std::tuple<Mode, Case>> {
 protected:
  void SetUp() override {
    if (!simdLevelSupported(std::get<0>(GetParam()).level)) GTEST_SKIP() << "not on this CPU";
  }
};

TEST_P(TransformTest, MatchesTheFormula) {
  const auto& [mode, c] = GetParam();
  const Image pic = test::noisePicture(40, 30, 7);
  const DrawItem item = itemFor(c, pic);
  Image got = background(), want = background();
  PixmanCanvas canvas(got, optionsFor(mode));
  canvas.draw(item);
  test::drawReference(want, item);
  EXPECT_LE(test::maxDifference(got, want), mode.tolerance)
      << test::firstDifference(got, want, mode.tolerance);
  // The case must have drawn something, through the path it is meant to exercise.
  EXPECT_GT(test::maxDifference(got, background()), 10);
  const CanvasStats& st = canvas.stats();
  const Path path = mode.spanBlitter ? c.path : Path::Pixman;
  EXPECT_EQ(st.bilinear, path == Path::Bilinear ? 1u : 0u);
  EXPECT_EQ(st.rows, path == Path::Rows ? 1u : 0u);
  EXPECT_EQ(st.pixman, path == Path::Pixman ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(AllPaths, TransformTest,
                         ::testing::Combine(::testing::ValuesIn(kModes),
                                            ::testing::ValuesIn(kCases)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).name) + "_" +
                                  std::get<1>(p.param).name;
                         });

// Many random placements: every kernel within one level of the formula, and the
// three SIMD levels bit for bit the same (they run the same fixed-point steps).
TEST(TransformRandom, EveryLevelMatchesTheFormulaAndEachOther) {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> pos(-20, 90), turn(-180, 180), scale(0.3f, 2.5f);
  const Image pic = test::noisePicture(23, 31, 5);
  for (int n = 0; n < 60; ++n) {
    Case c{"random",
           place(pos(rng), pos(rng), turn(rng), scale(rng) * (rng() % 4 ? 1 : -1), scale(rng)),
           Color3B{static_cast<unsigned char>(rng()), static_cast<unsigned char>(rng()),
                   static_cast<unsigned char>(rng())},
           static_cast<unsigned char>(rng() % 256),
           static_cast<BlendFunc>(rng() % 3),
           Path::Bilinear};
    const DrawItem item = itemFor(c, pic);
    Image want = background();
    test::drawReference(want, item);
    std::vector<Image> results;
    for (const Mode& mode : kModes) {
      if (!mode.spanBlitter || !simdLevelSupported(mode.level)) continue;
      Image got = background();
      PixmanCanvas(got, optionsFor(mode)).draw(item);
      ASSERT_LE(test::maxDifference(got, want), 1) << "placement " << n << " at " << mode.name
                                                   << ": " << test::firstDifference(got, want, 1);
      results.push_back(std::move(got));
    }
    for (size_t k = 1; k < results.size(); ++k) {
      ASSERT_EQ(results[k].pixels, results[0].pixels) << "placement " << n << ", level " << k;
    }
  }
}

// Placements far from the usual: huge and tiny scales, positions far outside with a
// corner reaching in, near-flat shears. Nothing may read or write outside the
// pictures (the sanitizer runs watch this), and the formula still holds.
TEST(TransformExtreme, FarPlacementsStayInsideAndMatch) {
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> u(0, 1);
  const Image pic = test::noisePicture(19, 13, 8);
  for (int n = 0; n < 200; ++n) {
    const float sx = std::pow(10.0f, u(rng) * 6 - 3), sy = std::pow(10.0f, u(rng) * 6 - 3);
    const float turn = u(rng) * 360;
    // Anchored so that the picture's centre lands near the target.
    const Vec2 at{u(rng) * 140 - 20, u(rng) * 120 - 20};
    Affine t = place(at.x, at.y, turn, sx, sy) * Affine::translation(-9.5f, -6.5f);
    if (n % 10 == 0) t = Affine{1, 0.0001f, 3000, 1, -1500 + u(rng) * 100, 5};  // a near-flat shear
    Case c{"extreme", t, kTint, 200, static_cast<BlendFunc>(n % 3), Path::Bilinear};
    const DrawItem item = itemFor(c, pic);
    Image want = background();
    test::drawReference(want, item);
    for (const Mode& mode : kModes) {
      if (!simdLevelSupported(mode.level)) continue;
      Image got = background();
      PixmanCanvas(got, optionsFor(mode)).draw(item);
      // pixman alone only has to survive these: its 16.16 matrix and its own edge
      // handling at thousandfold scales are not held to the formula.
      if (!mode.spanBlitter) continue;
      ASSERT_LE(test::maxDifference(got, want), 1) << "placement " << n << " at " << mode.name
                                                   << ": " << test::firstDifference(got, want, 1);
    }
  }
}

// A frame of a sheet draws exactly as the same pixels as a picture of their own:
// nothing of the neighbouring frames bleeds in, even where bilinear sampling reaches
// past the frame's edge.
TEST(SubRect, FrameDrawsLikeAPictureOfItsOwn) {
  const Image sheet = test::noisePicture(32, 24, 3, true);
  Image frame(10, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) frame.at(x, y) = sheet.at(12 + x, 9 + y);
  }
  for (const Affine& t :
       {place(20, 20, 33, 2.5f, 2.5f), place(30, 10, 0, 1, 1), place(40, 50, 0, 1, -2)}) {
    DrawItem fromSheet;
    fromSheet.image = &sheet;
    fromSheet.srcX = 12;
    fromSheet.srcY = 9;
    fromSheet.srcW = 10;
    fromSheet.srcH = 8;
    fromSheet.transform = t;
    DrawItem alone = fromSheet;
    alone.image = &frame;
    alone.srcX = alone.srcY = alone.srcW = alone.srcH = 0;
    Image a = background(), b = background();
    PixmanCanvas(a).draw(fromSheet);
    PixmanCanvas(b).draw(alone);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_GT(test::maxDifference(a, background()), 10);
  }
}

}  // namespace
}  // namespace zr
