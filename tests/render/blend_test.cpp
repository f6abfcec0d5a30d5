// The three blend functions, checked against values worked out by hand from
//   Normal:   d = s * (r, g, b, 1) * o + d * (1 - s.a * o)
//   Erase:    d = d * (1 - s.a * o)
//   Additive: d = d + s * (r, g, b, 1) * o   (capped at 255)
// through every drawing path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/pixman_renderer.h"
#include "reference.h"

namespace zr {
namespace {

struct BlendCase {
  const char* name;
  uint32_t src;  // premultiplied, one colour over the whole sprite
  uint32_t dst;  // the background
  Color3B color;
  unsigned char opacity;
  BlendFunc blend;
  uint32_t want;  // worked out by hand, rounded to the nearest level
};

const BlendCase kBlendCases[] = {
    // Half-transparent red, tinted, at half opacity over opaque blue:
    // r = 128 * .502 = 64.25; b = 255 * (1 - .502 * .502) = 190.75; a = 64.25 + 190.75.
    {"tinted_half_transparent",
     packArgb(128, 128, 0, 0),
     packArgb(255, 0, 0, 255),
     {255, 128, 0},
     128,
     BlendFunc::Normal,
     packArgb(255, 64, 0, 191)},
    // g = 100 * 128/255 + 80 * 55/255 = 67.45; b = 0 + 120 * 55/255 = 25.9.
    {"tint_per_channel",
     packArgb(200, 200, 100, 50),
     packArgb(255, 40, 80, 120),
     {255, 128, 0},
     255,
     BlendFunc::Normal,
     packArgb(255, 209, 67, 26)},
    {"over_transparent",
     packArgb(120, 100, 60, 20),
     0,
     {255, 255, 255},
     255,
     BlendFunc::Normal,
     packArgb(120, 100, 60, 20)},
    {"erase_opaque",
     packArgb(255, 10, 20, 30),
     packArgb(255, 40, 80, 120),
     {255, 255, 255},
     255,
     BlendFunc::Erase,
     0},
    // Factor 1 - 100/255 = .608; the colour plays no part.
    {"erase_partial",
     packArgb(100, 90, 60, 30),
     packArgb(255, 40, 80, 120),
     {0, 0, 0},
     255,
     BlendFunc::Erase,
     packArgb(155, 24, 49, 73)},
    // Factor 1 - 255/255 * 100/255.
    {"erase_half_opacity",
     packArgb(255, 1, 2, 3),
     packArgb(200, 100, 50, 25),
     {255, 255, 255},
     100,
     BlendFunc::Erase,
     packArgb(122, 61, 30, 15)},
    // r = 150 + 90 * .502; b = 50 + 30 * 128/255 * .502; a = 200 + 100 * .502.
    {"additive",
     packArgb(100, 90, 60, 30),
     packArgb(200, 150, 100, 50),
     {255, 255, 128},
     128,
     BlendFunc::Additive,
     packArgb(250, 195, 130, 58)},
    {"additive_saturates",
     packArgb(255, 255, 255, 255),
     packArgb(250, 250, 250, 250),
     {255, 255, 255},
     255,
     BlendFunc::Additive,
     packArgb(255, 255, 255, 255)},
};

struct PathMode {
  const char* name;
  bool spanBlitter;
  SimdLevel level;
  int tolerance;
};

const PathMode kPathModes[] = {{"scalar", true, SimdLevel::Scalar, 1},
                               {"sse2", true, SimdLevel::Sse2, 1},
                               {"avx2", true, SimdLevel::Avx2, 1},
                               {"pixman", false, SimdLevel::Scalar, 2}};

void PrintTo(const PathMode& m, std::ostream* os) {
  *os << m.name;
}
void PrintTo(const BlendCase& c, std::ostream* os) {
  *os << c.name;
}

int channelDifference(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int k = 0; k < 32; k += 8)
    worst = std::max(worst, std::abs(int((a >> k) & 0xff) - int((b >> k) & 0xff)));
  return worst;
}

TEST(BlendReference, AgreesWithTheWorkedValues) {
  for (const BlendCase& c : kBlendCases) {
    const double s[4] = {double(blueOf(c.src)), double(greenOf(c.src)), double(redOf(c.src)),
                         double(alphaOf(c.src))};
    EXPECT_EQ(test::composeReference(s, c.dst, c.color, c.opacity, c.blend), c.want) << c.name;
  }
}

class BlendTest : public ::testing::TestWithParam<std::tuple<PathMode, BlendCase>> {};

// A uniform 16 x 16 sprite placed at a whole pixel and also turned and enlarged:
// pixels well inside it take the worked value; pixels outside keep the background.
TEST_P(BlendTest, SpriteInteriorTakesTheWorkedValue) {
  const auto& [mode, c] = GetParam();
  if (!simdLevelSupported(mode.level)) GTEST_SKIP() << "not on this CPU";
  const Image sprite(16, 16, c.src);
  const Affine placements[] = {
      Affine::translation(8, 8),
      Affine::translation(20, 4) * Affine::rotation(0.5f) * Affine::scaling(1.5f, 1.5f)};
  for (const Affine& t : placements) {
    Image target(48, 48, c.dst);
    RendererOptions options;
    options.spanBlitter = mode.spanBlitter;
    options.simd = mode.level;
    DrawItem item;
    item.image = &sprite;
    item.transform = t;
    item.color = c.color;
    item.opacity = c.opacity;
    item.blend = c.blend;
    PixmanCanvas(target, options).draw(item);
    // Sprite centre (8, 8) in content space; target row counts from the top.
    const Vec2 centre = t.apply(Vec2{8, 8});
    const uint32_t inside = target.at(int(centre.x), target.height - 1 - int(centre.y));
    EXPECT_LE(channelDifference(inside, c.want), mode.tolerance)
        << std::hex << "got " << inside << " want " << c.want;
    EXPECT_EQ(target.at(47, 0), c.dst);
    EXPECT_EQ(target.at(0, 47), c.dst);
  }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, BlendTest,
                         ::testing::Combine(::testing::ValuesIn(kPathModes),
                                            ::testing::ValuesIn(kBlendCases)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).name) + "_" +
                                  std::get<1>(p.param).name;
                         });

