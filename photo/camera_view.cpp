#include "photo/camera_view.h"

#include "engine/base/log.h"
#include "engine/core/layer.h"
#include "engine/core/menu.h"
#include "engine/core/menu_item.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "shell/game_state.h"
#include "shell/scene_builder.h"

namespace {

const ActivityFrame kCameraFrame{
    .screenName = "Zarimo_CameraView",
    .panelHandle = &settingCamera,
    .panelZ = 99,
    .panelNext = false,
    .logsTouchEnd = true,
    .startVoice = Camera_View::kStartVoice,
};

}  // namespace

zr::Scene* Camera_View::scene() {
  return sceneWithLayer<Camera_View>();
}

bool Camera_View::init() {
  // The frame: report, panel, the start voice at 1.0 s, touches 1.1 s after it, the back
  // key at 2.0 s, the camera flag cleared.
  if (!initFrame(kCameraFrame)) return false;
  photoShown_ = false;
  scenery_ = addPhotoScenery(this);
  buildControls();
  buildGirl();
  startBlinking(face_.eyelash, face_.closedEyes);
  zr::log(" SetHair : %d", wornHair);
  return true;
}

void Camera_View::buildControls() {
  const float m = meanScale();
  camera_ = addScaledPicture(this, "Setting_Camera.png", kCameraAt, 5);
  camera_->setScale(m);
  frame_ = addScaledPicture(this, "CV_frame.png", kFrameAt, 1001);
  frame_->setScale(0);
  close_ = addScaledPicture(this, "Setting_Close.png", kCloseAt, 1600);
  close_->setScale(0);
  flash_ = addScaledPicture(this, "CV_white_flash.png", {384, 512}, 14);
  flash_->setScale(5 * posX(), 5 * posY());
  flash_->setVisible(false);
  popup_ = addScaledPicture(this, "CV_PopupBg.png", {384, 512}, 100);
  popup_->setVisible(false);
  // The touch blocker: an invisible item that swallows taps where it lies (off the
  // screen until a photo is being taken); its tap does nothing.
  auto* item = zr::MenuItemImage::create("Complete_PopupBg.png", "Complete_PopupBg.png",
                                         [](zr::MenuItem*) {});
  item->setScale(posX(), posY());
  item->setOpacity(0);
  for (zr::Node* image : item->getChildren()) image->setOpacity(0);
  blocker_ = zr::Menu::createWithArray({item});
  blocker_->setPosition(designPoint(10000, 10000));
  addChild(blocker_, 10000);
}

// The girl: the character layer (scaled 1.03 x 0.9 about its centre) with the dressed
// figure and the dress-up hair, and the small face in it.
void Camera_View::buildGirl() {
  character_ = zr::Layer::create();
  character_->setScale(1.03f, 0.9f);
  addChild(character_, 7);
  figure_ = addDressedFigure(character_);

  const int hair = wornHair;
  hair_ = zr::Sprite::create(wardrobe::numbered("Dressop_Use_Hair%d.png", hair ? hair : 1));
  const bool smaller = hair == 6 || hair == 7 || hair == 8;
  hair_->setScale((smaller ? 0.98f : 1.0f) * posX(), (smaller ? 0.98f : 1.0f) * posY());
  hair_->setRotation(hair == 2 || hair == 3 || hair == 5 || hair == 9 ? 2.0f : 3.0f);
  hair_->setPosition(designPoint(359, 787));
  hair_->setVisible(hair != 0);
  character_->addChild(hair_, 210);

  const float faceY = hair == 2 || hair == 5 || hair == 9 ? 280.0f : 281.0f;
  face_ =
      addSmallFace(character_, 20, {wardrobe::kFaceAt.x, faceY}, wardrobe::kFaceScale, hair == 0);
}

void Camera_View::setHiddenForShare(bool hidden) {
  camera_->setVisible(!hidden);
}

// --- Dragging and the eyes -------------------------------------------------------------

void Camera_View::onTouchesBegan(const zr::TouchList& touches) {
  ActivityScene::onTouchesBegan(touches);
  const zr::Vec2 p = lastTouchPoint();
  if (!cameraTap(p)) closeTap(p);
}

// The girl's centre follows the finger inside a box, each axis on its own.
void Camera_View::onTouchesMoved(const zr::TouchList& touches) {
  ActivityScene::onTouchesMoved(touches);
  const zr::Vec2 p = lastTouchPoint();
  if (p.x > 150 * posX() && p.x < 600 * posX()) character_->setPositionX(p.x - 384 * posX());
  if (p.y > 420 * posY() && p.y < 650 * posY()) character_->setPositionY(p.y - 512 * posY());
  lookTowards(face_.eyes, p, eyeFollowOf(Activity::PhotoShoot));
}

void Camera_View::onTouchesEnded(const zr::TouchList& touches) {
  ActivityScene::onTouchesEnded(touches);
  lookHome(face_.eyes);
}
