// The span solver: each row's run must be exactly the pixels whose sample point the
// source reaches; a missing pixel loses a faint edge, an extra one wastes time.
#include <gtest/gtest.h>

#include <random>

#include "engine/render/item_geometry.h"

namespace zr::render {
namespace {

TEST(RowSpan, IsExactlyThePixelsTheSourceReaches) {
  std::mt19937 rng(77);
  std::uniform_real_distribution<float> pos(-30, 130), turn(-3.2f, 3.2f), scale(0.2f, 3);
  constexpr int kW = 100, kH = 90, kSrcW = 17, kSrcH = 29;
  int covered = 0;
  for (int n = 0; n < 200; ++n) {
    const Affine t = Affine::translation(pos(rng), pos(rng)) * Affine::rotation(turn(rng)) *
                     Affine::scaling(scale(rng) * (n % 5 ? 1 : -1), scale(rng));
    PixelMapping m;
    ASSERT_TRUE(pixelMapping(t, kSrcH, kH, &m));
    const PixelBox box = footprint(t, kSrcW, kSrcH, kW, kH);
    const RowSolver solver(m, kSrcW, kSrcH, box.x0, box.x1);
    for (int j = 0; j < kH; ++j) {
      const Span s = (j >= box.y0 && j < box.y1) ? solver.row(j) : Span{};
      for (int i = 0; i < kW; ++i) {
        const double sx = m.sx0 + m.dsxdi * i + m.dsxdj * j, sy = m.sy0 + m.dsydi * i + m.dsydj * j;
        const bool reaches = sx > -1 && sx < kSrcW && sy > -1 && sy < kSrcH;
        const bool inSpan = i >= s.begin && i < s.end;
        // Points within a hair of the border may fall either way.
        const double margin = std::min({sx + 1, kSrcW - sx, sy + 1, kSrcH - sy});
        if (std::abs(margin) < 1e-6) continue;
        ASSERT_EQ(inSpan, reaches) << "placement " << n << " pixel " << i << "," << j;
        covered += reaches;
      }
    }
  }
  EXPECT_GT(covered, 10000);
}

TEST(PixelMapping, WholePixelTranslationMapsPixelsOneToOne) {
  PixelMapping m;
  ASSERT_TRUE(pixelMapping(Affine::translation(5, 7), 10, 100, &m));
  int dx = 0, dy = 0;
  ASSERT_TRUE(wholePixelTranslation(m, &dx, &dy));
  // Content (0, 0) is the source's bottom-left pixel (0, 9); it lands on target
  // column 5, row 100 - 1 - 7 = 92.
  EXPECT_EQ(5 + dx, 0);
  EXPECT_EQ(92 + dy, 9);
  // A hair off a whole pixel still counts; a tenth of a pixel does not.
  ASSERT_TRUE(pixelMapping(Affine::translation(5.0001f, 7), 10, 100, &m));
  EXPECT_TRUE(wholePixelTranslation(m, &dx, &dy));
  ASSERT_TRUE(pixelMapping(Affine::translation(5.1f, 7), 10, 100, &m));
  EXPECT_FALSE(wholePixelTranslation(m, &dx, &dy));
  ASSERT_TRUE(pixelMapping(Affine::translation(5, 7) * Affine::scaling(1, 0.8f), 10, 100, &m));
  EXPECT_FALSE(wholePixelTranslation(m, &dx, &dy));
  EXPECT_TRUE(columnsOneToOne(m, &dx));
}

}  // namespace
}  // namespace zr::render
