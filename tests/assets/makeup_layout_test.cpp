// The make-up's pictures against where the game puts and tests them: the panel items of
// a category never overlap where they are tested in order, the region indications lie
// over their point tables (the first stroke over a region must reach its indication),
// and the region pictures fit the rectangles the saved pictures cut out.
#include "makeup/makeup_layout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "asset_files.h"
#include "makeup/makeup_panel_layout.h"

namespace zrtest {
namespace {

zr::Rect boxAt(const std::string& file, zr::Vec2 at) {
  zr::ImagePtr img = picture(file);
  if (!img) {
    ADD_FAILURE() << file << " is missing";
    return {};
  }
  const float w = static_cast<float>(img->width), h = static_cast<float>(img->height);
  return {at.x - w / 2, at.y - h / 2, w, h};
}

std::string named(const char* fmt, int n, int m = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, fmt, n, m);
  return buf;
}

TEST(MakeUpLayout, ItemsOfACategoryNeverOverlap) {
  for (const makeup::CategoryLayout& c : makeup::kCategories) {
    std::vector<zr::Rect> boxes;
    for (int i = 0; i < c.count; ++i)
      boxes.push_back(boxAt(named(c.picture, c.firstNumber + i), {makeup::itemX(c, i), c.first.y}));
    if (c.tool == 2)
      for (int k = 0; k < 4; ++k)
        boxes.push_back(boxAt(
            named("Phase2_CHAR_EYE-LASH_OnPanel_Brushes_%d_%d.png", 1, k + 1),
            {makeup::kLashBrushFirst.x + makeup::kLashBrushStep * k, makeup::kLashBrushFirst.y}));
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(boxes[i].intersectsRect(boxes[j]))
            << "tool " << c.tool << ": items " << i + 1 << " and " << j + 1 << " meet";
  }
}

// Each indication's box holds the points of its region, so the stamp meets it wherever
// the first stroke starts on the region.
TEST(MakeUpLayout, IndicationsLieOverTheirRegions) {
  struct Region {
    const makeup::Indication& indication;
    std::vector<zr::Vec2> points;
  };
  auto all = [](auto... tables) {
    std::vector<zr::Vec2> out;
    (out.insert(out.end(), tables.begin(), tables.end()), ...);
    return out;
  };
  const Region regions[] = {
      {makeup::kLipsIndication, all(makeup::kLipsPoints)},
      {makeup::kBlushIndication, all(makeup::kLeftBlushPoints, makeup::kRightBlushPoints)},
      {makeup::kShadowIndication, all(makeup::kLeftEyePoints, makeup::kRightEyePoints)},
  };
  for (const Region& r : regions) {
    const zr::Rect box = boxAt(r.indication.file, r.indication.at);
    int inside = 0;
    for (zr::Vec2 p : r.points) inside += box.containsPoint(p) ? 1 : 0;
    // All but the table's outermost ring lie inside (the ring reaches past the region).
    EXPECT_GE(inside, static_cast<int>(r.points.size()) * 3 / 4) << r.indication.file;
  }
}

// A saved picture holds its whole region: the lips and the eye band as drawn, and the
// face, lie inside the rectangle it cuts out of the cover.
TEST(MakeUpLayout, RegionPicturesFitTheSavedRectangles) {
  const struct {
    int kind;
    std::string file;
    zr::Vec2 at;
  } regions[] = {
      {4, "Phase2_CHAR_Lips_OnChar_1.png", makeup::kLips},
      {5, "Phase2_CHAR_Character_Face.png", makeup::kFace},
      {3, "Phase2_CHAR_Character_FaceEye.png", makeup::kFaceEye},
  };
  for (const auto& r : regions) {
    zr::Rect cut;
    for (const makeup::SavedPicture& s : makeup::kSavedPictures)
      if (s.kind == r.kind) cut = makeup::savedRect(s);
    const zr::Rect box = boxAt(r.file, r.at);
    // The picture's opaque part: its rows and columns with any pixel drawn.
    zr::ImagePtr img = picture(r.file);
    ASSERT_TRUE(img);
    int top = img->height, bottom = -1, left = img->width, right = -1;
    for (int y = 0; y < img->height; ++y)
      for (int x = 0; x < img->width; ++x)
        if (zr::alphaOf(img->at(x, y)) > 8) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_GE(bottom, 0) << r.file;
    EXPECT_GE(box.minX() + static_cast<float>(left), cut.minX() - 1) << r.file;
    EXPECT_LE(box.minX() + static_cast<float>(right), cut.maxX() + 1) << r.file;
    EXPECT_LE(box.maxY() - static_cast<float>(top), cut.maxY() + 1) << r.file;
    EXPECT_GE(box.maxY() - static_cast<float>(bottom), cut.minY() - 1) << r.file;
  }
}

}  // namespace
}  // namespace zrtest
