#include "girl/face_behaviour.h"

#include <gtest/gtest.h>

#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "tests/shell/game_test.h"

namespace {

class FaceBehaviourTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scene_ = zr::Scene::create();
    layer_ = zr::Layer::create();
    scene_->addChild(layer_);
    engine().runScene(scene_);
    engine().advanceFrames(1);
    for (int i = 0; i < 2; ++i) {
      eyes_.lens[i] = zr::Sprite::create();
      eyes_.home[i] = i == 0 ? zr::Vec2{296, 629} : zr::Vec2{478, 629};
      eyes_.lens[i]->setPosition(eyes_.home[i]);
      layer_->addChild(eyes_.lens[i]);
    }
  }
  zr::Vec2 lens(int i) const { return eyes_.lens[i]->getPosition(); }

  zr::Scene* scene_ = nullptr;
  zr::Layer* layer_ = nullptr;
  GirlEyes eyes_;
};

struct FollowCase {
  Activity activity;
  float factor;
  zr::Vec2 touch;
  bool follows;
};

class EyeFollowTest : public FaceBehaviourTest, public ::testing::WithParamInterface<FollowCase> {};

// Each activity's row: the eyes move by its factor, except the make-up's over its panel.
TEST_P(EyeFollowTest, EyesMoveByTheActivitysFactorAndComeHomeExactly) {
  const FollowCase c = GetParam();
  lookTowards(eyes_, c.touch, eyeFollowOf(c.activity));
  for (int i = 0; i < 2; ++i) {
    const zr::Vec2 want =
        c.follows ? eyes_.home[i] + (c.touch - eyes_.home[i]) * c.factor : eyes_.home[i];
    EXPECT_FLOAT_EQ(lens(i).x, want.x) << i;
    EXPECT_FLOAT_EQ(lens(i).y, want.y) << i;
  }
  lookHome(eyes_);
  EXPECT_EQ(lens(0), eyes_.home[0]);
  EXPECT_EQ(lens(1), eyes_.home[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Activities, EyeFollowTest,
    ::testing::Values(FollowCase{Activity::MakeUp, 0.009f, {600, 900}, true},
                      FollowCase{Activity::MakeUp, 0.009f, {600, 181}, true},
                      FollowCase{Activity::MakeUp, 0.009f, {600, 180}, false},  // the panel
                      FollowCase{Activity::DressUp, 0.017f, {100, 40}, true},
                      FollowCase{Activity::PhotoShoot, 0.009f, {700, 20}, true}));

TEST_F(FaceBehaviourTest, BlinkClosesTheEyesForThreeTenthsInEveryThreePointThree) {
  auto* lash = zr::Sprite::create();
  auto* closed = zr::Sprite::create();
  layer_->addChild(lash);
  layer_->addChild(closed);
  closed->setVisible(true);
  startBlinking(lash, closed);
  auto open = [&] { return lash->isVisible() && !closed->isVisible(); };
  auto shut = [&] { return !lash->isVisible() && closed->isVisible(); };
  EXPECT_TRUE(open());
  engine().advance(2.9);
  EXPECT_TRUE(open());
  engine().advance(0.2);  // 3.1 s
  EXPECT_TRUE(shut());
  engine().advance(0.3);  // 3.4 s
  EXPECT_TRUE(open());
  engine().advance(3.0);  // 6.4 s: the second blink
  EXPECT_TRUE(shut());
}

TEST_F(FaceBehaviourTest, GuardStaysClosedForItsTimeAndAnOpeningTimerMayBeMovedOn) {
  ComplimentGuard guard;
  EXPECT_FALSE(guard.busy());
  guard.closeFor(layer_, 2.0f);
  EXPECT_TRUE(guard.busy());
  engine().advance(1.9);
  EXPECT_TRUE(guard.busy());
  engine().advance(0.2);
  EXPECT_FALSE(guard.busy());

  // A first line holds the guard with no timer; a later opening time lets it go.
  guard.close();
  engine().advance(5.0);
  EXPECT_TRUE(guard.busy());
  guard.openIn(layer_, 1.0f);
  engine().advance(1.1);
  EXPECT_FALSE(guard.busy());
}

TEST_F(FaceBehaviourTest, TheGuardsTimerDiesWithItsScene) {
  ComplimentGuard guard;
  guard.closeFor(layer_, 1.0f);
  layer_->unscheduleAll();  // the back key drops every timer of the scene
  engine().advance(2.0);
  EXPECT_TRUE(guard.busy());
}

}  // namespace
