#include "menus/setting_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dressup/dressup_view.h"
#include "engine/base/png.h"
#include "engine/core/menu.h"
#include "engine/core/menu_item.h"
#include "engine/services/file_store.h"
#include "hair/hair_salon.h"
#include "makeup/makeup_save_plan.h"
#include "makeup/phase2_makeup_view.h"
#include "menus/activity_chooser.h"
#include "photo/camera_view.h"
#include "shell/sound_switches.h"
#include "spa/spa_view.h"
#include "tests/shell/game_test.h"

namespace {

class SettingPanelTest : public GameTest {
 protected:
  template <class T>
  SettingPanel* enter(int level) {
    whichLevel = Activity(level);
    T* activity = start<T>();
    return activity ? activity->settingPanel() : nullptr;
  }
  SettingPanel* panel() {
    auto* activity = screen<ActivityScene>();
    return activity ? activity->settingPanel() : nullptr;
  }
  void tapButton(SettingPanel* p, int tag) { tapNode(p->button(tag)); }
  bool subButtonsEnabled(SettingPanel* p) {
    for (int tag :
         {SettingPanel::kHome, SettingPanel::kMusic, SettingPanel::kVoice, SettingPanel::kShare})
      if (!p->button(tag)->isEnabled()) return false;
    return true;
  }
  bool anySubButtonEnabled(SettingPanel* p) {
    for (int tag :
         {SettingPanel::kHome, SettingPanel::kMusic, SettingPanel::kVoice, SettingPanel::kShare})
      if (p->button(tag)->isEnabled()) return true;
    return false;
  }
};

TEST_F(SettingPanelTest, SubButtonsStayDisabledWhileSlidingOut) {
  SettingPanel* p = enter<HairSalon>(2);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(anySubButtonEnabled(p));
  tapButton(p, SettingPanel::kMain);
  EXPECT_TRUE(p->isOpen());
  engine().advance(0.5);
  // At 0.5 s the button is still disabled, so the tap must have no effect; the clock then reaches
  // 2.1 s after opening before the next try.
  tapButton(p, SettingPanel::kHome);
  engine().advance(0.1);
  EXPECT_FALSE(inTransition());
  EXPECT_EQ(screen<HairSalon>()->settingPanel(), p);
  engine().advance(1.5);  // enabled 2 s after opening (layout 1)
  EXPECT_TRUE(subButtonsEnabled(p));
  tapButton(p, SettingPanel::kHome);
  EXPECT_TRUE(engine().logContains("TAG NO : 1001"));
  engine().advance(1.6);
  EXPECT_NE(screen<LevelScreen>(), nullptr);
}

TEST_F(SettingPanelTest, ClosingWithinASecondCancelsThePendingEnable) {
  SettingPanel* p = enter<Phase2_MakeUpView>(3);  // layout 0: enabled after 1 s
  tapButton(p, SettingPanel::kMain);
  engine().advance(0.5);
  tapButton(p, SettingPanel::kMain);
  EXPECT_FALSE(p->isOpen());
  // Runs to 3.5 s after opening. An enable left pending from the first tap would have fired at 1 s
  // and switched the buttons on under the closed panel.
  engine().advance(3.0);
  EXPECT_FALSE(anySubButtonEnabled(p));
  // Every sub-button is back under the main button.
  for (int tag :
       {SettingPanel::kHome, SettingPanel::kMusic, SettingPanel::kVoice, SettingPanel::kShare})
    EXPECT_EQ(p->button(tag)->getPosition(), p->button(SettingPanel::kMain)->getPosition());
}

TEST_F(SettingPanelTest, PreviousDuringACaptureDoesNothingAndThePhotoShootHasNoNext) {
  SettingPanel* p = enter<Camera_View>(5);
  EXPECT_EQ(p->button(SettingPanel::kNext), nullptr);
  ASSERT_NE(p->button(SettingPanel::kPrevious), nullptr);
  engine().advance(0.2);
  isCameraOn = true;
  tapButton(p, SettingPanel::kPrevious);
  engine().advance(1.0);
  EXPECT_EQ(whichLevel, Activity::PhotoShoot);
  EXPECT_FALSE(inTransition());
  EXPECT_FALSE(p->isNavigating());
  isCameraOn = false;
  tapButton(p, SettingPanel::kPrevious);
  EXPECT_EQ(whichLevel, Activity::DressUp);
  EXPECT_TRUE(isCameraOn);  // the dress-up clears it when its touches come on
  engine().advance(0.6);
  ASSERT_NE(screen<Dressup_View>(), nullptr);
  EXPECT_TRUE(isCameraOn);
  engine().advance(1.6);
  EXPECT_FALSE(isCameraOn);
}

TEST_F(SettingPanelTest, TwoSharesWithinTwoSecondsMakeOnePicture) {
  SettingPanel* p = enter<Dressup_View>(4);
  tapButton(p, SettingPanel::kMain);
  engine().advance(2.1);
  ASSERT_TRUE(subButtonsEnabled(p));
  tapButton(p, SettingPanel::kShare);
  engine().advance(0.5);
  tapButton(p, SettingPanel::kShare);
  EXPECT_EQ(engine().host().count("openShareSheet"), 1);
  EXPECT_EQ(engine().host().calls().back().argument, "Image_Save.png");
  EXPECT_TRUE(std::filesystem::exists(engine().writablePath("Image_Save.png")));
  EXPECT_EQ(engine().filesWritten().size(), 1u);
  EXPECT_TRUE(p->isVisible());
  // 0.5 + 1.6 = 2.1 s since the first share. That the next tap is accepted also shows that the
  // refused one at 0.5 s did not restart the two seconds.
  engine().advance(1.6);
  tapButton(p, SettingPanel::kShare);
  EXPECT_EQ(engine().host().count("openShareSheet"), 2);
}

// A share shows what the screen shows: the activity's layer at its own scale (the salon's
// and the dress-up's are squeezed), not stretched back to 1.0. Compared on a grid of
// screen points, the shared picture and the frame shown just before agree almost
// everywhere (the panel, hidden in the share, and moving things aside).
struct ShareCase {
  const char* activity;
  int level;
  zr::Scene* (*build)();
};

void PrintTo(const ShareCase& c, std::ostream* os) {
  *os << c.activity;
}

class ShareTest : public SettingPanelTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareTest, TheSharedPictureIsTheScreen) {
  whichLevel = Activity(GetParam().level);
  engine().runScene(GetParam().build());
  engine().advance(2.5);
  SettingPanel* p = panel();
  ASSERT_NE(p, nullptr);
  tapButton(p, SettingPanel::kMain);
  engine().advance(2.1);
  ASSERT_TRUE(subButtonsEnabled(p));
  std::vector<std::pair<zr::Vec2, uint32_t>> shown;
  for (int y = 40; y < 1024; y += 64)
    for (int x = 24; x < 768; x += 48)
      shown.push_back(
          {zr::Vec2(static_cast<float>(x), static_cast<float>(y)), engine().pixelAt(x, y)});
  tapButton(p, SettingPanel::kShare);
  std::string why;
  zr::ImagePtr shared = zr::loadPngFile(engine().writablePath("Image_Save.png"), &why);
  ASSERT_TRUE(shared) << why;
  ASSERT_EQ(shared->width, 768);
  int same = 0;
  for (const auto& [at, colour] : shown) {
    const uint32_t got = shared->at(static_cast<int>(at.x), 1023 - static_cast<int>(at.y));
    bool close = true;
    for (int shift = 0; shift < 24; shift += 8)
      close &= std::abs(static_cast<int>((got >> shift) & 0xff) -
                        static_cast<int>((colour >> shift) & 0xff)) <= 12;
    same += close;
  }
  EXPECT_GE(same * 100, 90 * static_cast<int>(shown.size()))
      << same << " of " << shown.size() << " points agree";
}

