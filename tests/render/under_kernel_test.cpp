// The Under op (an item drawn behind what the target holds, for front-to-back
// drawing) at every SIMD level: against the formula in double precision, and the
// levels bit for bit the same, over targets that are part opaque (where the SIMD
// kernels skip whole blocks), part transparent and part in between.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/render/span_kernels.h"
#include "reference.h"
#include "test_pictures.h"

namespace zr {
namespace {

using namespace render;

constexpr int kW = 90, kH = 70;

const SimdLevel kLevels[] = {SimdLevel::Scalar, SimdLevel::Sse2, SimdLevel::Avx2};

// Opaque bands (long enough for whole skipped blocks), transparent bands and noise.
Image target() {
  Image t = test::noisePicture(kW, kH, 11);
  const Image opaque = test::noisePicture(kW, kH, 12, true);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const int band = (x / 13 + y / 9) % 3;
      if (band == 0) t.at(x, y) = opaque.at(x, y);
      if (band == 1) t.at(x, y) = 0;
    }
  }
  return t;
}

// Draws `item` behind the target's pixels with the kernels of `level`, as the canvas
// does; *rows says whether the rows kernels took it. False when it draws nothing.
bool drawUnder(Image& t, const DrawItem& item, SimdLevel level, bool* rows) {
  SourceView src;
  PixelMapping m;
  if (!sourceOf(item, &src) || !pixelMapping(item.transform, src.height, t.height, &m)) {
    return false;
  }
  const PixelBox box = footprint(item.transform, src.width, src.height, t.width, t.height);
  const TargetView view{t.pixels.data(), t.width, t.height};
  const Paint paint = makePaint(item.color, item.opacity, item.blend, true);
  EXPECT_EQ(paint.op, Op::Under);
  int dx = 0;
  *rows = columnsOneToOne(m, &dx);
  if (*rows) {
    spanKernels(level).rows(RowsJob{view, src, m, dx, box, paint});
  } else {
    spanKernels(level).bilinear(BilinearJob{view, src, m, box, paint});
  }
  return true;
}

Affine place(float x, float y, float degrees, float sx, float sy) {
  return Affine::translation(x, y) * Affine::rotation(-degrees * std::numbers::pi_v<float> / 180) *
         Affine::scaling(sx, sy);
}

TEST(UnderKernels, EveryLevelMatchesTheFormulaAndEachOther) {
  std::mt19937 rng(77);
  std::uniform_real_distribution<float> pos(-5, 55), turn(-180, 180), scale(0.4f, 2.2f);
  const Image pic = test::noisePicture(37, 29, 6);
  int rowsCases = 0, bilinearCases = 0;
  for (int n = 0; n < 60; ++n) {
    DrawItem item;
    item.image = &pic;
    // Every fourth placement whole-pixel (rows kernels, an exact copy when untinted),
    // every fourth scaled in y only (rows kernels blending two rows), the rest turned.
    if (n % 4 == 0) {
      item.transform = place(float(int(pos(rng))), float(int(pos(rng))), 0, 1, 1);
    } else if (n % 4 == 1) {
      item.transform = place(float(int(pos(rng))), pos(rng), 0, 1, scale(rng));
    } else {
      item.transform = place(pos(rng), pos(rng), turn(rng), scale(rng), scale(rng));
    }
    if (n % 3) {
      item.color = {static_cast<unsigned char>(rng()), static_cast<unsigned char>(rng()),
                    static_cast<unsigned char>(rng())};
    }
    item.opacity = n % 5 ? 255 : static_cast<unsigned char>(rng() % 256);
    Image want = target();
    test::drawReferenceUnder(want, item);
    if (test::maxDifference(want, target()) < 10) continue;  // all behind opaque pixels
    std::vector<Image> results;
    for (SimdLevel level : kLevels) {
      if (!simdLevelSupported(level)) continue;
      Image got = target();
      bool rows = false;
      ASSERT_TRUE(drawUnder(got, item, level, &rows));
      (rows ? rowsCases : bilinearCases) += level == SimdLevel::Scalar;
      ASSERT_LE(test::maxDifference(got, want), 1)
          << "placement " << n << " at " << simdLevelName(level) << ": "
          << test::firstDifference(got, want, 1);
      results.push_back(std::move(got));
    }
    for (size_t k = 1; k < results.size(); ++k) {
      ASSERT_EQ(results[k].pixels, results[0].pixels) << "placement " << n << ", level " << k;
    }
  }
  EXPECT_GE(rowsCases, 20);
  EXPECT_GE(bilinearCases, 20);
}

// Opaque target pixels keep every bit, whatever is drawn behind them.
TEST(UnderKernels, OpaqueTargetPixelsStayExactly) {
  const Image pic = test::noisePicture(40, 40, 3, true);
  DrawItem item;
  item.image = &pic;
  item.transform = place(10.3f, 5.6f, 31, 1.4f, 1.2f);
  for (SimdLevel level : kLevels) {
    if (!simdLevelSupported(level)) continue;
    const Image before = test::noisePicture(kW, kH, 5, true);
    Image got = before;
    bool rows = false;
    ASSERT_TRUE(drawUnder(got, item, level, &rows));
    EXPECT_EQ(got.pixels, before.pixels) << simdLevelName(level);
  }
}

