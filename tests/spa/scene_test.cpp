// The spa scene as a whole: what it builds, snapshots of the face, entering it again, the
// blink and the compliments.
#include "engine/base/random.h"
#include "engine/core/menu_item.h"
#include "engine/core/render_texture.h"
#include "tests/spa/spa_test.h"

namespace {

class SpaSceneTest : public SpaTest {
 protected:
  void SetUp() override {
    SpaTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
  uint32_t canvasAt(zr::Vec2 p) {
    return face().canvas->image().atBottomUp(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Takes the first mask brush on page 1 (a fresh snapshot when one is due) and lifts.
  void snapshotWithBrush() {
    goToPage(1);
    engine().touchDown(onStrip(spa::kMaskPots[0], 1));
    lift({100, 300});
  }
  bool eyesShut() {
    return face().closedEyes->getOpacity() == 255 && face().eyelash->getOpacity() == 0;
  }
};

TEST_F(SpaSceneTest, SetUpBuildsTheFaceTheStripAndTheStartLine) {
  EXPECT_EQ(heard(SpaView::kStartVoice), 1);
  EXPECT_TRUE(spa()->isTouchEnabled());
  EXPECT_TRUE(spa()->isKeypadEnabled());
  EXPECT_EQ(face().layer->getPosition(), zr::Vec2(0, -50));
  EXPECT_FLOAT_EQ(face().layer->getScaleY(), 0.8f);
  // Face point (384, 512) shows at scene point (384, 462).
  const zr::Vec2 shown = face().layer->getNodeToParentTransform().apply(zr::Vec2(384, 512));
  EXPECT_NEAR(shown.x, 384, 1e-3);
  EXPECT_NEAR(shown.y, 462, 1e-3);
  EXPECT_EQ(strip().layer->getPosition(), zr::Vec2(0, 100));
  EXPECT_EQ(strip().leftArrow->getOpacity(), spa::kGreyed);
  EXPECT_GT(strip().soap[1]->numberOfRunningActions(), 0);  // soap 2 pulses
  for (zr::Sprite* foam : face().foam) EXPECT_EQ(foam->getOpacity(), 0);
  for (zr::Sprite* mask : face().mask) EXPECT_EQ(mask->getOpacity(), 0);
  EXPECT_TRUE(st().needSnapshot);
  EXPECT_EQ(zr::alphaOf(canvasAt({384, 600})), 0u);
}

// The pimple goes off-screen when removed and its mark shrinks to nothing: the next
// snapshot shows plain skin where both were.
TEST_F(SpaSceneTest, APictureMovedOffScreenLeavesNoTraceInALaterSnapshot) {
  const zr::Vec2 pimple = spa::kPimples[2] + zr::Vec2(4, 0);
  const zr::Vec2 skin = spa::kPimples[2] + zr::Vec2(30, 0);
  snapshotWithBrush();
  EXPECT_LT(zr::greenOf(canvasAt(pimple)) + 40, zr::greenOf(canvasAt(skin)));

  goToPage(3);
  pickOff(spa::kBudBottles, 3, 250);
  pickOff(spa::kPanelPimpleRemover, 3, 270);
  ASSERT_EQ(face().pimple[2]->getPosition(), spa::kOffScreen);
  ASSERT_EQ(face().mark[2]->getScale(), 0);
  snapshotWithBrush();  // paging cleared the canvas: a new snapshot
  const uint32_t now = canvasAt(pimple), around = canvasAt(skin);
  EXPECT_NEAR(static_cast<int>(zr::greenOf(now)), static_cast<int>(zr::greenOf(around)), 30);
  EXPECT_EQ(zr::alphaOf(now), 255u);
}

TEST_F(SpaSceneTest, EnteringTheSpaAgainStartsClean) {
  soapFace();
  lift({384, 300});
  goToPage(3);
  pickOff(spa::kPanelPimpleRemover, 3, 270);
  ASSERT_EQ(st().stationState[0], 1);
  ASSERT_EQ(st().stationState[3], 1);

  SpaView* first = spa();
  ASSERT_NE(open(), nullptr);
  EXPECT_NE(spa(), first);
  for (int s = 0; s < kStationCount; ++s) {
    EXPECT_EQ(st().stationState[s], 0) << s;
    EXPECT_FALSE(st().stationDone[s]) << s;
  }
  for (bool played : st().celebrated) EXPECT_FALSE(played);
  EXPECT_FALSE(st().soapApplied);
  EXPECT_EQ(st().pageIndex, 0);
  for (zr::Sprite* foam : face().foam) EXPECT_EQ(foam->getOpacity(), 0);
  EXPECT_EQ(face().soapDirt->getOpacity(), 255);
  for (zr::Sprite* pimple : face().pimple) EXPECT_EQ(pimple->getScale(), 1);
}

TEST_F(SpaSceneTest, ABlinkShutsTheEyesFor0_4sAndComesBackEvery5s) {
  spa()->setEyeBlink();
  engine().advanceFrames(1);
  EXPECT_TRUE(eyesShut());
  engine().advance(0.45);
  EXPECT_FALSE(eyesShut());
  engine().advance(2.0);
  spa()->setEyeBlink();  // a second call restarts the period
  engine().advance(0.5);
  EXPECT_FALSE(eyesShut());
  engine().advance(4.0);  // 4.5 s after the second call: not yet
  EXPECT_FALSE(eyesShut());
  engine().advance(0.6);  // 5.1 s
  EXPECT_TRUE(eyesShut());
}

TEST_F(SpaSceneTest, StopEyeBlinkKeepsTheEyesShutUntilTheNextBlink) {
  spa()->stopEyeBlink();
  EXPECT_TRUE(eyesShut());
  EXPECT_EQ(spa()->numberOfRunningActions(), 0);
  engine().advance(12.0);
  EXPECT_TRUE(eyesShut());
  spa()->setEyeBlink();
  engine().advance(0.5);
  EXPECT_FALSE(eyesShut());
}

TEST_F(SpaSceneTest, EachComplimentDrawIsItsLine) {
  const char* lines[12] = {"NICE .mp3",           "WONDERFUL .mp3",         "SO REFRESHING .mp3",
                           "FEELING GOOD .mp3",   "SO NATURAL .mp3",        "LOVE THIS 1.mp3",
                           "GREAT JOB.mp3",       "AHA LOVE THIS .mp3",     "WONDERFUL .mp3",
                           "THAT'S AWESOME .mp3", "THIS IS WONDERFUL .mp3", "WOW .mp3"};
  for (uint32_t r = 0; r < 12; ++r) {
    zr::rng().feed({r + 12 * 1000});  // reduced modulo 12
    spa()->randomAppreciation();
    EXPECT_EQ(engine().audio().effectsPlayed().back(), lines[r]) << r;
  }
}

TEST_F(SpaSceneTest, AComplimentCutsOffThePreviousOne) {
  zr::rng().feed({0, 1});
  spa()->randomAppreciation();
  const zr::EffectId first = st().praiseSoundId;
  ASSERT_TRUE(engine().audio().isPlaying(first));
  spa()->randomAppreciation();
  EXPECT_FALSE(engine().audio().isPlaying(first));
  EXPECT_TRUE(engine().audio().isPlaying(st().praiseSoundId));
  EXPECT_EQ(engine().audio().effectsPlayed().back(), "WONDERFUL .mp3");
}

// A touch the platform cancels (the window lost the pointer) puts the tool back as a
// lift would; it does not stay in the hand with no finger on it.
TEST_F(SpaSceneTest, ACancelledTouchPutsTheToolBack) {
  engine().touchDown(onStrip(spa::kSoapRest, 0));
  rubAround(onScreen(spa::kFoam[0].position) - zr::Vec2(0, 60), 4);
  ASSERT_TRUE(holds(SpaTool::Soap));
  engine().touchCancel({338, 600});
  EXPECT_FALSE(holds(SpaTool::Soap));
  EXPECT_FALSE(hand().soap->isVisible());
  EXPECT_EQ(strip().soap[1]->getOpacity(), 255);
  engine().touchMove({338, 600});
  EXPECT_EQ(face().foam[0]->getOpacity(), 20);  // the next move soaps nothing
}

// A second finger while one works picks nothing, moves nothing and ends nothing.
TEST_F(SpaSceneTest, TheSpaFollowsOneFingerAtATime) {
  const zr::Vec2 soapOnPatch = onScreen(spa::kFoam[0].position) - zr::Vec2(0, 60);
  engine().touchDown(onStrip(spa::kSoapRest, 0), 0);
  engine().touchMove(soapOnPatch, 0);
  engine().touchDown(onStrip(spa::kPanelShowers[0], 0), 1);
  EXPECT_FALSE(holds(SpaTool::Shower));
  engine().touchMove({600, 300}, 1);
  EXPECT_EQ(hand().soap->getPosition(), soapOnPatch + zr::Vec2(0, 60));
  engine().touchUp({600, 300}, 1);
  EXPECT_TRUE(holds(SpaTool::Soap));
  engine().touchMove(soapOnPatch + zr::Vec2(1, 0), 0);
  EXPECT_EQ(face().foam[0]->getOpacity(), 10);
  engine().touchUp(soapOnPatch, 0);
  EXPECT_FALSE(holds(SpaTool::Soap));
  // With the first finger gone, the next touch picks again.
  engine().touchDown(onStrip(spa::kPanelShowers[0], 0), 1);
  EXPECT_TRUE(holds(SpaTool::Shower));
  engine().touchUp({384, 300}, 1);
}

}  // namespace