INSTANTIATE_TEST_SUITE_P(Activities, ShareTest,
                         ::testing::Values(ShareCase{"Spa", 1, &SpaView::scene},
                                           ShareCase{"HairSalon", 2, &HairSalon::scene},
                                           ShareCase{"MakeUp", 3, &Phase2_MakeUpView::scene},
                                           ShareCase{"DressUp", 4, &Dressup_View::scene}),
                         [](const auto& tp) { return std::string(tp.param.activity); });

TEST_F(SettingPanelTest, NextAndPreviousWalkTheActivitiesWithHalfSecondFades) {
  enter<SpaView>(1);
  EXPECT_EQ(panel()->button(SettingPanel::kPrevious), nullptr);
  auto shownLevel = [this]() -> int {
    if (screen<SpaView>()) return 1;
    if (screen<HairSalon>()) return 2;
    if (screen<Phase2_MakeUpView>()) return 3;
    if (screen<Dressup_View>()) return 4;
    if (screen<Camera_View>()) return 5;
    return 0;
  };
  for (int level = 2; level <= 5; ++level) {
    SCOPED_TRACE(level);
    engine().advance(0.1);
    tapButton(panel(), SettingPanel::kNext);
    EXPECT_EQ(whichLevel, Activity(level));
    EXPECT_TRUE(engine().logContains("NEXT"));
    engine().advance(0.3);
    EXPECT_TRUE(inTransition());
    engine().advance(0.3);
    EXPECT_FALSE(inTransition());
    EXPECT_EQ(shownLevel(), level);
  }
  EXPECT_EQ(panel()->button(SettingPanel::kNext), nullptr);
  for (int level = 4; level >= 1; --level) {
    SCOPED_TRACE(level);
    engine().advance(2.3);  // the dress-up lets go of the camera flag when its touches come on
    tapButton(panel(), SettingPanel::kPrevious);
    EXPECT_EQ(whichLevel, Activity(level));
    engine().advance(0.6);
    EXPECT_EQ(shownLevel(), level);
  }
  EXPECT_EQ(engine().logCount("PREVIOUS"), 4);
}

