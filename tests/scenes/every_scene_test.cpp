// Enters every scene of the game headless, lets it play for a while and fails on any
// error line in the log, any missing picture, and any sound that is not among the
// assets. Each scene's frame is left in <build>/screenshots for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/scene_registry.h"
#include "tests/shell/game_test.h"
#include "tests/support/error_lines.h"

namespace {

namespace fs = std::filesystem;

TEST(ErrorLines, TellFaultsFromTheAnalyticsFailurePath) {
  EXPECT_TRUE(isErrorLine("texture: cannot load picture \"x.png\": file not found"));
  EXPECT_TRUE(isErrorLine("particles: broken file Bg_Snow.plist"));
  EXPECT_FALSE(isErrorLine("response failed"));
  EXPECT_FALSE(isErrorLine("ccp(POSX*384,POSY*512)"));
}

class EveryScene : public GameTest, public ::testing::WithParamInterface<SceneId> {
 protected:
  EveryScene() : GameTest(/*strictPictures=*/true) {}
};

TEST_P(EveryScene, PlaysWithoutErrors) {
  engine().runScene(buildScene(GetParam()));
  ASSERT_NE(engine().runningScene(), nullptr);
  // Long enough for every entry animation, start voice and first repeating effect.
  for (int second = 0; second < 8; ++second) engine().advance(1.0);
  // A few taps across the screen wake the buttons and tools without leaving the scene.
  engine().tap({384, 512});
  engine().advance(1.0);

  for (const auto& line : engine().logLines()) EXPECT_FALSE(isErrorLine(line)) << line;
  for (const auto& file : engine().audio().effectsPlayed())
    EXPECT_TRUE(fs::exists(engine().assetDir() + "/" + file)) << "sound \"" << file << "\"";
  for (const auto& file : engine().audio().musicPlayed())
    EXPECT_TRUE(fs::exists(engine().assetDir() + "/" + file)) << "music \"" << file << "\"";

  fs::create_directories(ZARIMO_SCREENSHOT_DIR);
  EXPECT_TRUE(engine().saveFrame(std::string(ZARIMO_SCREENSHOT_DIR) + "/" + sceneName(GetParam()) +
                                 ".png"));
}

INSTANTIATE_TEST_SUITE_P(Game, EveryScene,
                         ::testing::Values(SceneId::MainScreen, SceneId::LevelScreen,
                                           SceneId::SpaView, SceneId::HairSalon,
                                           SceneId::Phase2_MakeUpView, SceneId::Dressup_View,
                                           SceneId::Camera_View),
                         [](const ::testing::TestParamInfo<SceneId>& p) {
                           return std::string(sceneName(p.param));
                         });

}  // namespace
