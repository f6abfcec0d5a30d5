// The face-mask brush: the snapshot in the canvas, the eraser's stamps along the finger's
// path, and what the screen shows through them.
#include "engine/core/render_texture.h"
#include "tests/spa/spa_test.h"

namespace {

class StampingTest : public SpaTest {
 protected:
  void SetUp() override {
    SpaTest::SetUp();
    ASSERT_NE(open(), nullptr);
    goToPage(1);
    engine().touchDown(onStrip(spa::kMaskPots[0], 1));
    ASSERT_TRUE(holds(SpaTool::MaskBrush, 1));
  }
  void TearDown() override {
    if (spa()) engine().touchUp({384, 300});
    SpaTest::TearDown();
  }
  uint32_t canvasAt(zr::Vec2 facePoint) {
    return face().canvas->image().atBottomUp(static_cast<int>(facePoint.x),
                                             static_cast<int>(facePoint.y));
  }
  uint32_t screenAt(zr::Vec2 p) {
    return engine().pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  }
};

TEST_F(StampingTest, TheSnapshotCoversTheFaceWhenTheBrushIsTaken) {
  EXPECT_FALSE(st().needSnapshot);
  EXPECT_EQ(face().mask[0]->getLocalZOrder(), 31);
  EXPECT_EQ(face().mask[0]->getOpacity(), 255);
  EXPECT_EQ(zr::alphaOf(canvasAt({384, 600})), 255u);  // the face, drawn into the canvas
  EXPECT_EQ(zr::alphaOf(canvasAt({60, 900})), 0u);     // nothing beside the girl
}

TEST_F(StampingTest, AMoveOfOnePointOrLessStampsNothing) {
  engine().touchMove({300, 400});
  const long before = spa()->stampCount();
  for (zr::Vec2 step : {zr::Vec2(301, 400), zr::Vec2(301, 400), zr::Vec2(301.3f, 400.4f)}) {
    engine().touchMove(step);
    EXPECT_EQ(spa()->stampCount(), before);
  }
  engine().touchMove({303.5f, 400.4f});  // 2.2 points: two stamps
  EXPECT_EQ(spa()->stampCount(), before + 2);
}

TEST_F(StampingTest, AStrokeOfThreeHundredPointsStampsThreeHundredTimes) {
  engine().touchMove({200, 300});
  const long before = spa()->stampCount();
  engine().touchMove({500, 300});
  EXPECT_EQ(spa()->stampCount() - before, 300);
}

TEST_F(StampingTest, StampsClearTheSnapshotAndTheMaskShowsThrough) {
  const zr::Vec2 c{420, 400};                     // the finger
  const zr::Vec2 stamp = c + zr::Vec2(-90, 160);  // where the stamps land, in canvas points
  const zr::Vec2 shown = onScreen(stamp);
  const uint32_t before = screenAt(shown);
  EXPECT_GT(zr::redOf(before), zr::blueOf(before));  // skin
  EXPECT_EQ(zr::alphaOf(canvasAt(stamp)), 255u);

  engine().touchMove(c + zr::Vec2(30, 0));
  engine().touchMove(c);  // stamps from c back towards c + (30, 0)
  EXPECT_EQ(zr::alphaOf(canvasAt(stamp)), 0u);
  EXPECT_EQ(zr::alphaOf(canvasAt(stamp - zr::Vec2(0, 100))), 255u);  // away from the stroke
  const uint32_t after = screenAt(shown);
  EXPECT_GT(zr::blueOf(after), zr::redOf(after));  // the blue mask
  const uint32_t beside = screenAt(onScreen(stamp - zr::Vec2(0, 100)));
  EXPECT_GT(zr::redOf(beside), zr::blueOf(beside));
}

TEST_F(StampingTest, TheMaskIsOnOnceTheEraserHasTouchedEveryCheckPoint) {
  const auto stroke = maskStroke();
  for (size_t i = 0; i < stroke.size() / 2; ++i) engine().touchMove(stroke[i]);
  EXPECT_FALSE(st().maskApplied[0]);
  EXPECT_TRUE(st().checkHit[0]);
  EXPECT_FALSE(st().checkHit[17]);  // (534, 597): far from the first half
  for (size_t i = stroke.size() / 2; i < stroke.size(); ++i) engine().touchMove(stroke[i]);
  EXPECT_TRUE(st().maskApplied[0]);
  EXPECT_FALSE(holds(SpaTool::MaskBrush, 1));
  EXPECT_EQ(st().stationState[1], 1);
  EXPECT_TRUE(st().needSnapshot);  // the canvas was cleared: the whole mask shows
  EXPECT_EQ(zr::alphaOf(canvasAt({384, 600})), 0u);
  EXPECT_TRUE(strip().maskPot[0][2]->isVisible());
  EXPECT_EQ(heard("blue mask.mp3"), 1);
}

}  // namespace
