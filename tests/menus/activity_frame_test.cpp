#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dressup/dressup_view.h"
#include "effects/celebration_layer.h"
#include "effects/hint_animation.h"
#include "hair/hair_salon.h"
#include "makeup/phase2_makeup_view.h"
#include "menus/activity_chooser.h"
#include "menus/setting_panel.h"
#include "photo/camera_view.h"
#include "spa/spa_view.h"
#include "tests/shell/game_test.h"

namespace {

struct FrameCase {
  const char* name;
  zr::Scene* (*build)();
  const char* report;
  // Address of the global rather than its value, because the scene fills it in at set-up and it is
  // null again after leaving; the tests dereference it at the moment of the check.
  SettingPanel** panelHandle;
  int panelZ;
  bool hasPrevious, hasNext;
  ParticleSetup** particleHandle;  // null: none
  int particleZ;
  int hintZ;  // 0: none
  bool resetsLook;
  bool cameraFlagClearedAtSetUp;
  const char* voice;
  double voiceAt;
  double touchAt;  // 0: on from set-up
};

void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.name;
}

const FrameCase kFrames[] = {
    {.name = "Spa",
     .build = &SpaView::scene,
     .report = "Zarimo_SpaView",
     .panelHandle = &objSettingSpa,
     .panelZ = 100,
     .hasPrevious = false,
     .hasNext = true,
     .particleHandle = &partObj,
     .particleZ = 100,
     .hintZ = 200,
     .resetsLook = true,
     .cameraFlagClearedAtSetUp = true,
     .voice = "WISH TO LOOK GORGEOUS AND BEAUTIFUL.mp3",
     .voiceAt = 0.6,
     .touchAt = 0},
    {.name = "Hair",
     .build = &HairSalon::scene,
     .report = "Zarimo_HairSalon",
     .panelHandle = &settingHairSalon,
     .panelZ = 10000,
     .hasPrevious = true,
     .hasNext = true,
     .particleHandle = nullptr,
     .particleZ = 0,
     .hintZ = 0,
     .resetsLook = true,
     .cameraFlagClearedAtSetUp = true,
     .voice = "TIME TO FOR THE HAIR TREATMENT.mp3",
     .voiceAt = 1.0,
     .touchAt = 2.1},
    {.name = "MakeUp",
     .build = &Phase2_MakeUpView::scene,
     .report = "Zarimo_Phase2_MakeUpView",
     .panelHandle = &settingPhase2,
     .panelZ = 100,
     .hasPrevious = true,
     .hasNext = true,
     .particleHandle = &particlePhase2,
     .particleZ = 100,
     .hintZ = 100,
     .resetsLook = false,
     .cameraFlagClearedAtSetUp = true,
     .voice = "I WISH TO HAVE COMPLETE MAKE OVER.mp3",
     .voiceAt = 0.5,
     .touchAt = 1.0},
    {.name = "Dressup",
     .build = &Dressup_View::scene,
     .report = "Zarimo_Dressup",
     .panelHandle = &settingDressup,
     .panelZ = 10000,
     .hasPrevious = true,
     .hasNext = true,
     .particleHandle = &particleDressup,
     .particleZ = 10000,
     .hintZ = 0,
     .resetsLook = false,
     .cameraFlagClearedAtSetUp = false,
     .voice = "TIME TO DRESS UP NOW.mp3",
     .voiceAt = 1.0,
     .touchAt = 2.1},
    {.name = "Camera",
     .build = &Camera_View::scene,
     .report = "Zarimo_CameraView",
     .panelHandle = &settingCamera,
     .panelZ = 99,
     .hasPrevious = true,
     .hasNext = false,
     .particleHandle = nullptr,
     .particleZ = 0,
     .hintZ = 0,
     .resetsLook = false,
     .cameraFlagClearedAtSetUp = true,
     .voice = "TIME TO FOR THE PHOTO SHOOT .mp3",
     .voiceAt = 1.0,
     .touchAt = 2.1},
};