// An eraser stamp: opaque core, soft ring, transparent corners. Drawn into a
// painted picture it clears exactly what lies under its opaque pixels and leaves
// every pixel outside its reach exactly as it was.
class EraseStampTest : public ::testing::TestWithParam<SimdLevel> {};

TEST_P(EraseStampTest, ClearsUnderOpaquePixelsOnly) {
  if (!simdLevelSupported(GetParam())) GTEST_SKIP() << "not on this CPU";
  constexpr int kSize = 31;
  Image stamp(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double r = std::hypot(x - 15.0, y - 15.0);
      const uint32_t a = r <= 8 ? 255 : r >= 15 ? 0 : static_cast<uint32_t>(255 * (15 - r) / 7);
      stamp.at(x, y) = packArgb(a, a / 2, a / 3, a / 4);
    }
  }
  const uint32_t paint = packArgb(230, 200, 120, 40);
  for (const Affine& t :
       {Affine::translation(20, 30),
        Affine::translation(40, 20) * Affine::rotation(0.7f) * Affine::scaling(1.3f, 1.3f)}) {
    Image canvasPicture(80, 80, paint), want(80, 80, paint);
    RendererOptions options;
    options.simd = GetParam();
    DrawItem item;
    item.image = &stamp;
    item.transform = t;
    item.blend = BlendFunc::Erase;
    PixmanCanvas(canvasPicture, options).draw(item);
    test::drawReference(want, item);
    EXPECT_LE(test::maxDifference(canvasPicture, want), 1)
        << test::firstDifference(canvasPicture, want, 1);
    const Affine inv = t.inverse();
    int cleared = 0, kept = 0;
    for (int j = 0; j < 80; ++j) {
      for (int i = 0; i < 80; ++i) {
        const Vec2 q = inv.apply(Vec2{i + 0.5f, 80 - j - 0.5f});
        const double r = std::hypot(q.x - 15.5, (kSize - q.y) - 15.5);
        if (r < 7) {  // the whole bilinear reach inside the opaque core
          EXPECT_EQ(canvasPicture.at(i, j), 0u) << i << "," << j;
          ++cleared;
        } else if (r > 17) {  // beyond the ring and the transparent corners' reach
          EXPECT_EQ(canvasPicture.at(i, j), paint) << i << "," << j;
          ++kept;
        }
      }
    }
    EXPECT_GT(cleared, 100);
    EXPECT_GT(kept, 1000);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EraseStampTest,
                         ::testing::Values(SimdLevel::Scalar, SimdLevel::Sse2, SimdLevel::Avx2),
                         [](const auto& p) { return std::string(simdLevelName(p.param)); });

}  // namespace
}  // namespace zr
