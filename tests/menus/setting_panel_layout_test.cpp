// The settings panel's layouts with their values written out here: where each button
// rests and where the sub-buttons slide to in each of the three layouts, which pictures
// they show, and how long the sub-buttons stay off after the panel opens.
#include <gtest/gtest.h>

#include <string>

#include "dressup/dressup_view.h"
#include "engine/core/menu_item.h"
#include "makeup/phase2_makeup_view.h"
#include "menus/setting_panel.h"
#include "photo/camera_view.h"
#include "spa/spa_view.h"
#include "tests/shell/game_test.h"

namespace {

struct Layout {
  const char* name;
  int level;
  zr::Scene* (*build)();
  int layout;  // 0: sub-buttons go down; 1: to the right; 4: to the right, previous last
  bool previous, next;
  double enabledAfter;  // seconds from the tap that opens it
};

void PrintTo(const Layout& c, std::ostream* os) {
  *os << c.name;
}

class PanelLayouts : public GameTest, public ::testing::WithParamInterface<Layout> {
 protected:
  SettingPanel* enter() {
    whichLevel = Activity(GetParam().level);
    engine().runScene(GetParam().build());
    engine().advanceFrames(1);
    auto* activity = screen<ActivityScene>();
    return activity ? activity->settingPanel() : nullptr;
  }
  bool subButtonsEnabled(SettingPanel* p) {
    for (int tag = 1001; tag <= 1004; ++tag)
      if (!p->button(tag)->isEnabled()) return false;
    return true;
  }
};

TEST_P(PanelLayouts, ButtonsRestAndSlideToTheirPlaces) {
  const Layout& c = GetParam();
  SettingPanel* p = enter();
  ASSERT_NE(p, nullptr);
  const char* pictures[] = {"Setting_1_1.png", "Setting_2_1.png", "Setting_3_1.png",
                            "Setting_4_1.png", "Setting_5_1.png"};
  for (int i = 0; i < 5; ++i) {
    zr::MenuItemImage* b = p->button(1000 + i);
    ASSERT_NE(b, nullptr) << 1000 + i;
    EXPECT_EQ(b->getPosition(), zr::Vec2(50, 969)) << 1000 + i;
    EXPECT_NE(engine().findFirstByPicture(pictures[i]), nullptr) << pictures[i];
  }
  const zr::Size main = p->button(1000)->getContentSize();
  EXPECT_EQ(p->button(1005) != nullptr, c.previous);
  EXPECT_EQ(p->button(1006) != nullptr, c.next);
  if (c.next) {
    EXPECT_EQ(p->button(1006)->getPosition(), zr::Vec2(718, 969));
  }
  if (c.previous) {
    EXPECT_EQ(p->button(1005)->getPosition(), c.layout == 1 ? zr::Vec2(50, 969 - main.height - 10)
                                                            : zr::Vec2(50 + main.width + 10, 969));
  }

  engine().advance(2.2);  // the activity takes touches
  engine().tap(p->button(1000));
  engine().advanceFrames(1);
  EXPECT_FALSE(subButtonsEnabled(p));
  engine().advance(c.enabledAfter - 0.1);
  EXPECT_FALSE(subButtonsEnabled(p)) << "on before " << c.enabledAfter << " s";
  engine().advance(0.15);
  EXPECT_TRUE(subButtonsEnabled(p)) << "still off after " << c.enabledAfter << " s";
  engine().advance(1.0);  // the slide (1 s) is over
  for (int i = 1; i <= 4; ++i) {
    const zr::Size s = p->button(1000 + i)->getContentSize();
    const zr::Vec2 want = c.layout == 0   ? zr::Vec2(50, 969 - i * (s.height + 10))
                          : c.layout == 1 ? zr::Vec2(50 + i * (s.width + 10), 969)
                                          : zr::Vec2(50 + i * (s.width + 5), 969);
    EXPECT_NEAR(p->button(1000 + i)->getPositionX(), want.x, 0.01f) << 1000 + i;
    EXPECT_NEAR(p->button(1000 + i)->getPositionY(), want.y, 0.01f) << 1000 + i;
  }
  if (c.layout == 4) {
    const zr::Size s = p->button(1005)->getContentSize();
    EXPECT_NEAR(p->button(1005)->getPositionX(), 50 + 5 * (s.width + 5), 0.01f);
    // Closing brings the previous button back beside the main one.
    engine().tap(p->button(1000));
    engine().advance(1.1);
    EXPECT_EQ(p->button(1005)->getPosition(), zr::Vec2(50 + main.width + 10, 969));
  }
}

INSTANTIATE_TEST_SUITE_P(Activities, PanelLayouts,
                         ::testing::Values(Layout{.name = "Spa",
                                                  .level = 1,
                                                  .build = &SpaView::scene,
                                                  .layout = 1,
                                                  .previous = false,
                                                  .next = true,
                                                  .enabledAfter = 2.0},
                                           Layout{.name = "MakeUp",
                                                  .level = 3,
                                                  .build = &Phase2_MakeUpView::scene,
                                                  .layout = 0,
                                                  .previous = true,
                                                  .next = true,
                                                  .enabledAfter = 1.0},
                                           Layout{.name = "DressUp",
                                                  .level = 4,
                                                  .build = &Dressup_View::scene,
                                                  .layout = 4,
                                                  .previous = true,
                                                  .next = true,
                                                  .enabledAfter = 2.0},
                                           Layout{.name = "Photo",
                                                  .level = 5,
                                                  .build = &Camera_View::scene,
                                                  .layout = 1,
                                                  .previous = true,
                                                  .next = false,
                                                  .enabledAfter = 2.0}),
                         [](const ::testing::TestParamInfo<Layout>& p) {
                           return std::string(p.param.name);
                         });

// The switches show their state from the game state when the panel is built.
struct Switches {
  const char* name;
  int music, voices;
  const char* musicPicture;
  const char* voicePicture;
};

void PrintTo(const Switches& c, std::ostream* os) {
  *os << c.name;
}

class PanelSwitches : public GameTest, public ::testing::WithParamInterface<Switches> {};

TEST_P(PanelSwitches, ShowTheirStateWhenThePanelIsBuilt) {
  const Switches& c = GetParam();
  musicBG = c.music;
  musicVocal = c.voices;
  whichLevel = Activity::Spa;
  engine().runScene(SpaView::scene());
  engine().advanceFrames(1);
  EXPECT_NE(engine().findFirstByPicture(c.musicPicture), nullptr) << c.musicPicture;
  EXPECT_NE(engine().findFirstByPicture(c.voicePicture), nullptr) << c.voicePicture;
}

INSTANTIATE_TEST_SUITE_P(States, PanelSwitches,
                         ::testing::Values(Switches{.name = "BothOn",
                                                    .music = 1,
                                                    .voices = 1,
                                                    .musicPicture = "Setting_3_1.png",
                                                    .voicePicture = "Setting_4_1.png"},
                                           Switches{.name = "MusicOff",
                                                    .music = 0,
                                                    .voices = 1,
                                                    .musicPicture = "Setting_3_2.png",
                                                    .voicePicture = "Setting_4_1.png"},
                                           Switches{.name = "VoicesOff",
                                                    .music = 1,
                                                    .voices = 0,
                                                    .musicPicture = "Setting_3_1.png",
                                                    .voicePicture = "Setting_4_2.png"}),
                         [](const ::testing::TestParamInfo<Switches>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
