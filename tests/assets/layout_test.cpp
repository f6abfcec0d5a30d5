// Sizes are behaviour: the game hit-tests the pictures' boxes in order, so the pictures
// must be as large as the places they are tapped and no larger than the gaps between
// neighbours. Positions are the game's design points (y up); sizes are read from the
// generated pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "asset_files.h"
#include "engine/base/geometry.h"
#include "hair/hair_layout.h"

namespace zrtest {
namespace {

struct Placed {
  std::string file;
  float x, y;
};

zr::Size sizeOf(const std::string& file) {
  zr::ImagePtr img = picture(file);
  return img ? zr::Size(static_cast<float>(img->width), static_cast<float>(img->height))
             : zr::Size();
}

zr::Rect boxOf(const Placed& p) {
  const zr::Size s = sizeOf(p.file);
  return {p.x - s.width / 2, p.y - s.height / 2, s.width, s.height};
}

void expectApart(const std::vector<Placed>& sprites) {
  for (size_t i = 0; i < sprites.size(); ++i)
    for (size_t j = i + 1; j < sprites.size(); ++j)
      EXPECT_FALSE(boxOf(sprites[i]).intersectsRect(boxOf(sprites[j])))
          << sprites[i].file << " at (" << sprites[i].x << ", " << sprites[i].y << ") meets "
          << sprites[j].file << " at (" << sprites[j].x << ", " << sprites[j].y << ")";
}

// The layer's visible area: the chooser squeezes its layer to 0.85 of its height about
// the design centre, so it shows layer y from -90 to 1114.
void expectOnScreen(const Placed& p, float layerSy = 1) {
  const zr::Rect b = boxOf(p);
  const float bottom = 512 - 512 / layerSy, top = 512 + 512 / layerSy;
  EXPECT_GE(b.minX(), 0) << p.file;
  EXPECT_LE(b.maxX(), 768) << p.file;
  EXPECT_GE(b.minY(), bottom) << p.file;
  EXPECT_LE(b.maxY(), top) << p.file;
}

TEST(TitleLayout, ButtonsAndTitleAreApartWhereTheyStop) {
  const std::vector<Placed> hit = {{"MainScreen_Title_13.png", 384, 886},
                                   {"MainScreen_BTN_SOundon.png", 210, 173},
                                   {"MainScreen_BTN_Micon.png", 555, 173},
                                   {"MainScreen_BTN_Play.png", 381, 230}};
  expectApart(hit);
  for (auto& p : hit) expectOnScreen(p);
  // The play button's burst is centred on the button.
  EXPECT_TRUE(boxOf(hit[3]).containsPoint({378, 198}));
}

const std::vector<Placed>& vignettes() {
  static const std::vector<Placed> v = {{"LS_Level1_1.png", 144, 535},
                                        {"LS_Level2_1.png", 387, 510},
                                        {"LS_Level3_1.png", 632, 536},
                                        {"LS_Level4_1.png", 389, 255},
                                        {"LS_Level5_1.png", 621, 260}};
  return v;
}

TEST(ChooserLayout, VignettesAndHomeButtonAreApart) {
  std::vector<Placed> hit = vignettes();
  hit.push_back({"Setting_home-button.png", 55, 970});
  expectApart(hit);
  for (auto& p : hit) expectOnScreen(p, 0.85f);
}

// The game bursts its particles on the vignette that was tapped: those points must hit
// that vignette, and no vignette tested before it.
TEST(ChooserLayout, EachBurstPointHitsItsOwnVignetteFirst) {
  const zr::Vec2 bursts[] = {{140, 524}, {390, 512}, {634, 520}, {401, 254}, {641, 274}};
  for (int n = 0; n < 5; ++n) {
    int first = -1;
    for (int k = 0; k < 5 && first < 0; ++k)
      if (boxOf(vignettes()[k]).containsPoint(bursts[n])) first = k;
    EXPECT_EQ(first, n) << "burst point of vignette " << n + 1;
  }
}

// The vignette's second picture alternates with its "LevelN_ch.png" frame, the girls with
// their blink frames and the switches with their off pictures: a frame of another size
// would make the sprite jump (and change its box).
TEST(FramePairs, HaveTheSameSize) {
  const std::pair<const char*, const char*> pairs[] = {
      {"LS_Level1_2.png", "Level1_ch.png"},
      {"LS_Level2_2.png", "Level2_ch.png"},
      {"LS_Level3_2.png", "Level3_ch.png"},
      {"LS_Level4_2.png", "Level4_ch.png"},
      {"LS_Level5_2.png", "Level5_ch.png"},
      {"MainScreen_Char_Girl1.png", "MainScreen_Char_Girl1_1.png"},
      {"MainScreen_Char_Girl22.png", "MainScreen_Char_Girl2_1.png"},
      {"MainScreen_BTN_SOundon.png", "MainScreen_BTN_SOundoff.png"},
      {"MainScreen_BTN_Micon.png", "MainScreen_BTN_Micoff.png"},
      {"Setting_3_1.png", "Setting_3_2.png"},
      {"Setting_4_1.png", "Setting_4_2.png"},
      {"MainScreen_WaterAnimation_1.png", "MainScreen_WaterAnimation_5.png"}};
  for (auto& [a, b] : pairs) EXPECT_EQ(sizeOf(a), sizeOf(b)) << a << " and " << b;
}

// The hint hand is drawn 50 points right of the point it shows, so its fingertip (the
// leftmost opaque pixel) must be 50 pixels left of the picture's centre, at mid-height.
TEST(HintHand, FingertipIsFiftyLeftOfTheCentre) {
  zr::ImagePtr hand = picture("Indication_Hand.png");
  ASSERT_TRUE(hand);
  int tipX = hand->width, tipY = 0;
  for (int y = 0; y < hand->height; ++y)
    for (int x = 0; x < tipX; ++x)
      if (zr::alphaOf(hand->at(x, y)) > 128) {
        tipX = x;
        tipY = y;
      }
  EXPECT_NEAR(tipX, hand->width / 2.0 - 50, 8);
  EXPECT_NEAR(tipY, hand->height / 2.0, 12);
}

// The transition grows the mask to 17 times its size to show the new screen whole, and
// shrinks it to 1 to cover the old one: the circle must reach a corner of the screen
// (640 points from the centre) at 17, and the rest must be opaque at 1.
TEST(TransitionMask, OpensTheWholeScreenAt17AndCoversItAt1) {
  zr::ImagePtr mask = picture("RoundFadeTransition_Mask.png");
  ASSERT_TRUE(mask);
  ASSERT_GE(mask->width, 768);
  ASSERT_GE(mask->height, 1024);
  const double cx = mask->width / 2.0, cy = mask->height / 2.0;
  int worstInside = 0, worstOutside = 255;
  for (int y = 0; y < mask->height; ++y)
    for (int x = 0; x < mask->width; ++x) {
      const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      const int a = static_cast<int>(zr::alphaOf(mask->at(x, y)));
      if (r * 17 <= 640) worstInside = std::max(worstInside, a);
      if (r >= 48) worstOutside = std::min(worstOutside, a);
    }
  EXPECT_EQ(worstInside, 0);
  EXPECT_EQ(worstOutside, 255);
}

// The salon's hair model tests strands, the hit dot, bubbles, drops and the towel with
// the sizes of its coordinates header; the pictures the sprites show must be those sizes,
// or the hair on screen and the hair the tools touch would differ.
TEST(SalonLayout, PicturesHaveTheSizesTheHairModelTestsWith) {
  const std::pair<const char*, zr::Size> sized[] = {
      {"Straight_Hair_1.png", hair::kStrandSize},  {"Straight_Hair_2.png", hair::kStrandSize},
      {"Curl_Hair_1.png", hair::kStrandSize},      {"Curl_Hair_2.png", hair::kStrandSize},
      {"Soft_Curl_Hair_1.png", hair::kStrandSize}, {"Soft_Curl_Hair_2.png", hair::kStrandSize},
      {"Black_Dot.png", hair::kHitDotSize},        {"ShampooBubble.png", hair::kBubbleSize},
      {"sprywater.png", hair::kDropSize},          {"HS_Towel_on_Use.png", hair::kTowelInUseSize},
      {"HS_colour_bottle.png", hair::kBottleSize}, {"HS_colour_bottle_cap.png", hair::kBottleSize},
  };
  for (auto& [file, size] : sized) EXPECT_EQ(sizeOf(file), size) << file;
}

// Each stage's three tools (or six bottles, shown at 0.75) and the arrows are apart, so a
// tap picks the item under the finger and no other.
TEST(SalonLayout, EachStagesItemsAndTheArrowsAreApart) {
  const std::vector<Placed> arrows = {
      {"HS_Right_Arrow.png", hair::kRightArrowAt.x, hair::kRightArrowAt.y},
      {"HS_Left_Arrow.png", hair::kLeftArrowAt.x, hair::kLeftArrowAt.y}};
  const char* pictures[] = {"Panel_ShampooBottle.png", "HS_Towel.png",     "HS_Shower_on_Panel.png",
                            "HS_hair_grower.png",      "HS_comb.png",      "HS_hair_dryer.png",
                            "HS_scissors.png",         "HS_trimmer.png",   "HS_hair-statner.png",
                            "HS_hair-curler.png",      "HS_SoftCurly.png", "HS_ToolRazor.png"};
  const int stages[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 12}, {9, 10, 11}};
  for (const auto& stage : stages) {
    std::vector<Placed> items = arrows;
    for (int k : stage)
      items.push_back({pictures[k - 1], hair::kToolPlaces[k - 1].x, hair::kToolPlaces[k - 1].y});
    expectApart(items);
  }
  const zr::Size bottle = sizeOf("HS_colour_bottle.png");
  const float w = bottle.width * hair::kBottleScale, h = bottle.height * hair::kBottleScale;
  std::vector<zr::Rect> boxes;
  for (int b = 1; b <= 6; ++b) {
    const zr::Vec2 at = hair::bottlePlace(b);
    boxes.push_back({at.x - w / 2, at.y - h / 2, w, h});
  }
  for (const Placed& a : arrows) boxes.push_back(boxOf(a));
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(boxes[i].intersectsRect(boxes[j])) << "bottle boxes " << i << " and " << j;
}

}  // namespace
}  // namespace zrtest

