// What the make-up leaves is what the dress-up and the photo show: a look made with
// touches in the make-up, left through the settings panel's next button, then the
// dress-up's next button into the photo shoot. A hair piece taken off stays off, a
// lipstick picked but never painted shows the lips as they were (not a picture left by
// an earlier day of play), a lash put on with the first bottle is that lash, and the
// earrings lie over the hair as in the make-up.
#include <map>
#include <string>

#include "dressup/dressup_view.h"
#include "engine/core/menu_item.h"
#include "menus/setting_panel.h"
#include "photo/camera_view.h"
#include "tests/makeup/makeup_test.h"

namespace {

class WhatItLeaves : public MakeUpTest {
 protected:
  void SetUp() override {
    MakeUpTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
  // The screen once it is of class T and its touches are on (bounded wait).
  template <class T>
  T* waitFor() {
    for (int step = 0; step < 100; ++step) {
      engine().advance(0.1);
      T* layer = screen<T>();
      if (layer && !inTransition() && layer->isTouchEnabled()) return layer;
    }
    ADD_FAILURE() << "the screen did not come";
    return nullptr;
  }
  void tapNext(ActivityScene* activity) {
    engine().tap(activity->settingPanel()->button(SettingPanel::kNext));
  }
  // What a screen shows of the girl's head.
  struct Head {
    bool hairPieceShown = false;  // the dress-up hair
    bool faceHairShown = false;   // the make-up's hair in the small face
    std::string faceHair, eyelash;
    bool earringsShown = false, earringsOverHair = false;
  };
  Head headOf(const SmallFace& face, zr::Sprite* hairPiece) {
    Head h;
    h.hairPieceShown = zr::Harness::isShown(hairPiece);
    h.faceHairShown = zr::Harness::isShown(face.hair);
    h.faceHair = face.hair->getPictureName();
    h.eyelash = face.eyelash->getPictureName();
    h.earringsShown = zr::Harness::isShown(face.earrings);
    auto order = drawingOrder();
    h.earringsOverHair = order.at(face.earrings) > order.at(hairPiece);
    return h;
  }
  // Next to the dress-up, then next to the photo shoot: the head each shows.
  void toDressUpAndPhoto() {
    tapNext(view());
    auto* dressUp = waitFor<Dressup_View>();
    ASSERT_NE(dressUp, nullptr);
    dressUp_ = headOf(dressUp->face(), dressUp->hair());
    tapNext(dressUp);
    auto* photo = waitFor<Camera_View>();
    ASSERT_NE(photo, nullptr);
    photo_ = headOf(photo->face(), photo->hair());
    photoLips_ = engine().centreOf(photo->face().lips);
  }
  // Each node's place in the frame's drawing order.
  std::map<const zr::Node*, int> drawingOrder() {
    std::map<const zr::Node*, int> order;
    engine().forEachNode([&](zr::Node* n) { order.emplace(n, static_cast<int>(order.size())); });
    return order;
  }

  Head dressUp_, photo_;
  zr::Vec2 photoLips_;
};

TEST_F(WhatItLeaves, AHairPieceTakenOffStaysOff) {
  goToTool(8);
  tapItem(8, 3);  // hair 4 on
  tapItem(8, 3);  // and off again
  ASSERT_EQ(face().hair->getPictureName(), kDefaultHairPicture);
  toDressUpAndPhoto();
  for (const Head& h : {dressUp_, photo_}) {
    EXPECT_FALSE(h.hairPieceShown);
    EXPECT_TRUE(h.faceHairShown);
    EXPECT_EQ(h.faceHair, kDefaultHairPicture);
  }
}

// The lips picture an earlier day of play left (bright green) must not come back when
// this day's lipstick was picked but never painted.
TEST_F(WhatItLeaves, ALipstickPickedButNotPaintedShowsTheLipsAsTheyWere) {
  writeSavedPicture("imageMackUpLipstic.png", 130, 45, zr::packArgb(255, 0, 200, 0));
  goToTool(4);
  tapItem(4, 2);
  engine().advance(1.0);
  toDressUpAndPhoto();
  const uint32_t shown =
      engine().pixelAt(static_cast<int>(photoLips_.x), static_cast<int>(photoLips_.y));
  EXPECT_FALSE(zr::greenOf(shown) > 150 && zr::redOf(shown) < 60)
      << "the earlier day's green lips: " << std::hex << shown;
}

struct LashCase {
  const char* name;
  int bottleBefore;  // tapped before the brush
  int brush;
  int bottleAfter;  // tapped after the brush (0: none)
  const char* shown;
};

void PrintTo(const LashCase& c, std::ostream* os) {
  *os << c.name;
}

class LashesLeft : public WhatItLeaves, public ::testing::WithParamInterface<LashCase> {};

// The lash the make-up shows when it is left is the one the dress-up and the photo show.
TEST_P(LashesLeft, AreTheLashTheMakeUpShowed) {
  const LashCase& c = GetParam();
  goToTool(2);
  tapItem(2, c.bottleBefore - 1);
  engine().tap(panel().lashBrushes[c.brush - 1]);
  engine().advance(0.8);
  if (c.bottleAfter) {
    tapItem(2, c.bottleAfter - 1);
  }
  ASSERT_EQ(face().eyelash->getPictureName(), c.shown);
  toDressUpAndPhoto();
  EXPECT_EQ(dressUp_.eyelash, c.shown);
  EXPECT_EQ(photo_.eyelash, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Lashes, LashesLeft,
                         ::testing::Values(LashCase{"FirstBottleBrushThree", 1, 3, 0,
                                                    "Phase2_CHAR_EYE-LASH_OnChar_1_3.png"},
                                           LashCase{"BottleThreeBrushTwo", 3, 2, 0,
                                                    "Phase2_CHAR_EYE-LASH_OnChar_3_2.png"},
                                           LashCase{"ABottleTappedAfterwards", 2, 4, 3,
                                                    "Phase2_CHAR_EYE-LASH_OnChar_2_4.png"}),
                         [](const auto& lash) { return std::string(lash.param.name); });

// In the make-up the earrings lie over the hair; the dress-up and the photo draw them
// after their hair too, not under it.
TEST_F(WhatItLeaves, TheEarringsLieOverTheHair) {
  goToTool(8);
  tapItem(8, 1);  // hair 2
  goToTool(9);
  tapItem(9, 2);  // necklace and earrings 3
  engine().advance(1.0);
  auto makeUpOrder = drawingOrder();
  ASSERT_GT(makeUpOrder.at(face().earrings), makeUpOrder.at(face().hair));
  toDressUpAndPhoto();
  for (const Head& h : {dressUp_, photo_}) {
    ASSERT_TRUE(h.hairPieceShown);
    EXPECT_TRUE(h.earringsShown);
    EXPECT_TRUE(h.earringsOverHair);
  }
}

}  // namespace