TEST_F(SettingPanelTest, NavigatingOnceBlocksAnotherTap) {
  SettingPanel* p = enter<HairSalon>(2);
  tapButton(p, SettingPanel::kNext);
  tapButton(p, SettingPanel::kNext);
  tapButton(p, SettingPanel::kPrevious);
  EXPECT_EQ(whichLevel, Activity::MakeUp);
}

TEST_F(SettingPanelTest, MusicAndVoiceSwitchesShowTheirState) {
  SettingPanel* p = enter<HairSalon>(2);
  tapButton(p, SettingPanel::kMain);
  engine().advance(2.1);
  tapButton(p, SettingPanel::kMusic);
  EXPECT_EQ(musicBG, 0);
  EXPECT_FLOAT_EQ(engine().audio().backgroundMusicVolume(), 0);
  tapButton(p, SettingPanel::kVoice);
  EXPECT_EQ(musicVocal, 0);
  EXPECT_FLOAT_EQ(engine().audio().effectsVolume(), 0);
  // A new panel starts with the off pictures.
  SettingPanel* fresh = enter<HairSalon>(2);
  auto picture = [](zr::MenuItemImage* item) {
    return static_cast<zr::Sprite*>(item->getNormalImage())->getPictureName();
  };
  EXPECT_EQ(picture(fresh->button(SettingPanel::kMusic)), "Setting_3_2.png");
  EXPECT_EQ(picture(fresh->button(SettingPanel::kVoice)), "Setting_4_2.png");
}

// Each switch tap keeps both switches in the store's file, for the next start.
TEST_F(SettingPanelTest, SwitchTapsAreKeptInTheStore) {
  SettingPanel* p = enter<HairSalon>(2);
  tapButton(p, SettingPanel::kMain);
  engine().advance(2.1);
  tapButton(p, SettingPanel::kMusic);
  // A second store opened on the same path reads what reached the file, not what the running game
  // holds in memory. The default -1 tells a missing key from a stored 0.
  zr::FileStore afterMusic(engine().store().path());
  EXPECT_EQ(afterMusic.getInt(kMusicSwitchKey, -1), 0);
  EXPECT_EQ(afterMusic.getInt(kVoiceSwitchKey, -1), 1);
  tapButton(p, SettingPanel::kVoice);
  tapButton(p, SettingPanel::kMusic);
  zr::FileStore afterAll(engine().store().path());
  EXPECT_EQ(afterAll.getInt(kMusicSwitchKey, -1), 1);
  EXPECT_EQ(afterAll.getInt(kVoiceSwitchKey, -1), 0);
}

TEST_F(SettingPanelTest, LeavingTheMakeUpSavesOnlyPaintedChosenLayers) {
  // One layer for each situation: lipstick chosen and painted, blush painted without a choice, eye
  // shadow chosen without paint. Only the first is due for saving.
  lipstickNoSet = 2;
  isSaveLipstick = true;
  blushSet1No = 0;
  blushSet2No = 0;
  isSaveBlush = true;  // painted, but no blush chosen
  eyeShadowNoSet = 1;
  isSaveEyeShadow = false;  // chosen, but not painted
  SettingPanel* p = enter<Phase2_MakeUpView>(3);
  tapButton(p, SettingPanel::kNext);
  // No time is advanced after the tap, so the save has to run within it, before the fade to the
  // next activity. Kind 4 is the lips, 5 the blush, 3 the eye shadow.
  EXPECT_EQ(engine().logCount("saveImages(4)"), 1);
  EXPECT_EQ(engine().logCount("saveImages(5)"), 0);
  EXPECT_EQ(engine().logCount("saveImages(3)"), 0);
  EXPECT_FALSE(isSaveLipstick);
  EXPECT_TRUE(isSaveBlush);
}

// The panel opened in every activity's set-up, read from the real buttons once they have
// slid out: each button's box lies on screen, meets no other, and a touch at its centre
// picks that button.
struct PanelCase {
  const char* activity;
  int level;
  zr::Scene* (*build)();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PanelCase; without it a failing case would be printed as raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.activity;
}