namespace zrtest {
namespace {

// The wardrobe (layer points of the dress-up layer): the six tabs apart where they rest,
// the open panel on the screen, and the arrows clear of every category's top and bottom
// thumbnails, which are tested after them.
TEST(DressupLayout, TabsArrowsAndThumbnailsAreApart) {
  const float homes[6] = {823, 698, 574, 452, 327, 206};
  std::vector<Placed> tabs;
  for (int k = 0; k < 6; ++k)
    tabs.push_back({"Dressup_Leftpanel" + std::to_string(k + 1) + ".png", 19, homes[k]});
  expectApart(tabs);
  const Placed panel{"Dressup_Rightpanel1.png", 691, 524};
  EXPECT_LE(boxOf(panel).maxX(), 768);
  // Panel point (x, y) shows at layer point (615 + x, 154 + y): the panel is 152 x 740.
  ASSERT_EQ(sizeOf(panel.file), zr::Size(152, 740));
  struct Column {
    const char* format;
    float topX, topY, bottomX, bottomY;
  };
  const Column columns[] = {{"Dressop_Panel_Hair%d.png", 77, 561, 77, 137},
                            {"Dressop_Panel_Necles%d.png", 77, 608, 77, 91},
                            {"Dressop_Panel_Dress%d.png", 79, 520, 77, 193},
                            {"Dressop_Panel_Braclet%d.png", 79, 606, 79, 104},
                            {"Dressop_Panel_Shoes%d.png", 81, 621, 81, 98},
                            {"Dressop_Panel_Bag%d.png", 81, 621, 81, 98}};
  for (const Column& col : columns) {
    char file[64];
    std::snprintf(file, sizeof file, col.format, 1);
    expectApart({{"Dressup_OnUP.png", 693, 882}, {file, 615 + col.topX, 154 + col.topY}});
    expectApart({{"Dressup_OnDown.png", 693, 160}, {file, 615 + col.bottomX, 154 + col.bottomY}});
  }
}

// The photo: the close button lies over the camera button (it replaces it while a photo
// shows); the frame is the size the framing is tuned to.
TEST(PhotoLayout, TheCloseButtonCoversTheCameraAndTheFrameFitsTheSnapshot) {
  const zr::Rect camera = boxOf({"Setting_Camera.png", 712, 969});
  EXPECT_TRUE(camera.containsPoint({714, 970}));
  EXPECT_EQ(sizeOf("CV_frame.png"), zr::Size(728, 964));
  EXPECT_EQ(sizeOf("CV_ipadsky.png"), zr::Size(768, 1024));
}

}  // namespace
}  // namespace zrtest
