// The spa's tool strip with its values written out here: every picture of the nine pages
// at its strip position and opacity, the strip's and the arrows' places, and the soap's
// pulse. Read from the screen's pictures, not from the game's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/sprite.h"
#include "spa/spa_view.h"
#include "tests/shell/game_test.h"

namespace {

struct StripPicture {
  const char* picture;
  std::vector<zr::Vec2> places;  // every sprite with this picture in the strip
  int opacity;                   // of each of them at set-up
};

void PrintTo(const StripPicture& c, std::ostream* os) {
  *os << c.picture;
}

class SpaStrip : public GameTest, public ::testing::WithParamInterface<StripPicture> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    whichLevel = Activity::Spa;
    engine().runScene(SpaView::scene());
    engine().advanceFrames(1);
  }
  // The strip: the parent of the first soap.
  zr::Node* strip() {
    zr::Sprite* soap = engine().findFirstByPicture("SpaV_Tool1_Soap1.png");
    return soap ? soap->getParent() : nullptr;
  }
};

TEST_P(SpaStrip, EachPictureLiesAtItsPlaceOnTheStrip) {
  const StripPicture& c = GetParam();
  zr::Node* s = strip();
  ASSERT_NE(s, nullptr);
  std::vector<zr::Vec2> places;
  for (zr::Sprite* sprite : engine().findByPicture(c.picture))
    if (sprite->getParent() == s) {
      places.push_back(sprite->getPosition());
      EXPECT_EQ(sprite->getOpacity(), c.opacity) << c.picture;
    }
  auto byX = [](zr::Vec2 a, zr::Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
  std::sort(places.begin(), places.end(), byX);
  std::vector<zr::Vec2> want = c.places;
  std::sort(want.begin(), want.end(), byX);
  EXPECT_EQ(places, want) << c.picture;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SpaStrip,
    ::testing::Values(
        StripPicture{.picture = "SpaV_Tool1_Soap1.png", .places = {{150, 90}}, .opacity = 255},
        StripPicture{.picture = "SpaV_Tool1_Soap3.png", .places = {{150, 90}}, .opacity = 0},
        StripPicture{.picture = "SpaV_Tool1_Soap4.png", .places = {{150, 90}}, .opacity = 255},
        StripPicture{.picture = "SpaV_Tool_Shower_on_Panel.png",
                     .places = {{360, 74}, {1138, 74}, {1906, 74}, {4210, 74}, {4978, 74}},
                     .opacity = 255},
        StripPicture{
            .picture = "SpaV_Tool_Towel.png",
            .places = {{580, 52}, {1348, 52}, {2116, 52}, {4420, 52}, {5188, 52}, {5896, 52}},
            .opacity = 150},
        StripPicture{.picture = "SpaV_Tool_Scrub_Mask1.png", .places = {{918, 93}}, .opacity = 255},
        StripPicture{.picture = "SpaV_Tool5_Mask2.png", .places = {{1686, 93}}, .opacity = 255},
        StripPicture{
            .picture = "SpaV_Tool3_Pimple_Remover.png", .places = {{2534, 65}}, .opacity = 255},
        StripPicture{
            .picture = "SpaV_Tool3_BottleBud1.png", .places = {{2814, 110}}, .opacity = 255},
        StripPicture{.picture = "SpaV_Tool4_EyeObj3.png", .places = {{3322, 65}}, .opacity = 255},
        StripPicture{.picture = "SpaV_Tool4_Twizzers.png", .places = {{3592, 70}}, .opacity = 255},
        StripPicture{.picture = "SpaV_Tool3_Cucumbr1.png", .places = {{3990, 80}}, .opacity = 255},
        StripPicture{.picture = "SpaV_Tool3_Cucumbr3.png", .places = {{3980, 95}}, .opacity = 255},
        StripPicture{.picture = "SpaV_Tool3_Cucumbr4.png", .places = {{4020, 95}}, .opacity = 255},
        StripPicture{.picture = "SpaV_Tool6_MaskC3.png", .places = {{4758, 115}}, .opacity = 255},
        StripPicture{.picture = "SpaV_Tool5_Steamer.png", .places = {{5626, 120}}, .opacity = 255},
        StripPicture{.picture = "SpaV_Tool5_BoxM3.png", .places = {{6394, 85}}, .opacity = 255},
        StripPicture{
            .picture = "SpaV_Tool6_BottleBrush3.png", .places = {{6664, 125}}, .opacity = 255}),
    [](const ::testing::TestParamInfo<StripPicture>& p) {
      std::string name;
      for (const char* c = p.param.picture; *c && *c != '.'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST_F(SpaStrip, TheStripStartsOnPageZeroAndTheSoapPulses) {
  zr::Node* s = strip();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getPosition(), zr::Vec2(0, 100));
  EXPECT_EQ(s->getLocalZOrder(), 53);
  zr::Sprite* soap = nullptr;
  for (zr::Sprite* sprite : engine().findByPicture("SpaV_Tool1_Soap2.png"))
    if (sprite->getParent() == s) soap = sprite;
  ASSERT_NE(soap, nullptr);
  EXPECT_EQ(soap->getPosition(), zr::Vec2(150, 90));
  // Scale to 1.1 in 0.5 s, back to 1.0 in 0.5 s, forever.
  float highest = 0, lowest = 10;
  for (int frame = 0; frame < 120; ++frame) {
    engine().advanceFrames(1);
    highest = std::max(highest, soap->getScaleX());
    lowest = std::min(lowest, soap->getScaleX());
  }
  EXPECT_NEAR(highest, 1.1f, 0.005f);
  EXPECT_NEAR(lowest, 1.0f, 0.005f);
  // The arrows: one menu at (384, 200), the left one dimmed.
  zr::Sprite* left = engine().findFirstByPicture("SpaView_Left_Arrow.png");
  zr::Sprite* right = engine().findFirstByPicture("SpaView_Right_Arrow.png");
  ASSERT_TRUE(left && right);
  const zr::Vec2 l = engine().centreOf(left), r = engine().centreOf(right);
  EXPECT_NEAR((l.x + r.x) / 2, 384, 1.0f);
  EXPECT_NEAR(l.y, 200, 1.0f);
  EXPECT_GT(r.x - l.x, 600);
}

}  // namespace
