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
  createTools();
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

// --- The tools: camera, close, the girl --------------------------------------------------

bool Camera_View::cameraRule(const Camera_View& v, const Row&, zr::Vec2 p) {
  return v.cameraReady(p);
}
void Camera_View::cameraPick(Camera_View& v, const Row&, zr::Vec2) {
  v.takePhoto();
}
bool Camera_View::closeRule(const Camera_View& v, const Row&, zr::Vec2 p) {
  return v.closeReady(p);
}
void Camera_View::closePick(Camera_View& v, const Row&, zr::Vec2) {
  v.closePhoto();
}
bool Camera_View::anywhere(const Camera_View&, const Row&, zr::Vec2) {
  return true;
}

// The girl's centre follows the finger inside a box, each axis on its own.
void Camera_View::dragGirl(Camera_View& v, const Row&, zr::Vec2 p) {
  if (p.x > 150 * posX() && p.x < 600 * posX()) v.character_->setPositionX(p.x - 384 * posX());
  if (p.y > 420 * posY() && p.y < 650 * posY()) v.character_->setPositionY(p.y - 512 * posY());
}

// Every move of the finger, whatever it holds: the eyes follow it; every lift (or cancel)
// brings them home.
bool Camera_View::eyesFollow(Camera_View& v, zr::Vec2 p) {
  lookTowards(v.face_.eyes, p, eyeFollowOf(Activity::PhotoShoot));
  return true;
}
void Camera_View::eyesHome(Camera_View& v, zr::Vec2) {
  lookHome(v.face_.eyes);
}

namespace {

using Row = Camera_View::Row;

// The order of the checks: the two buttons, then the girl for any other touch.
constexpr Row kPhotoTools[] = {
    {.kind = PhotoTool::Camera,
     .picks = &Camera_View::cameraRule,
     .pick = &Camera_View::cameraPick,
     .hold = ToolHold::Tap},
    {.kind = PhotoTool::Close,
     .picks = &Camera_View::closeRule,
     .pick = &Camera_View::closePick,
     .hold = ToolHold::Tap},
    {.kind = PhotoTool::Girl,
     .picks = &Camera_View::anywhere,
     .move = &Camera_View::dragGirl,
     .hold = ToolHold::UntilLift},
};
static_assert(std::size(kPhotoTools) == 3 && kPhotoTools[0].kind == PhotoTool::Camera &&
                  kPhotoTools[1].kind == PhotoTool::Close && kPhotoTools[2].kind == PhotoTool::Girl,
              "the buttons are checked before the girl, who takes any other touch");

}  // namespace

void Camera_View::createTools() {
  hand_ = std::make_unique<ToolHand<Camera_View, PhotoTool>>(
      *this, ToolSet<Camera_View, PhotoTool>{.rows = kPhotoTools,
                                             .onMove = &Camera_View::eyesFollow,
                                             .onLift = &Camera_View::eyesHome});
  useTools(hand_.get());
}
