#include "hair/hair_salon.h"

#include "shell/game_state.h"
#include "shell/scene_builder.h"

namespace {

const ActivityFrame kHairFrame{
    .screenName = "Zarimo_HairSalon",
    .panelHandle = &settingHairSalon,
    .panelZ = 10000,
    .panelPrevious = true,
    .panelNext = true,
    .panelLayout = 1,
    .particleHandle = nullptr,
    .particleZ = 0,
    .hint = ActivityFrame::Hint::None,
    .hintHandle = nullptr,
    .hintZ = 0,
    .resetsLook = true,
    .clearsCameraOnAtSetUp = true,
    .showsPromotionHook = true,
    .logsTouchEnd = false,
};

}  // namespace

zr::Scene* HairSalon::scene() {
  return sceneWithLayer<HairSalon>();
}

bool HairSalon::init() {
  if (!initFrame(kHairFrame)) return false;
  setTouchEnabled(false);
  setKeypadEnabled(false);
  scheduleOnce(&HairSalon::setKeypadTouch, 2.0f);
  scheduleOnce(&HairSalon::startingVocal, 1.0f);
  return true;
}

void HairSalon::startingVocal() {
  playVoice(kStartVoice);
  scheduleOnce(&HairSalon::touchEnable, 1.1f);
}

void HairSalon::touchEnable() {
  enableTouch();
}

void HairSalon::setKeypadTouch() {
  enableBackKey();
}
