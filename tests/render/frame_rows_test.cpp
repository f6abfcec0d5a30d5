// What a frame tells its reader: the rows it redrew (a window uploads only those) and a
// version that moves only when the frame changed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/pixman_renderer.h"
#include "test_pictures.h"

namespace zr {
namespace {

constexpr int kW = 128, kH = 160;

struct Frame {
  Image background = test::noisePicture(kW, kH, 1, true);
  Image spot = test::noisePicture(10, 10, 2);
  float spotX = 40, spotY = 100;  // bottom-left corner, target space (y up)

  void drawInto(Canvas& c) const {
    c.beginFrame();
    c.clear({0, 0, 0, 1});
    DrawItem bg;
    bg.image = &background;
    c.draw(bg);
    DrawItem s;
    s.image = &spot;
    s.transform = Affine::translation(spotX, spotY);
    c.draw(s);
    c.endFrame();
  }
};

// Rows of the target (top row 0) holding a box from y to y + h, y up.
bool covers(RowRange r, float y, float h) {
  return r.y0 <= kH - static_cast<int>(y + h) && r.y1 >= kH - static_cast<int>(y);
}

TEST(FrameRows, AFrameLikeTheLastChangesNoRowAndKeepsTheVersion) {
  Image target(kW, kH);
  PixmanCanvas canvas(target);
  Frame f;
  f.drawInto(canvas);
  EXPECT_EQ(canvas.lastFrameRows().y0, 0);
  EXPECT_EQ(canvas.lastFrameRows().y1, kH) << "the first frame is drawn whole";
  const uint64_t version = target.version;
  const std::vector<uint32_t> pixels = target.pixels;
  f.drawInto(canvas);
  EXPECT_TRUE(canvas.lastFrameRows().empty());
  EXPECT_EQ(target.version, version);
  EXPECT_EQ(target.pixels, pixels);
}

TEST(FrameRows, AMovedItemChangesTheRowsOfItsOldAndNewPlaceOnly) {
  struct Move {
    const char* name;
    float dx, dy;
  };
  const Move moves[] = {{"Across", 30, 0}, {"Up", 0, 25}, {"Down", 5, -60}};
  for (const Move& m : moves) {
    Image target(kW, kH);
    PixmanCanvas canvas(target);
    Frame f;
    f.drawInto(canvas);
    const std::vector<uint32_t> before = target.pixels;
    const uint64_t version = target.version;
    const float oldY = f.spotY;
    f.spotX += m.dx;
    f.spotY += m.dy;
    f.drawInto(canvas);
    const RowRange rows = canvas.lastFrameRows();
    EXPECT_GT(target.version, version) << m.name;
    EXPECT_TRUE(covers(rows, oldY, 10)) << m.name << " " << rows.y0 << ".." << rows.y1;
    EXPECT_TRUE(covers(rows, f.spotY, 10)) << m.name << " " << rows.y0 << ".." << rows.y1;
    EXPECT_LT(rows.y1 - rows.y0, kH) << m.name << ": not the whole frame";
    // Every pixel that changed lies in those rows.
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (target.at(x, y) != before[static_cast<size_t>(y) * kW + x]) {
          ASSERT_TRUE(y >= rows.y0 && y < rows.y1) << m.name << " row " << y;
        }
      }
    }
  }
}

TEST(FrameRows, DrawingAsItComesChangesEveryRow) {
  // pixman alone holds nothing back and keeps no record: every row may have changed.
  Image target(kW, kH);
  RendererOptions pixmanOnly;
  pixmanOnly.spanBlitter = false;
  PixmanCanvas canvas(target, pixmanOnly);
  Frame f;
  for (int i = 0; i < 2; ++i) {
    const uint64_t version = target.version;
    f.drawInto(canvas);
    EXPECT_EQ(canvas.lastFrameRows().y0, 0);
    EXPECT_EQ(canvas.lastFrameRows().y1, kH);
    EXPECT_GT(target.version, version);
  }
}

}  // namespace
}  // namespace zr
