#include "dressup/dressup_view.h"

#include "shell/game_state.h"
#include "shell/scene_builder.h"

namespace {

const ActivityFrame kDressupFrame{
    .screenName = "Zarimo_Dressup",
    .panelHandle = &settingDressup,
    .panelZ = 10000,
    .panelLayout = 4,
    .particleHandle = &particleDressup,
    .particleZ = 10000,
    .clearsCameraOnAtSetUp = false,
    .logsTouchEnd = true,
    .startVoice = Dressup_View::kStartVoice,
};

}  // namespace

zr::Scene* Dressup_View::scene() {
  return sceneWithLayer<Dressup_View>();
}

bool Dressup_View::init() {
  return initFrame(kDressupFrame);
}

void Dressup_View::onTouchesOn() {
  isCameraOn = false;
}
