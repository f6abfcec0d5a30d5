// Painting by reveal: the stamp erases the cover along the finger's path, markers count
// how much of the region it has passed over, and each region completes at its threshold.
#include "engine/core/layer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/pixman_renderer.h"
#include "tests/makeup/makeup_test.h"

namespace {

class Painting : public MakeUpTest {
 protected:
  void SetUp() override {
    MakeUpTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
  // Holds lipstick i (0-based) of the lipstick page.
  void holdLipstick(int i) {
    goToTool(4);
    engine().touchDown(engine().centreOf(item(4, i)));
    engine().advanceFrames(1);
  }
};

TEST_F(Painting, MovesUnderOneDesignUnitDrawNoStamp) {
  holdLipstick(0);
  ASSERT_EQ(view()->heldTool(), MakeUpTool::Lipstick);
  const zr::Vec2 start = onScreen({387, 487 - 165});
  engine().touchMove(start);
  engine().advanceFrames(1);
  const long before = view()->stampCount();
  // Back and forth by half a design unit.
  for (int i = 1; i <= 6; ++i)
    engine().touchMove(start + zr::Vec2(0.5f * static_cast<float>(i % 2), 0));
  engine().advanceFrames(1);
  EXPECT_EQ(view()->stampCount(), before);
  // One longer move draws one stamp per whole design unit.
  engine().touchMove(start + zr::Vec2(10.5f, 0));
  engine().advanceFrames(1);
  EXPECT_EQ(view()->stampCount(), before + 10);
}

TEST_F(Painting, AStrokeAcrossTheLipsClearsTheCoverUnderTheStamps) {
  const zr::Vec2 lips{387, 487};
  const uint32_t before = coverAt(paint().lipsCover, lips);
  ASSERT_EQ(zr::alphaOf(before), 255u);
  holdLipstick(2);
  // Across the lips' middle row, left to right.
  std::vector<zr::Vec2> path;
  for (float x = 384; x <= 430; x += 6) path.push_back(onScreen({x, 487 - 165}));
  for (zr::Vec2 p : path) engine().touchMove(p);
  engine().advanceFrames(1);
  screenshot("mid_stroke");
  EXPECT_EQ(zr::alphaOf(coverAt(paint().lipsCover, lips)), 0u);
  EXPECT_EQ(zr::alphaOf(coverAt(paint().lipsCover, {415, 487})), 0u);
  // Where the stroke did not reach, the cover still holds the old lips.
  EXPECT_EQ(zr::alphaOf(coverAt(paint().lipsCover, {352, 487})), 255u);
  EXPECT_TRUE(isSaveLipstick);
  EXPECT_EQ(lipstickNoSet, 3);
  // The reveal sprite shows the new shade.
  EXPECT_EQ(face().lips->getPictureName(), "Phase2_CHAR_Lips_OnChar_3.png");
  EXPECT_GT(st().lipstickCount, 0);
  EXPECT_LT(st().lipstickCount, makeup::kLipsDone);
}

// The covers fill the screen, but a step of the stroke redraws only around its stamps
// (and the lipstick that moved), not the whole frame.
TEST_F(Painting, AStepOfTheStrokeRedrawsOnlyAroundItsStamps) {
  holdLipstick(2);
  const zr::Vec2 start = onScreen({384, 487 - 165});
  engine().touchMove(start);
  engine().advanceFrames(1);
  engine().frame();
  const auto* canvas = dynamic_cast<const zr::PixmanCanvas*>(engine().director().frameCanvas());
  ASSERT_NE(canvas, nullptr);
  const zr::Image cover = paint().lipsCover->image();
  const uint64_t before = canvas->stats().redrawnPixels;
  engine().touchMove(start + zr::Vec2(12, 0));
  engine().advanceFrames(1);
  engine().frame();
  ASSERT_NE(paint().lipsCover->image().pixels, cover.pixels) << "the step painted";
  const uint64_t redrawn = canvas->stats().redrawnPixels - before;
  EXPECT_GT(redrawn, 0u);
  EXPECT_LT(redrawn, 768u * 1024u / 4);
}

}  // namespace

namespace {

int markersAway(const MakeUpPaintNodes& paint, int first, int count, zr::Vec2 away) {
  int n = 0;
  for (int k = first; k < first + count; ++k)
    if (paint.markers[k]->getPosition() == away) ++n;
  return n;
}

TEST_F(Painting, TheLipsCompleteAt42MarkersAndASecondShadeNeedsAll43) {
  goToTool(4);
  paintWith(item(4, 0), lipsStroke());
  EXPECT_EQ(st().lipstickCount, -1);
  // The stroke passed over every point, but the count stopped at 42: one marker stays.
  EXPECT_EQ(markersAway(paint(), 0, makeup::kLipsMarkers, makeup::kLipsMarkerAway), 42);
  EXPECT_EQ(zr::alphaOf(coverAt(paint().lipsCover, {387, 488})), 0u);
  EXPECT_EQ(view()->heldTool(), MakeUpTool::None);
  EXPECT_TRUE(st().toolUsed[kUsedLipstick]);
  EXPECT_EQ(paint().leftParticles->getPosition(), zr::Vec2(391, 483));
  EXPECT_GE(heard("particleSound.mp3"), 1);

  // A second shade counts up from -1: all 43 markers go before it completes.
  paintWith(item(4, 1), lipsStroke());
  EXPECT_EQ(lipstickNoSet, 2);
  EXPECT_EQ(st().lipstickCount, -1);
  EXPECT_EQ(markersAway(paint(), 0, makeup::kLipsMarkers, makeup::kLipsMarkerAway), 43);
}

TEST_F(Painting, LiftingKeepsTheCountAndTheNextDragGoesOn) {
  goToTool(4);
  const auto stroke = lipsStroke();
  const std::vector<zr::Vec2> firstHalf(stroke.begin(), stroke.begin() + 20);
  const std::vector<zr::Vec2> rest(stroke.begin() + 18, stroke.end());
  paintWith(item(4, 4), firstHalf);
  EXPECT_EQ(view()->heldTool(), MakeUpTool::None);
  const int counted = st().lipstickCount;
  EXPECT_GT(counted, 0);
  EXPECT_LT(counted, makeup::kLipsDone);
  // Put back on the panel, its shadow showing again.
  engine().advance(0.4);
  EXPECT_EQ(item(4, 4)->getPosition(), st().savedToolPosition);
  EXPECT_TRUE(panel().lipstickShadow[4]->isVisible());
  // The same shade again: the markers already counted stay away, the count goes on.
  engine().touchDown(engine().centreOf(item(4, 4)));
  engine().advanceFrames(1);
  EXPECT_EQ(st().lipstickCount, counted);
  engine().touchUp(engine().centreOf(item(4, 4)));
  engine().advance(0.4);
  paintWith(item(4, 4), rest);
  EXPECT_EQ(st().lipstickCount, -1);
}

TEST_F(Painting, TheLeftCheekAloneDoesNotCompleteTheBlush) {
  goToTool(5);
  const auto left = cheekStroke(true);
  paintWith(item(5, 2), {left.begin(), left.begin() + 40}, false);
  screenshot("mid_stroke_blush");
  engine().touchUp(left[39]);
  engine().advance(0.4);
  paintWith(item(5, 2), left);
  EXPECT_EQ(st().leftBlushCount, -1);
  EXPECT_TRUE(st().leftCheekDone);
  EXPECT_GE(st().rightBlushCount, 0);
  EXPECT_EQ(paint().leftParticles->getPosition(), zr::Vec2(295, 531));
  EXPECT_EQ(heard("LOVELY BLUSHER .mp3"), 0);
  EXPECT_EQ(zr::alphaOf(coverAt(paint().blushCover, {487, 527})), 255u);  // right cheek
  EXPECT_TRUE(isSaveBlush);

  paintWith(item(5, 2), cheekStroke(false));
  EXPECT_EQ(heard("LOVELY BLUSHER .mp3"), 1);
  EXPECT_EQ(st().leftBlushCount, 0);
  EXPECT_EQ(st().rightBlushCount, 0);
  EXPECT_FALSE(st().leftCheekDone);
  EXPECT_EQ(zr::alphaOf(coverAt(paint().blushCover, {487, 527})), 0u);
  EXPECT_EQ(face().blush->getPictureName(), "Phase2_CHAR_BLUSH_SET1_OnChar_3.png");
  EXPECT_TRUE(st().toolUsed[kUsedBlush]);
}

TEST_F(Painting, TheSecondBlushBoxStampsAtFullSizeAndBackToHalf) {
  goToTool(6);
  engine().touchDown(engine().centreOf(item(6, 0)));
  engine().advanceFrames(1);
  EXPECT_FLOAT_EQ(paint().stamp->getScaleX(), 1.0f);
  engine().touchUp(engine().centreOf(item(6, 0)));
  engine().advance(0.4);
  EXPECT_FLOAT_EQ(paint().stamp->getScaleX(), 0.5f);
  EXPECT_EQ(blushSet2No, 1);
  EXPECT_EQ(face().blush->getPictureName(), "Phase2_CHAR_BLUSH_SET2_OnChar_1.png");
}

TEST_F(Painting, BothEyelidsCompleteTheEyeShadowWithoutAVoiceLine) {
  goToTool(3);
  engine().advance(2.0);  // past the start line's guard, so the first shade's line plays
  const auto lids = lidsStroke();
  paintWith(item(3, 4), {lids.begin(), lids.begin() + 30}, false);
  screenshot("mid_stroke_eye_shadow");
  engine().touchUp(lids[29]);
  engine().advance(0.4);
  paintWith(item(3, 4), lids);
  EXPECT_EQ(eyeShadowNoSet, 5);
  EXPECT_EQ(heard("LOVELY SHADE .mp3"), 1);
  EXPECT_EQ(st().leftEyeCount, 0);
  EXPECT_EQ(st().rightEyeCount, 0);
  EXPECT_EQ(markersAway(paint(), 0, 147, makeup::kMarkerAway), 147);
  EXPECT_EQ(zr::alphaOf(coverAt(paint().shadowCover, {296, 680})), 0u);
  EXPECT_EQ(paint().rightParticles->getPosition(), zr::Vec2(478, 628));
  EXPECT_TRUE(st().toolUsed[kUsedShadow]);
  EXPECT_TRUE(isSaveEyeShadow);
  EXPECT_EQ(view()->heldTool(), MakeUpTool::None);
}

}  // namespace
