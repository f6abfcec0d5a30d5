#include "menus/activity_chooser.h"

#include <gtest/gtest.h>

#include "dressup/dressup_view.h"
#include "engine/core/sprite.h"
#include "hair/hair_salon.h"
#include "makeup/phase2_makeup_view.h"
#include "menus/title_screen.h"
#include "photo/camera_view.h"
#include "spa/spa_view.h"
#include "tests/shell/game_test.h"

namespace {

class LevelScreenTest : public GameTest {
 protected:
  template <class T>
  bool opened() {
    return screen<T>() != nullptr;
  }
  // Numbers outside 1 to 5 give false, so a wrong parameter fails the test. The lookup already
  // finds the new activity while the fade is still running, which the first of the two checks in
  // the tap test relies on.
  bool opensActivity(int n) {
    switch (n) {
      case 1:
        return opened<SpaView>();
      case 2:
        return opened<HairSalon>();
      case 3:
        return opened<Phase2_MakeUpView>();
      case 4:
        return opened<Dressup_View>();
      case 5:
        return opened<Camera_View>();
      default:
        return false;
    }
  }
};

class VignetteTest : public LevelScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(VignetteTest, TapSetsTheLevelAndOpensTheActivityLater) {
  const int n = GetParam();
  auto* chooser = start<LevelScreen>();
  ASSERT_NE(chooser, nullptr);
  engine().advance(0.3);
  tapNode(chooser->vignettePicture(n, 1));
  EXPECT_EQ(whichLevel, Activity(n));
  EXPECT_EQ(engine().audio().effectsPlayed().back(), "particleSound.mp3");
  engine().advance(0.6);
  EXPECT_EQ(screen<LevelScreen>(), chooser);
  engine().advance(0.15);
  EXPECT_TRUE(inTransition());
  EXPECT_TRUE(opensActivity(n));
  engine().advance(1.6);
  EXPECT_FALSE(inTransition());
  EXPECT_TRUE(opensActivity(n));
}

INSTANTIATE_TEST_SUITE_P(Activities, VignetteTest, ::testing::Range(1, 6));

TEST_F(LevelScreenTest, OverlappingBoxesOpenTheLowerNumberedActivity) {
  auto* chooser = start<LevelScreen>();
  // Lay vignette 3's hit area over vignette 2's.
  chooser->vignettePicture(3, 1)->setPosition(chooser->vignettePicture(2, 1)->getPosition());
  tapNode(chooser->vignettePicture(3, 1));
  EXPECT_EQ(whichLevel, Activity::HairSalon);
  engine().advance(3.0);
  EXPECT_TRUE(opened<HairSalon>());
}

TEST_F(LevelScreenTest, BackKeyWorksAfterTwoSecondsAndLeavesQuickly) {
  start<LevelScreen>();
  engine().advance(1.0);
  engine().backKey();
  engine().advance(0.1);
  EXPECT_FALSE(inTransition());
  EXPECT_TRUE(opened<LevelScreen>());
  engine().advance(1.0);
  // About 2.1 s have passed since entry, just over the two-second lock that swallowed the first
  // press.
  engine().backKey();
  engine().advance(0.25);
  EXPECT_FALSE(inTransition());
  EXPECT_TRUE(opened<MainScreen>());
}

TEST_F(LevelScreenTest, HomeLeavesInOneAndAHalfSeconds) {
  auto* chooser = start<LevelScreen>();
  engine().advance(0.5);
  tapNode(chooser->homeButton());
  EXPECT_EQ(engine().audio().effectsPlayed().back(), "Other button.mp3");
  engine().advance(1.2);
  EXPECT_TRUE(inTransition());
  engine().advance(0.4);
  EXPECT_FALSE(inTransition());
  EXPECT_TRUE(opened<MainScreen>());
}

TEST_F(LevelScreenTest, FadingPicturesAreOpaqueAfterFourPathSteps) {
  auto* chooser = start<LevelScreen>();
  // Indexed by whole seconds since entry: 0 at the start, 100 after two seconds, 255 after four.
  const uint8_t expected[] = {0, 40, 100, 180, 255};
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(chooser->vignettePicture(1, 3)->getOpacity(), expected[step]);
    EXPECT_EQ(chooser->vignettePicture(3, 3)->getOpacity(), expected[step]);
    engine().advance(1.0);
  }
  engine().advance(8.0);
  EXPECT_EQ(chooser->vignettePicture(1, 3)->getOpacity(), 255);
  EXPECT_EQ(chooser->vignettePicture(3, 3)->getOpacity(), 255);
}

TEST_F(LevelScreenTest, EntryPlaysTheChooserMusicAndAsksForAnAdvert) {
  auto* chooser = start<LevelScreen>();
  EXPECT_EQ(engine().audio().currentMusic(), "LEVEL  SCRREN.mp3");
  EXPECT_FLOAT_EQ(chooser->getScaleY(), 0.85f);
  EXPECT_FLOAT_EQ(chooser->background()->getScaleY(), 1.4f);
  EXPECT_EQ(engine().host().count("showFullScreenAd"), 0);
  engine().advance(1.05);
  EXPECT_EQ(engine().host().count("showFullScreenAd"), 1);
}

TEST_F(LevelScreenTest, AScreenEnteredTwiceReportsTwice) {
  setAnalyticsSettings({"stats.example.org", "UA-1-2"});
  start<LevelScreen>();
  engine().advance(2.1);
  engine().backKey();
  engine().advance(0.5);
  ASSERT_NE(screen<MainScreen>(), nullptr);
  engine().runScene(LevelScreen::scene());
  engine().advance(0.5);
  int reports = 0;
  for (const auto& request : engine().http().requests()) {
    EXPECT_EQ(request.tag, "POST test1");
    EXPECT_EQ(request.url.rfind("https://stats.example.org/collect?v=1&", 0), 0u);
    if (request.url.find("&cd=Zarimo_Levelscreen&") != std::string::npos) ++reports;
  }
  EXPECT_EQ(reports, 2);
  // The recording client answers "no network": the game logs it and goes on.
  EXPECT_GE(engine().logCount("response failed"), 3);
  EXPECT_NE(screen<LevelScreen>(), nullptr);
}

}  // namespace
