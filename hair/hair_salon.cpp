#include "hair/hair_salon.h"

#include "shell/game_state.h"
#include "shell/scene_builder.h"

namespace {

const ActivityFrame kHairFrame{
    .screenName = "Zarimo_HairSalon",
    .panelHandle = &settingHairSalon,
    .panelZ = 10000,
    .resetsLook = true,
    .startVoice = HairSalon::kStartVoice,
};

}  // namespace

zr::Scene* HairSalon::scene() {
  return sceneWithLayer<HairSalon>();
}

bool HairSalon::init() {
  return initFrame(kHairFrame);
}
