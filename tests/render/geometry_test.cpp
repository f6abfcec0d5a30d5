// The span solver: each row's run must be exactly the pixels whose sample point the
// source reaches; a missing pixel loses a faint edge, an extra one wastes time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

namespace zr::render {
namespace {

// A round picture with transparent corners and a transparent margin on its left.
Image roundPicture(int size) {
  Image img(size, size);
  const double c = size / 2.0;
  for (int y = 0; y < size; ++y) {
    for (int x = 3; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
      if (d < c - 1) img.at(x, y) = packArgb(200, 100, 50, 25);
    }
  }
  return img;
}

TEST(SourceBounds, AreTheOctagonOfTheNonTransparentPixels) {
  const Image img = roundPicture(20);
  const SourceView src{img.pixels.data(), img.width, img.width, img.height};
  const SourceBounds b = sourceBounds(src);
  int minX = 99, maxX = -99, minY = 99, maxY = -99, minS = 99, maxS = -99, minD = 99, maxD = -99;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (alphaOf(img.at(x, y)) == 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y);
      maxY = std::max(maxY, y), minS = std::min(minS, x + y), maxS = std::max(maxS, x + y);
      minD = std::min(minD, x - y), maxD = std::max(maxD, x - y);
    }
  }
  EXPECT_EQ(b.minX, minX);
  EXPECT_EQ(b.maxX, maxX);
  EXPECT_EQ(b.minY, minY);
  EXPECT_EQ(b.maxY, maxY);
  EXPECT_EQ(b.minSum, minS);
  EXPECT_EQ(b.maxSum, maxS);
  EXPECT_EQ(b.minDiff, minD);
  EXPECT_EQ(b.maxDiff, maxD);
  EXPECT_EQ(b.minX, 3);                  // the margin is left out
  EXPECT_GT(b.minSum, b.minX + b.minY);  // and the round corners

  Image clear(8, 8);
  EXPECT_TRUE(sourceBounds({clear.pixels.data(), 8, 8, 8}).empty());
}

// Bounded spans are within the plain ones, and every pixel they leave out has its
// sample point more than a pixel from each non-transparent source pixel on x or y:
// all its bilinear weights fall on transparent pixels.
TEST(SourceBounds, SpansLeaveOutOnlyPixelsThatReadTransparentPixels) {
  const Image img = roundPicture(24);
  const SourceView src{img.pixels.data(), img.width, img.width, img.height};
  const SourceBounds bounds = sourceBounds(src);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> pos(-10, 70), turn(-3.2f, 3.2f), scale(0.4f, 2.5f);
  constexpr int kW = 80, kH = 70;
  int leftOut = 0;
  for (int n = 0; n < 100; ++n) {
    const Affine t = Affine::translation(pos(rng), pos(rng)) * Affine::rotation(turn(rng)) *
                     Affine::scaling(scale(rng), scale(rng));
    PixelMapping m;
    ASSERT_TRUE(pixelMapping(t, img.height, kH, &m));
    const PixelBox box = footprint(t, img.width, img.height, kW, kH);
    if (box.empty()) continue;
    const RowSolver plain(m, img.width, img.height, box.x0, box.x1);
    const RowSolver bounded(m, bounds, box.x0, box.x1);
    for (int j = box.y0; j < box.y1; ++j) {
      const Span p = plain.row(j), b = bounded.row(j);
      if (b.begin < b.end) {
        ASSERT_GE(b.begin, p.begin);
        ASSERT_LE(b.end, p.end);
      }
      for (int i = p.begin; i < p.end; ++i) {
        if (i >= b.begin && i < b.end) continue;
        ++leftOut;
        const double sx = m.sx0 + m.dsxdi * i + m.dsxdj * j, sy = m.sy0 + m.dsydi * i + m.dsydj * j;
        for (int y = 0; y < img.height; ++y) {
          for (int x = 0; x < img.width; ++x) {
            const bool reaches = std::abs(sx - x) < 1 - 1e-6 && std::abs(sy - y) < 1 - 1e-6;
            ASSERT_FALSE(reaches && alphaOf(img.at(x, y)) != 0)
                << "placement " << n << " pixel " << i << "," << j << " reads (" << x << ", " << y
                << ")";
          }
        }
      }
    }
  }
  EXPECT_GT(leftOut, 1000);
}

}  // namespace
}  // namespace zr::render
