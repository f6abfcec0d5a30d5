#include "shell/game_state.h"

#include <gtest/gtest.h>

#include "shell/design_scale.h"

namespace {

class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override { restoreInitialGameState(); }
  void TearDown() override { restoreInitialGameState(); }
};

TEST_F(GameStateTest, ResetLookRestoresEveryChoiceButLeavesTheRest) {
  int* ones[] = {&eyeBallNoSet, &eyeLashColorBottleNoSet, &eyeLashColorBrushNoSet,
                 &appliedLashBottle, &appliedLashBrush};
  int* zeros[] = {&noseEarringNoSet, &hairNoSet,    &necklaceNoSet,  &bindiNoSet, &lipstickNoSet,
                  &blushSet1No,      &blushSet2No,  &eyeShadowNoSet, &wornHair,   &wornNecklace,
                  &wornDress,        &wornBracelet, &wornShoes,      &wornBag};
  for (int* v : ones) *v = 7;
  for (int* v : zeros) *v = 7;
  whichLevel = Activity::DressUp;
  musicBG = 0;
  musicVocal = 0;
  isSaveLipstick = true;
  isCameraOn = true;

  resetLook();

  for (int* v : ones) EXPECT_EQ(*v, 1);
  for (int* v : zeros) EXPECT_EQ(*v, 0);
  // Navigation, audio switches and save flags are not part of the look.
  EXPECT_EQ(whichLevel, Activity::DressUp);
  EXPECT_EQ(musicBG, 0);
  EXPECT_EQ(musicVocal, 0);
  EXPECT_TRUE(isSaveLipstick);
  EXPECT_TRUE(isCameraOn);
}

TEST_F(GameStateTest, ForgetCompanionClearsOnlyMatchingHandles) {
  // The two ints only lend distinct addresses. The cast pointers are compared and must not be
  // dereferenced.
  int a = 0, b = 0;
  parObj = reinterpret_cast<ParticleSetup*>(&a);
  partObj = reinterpret_cast<ParticleSetup*>(&b);
  settingPhase2 = reinterpret_cast<SettingPanel*>(&a);
  hintPhase2 = reinterpret_cast<HintAnimation*>(&a);
  forgetCompanion(&a);
  EXPECT_EQ(parObj, nullptr);
  EXPECT_EQ(settingPhase2, nullptr);
  EXPECT_EQ(hintPhase2, nullptr);
  // This handle holds the other address, so it has to survive.
  EXPECT_EQ(partObj, reinterpret_cast<ParticleSetup*>(&b));
}

struct ScaleCase {
  float w, h, posx, posy;
};

class DesignScaleTest : public ::testing::TestWithParam<ScaleCase> {
 protected:
  void TearDown() override { restoreInitialGameState(); }
};

TEST_P(DesignScaleTest, FactorsFollowTheLayoutSize) {
  const auto c = GetParam();
  // For 1536x2048 the factors are 1536/768 = 2 and 2048/1024 = 2, so designPoint(100, 200) gives
  // (200, 400). For 1024x768 the divisors swap: 1024/1024 and 768/768 are both 1.
  myScreenSize = zr::Size{c.w, c.h};
  EXPECT_FLOAT_EQ(posX(), c.posx);
  EXPECT_FLOAT_EQ(posY(), c.posy);
  EXPECT_FLOAT_EQ(meanScale(), (c.posx + c.posy) / 2);
  EXPECT_EQ(designPoint(100, 200), zr::Vec2(c.posx * 100, c.posy * 200));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesignScaleTest,
                         ::testing::Values(ScaleCase{768, 1024, 1.0f, 1.0f},
                                           ScaleCase{1536, 2048, 2.0f, 2.0f},
                                           // Landscape swaps the divisors.
                                           ScaleCase{1024, 768, 1.0f, 1.0f},
                                           // Square: 1024 for both.
                                           ScaleCase{1024, 1024, 1.0f, 1.0f}));

}  // namespace
