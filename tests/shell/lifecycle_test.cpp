/*
 * Runs the game inside the engine harness to check launch, the trip to the background and back,
 * and the round fade between scenes. Time moves only when a test advances it, so a state halfway
 * through a transition can be inspected. The audio switches are plain globals that the test sets
 * before it sends the game to the background.
 */
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "menus/title_screen.h"
#include "shell/design_scale.h"
#include "shell/round_fade_transition.h"
#include "tests/shell/game_test.h"

namespace {

class LifecycleTest : public GameTest {};

TEST_F(LifecycleTest, LaunchRunsTheTitleFirstWithMusicAtFullVolume) {
  // A zero size and a low volume are set first, so the checks below pass only if launching really
  // sets both.
  myScreenSize = zr::Size{0, 0};
  engine().audio().setBackgroundMusicVolume(0.3f);
  ASSERT_TRUE(applicationDidFinishLaunching());
  engine().advanceFrames(1);
  EXPECT_NE(screen<MainScreen>(), nullptr);
  EXPECT_FALSE(inTransition());
  EXPECT_EQ(myScreenSize, zr::Size(768, 1024));
  EXPECT_EQ(engine().director().getWinSize(), zr::Size(768, 1024));
  EXPECT_FLOAT_EQ(posX(), 1.0f);
  EXPECT_FLOAT_EQ(engine().audio().backgroundMusicVolume(), 1.0f);
  EXPECT_FALSE(engine().director().isDisplayStats());
  EXPECT_DOUBLE_EQ(engine().director().getAnimationInterval(), 1.0 / 60);
  EXPECT_EQ(engine().audio().currentMusic(), "MAIN  SCRREN.mp3");
}

struct SwitchCase {
  int musicOn, voiceOn;
  float musicAfter, effectsAfter;
};

class BackgroundTest : public GameTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(BackgroundTest, ReturningRestoresOnlyTheSwitchedOnVolumes) {
  const SwitchCase c = GetParam();
  applicationDidFinishLaunching();
  engine().advance(0.1);
  // The switches are set after launch, so they can affect only the calls below.
  musicBG = c.musicOn;
  musicVocal = c.voiceOn;
  applicationDidEnterBackground();
  EXPECT_TRUE(engine().director().isPaused());
  EXPECT_TRUE(engine().audio().musicPaused());
  // Both volumes drop to 0 whatever the switches say; the switches decide only what comes back.
  EXPECT_FLOAT_EQ(engine().audio().backgroundMusicVolume(), 0);
  EXPECT_FLOAT_EQ(engine().audio().effectsVolume(), 0);
  // Time does not move while paused.
  const uint64_t frames = engine().frameCount();
  // Half a second would be about 30 frames at 60 per second, yet the count must stay the same.
  engine().advance(0.5);
  EXPECT_EQ(engine().frameCount(), frames);

  applicationWillEnterForeground();
  EXPECT_FALSE(engine().director().isPaused());
  EXPECT_FALSE(engine().audio().musicPaused());
  EXPECT_FLOAT_EQ(engine().audio().backgroundMusicVolume(), c.musicAfter);
  EXPECT_FLOAT_EQ(engine().audio().effectsVolume(), c.effectsAfter);
}

// The four rows are the on/off combinations, which shows that each switch governs its own volume
// and not the other.
INSTANTIATE_TEST_SUITE_P(Switches, BackgroundTest,
                         ::testing::Values(SwitchCase{1, 1, 1.0f, 1.0f},
                                           SwitchCase{0, 1, 0.0f, 1.0f},
                                           SwitchCase{1, 0, 1.0f, 0.0f},
                                           SwitchCase{0, 0, 0.0f, 0.0f}));

class RoundFadeTest : public GameTest {};

TEST_F(RoundFadeTest, MaskClosesSwapsAndOpensOverTheDuration) {
  // The fade needs an outgoing scene, so an empty one is started and given a frame first.
  engine().runScene(zr::Scene::create());
  engine().advanceFrames(1);
  zr::Scene* outgoing = engine().runningScene();
  zr::Scene* incoming = zr::Scene::create();
  engine().runScene(RoundFadeTransition::create(1.0f, incoming));
  engine().advanceFrames(1);

  auto* transition = engine().runningScene();
  ASSERT_TRUE(transition->isTransition());
  auto* mask = dynamic_cast<zr::Sprite*>(transition->getChildByTag(RoundFadeTransition::kMaskTag));
  ASSERT_NE(mask, nullptr);
  // The tag does not fit a positive 32-bit int, so the expected value goes through the same cast
  // to int.
  EXPECT_EQ(mask->getTag(), static_cast<int>(0xFADEFADE));
  EXPECT_EQ(mask->getLocalZOrder(), 2);
  EXPECT_EQ(mask->getPictureName(), RoundFadeTransition::kMaskPicture);
  // The centre of the 768x1024 screen.
  EXPECT_EQ(mask->getPosition(), zr::Vec2(384, 512));
  // The mask starts far enlarged, which leaves the outgoing scene in view.
  EXPECT_GT(mask->getScale(), 16.0f);
  EXPECT_FALSE(incoming->isVisible());
  EXPECT_TRUE(outgoing->isVisible());

  // Half of the one-second duration.
  engine().advance(0.5);  // the circle has closed: the scenes swap
  // The tolerance accepts scales from 0.4 to 1.6, so the test does not depend on the exact frame
  // of the swap.
  EXPECT_NEAR(mask->getScale(), 1.0f, 0.6f);
  EXPECT_TRUE(incoming->isVisible());
  EXPECT_FALSE(outgoing->isVisible());

  // About 0.8 s in, the transition still runs; the next step takes it to about 1.1 s, past its
  // end.
  engine().advance(0.3);
  EXPECT_TRUE(engine().runningScene()->isTransition());
  engine().advance(0.3);  // open again: the incoming scene runs, the mask is gone
  EXPECT_EQ(engine().runningScene(), incoming);
  // Searches by tag because the mask pointer may no longer be valid once the transition has gone.
  EXPECT_TRUE(engine().findByTag(RoundFadeTransition::kMaskTag).empty());
}

}  // namespace
