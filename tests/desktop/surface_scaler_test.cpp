// The window's own stretch of the frame: a band of changed rows redrawn alone comes out
// exactly as the same rows of a whole stretch, and every surface row that reads a
// changed frame row is in the band.
#include "hosts/desktop/surface_scaler.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

zr::Image noiseFrame(uint32_t seed) {
  zr::Image f(768, 1024);
  std::mt19937 rng(seed);
  for (auto& p : f.pixels) p = 0xff000000u | (rng() & 0xffffffu);
  return f;
}

std::vector<uint32_t> wholeStretch(const zr::Image& frame, int w, int h) {
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  EXPECT_TRUE(desktop::stretchRows(frame, out.data(), w, h, w * 4, {0, h}));
  return out;
}

TEST(SurfaceScaler, ABandOfChangedRowsMatchesTheWholeStretchAndCoversEveryRowThatChanged) {
  struct Case {
    int w, h;           // the window's surface
    zr::RowRange rows;  // frame rows that change
  };
  const Case cases[] = {
      {518, 691, {300, 420}},                              // shrunk, as on a 1024 x 768 screen
      {518, 691, {0, 1}},                                  // the top row
      {518, 691, {1023, 1024}}, {1152, 1536, {500, 501}},  // enlarged
      {768, 1024, {10, 900}},                              // one to one
      {300, 1200, {700, 760}},                             // x and y stretched apart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.w << "x" << c.h << " rows " << c.rows.y0 << ".." << c.rows.y1);
    zr::Image frame = noiseFrame(1);
    const std::vector<uint32_t> before = wholeStretch(frame, c.w, c.h);
    std::mt19937 rng(2);
    for (int y = c.rows.y0; y < c.rows.y1; ++y)
      for (int x = 0; x < frame.width; ++x) frame.at(x, y) = 0xff000000u | (rng() & 0xffffffu);
    const std::vector<uint32_t> after = wholeStretch(frame, c.w, c.h);

    const zr::RowRange band = desktop::surfaceRowsFor(c.rows, frame.height, c.h);
    ASSERT_FALSE(band.empty());
    EXPECT_LT(band.y1 - band.y0, c.h) << "a band, not the whole surface";
    std::vector<uint32_t> surface = before;
    ASSERT_TRUE(desktop::stretchRows(frame, surface.data(), c.w, c.h, c.w * 4, band));
    EXPECT_EQ(surface, after);
  }
}

TEST(SurfaceScaler, NothingChangedIsNoBand) {
  EXPECT_TRUE(desktop::surfaceRowsFor({}, 1024, 691).empty());
  EXPECT_TRUE(desktop::surfaceRowsFor({5, 5}, 1024, 691).empty());
}

}  // namespace