class OpenPanelTest : public SettingPanelTest, public ::testing::WithParamInterface<PanelCase> {
 protected:
  // The button's box in design points (the world, at the design size).
  static zr::Rect worldBox(const zr::Node* n) {
    // Converts two opposite corners and sorts them, so a mirrored button still gets a positive
    // size: x ends 700 and 640 give a left edge of 640 and a width of 60.
    const zr::Size s = n->getContentSize();
    const zr::Vec2 a = n->convertToWorldSpace({0, 0}),
                   b = n->convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
};

TEST_P(OpenPanelTest, ButtonsAreApartOnScreenAndEachTakesItsOwnTouch) {
  const PanelCase& c = GetParam();
  whichLevel = Activity(c.level);
  engine().runScene(c.build());
  engine().advanceFrames(1);
  auto* activity = screen<ActivityScene>();
  ASSERT_NE(activity, nullptr);
  SettingPanel* p = activity->settingPanel();
  ASSERT_NE(p, nullptr);
  tapButton(p, SettingPanel::kMain);
  ASSERT_TRUE(p->isOpen());
  engine().advance(2.5);  // the 1 s slide and the enable are over
  ASSERT_TRUE(subButtonsEnabled(p));

  std::vector<zr::MenuItemImage*> buttons;
  for (int tag = SettingPanel::kMain; tag <= SettingPanel::kNext; ++tag)
    if (auto* b = p->button(tag)) buttons.push_back(b);
  ASSERT_GE(buttons.size(), 6u);  // main, four sub-buttons and previous or next
  for (size_t i = 0; i < buttons.size(); ++i) {
    const zr::Rect box = worldBox(buttons[i]);
    SCOPED_TRACE("button " + std::to_string(buttons[i]->getTag()));
    ASSERT_GT(box.size.width, 0);
    EXPECT_GE(box.minX(), 0);
    EXPECT_LE(box.maxX(), 768);
    EXPECT_GE(box.minY(), 0);
    EXPECT_LE(box.maxY(), 1024);
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(box.intersectsRect(worldBox(buttons[j])))
          << "meets button " << buttons[j]->getTag();
    // A finger put down there selects this button; it is lifted off as a cancel.
    const zr::Vec2 centre(box.midX(), box.midY());
    engine().touchDown(centre);
    EXPECT_EQ(p->menu()->getSelectedItem(), buttons[i]);
    engine().touchCancel(centre);
  }
}

INSTANTIATE_TEST_SUITE_P(Activities, OpenPanelTest,
                         ::testing::Values(PanelCase{"Spa", 1, &SpaView::scene},
                                           PanelCase{"HairSalon", 2, &HairSalon::scene},
                                           PanelCase{"MakeUp", 3, &Phase2_MakeUpView::scene},
                                           PanelCase{"DressUp", 4, &Dressup_View::scene},
                                           PanelCase{"Photo", 5, &Camera_View::scene}),
                         [](const auto& tp) { return std::string(tp.param.activity); });

struct SaveCase {
  int lipstick, blush1, blush2, shadow;
  bool saveLip, saveBlush, saveShadow;
  // Order counts, since whole vectors are compared: lips before blush before eye shadow, as in 4,
  // 5, 3.
  std::vector<int> kinds;
};

class SavePlanTest : public ::testing::TestWithParam<SaveCase> {
 protected:
  // This fixture does not derive from GameTest, so it restores the globals itself; otherwise one
  // case's choices would leak into later tests.
  void TearDown() override { restoreInitialGameState(); }
};

TEST_P(SavePlanTest, ChoosesKindsAndClearsTheirFlags) {
  const SaveCase c = GetParam();
  lipstickNoSet = c.lipstick;
  blushSet1No = c.blush1;
  blushSet2No = c.blush2;
  eyeShadowNoSet = c.shadow;
  isSaveLipstick = c.saveLip;
  isSaveBlush = c.saveBlush;
  isSaveEyeShadow = c.saveShadow;
  EXPECT_EQ(takeMakeupLayersToSave(), c.kinds);
  // A saved layer's flag is cleared; a skipped one keeps its flag.
  EXPECT_EQ(isSaveLipstick, c.saveLip && c.lipstick == 0);
  // Either blush set counts as a choice: with 0 and 2 in the third case the layer is saved and its
  // flag drops.
  EXPECT_EQ(isSaveBlush, c.saveBlush && c.blush1 == 0 && c.blush2 == 0);
  EXPECT_EQ(isSaveEyeShadow, c.saveShadow && c.shadow == 0);
  // Still empty for the first case, where the flags stay up, because no layer has a shade chosen.
  EXPECT_TRUE(takeMakeupLayersToSave().empty());  // nothing twice
}

INSTANTIATE_TEST_SUITE_P(Cases, SavePlanTest,
                         ::testing::Values(SaveCase{0, 0, 0, 0, true, true, true, {}},
                                           SaveCase{1, 1, 0, 1, true, true, true, {4, 5, 3}},
                                           SaveCase{1, 0, 2, 1, false, true, false, {5}},
                                           SaveCase{3, 0, 0, 2, true, true, true, {4, 3}},
                                           SaveCase{1, 1, 1, 1, false, false, false, {}}));

}  // namespace
