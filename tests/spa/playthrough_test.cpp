// A child's whole spa: every station in the order the strip offers them, with taps and
// drags at design points only, to the final burst, the glow line and the pulsing next
// button.
#include <filesystem>

#include "effects/celebration_layer.h"
#include "engine/core/menu_item.h"
#include "engine/particles/particle_system.h"
#include "menus/setting_panel.h"
#include "tests/spa/spa_test.h"

namespace {

class SpaPlaythroughTest : public SpaTest {
 protected:
  void expectStation(int station, int state, bool done) {
    SCOPED_TRACE(station);
    EXPECT_EQ(st().stationState[station], state);
    EXPECT_EQ(st().stationDone[station], done);
  }
  int finalBursts() {
    int n = 0;
    for (zr::Node* child : spa()->celebration()->getChildren())
      if (dynamic_cast<zr::ParticleSystem*>(child) &&
          child->getLocalZOrder() == ParticleSetup::kFinalZ)
        ++n;
    return n;
  }
};

TEST_F(SpaPlaythroughTest, AChildFinishesAllNineStations) {
  ASSERT_NE(open(), nullptr);
  screenshot("spa_1_setup");

  // Page 0: soap, shower 1, towel 1.
  soapFace();
  lift({384, 300});
  expectStation(0, 1, false);
  shower(spa::kPanelShowers[0], 0);
  expectStation(0, 2, false);
  towelDrops(spa::kPanelTowels[0], 0);
  expectStation(0, 3, true);

  // Pages 1 and 2: the blue and the orange masks.
  goToPage(1);
  engine().touchDown(onStrip(spa::kMaskPots[0], 1));
  const auto stroke = maskStroke();
  for (size_t i = 0; i < stroke.size() / 2; ++i) engine().touchMove(stroke[i]);
  engine().advanceFrames(1);
  screenshot("spa_2_mid_mask");
  for (size_t i = stroke.size() / 2; i < stroke.size(); ++i) engine().touchMove(stroke[i]);
  lift(stroke.back());
  expectStation(1, 1, false);
  shower(spa::kPanelShowers[1], 1);
  expectStation(1, 2, false);
  towelDrops(spa::kPanelTowels[1], 1);
  expectStation(1, 3, true);
  goToPage(2);
  brushMask(spa::kMaskPots[1], 2);
  expectStation(2, 1, false);
  shower(spa::kPanelShowers[2], 2);
  towelDrops(spa::kPanelTowels[2], 2);
  expectStation(2, 3, true);

  // Page 3: pimples, then their marks.
  goToPage(3);
  pickOff(spa::kPanelPimpleRemover, 3, 270);
  expectStation(3, 1, false);
  pickOff(spa::kBudBottles, 3, 250);
  expectStation(3, 2, true);

  // Page 4: both eye patches, then the stray hairs.
  goToPage(4);
  placePatch(1);
  placePatch(2);
  expectStation(4, 1, false);
  engine().advance(3.2);
  screenshot("spa_3_after_eye_patches");
  pluckBrows();
  expectStation(4, 2, true);

  // Page 5: cucumber slices, shower 4, towel 4.
  goToPage(5);
  placeCucumber(0);
  placeCucumber(1);
  expectStation(5, 1, false);
  shower(spa::kPanelShowers[3], 5);
  expectStation(5, 2, false);
  towelDrops(spa::kPanelTowels[3], 5);
  expectStation(5, 3, true);

  // Page 6: the yellow mask.
  goToPage(6);
  brushMask(spa::kMaskPots[2], 6);
  expectStation(6, 1, false);
  shower(spa::kPanelShowers[4], 6);
  towelDrops(spa::kPanelTowels[4], 6);
  expectStation(6, 3, true);

  // Page 7: steam, then towel 6.
  goToPage(7);
  steam(110);
  lift({384, 400});
  expectStation(7, 1, false);
  towelDrops(spa::kPanelTowels[5], 7);
  expectStation(7, 2, true);

  // Page 8: the nose strip, then the powder.
  goToPage(8);
  ASSERT_EQ(heard(SpaView::kGlowVoice), 0);
  layNoseStrip();
  engine().advance(3.0);
  expectStation(8, 1, false);
  powderFace();
  expectStation(8, 2, true);

  // The end: the big burst a second later, the glow line and the pulsing next button.
  EXPECT_TRUE(st().glowDone);
  EXPECT_EQ(heard(SpaView::kGlowVoice), 1);
  engine().advance(1.1);
  EXPECT_EQ(finalBursts(), 1);
  EXPECT_EQ(heard(ParticleSetup::kFinalSound), 1);
  zr::Node* next = spa()->settingPanel()->button(SettingPanel::kNext);
  ASSERT_NE(next, nullptr);
  EXPECT_GT(next->numberOfRunningActions(), 0);
  float smallest = 2, largest = 0;
  for (int i = 0; i < 60; ++i) {
    engine().advanceFrames(1);
    smallest = std::min(smallest, next->getScale());
    largest = std::max(largest, next->getScale());
  }
  EXPECT_NEAR(largest, 1.1f, 0.02f);
  EXPECT_NEAR(smallest, 1.0f, 0.02f);
  screenshot("spa_4_complete");
  // Once only, though the check runs every frame.
  engine().advance(3.0);
  EXPECT_EQ(heard(SpaView::kGlowVoice), 1);
  EXPECT_EQ(heard(ParticleSetup::kFinalSound), 1);

  // Every sound of the way is among the assets.
  for (const std::string& file : engine().audio().effectsPlayed())
    EXPECT_TRUE(std::filesystem::exists(engine().assetDir() + "/" + file)) << file;
}

}  // namespace
