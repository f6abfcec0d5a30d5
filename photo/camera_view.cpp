#include "photo/camera_view.h"

#include "shell/game_state.h"
#include "shell/scene_builder.h"

namespace {

const ActivityFrame kCameraFrame{
    .screenName = "Zarimo_CameraView",
    .panelHandle = &settingCamera,
    .panelZ = 99,
    .panelPrevious = true,
    .panelNext = false,
    .panelLayout = 1,
    .particleHandle = nullptr,
    .particleZ = 0,
    .hint = ActivityFrame::Hint::None,
    .hintHandle = nullptr,
    .hintZ = 0,
    .resetsLook = false,
    .clearsCameraOnAtSetUp = true,
    .showsPromotionHook = true,
    .logsTouchEnd = true,
};

}  // namespace

zr::Scene* Camera_View::scene() {
  return sceneWithLayer<Camera_View>();
}

bool Camera_View::init() {
  if (!initFrame(kCameraFrame)) return false;
  setTouchEnabled(false);
  setKeypadEnabled(false);
  scheduleOnce(&Camera_View::setKeypadTouch, 2.0f);
  scheduleOnce(&Camera_View::startingVocal, 1.0f);
  return true;
}

void Camera_View::startingVocal() {
  playVoice(kStartVoice);
  scheduleOnce(&Camera_View::touchEnable, 1.1f);
}

void Camera_View::touchEnable() {
  enableTouch();
}

void Camera_View::setKeypadTouch() {
  enableBackKey();
}