class ActivityFrameTest : public GameTest, public ::testing::WithParamInterface<FrameCase> {
 protected:
  // Runs one frame before the lookup. The result is null when the current screen is not an
  // ActivityScene.
  ActivityScene* enter() {
    engine().runScene(GetParam().build());
    engine().advanceFrames(1);
    return screen<ActivityScene>();
  }
  // Counts every play so far, so a voice that started twice would give 2 and fail the check for 1.
  int heard(const std::string& file) {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
};

TEST_P(ActivityFrameTest, SetUpBuildsTheCommonFrame) {
  const FrameCase c = GetParam();
  // Non-zero values and a raised camera flag go in before entry, so that a reset by set-up can be
  // told from values that were zero anyway.
  lipstickNoSet = 4;
  wornShoes = 2;
  isCameraOn = true;
  ActivityScene* activity = enter();
  ASSERT_NE(activity, nullptr);
  EXPECT_EQ(engine().logCount(std::string("screen view \"") + c.report + "\""), 1);

  SettingPanel* panel = activity->settingPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(*c.panelHandle, panel);
  EXPECT_EQ(panel->getParent(), activity);
  EXPECT_EQ(panel->getLocalZOrder(), c.panelZ);
  EXPECT_EQ(panel->button(SettingPanel::kPrevious) != nullptr, c.hasPrevious);
  EXPECT_EQ(panel->button(SettingPanel::kNext) != nullptr, c.hasNext);

  if (c.particleHandle) {
    ASSERT_NE(activity->celebration(), nullptr);
    EXPECT_EQ(*c.particleHandle, activity->celebration());
    EXPECT_EQ(activity->celebration()->getLocalZOrder(), c.particleZ);
  } else {
    EXPECT_EQ(activity->celebration(), nullptr);
  }
  if (c.hintZ) {
    ASSERT_NE(activity->hintHand(), nullptr);
    EXPECT_EQ(activity->hintHand()->getLocalZOrder(), c.hintZ);
  } else {
    EXPECT_EQ(activity->hintHand(), nullptr);
  }
  EXPECT_EQ(lipstickNoSet == 0 && wornShoes == 0, c.resetsLook);
  // The dress-up is the row that leaves the flag up at set-up; it clears it later, when its
  // touches come on.
  EXPECT_EQ(isCameraOn, !c.cameraFlagClearedAtSetUp);
}

TEST_P(ActivityFrameTest, StartVoiceTouchAndBackKeyComeOnTime) {
  const FrameCase c = GetParam();
  ActivityScene* activity = enter();
  EXPECT_EQ(activity->isTouchEnabled(), c.touchAt == 0);
  EXPECT_FALSE(activity->isKeypadEnabled());
  // The voice is bracketed from 0.1 s before to 0.05 s after its time: for the spa's 0.6 s the
  // looks are at 0.5 s and 0.65 s.
  engine().advance(c.voiceAt - 0.1);
  EXPECT_EQ(heard(c.voice), 0);
  engine().advance(0.15);
  EXPECT_EQ(heard(c.voice), 1);
  if (c.touchAt > 0) {
    // The clock stands at voiceAt + 0.05, so this step ends 0.05 s before touchAt. For the
    // make-up: 0.55 + 0.4 = 0.95 s, touches still off; 0.15 s later, at 1.1 s, they are on.
    engine().advance(c.touchAt - c.voiceAt - 0.1);
    EXPECT_FALSE(activity->isTouchEnabled());
    engine().advance(0.15);
  }
  EXPECT_TRUE(activity->isTouchEnabled());
  engine().advance(2.1 - engine().now());
  EXPECT_TRUE(activity->isKeypadEnabled());
}

TEST_P(ActivityFrameTest, BackKeyBeforeTwoSecondsIsIgnoredThenLeadsToTheChooser) {
  enter();
  engine().advance(1.5);
  engine().backKey();
  engine().advance(0.1);
  EXPECT_FALSE(inTransition());
  engine().advance(0.5);
  engine().backKey();
  // Checked with no time advanced since the key: an accepted back key silences the running effects
  // at once.
  EXPECT_TRUE(engine().audio().playingEffects().empty());
  engine().advance(1.3);
  EXPECT_TRUE(inTransition());
  engine().advance(0.3);
  EXPECT_FALSE(inTransition());
  EXPECT_NE(screen<LevelScreen>(), nullptr);
  // The handles of the left scene no longer point at freed objects.
  EXPECT_EQ(*GetParam().panelHandle, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Activities, ActivityFrameTest, ::testing::ValuesIn(kFrames),
                         [](const auto& tp) { return std::string(tp.param.name); });

// What each activity has switched on at a few moments after set-up: 'v' the start voice
// has played, 't' touches are on, 'b' the back key is on, 'c' the camera flag is still set
// (it was set before entering); '-' for each one not (yet).
struct StartUpCase {
  const char* name;
  zr::Scene* (*build)();
  const char* voice;
  const char* at[7];
};
void PrintTo(const StartUpCase& c, std::ostream* os) {
  *os << c.name;
}
constexpr double kStartUpTimes[7] = {0.4, 0.7, 0.9, 1.1, 1.9, 2.05, 2.2};

const StartUpCase kStartUps[] = {
    {.name = "Spa",
     .build = &SpaView::scene,
     .voice = "WISH TO LOOK GORGEOUS AND BEAUTIFUL.mp3",
     .at = {"-t--", "vt--", "vt--", "vt--", "vt--", "vtb-", "vtb-"}},
    {.name = "Hair",
     .build = &HairSalon::scene,
     .voice = "TIME TO FOR THE HAIR TREATMENT.mp3",
     .at = {"----", "----", "----", "v---", "v---", "v-b-", "vtb-"}},
    {.name = "MakeUp",
     .build = &Phase2_MakeUpView::scene,
     .voice = "I WISH TO HAVE COMPLETE MAKE OVER.mp3",
     .at = {"----", "v---", "v---", "vt--", "vt--", "vtb-", "vtb-"}},
    {.name = "Dressup",
     .build = &Dressup_View::scene,
     .voice = "TIME TO DRESS UP NOW.mp3",
     .at = {"---c", "---c", "---c", "v--c", "v--c", "v-bc", "vtb-"}},
    {.name = "Camera",
     .build = &Camera_View::scene,
     .voice = "TIME TO FOR THE PHOTO SHOOT .mp3",
     .at = {"----", "----", "----", "v---", "v---", "v-b-", "vtb-"}},
};

class StartUpTest : public GameTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpTest, WhatIsOnAtEachMoment) {
  const StartUpCase c = GetParam();
  isCameraOn = true;
  engine().runScene(c.build());
  engine().advanceFrames(1);
  auto* activity = screen<ActivityScene>();
  ASSERT_NE(activity, nullptr);
  for (int i = 0; i < 7; ++i) {
    engine().advance(kStartUpTimes[i] - engine().now());
    auto played = engine().audio().effectsPlayed();
    std::string on;
    // Exactly one play counts as on; a repeat would show as '-' and break the row.
    on += std::count(played.begin(), played.end(), std::string(c.voice)) == 1 ? 'v' : '-';
    on += activity->isTouchEnabled() ? 't' : '-';
    on += activity->isKeypadEnabled() ? 'b' : '-';
    on += isCameraOn ? 'c' : '-';
    EXPECT_EQ(on, c.at[i]) << "at " << kStartUpTimes[i] << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Activities, StartUpTest, ::testing::ValuesIn(kStartUps),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The companions in drawing order: the spa adds its celebration layer and hint hand
// before its panel, so the panel draws over the bursts (both at z 100).
struct CompanionCase {
  const char* name;
  zr::Scene* (*build)();
  const char* order;  // 'c' celebration layer, 'h' hint hand, 'p' settings panel
};

void PrintTo(const CompanionCase& c, std::ostream* os) {
  *os << c.name;
}

const CompanionCase kCompanions[] = {
    {.name = "Spa", .build = &SpaView::scene, .order = "cph"},
    {.name = "Hair", .build = &HairSalon::scene, .order = "p"},
    {.name = "MakeUp", .build = &Phase2_MakeUpView::scene, .order = "pch"},
    // The panel after the celebration layer: the final burst plays under its buttons.
    {.name = "Dressup", .build = &Dressup_View::scene, .order = "cp"},
    {.name = "Camera", .build = &Camera_View::scene, .order = "p"},
};

class CompanionOrderTest : public GameTest, public ::testing::WithParamInterface<CompanionCase> {};

TEST_P(CompanionOrderTest, CompanionsDrawInTheirOrder) {
  engine().runScene(GetParam().build());
  engine().advanceFrames(1);
  auto* activity = screen<ActivityScene>();
  ASSERT_NE(activity, nullptr);
  std::string order;
  for (zr::Node* child : activity->getChildren()) {
    // A companion the activity lacks is null and matches no child, so it adds no letter to the
    // string.
    if (child == activity->celebration()) order += 'c';
    if (child == activity->hintHand()) order += 'h';
    if (child == activity->settingPanel()) order += 'p';
  }
  EXPECT_EQ(order, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Activities, CompanionOrderTest, ::testing::ValuesIn(kCompanions),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