// The last step of a front-to-back frame: the clear's colour under every pixel, for
// run lengths around the vector widths.
TEST(UnderKernels, SolidColourUnderMatchesTheFormula) {
  const uint32_t colours[] = {packArgb(255, 0, 0, 0), packArgb(255, 200, 100, 50),
                              packArgb(128, 100, 60, 20), 0};
  for (uint32_t colour : colours) {
    for (int count : {1, 3, 4, 7, 8, 9, 31, kW}) {
      const Image before = target();
      Image want = before;
      const double s[4] = {double(colour & 0xff), double((colour >> 8) & 0xff),
                           double((colour >> 16) & 0xff), double(colour >> 24)};
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < count; ++x) {
          want.at(x, y) = test::composeUnderReference(s, before.at(x, y), {}, 255);
        }
      }
      std::vector<Image> results;
      for (SimdLevel level : kLevels) {
        if (!simdLevelSupported(level)) continue;
        Image got = before;
        for (int y = 0; y < kH; ++y) spanKernels(level).underSolid(&got.at(0, y), count, colour);
        ASSERT_LE(test::maxDifference(got, want), 1) << simdLevelName(level) << " count " << count
                                                     << ": " << test::firstDifference(got, want, 1);
        results.push_back(std::move(got));
      }
      for (size_t k = 1; k < results.size(); ++k) ASSERT_EQ(results[k].pixels, results[0].pixels);
    }
  }
}

// Erase on a target already cleared leaves it cleared (the SIMD kernels skip those
// blocks), and erases the rest as the formula says.
TEST(EraseKernels, ClearedBlocksStayClearedAndTheRestFollowsTheFormula) {
  const Image stamp = test::noisePicture(30, 30, 9);
  DrawItem item;
  item.image = &stamp;
  item.blend = BlendFunc::Erase;
  for (const Affine& t : {place(20.2f, 10.7f, 57, 1.3f, 1.3f), place(14, 9, 0, 1, 1)}) {
    item.transform = t;
    Image want = target();
    test::drawReference(want, item);
    std::vector<Image> results;
    for (SimdLevel level : kLevels) {
      if (!simdLevelSupported(level)) continue;
      Image got = target();
      SourceView src;
      PixelMapping m;
      ASSERT_TRUE(sourceOf(item, &src) && pixelMapping(t, src.height, kH, &m));
      const PixelBox box = footprint(t, src.width, src.height, kW, kH);
      const Paint paint = makePaint(item.color, item.opacity, item.blend);
      const TargetView view{got.pixels.data(), kW, kH};
      int dx = 0;
      if (columnsOneToOne(m, &dx)) {
        spanKernels(level).rows(RowsJob{view, src, m, dx, box, paint});
      } else {
        spanKernels(level).bilinear(BilinearJob{view, src, m, box, paint});
      }
      ASSERT_LE(test::maxDifference(got, want), 1)
          << simdLevelName(level) << ": " << test::firstDifference(got, want, 1);
      results.push_back(std::move(got));
    }
    for (size_t k = 1; k < results.size(); ++k) ASSERT_EQ(results[k].pixels, results[0].pixels);
  }
}

// Visiting only the pixels inside the picture's non-transparent octagon changes no
// bit, for every op at every level (a turned round stamp leaves its corners out).
TEST(SourceBoundsInKernels, LeaveTheBitsAsTheyAre) {
  Image stamp(31, 31);
  for (int y = 0; y < 31; ++y) {
    for (int x = 0; x < 31; ++x) {
      const double d = std::hypot(x - 15.0, y - 15.0);
      const uint32_t a = d < 9 ? 255 : d < 15 ? static_cast<uint32_t>(255 * (15 - d) / 6) : 0;
      stamp.at(x, y) = packArgb(a, a * 3 / 4, a / 2, a / 3);
    }
  }
  const SourceView src{stamp.pixels.data(), 31, 31, 31};
  const SourceBounds bounds = sourceBounds(src);
  for (Op op : {Op::Normal, Op::Erase, Op::Additive, Op::Under}) {
    for (float turn : {17.0f, 45.0f, 133.0f}) {
      const Affine t = place(20.3f, 14.6f, turn, 1.3f, 1.1f);
      PixelMapping m;
      ASSERT_TRUE(pixelMapping(t, 31, kH, &m));
      const PixelBox box = footprint(t, 31, 31, kW, kH);
      Paint paint = makePaint({200, 150, 100}, 230, BlendFunc::Normal);
      paint.op = op;
      for (SimdLevel level : kLevels) {
        if (!simdLevelSupported(level)) continue;
        Image plain = target(), bounded = target();
        BilinearJob job{{plain.pixels.data(), kW, kH}, src, m, box, paint};
        spanKernels(level).bilinear(job);
        job.target.pixels = bounded.pixels.data();
        job.bounds = &bounds;
        spanKernels(level).bilinear(job);
        ASSERT_EQ(bounded.pixels, plain.pixels) << simdLevelName(level) << " turn " << turn;
        ASSERT_NE(plain.pixels, target().pixels);
      }
    }
  }
}

}  // namespace
}  // namespace zr
