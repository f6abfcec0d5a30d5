// The camera: flash, the snapshot of the scene without the controls, the framed picture
// written to "Image_Save.png" and handed to the gallery, the close button, and the camera
// ready again a second after the close.
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/render_texture.h"
#include "engine/core/sprite.h"
#include "engine/services/platform.h"
#include "menus/setting_panel.h"
#include "photo/camera_view.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"
#include "shell/host_bridge.h"

namespace {

constexpr const char* kClickSound = "Other button.mp3";
constexpr const char* kShutterSound = "camera click.mp3";
// A soft tap, not a fanfare: the photo was not kept.
constexpr const char* kNotKeptSound = "Tap Button.mp3";

// A sprite showing what the render texture holds now (a copy, so the picture stays
// whatever happens to the file).
zr::Sprite* spriteOf(zr::RenderTexture* picture) {
  return zr::Sprite::createWithTexture(zr::Texture2D::createWithImage(picture->newImage()));
}

bool write(zr::RenderTexture* picture, bool withAlpha) {
  const bool saved = picture->saveToFile(kSharedPictureFile, withAlpha);
  if (saved)
    zr::log("Image Captured Successfully %s",
            zr::platform().writablePath(kSharedPictureFile).c_str());
  return saved;
}

zr::FiniteTimeAction* spinTo(float sx, float sy) {
  return zr::Spawn::create(zr::RotateBy::create(0.5f, 360), zr::ScaleTo::create(0.5f, sx, sy));
}

}  // namespace

bool Camera_View::cameraReady(zr::Vec2 p) const {
  return camera_->boundingBox().containsPoint(p) && !photoShown_ &&
         close_->numberOfRunningActions() == 0 && !captureRunning_ && !isCameraOn;
}

void Camera_View::takePhoto() {
  isCameraOn = true;
  blocker_->setPosition(designPoint(-150, 512));
  captureRunning_ = true;

  auto& audio = gameAudio();
  audio.playEffect(kClickSound, false);
  flash_->runAction(
      zr::Sequence::create(zr::Show::create(), zr::Blink::create(0.2f, 2), zr::Hide::create()));
  popup_->runAction(zr::Sequence::create(zr::DelayTime::create(0.3f), zr::Show::create()));
  audio.playEffect(kShutterSound, false);
  takeSnapshot();
  scheduleOnce(&Camera_View::photoCapture, 1.5f);
  funAppreciation();
}

zr::RenderTexture* Camera_View::drawScene() {
  auto* picture =
      zr::RenderTexture::create(static_cast<int>(768 * posX()), static_cast<int>(1024 * posY()));
  picture->setPosition(screenCentre());
  // What is on screen, without the controls: the scenery and the girl in their drawing
  // order. The flash is still hidden in this frame.
  std::vector<zr::Node*> hidden;
  for (zr::Node* node : {static_cast<zr::Node*>(camera_), static_cast<zr::Node*>(frame_),
                         static_cast<zr::Node*>(close_), static_cast<zr::Node*>(flash_),
                         static_cast<zr::Node*>(popup_), static_cast<zr::Node*>(blocker_),
                         static_cast<zr::Node*>(settingPanel()), static_cast<zr::Node*>(snapshot_),
                         static_cast<zr::Node*>(framed_)}) {
    if (node && node->isVisible()) {
      node->setVisible(false);
      hidden.push_back(node);
    }
  }
  // Older framed photos stay in the layer, shrunk to nothing; they draw nothing.
  picture->begin();
  visit();
  picture->end();
  for (zr::Node* node : hidden) node->setVisible(true);
  return picture;
}

void Camera_View::takeSnapshot() {
  zr::RenderTexture* picture = drawScene();
  write(picture, true);
  if (snapshot_) snapshot_->removeFromParent();
  snapshot_ = spriteOf(picture);
  snapshot_->setScale(0);
  snapshot_->setPosition(designPoint(384, 512));
  addChild(snapshot_, 1000);

  snapshot_->runAction(spinTo(kSnapshotScale, kSnapshotScale));
  frame_->runAction(spinTo(posX(), posY()));
  close_->runAction(spinTo(0.8f * meanScale(), 0.8f * meanScale()));
}

void Camera_View::photoCapture() {
  photoShown_ = true;
  const zr::Size frameSize = frame_->getContentSize();
  auto* picture = zr::RenderTexture::create(static_cast<int>(frameSize.width * posX()),
                                            static_cast<int>(frameSize.height * posY()));
  picture->setPosition(frame_->getPosition());
  addChild(picture, 1500);

  const zr::Vec2 snapshotAt = snapshot_->getPosition(), frameAt = frame_->getPosition();
  const zr::Vec2 shift = designPoint(kPhotoShift.x, kPhotoShift.y);
  snapshot_->setPosition(snapshotAt + shift);
  frame_->setPosition(frameAt + shift);
  picture->begin();
  picture->clear(0, 0, 0, 0);
  snapshot_->visit();
  frame_->visit();
  picture->end();
  snapshot_->setPosition(snapshotAt);
  frame_->setPosition(frameAt);

  snapshot_->setPosition(designPoint(10000, 10000));
  frame_->setScale(0);
  // The picture the gallery and the share button take is the opaque one. A photo that
  // could not be written (a full disk, a read-only folder) is not shown as kept and not
  // handed on (the gallery would get the previous photo again): the camera says so with
  // a soft sound instead and is ready again, as after a close.
  if (!write(picture, true) || !write(picture, false)) {
    picture->removeFromParent();
    zr::log("photo: \"%s\" could not be written; not kept, not added to the gallery",
            kSharedPictureFile);
    photoNotKept();
    return;
  }
  framed_ = spriteOf(picture);
  framed_->setScale(posX(), posY());
  framed_->setPosition(frameAt);
  addChild(framed_, 1000);
  picture->setPosition(designPoint(10000, 10000));
  demoClass::saveToGallery(kSharedPictureFile);
}

void Camera_View::photoNotKept() {
  photoShown_ = false;
  blocker_->setPosition(designPoint(10000, 10000));
  popup_->setVisible(false);
  close_->stopAllActions();
  close_->runAction(spinTo(0, 0));
  gameAudio().playEffect(kNotKeptSound, false);
  scheduleOnce(&Camera_View::cameraEnable, 1.0f);
}

bool Camera_View::closeReady(zr::Vec2 p) const {
  return close_->boundingBox().containsPoint(p) && photoShown_ &&
         close_->numberOfRunningActions() == 0;
}

void Camera_View::closePhoto() {
  blocker_->setPosition(designPoint(10000, 10000));
  gameAudio().playEffect(kClickSound, false);
  scheduleOnce(&Camera_View::cameraEnable, 1.0f);
  popup_->setVisible(false);
  if (framed_) framed_->runAction(spinTo(0, 0));
  close_->runAction(spinTo(0, 0));
}

void Camera_View::cameraEnable() {
  isCameraOn = false;
  photoShown_ = false;
  captureRunning_ = false;
}

void Camera_View::funAppreciation() {
  const bool odd = (zr::rng().next() & 1u) != 0;
  gameAudio().playEffect(odd ? "WOW WONDERFUL PICTURE .mp3" : "LOVELY PHOTO GRAPH .mp3", false);
}
