#include "photo/camera_view.h"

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
  return initFrame(kCameraFrame);
}
