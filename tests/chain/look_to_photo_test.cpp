// The whole chain as a child plays it, with touches only: from the title screen to the
// make-up, lips painted; next to the dress-up, a dress put on; next to the photo shoot, a
// photo taken. The saved photo shows the painted lips and the chosen dress: every
// activity read what the one before wrote.
#include <gtest/gtest.h>

#include "dressup/dressup_view.h"
#include "dressup/wardrobe.h"
#include "engine/base/png.h"
#include "engine/core/menu_item.h"
#include "engine/core/sprite.h"
#include "makeup/makeup_layout.h"
#include "makeup/makeup_panel_layout.h"
#include "makeup/phase2_makeup_view.h"
#include "menus/activity_chooser.h"
#include "menus/setting_panel.h"
#include "menus/title_screen.h"
#include "photo/camera_view.h"
#include "tests/shell/game_test.h"

namespace {

class LookToPhotoTest : public GameTest {
 protected:
  // Waits (bounded) until the shown screen is of class T and its touches are on.
  template <class T>
  T* waitFor() {
    for (int step = 0; step < 100; ++step) {
      engine().advance(0.1);
      T* layer = screen<T>();
      if (layer && !inTransition() && layer->isTouchEnabled()) return layer;
    }
    ADD_FAILURE() << "the screen did not come";
    return nullptr;
  }
  void tapNext(ActivityScene* activity) {
    tapNode(activity->settingPanel()->button(SettingPanel::kNext));
  }
  // The lips' and the skirt's points in a scene, and where they show in the framed photo
  // (the snapshot at 0.88 of the screen, centred on (371, 484) of the frame).
  static std::pair<int, int> inPhoto(zr::Vec2 p) {
    return {static_cast<int>(371 + 0.88f * (p.x - 384)),
            static_cast<int>(964 - (484 + 0.88f * (p.y - 512)))};
  }
};

TEST_F(LookToPhotoTest, ThePhotoShowsThePaintedLipsAndTheChosenDress) {
  // Title and chooser.
  MainScreen* title = start<MainScreen>();
  ASSERT_NE(title, nullptr);
  engine().advance(2.0);
  tapNode(title->playButton());
  LevelScreen* chooser = waitFor<LevelScreen>();
  ASSERT_NE(chooser, nullptr);
  engine().advance(1.0);
  tapNode(chooser->vignettePicture(3, 1));

  // Make-up: lipstick 4 (purple) over every point of the lips.
  Phase2_MakeUpView* makeUp = waitFor<Phase2_MakeUpView>();
  ASSERT_NE(makeUp, nullptr);
  for (int taps = 0; makeUp->state().page != makeup::kFirstPage[3]; ++taps) {
    ASSERT_LT(taps, 20) << "the panel did not reach the lipsticks";
    engine().tap(makeup::onScreen(makeup::kRightArrowAt));
    engine().advance(0.85);
  }
  engine().touchDown(engine().centreOf(makeUp->panelNodes().items[3][3]));
  for (zr::Vec2 p : makeup::kLipsPoints)
    engine().touchMove(makeup::onScreen(p - makeup::kLipstickStamp));
  engine().touchUp(makeup::onScreen(makeup::kLipsPoints.back() - makeup::kLipstickStamp));
  engine().advance(1.0);
  ASSERT_EQ(lipstickNoSet, 4);
  tapNext(makeUp);

  // Dress-up: the dress panel, dress 2 (sky blue).
  Dressup_View* dressUp = waitFor<Dressup_View>();
  ASSERT_NE(dressUp, nullptr);
  auto onDressupScreen = [](zr::Vec2 p) { return zr::Vec2(p.x, 512 + 0.85f * (p.y - 512)); };
  engine().tap(onDressupScreen(wardrobe::kButtonHomes[2] + zr::Vec2(20, 0)));
  engine().advance(0.8);
  zr::Sprite* panel = dressUp->controls().panel(wardrobe::kDress);
  engine().tap(onDressupScreen(panel->getNodeToParentTransform().apply(
      wardrobe::slotOf(wardrobe::category(wardrobe::kDress), 2))));
  engine().advance(1.0);
  ASSERT_EQ(wornDress, 2);
  if (const char* shots = std::getenv("ZARIMO_DRESSUP_SHOTS"); shots && *shots)
    engine().saveFrame(std::string(shots) + "/chain-dressup.png");
  tapNext(dressUp);

  // Photo shoot: the camera, and the photo it saves.
  Camera_View* photo = waitFor<Camera_View>();
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->figure().dress->getPictureName(), "Dressop_Use_Dress2.png");
  ASSERT_NE(photo->face().lips, nullptr);
  const zr::Vec2 lips =
      photo->face().lips->getParent()->convertToWorldSpace(photo->face().lips->getPosition());
  const zr::Vec2 skirt = photo->character()->getNodeToParentTransform().apply(zr::Vec2(384, 420));
  const char* dir = std::getenv("ZARIMO_DRESSUP_SHOTS");
  if (dir && *dir) engine().saveFrame(std::string(dir) + "/chain-scene.png");
  engine().tap(Camera_View::kCameraAt);
  engine().advance(1.6);
  ASSERT_EQ(engine().host().count("saveImageToGallery"), 1);

  std::string error;
  zr::ImagePtr saved = zr::loadPngFile(engine().writablePath("Image_Save.png"), &error);
  ASSERT_TRUE(saved) << error;
  // Purple lips (blue above red; the plain lips are pink, red above blue) and the sky
  // blue dress (blue above red; the default dress is rose).
  const auto [lx, ly] = inPhoto(lips);
  const uint32_t lipPixel = saved->at(lx, ly);
  EXPECT_GT(zr::blueOf(lipPixel), zr::redOf(lipPixel)) << std::hex << lipPixel;
  const auto [dx, dy] = inPhoto(skirt);
  const uint32_t dressPixel = saved->at(dx, dy);
  EXPECT_GT(zr::blueOf(dressPixel), zr::redOf(dressPixel) + 40) << std::hex << dressPixel;
  if (dir && *dir) engine().saveFrame(std::string(dir) + "/chain-photo.png");
}

}  // namespace
