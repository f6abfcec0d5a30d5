// Painting by reveal: the stamp erases the cover along the finger's path, markers count
// how much of the region it has passed over, and each region completes at its threshold.
#include "engine/core/layer.h"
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

}  // namespace
