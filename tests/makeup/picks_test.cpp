// Picking items: what each pick and removal writes to the game state and shows on the
// face, the busy flag, voices after a pick, and the single completion.
#include "engine/base/random.h"
#include "engine/core/layer.h"
#include "engine/core/menu_item.h"
#include "menus/setting_panel.h"
#include "tests/makeup/makeup_test.h"

namespace {

class Picks : public MakeUpTest {
 protected:
  void SetUp() override {
    MakeUpTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
};

// The worn items: a pick writes the item's number and shows its picture on the face half a
// second later; tapping the same item again takes it off at once.
struct WornCase {
  const char* name;
  int tool, item;
  int* global;
  int picked;        // the number written by the pick
  int removed;       // the value after the removal
  std::string face;  // the face picture after the pick
  bool hiddenAfterRemoval;
};

const MadeUpFaceNodes& nodesOf(Phase2_MakeUpView* v) {
  return v->faceNodes();
}
zr::Sprite* faceSprite(Phase2_MakeUpView* v, int tool) {
  const MadeUpFaceNodes& f = nodesOf(v);
  switch (tool) {
    case 1:
      return f.lens[0];
    case 7:
      return f.noseRing;
    case 8:
      return f.hair;
    case 9:
      return f.necklace;
    default:
      return f.bindi;
  }
}

class WornItems : public Picks, public ::testing::WithParamInterface<WornCase> {};

TEST_P(WornItems, PickAndRemove) {
  const WornCase& c = GetParam();
  goToTool(c.tool);
  tapItem(c.tool, c.item);
  EXPECT_EQ(*c.global, c.picked);
  zr::Sprite* onFace = faceSprite(view(), c.tool);
  EXPECT_EQ(onFace->getPictureName(), c.face);
  EXPECT_TRUE(onFace->isVisible());
  EXPECT_EQ(heard("Tap Button.mp3"), 1);
  tapItem(c.tool, c.item);
  EXPECT_EQ(*c.global, c.removed);
  EXPECT_EQ(onFace->isVisible(), !c.hiddenAfterRemoval);
  EXPECT_EQ(paint().copyA->getScaleX(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Items, WornItems,
    ::testing::Values(
        WornCase{"Lens", 1, 0, &eyeBallNoSet, 2, 1, "Phase2_CHAR_EYE-LENCE_OnChar_2.png", false},
        WornCase{"NoseRing", 7, 4, &noseEarringNoSet, 5, 0, "Phase2_CHAR_NoseRing_OnChar_5.png",
                 true},
        WornCase{"Hair", 8, 2, &hairNoSet, 3, 0, "Phase2_CHAR_Hair_OnChar_Hair_3.png", false},
        WornCase{"Necklace", 9, 6, &necklaceNoSet, 7, 0,
                 "Phase2_CHAR_Necklace_OnChar_Necklace_7.png", true},
        WornCase{"Bindi", 10, 5, &bindiNoSet, 6, 0, "Phase2_CHAR_BINDO_OnCHAR_6.png", true}),
    [](const ::testing::TestParamInfo<WornCase>& p) { return std::string(p.param.name); });

TEST_F(Picks, RemovingTheLensPutsLensOneBackOnBothEyesAtOnce) {
  tapItem(1, 3);
  for (zr::Sprite* lens : face().lens)
    EXPECT_EQ(lens->getPictureName(), "Phase2_CHAR_EYE-LENCE_OnChar_5.png");
  engine().tap(item(1, 3));
  engine().advanceFrames(2);
  EXPECT_EQ(eyeBallNoSet, 1);
  for (zr::Sprite* lens : face().lens)
    EXPECT_EQ(lens->getPictureName(), "Phase2_CHAR_EYE-LENCE_OnChar_1.png");
  EXPECT_TRUE(face().lens[1]->isFlippedX());
}

TEST_F(Picks, RemovingTheHairTakesItOffForTheDressUpToo) {
  goToTool(8);
  tapItem(8, 3);
  EXPECT_EQ(wornHair, 4);
  tapItem(8, 3);
  EXPECT_EQ(hairNoSet, 0);
  EXPECT_EQ(wornHair, 0);
  EXPECT_EQ(face().hair->getPictureName(), "Phase2_CHAR_Hair_OnChar_HairDefault.png");
}

TEST_F(Picks, TheNecklaceBringsItsEarrings) {
  goToTool(9);
  tapItem(9, 11);
  EXPECT_EQ(necklaceNoSet, 12);
  EXPECT_EQ(face().earrings->getPictureName(), "Phase2_CHAR_Necklace_OnChar_Earings_12.png");
  EXPECT_TRUE(face().earrings->isVisible());
}

TEST_F(Picks, ABusyFlagHoldsWornItemsButNotBottles) {
  tapItem(1, 0, 0.2);
  ASSERT_EQ(eyeBallNoSet, 2);
  ASSERT_TRUE(st().busy);
  // A second lens within half a second is ignored without a sound.
  engine().tap(item(1, 1));
  engine().advanceFrames(2);
  EXPECT_EQ(eyeBallNoSet, 2);
  EXPECT_EQ(heard("Tap Button.mp3"), 1);
  engine().advance(0.5);
  EXPECT_FALSE(st().busy);
  tapItem(1, 1);
  EXPECT_EQ(eyeBallNoSet, 3);

  goToTool(2);
  tapItem(2, 0, 0.1);  // brush... no: item 0 of the lash row is bottle 1
  engine().tap(panel().lashBrushes[1]);
  engine().advanceFrames(2);
  ASSERT_TRUE(st().busy);
  engine().tap(item(2, 2));  // bottle 3: not held by the flag
  engine().advanceFrames(2);
  EXPECT_EQ(eyeLashColorBottleNoSet, 3);
  engine().tap(panel().lashBrushes[2]);  // a brush is
  engine().advanceFrames(2);
  EXPECT_EQ(eyeLashColorBrushNoSet, 2);
}

TEST_F(Picks, ABottleAloneChangesNothingOnTheFace) {
  goToTool(2);
  tapItem(2, 2);
  EXPECT_EQ(eyeLashColorBottleNoSet, 3);
  EXPECT_EQ(face().eyelash->getPictureName(), "Phase2_CHAR_EYE-LASH_OnChar_1_1.png");
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(panel().lashBrushes[k]->getPictureName(),
              "Phase2_CHAR_EYE-LASH_OnPanel_Brushes_3_" + std::to_string(k + 1) + ".png");
  EXPECT_FALSE(st().toolUsed[kUsedLash]);
  // A brush then puts that colour on.
  engine().tap(panel().lashBrushes[1]);
  engine().advance(0.6);
  EXPECT_EQ(eyeLashColorBrushNoSet, 2);
  EXPECT_EQ(face().eyelash->getPictureName(), "Phase2_CHAR_EYE-LASH_OnChar_3_2.png");
  EXPECT_TRUE(st().toolUsed[kUsedLash]);
  // The same brush again takes the lash off: brush 1 is written, the default lash shows.
  engine().tap(panel().lashBrushes[1]);
  engine().advanceFrames(2);
  EXPECT_EQ(eyeLashColorBrushNoSet, 1);
  EXPECT_EQ(face().eyelash->getPictureName(), "Phase2_CHAR_EYE-LASH_OnChar_1_1.png");
  EXPECT_EQ(st().lashBottle, 1);
  EXPECT_EQ(st().lashBrush, 1);
}

TEST_F(Picks, BrushOneWithBottleOneLeavesTheDefaultLash) {
  goToTool(2);
  engine().tap(panel().lashBrushes[0]);
  engine().advance(0.6);
  EXPECT_EQ(eyeLashColorBrushNoSet, 1);
  EXPECT_EQ(face().eyelash->getPictureName(), "Phase2_CHAR_EYE-LASH_OnChar_1_1.png");
}

TEST_F(Picks, APaintingToolOnlyCountsOnceItsStrokeReachesTheRegion) {
  goToTool(4);
  engine().tap(item(4, 0));
  engine().advance(0.5);
  EXPECT_EQ(lipstickNoSet, 1);
  EXPECT_FALSE(st().toolUsed[kUsedLipstick]);
  // Kept on leaving all the same: the lips as they show now, not an older picture.
  EXPECT_TRUE(isSaveLipstick);
  EXPECT_TRUE(engine().logContains("Panel Tool No : 4 , Eye Lipstic Selected no : 1"));
}

// The first lens line waits while the start line holds compliments off; the next lens
// pick then plays it.
TEST_F(Picks, TheFirstLensLineWaitsForTheStartLinesGuard) {
  engine().runScene(Phase2_MakeUpView::scene());
  engine().advanceFrames(1);
  auto* v = screen<Phase2_MakeUpView>();
  engine().advance(1.2);  // touches on; the start line's guard lasts until 2.5 s
  ASSERT_TRUE(v->appreciationGuard());
  engine().tap(engine().centreOf(v->panelNodes().items[0][0]));
  engine().advance(1.5);
  EXPECT_EQ(heard("WOW I LOVE THE LENCES .mp3"), 0);
  engine().tap(engine().centreOf(v->panelNodes().items[0][1]));
  engine().advance(0.6);
  EXPECT_EQ(heard("WOW I LOVE THE LENCES .mp3"), 1);
}

// Everything used once: the completion line and the big celebration come once, 2 s
// after the touch end that completed the set, however many taps follow.
TEST_F(Picks, TheMakeUpCompletesOnce) {
  engine().advance(2.0);
  tapItem(1, 0);
  goToTool(2);
  engine().tap(panel().lashBrushes[2]);
  engine().advance(0.6);
  goToTool(3);
  paintWith(item(3, 0), lidsStroke());
  goToTool(4);
  paintWith(item(4, 0), lipsStroke());
  goToTool(5);
  paintWith(item(5, 0), cheekStroke(true));
  paintWith(item(5, 0), cheekStroke(false));
  goToTool(7);
  tapItem(7, 0);
  goToTool(8);
  tapItem(8, 0);
  goToTool(9);
  tapItem(9, 0);
  EXPECT_FALSE(st().done);
  EXPECT_TRUE(engine().logContains("TOOL COMPLETE : 10"));
  goToTool(10);
  tapItem(10, 0);
  EXPECT_TRUE(st().done);
  EXPECT_EQ(heard("HEY I AM TOTALY READY I LOVE THE LOOK .mp3"), 0);
  engine().advance(2.0);
  EXPECT_EQ(heard("HEY I AM TOTALY READY I LOVE THE LOOK .mp3"), 1);
  EXPECT_EQ(heard("ENDING PARTICLE.mp3"), 1);
  auto* next = view()->settingPanel()->button(SettingPanel::kNext);
  EXPECT_GT(next->numberOfRunningActions(), 0);
  for (int i = 0; i < 3; ++i) tapItem(10, 1 + i);
  engine().advance(3.0);
  EXPECT_EQ(heard("HEY I AM TOTALY READY I LOVE THE LOOK .mp3"), 1);
  screenshot("after_full_look");
}

}  // namespace

namespace {

// The markers are shared: picking the eye shadow already stored does not lay them again,
// so after the lipstick laid the first 43 on the lips they stay there.
TEST_F(Picks, RePickingTheSameShadeLeavesTheMarkersWhereAnotherRegionPutThem) {
  goToTool(3);
  tapItem(3, 0);
  EXPECT_EQ(paint().markers[0]->getPosition(), makeup::kLeftEyePoints[0]);
  goToTool(4);
  tapItem(4, 0);
  EXPECT_EQ(paint().markers[0]->getPosition(), makeup::kLipsPoints[0]);
  goToTool(3);
  tapItem(3, 0);
  EXPECT_EQ(paint().markers[0]->getPosition(), makeup::kLipsPoints[0]);
  EXPECT_EQ(paint().markers[50]->getPosition(), makeup::kLeftEyePoints[50]);
  // Another shade lays them again.
  tapItem(3, 1);
  EXPECT_EQ(paint().markers[0]->getPosition(), makeup::kLeftEyePoints[0]);
}

}  // namespace
