#include "dressup/dressup_view.h"

#include "shell/game_state.h"
#include "shell/scene_builder.h"

namespace {

const ActivityFrame kDressupFrame{
    .screenName = "Zarimo_Dressup",
    .panelHandle = &settingDressup,
    .panelZ = 10000,
    .panelPrevious = true,
    .panelNext = true,
    .panelLayout = 4,
    .particleHandle = &particleDressup,
    .particleZ = 10000,
    .hint = ActivityFrame::Hint::None,
    .hintHandle = nullptr,
    .hintZ = 0,
    .resetsLook = false,
    .clearsCameraOnAtSetUp = false,
    .showsPromotionHook = true,
    .logsTouchEnd = true,
};

}  // namespace

zr::Scene* Dressup_View::scene() {
  return sceneWithLayer<Dressup_View>();
}

bool Dressup_View::init() {
  if (!initFrame(kDressupFrame)) return false;
  setTouchEnabled(false);
  setKeypadEnabled(false);
  scheduleOnce(&Dressup_View::setKeypadTouch, 2.0f);
  scheduleOnce(&Dressup_View::startingVocal, 1.0f);
  return true;
}

void Dressup_View::startingVocal() {
  playVoice(kStartVoice);
  scheduleOnce(&Dressup_View::touchEnable, 1.1f);
}

void Dressup_View::touchEnable() {
  enableTouch();
  isCameraOn = false;
}

void Dressup_View::setKeypadTouch() {
  enableBackKey();
}
