#include "shell/game_state.h"

// Until launch sets a size, posX and posY are 0 / 1024 = 0, so every design point lands at the
// origin.
zr::Size myScreenSize{0, 0};

Activity whichLevel = Activity::Spa;
int musicBG = 1;
int musicVocal = 1;

int eyeBallNoSet = 1;
int eyeLashColorBottleNoSet = 1;
int eyeLashColorBrushNoSet = 1;
int appliedLashBottle = 1;
int appliedLashBrush = 1;
int eyeShadowNoSet = 0;
int blushSet1No = 0;
int blushSet2No = 0;
int lipstickNoSet = 0;
int bindiNoSet = 0;
int noseEarringNoSet = 0;
int necklaceNoSet = 0;
int hairNoSet = 0;
int wornHair = 0;
int wornDress = 0;
int wornShoes = 0;
int wornNecklace = 0;
int wornBracelet = 0;
int wornBag = 0;

bool isSaveLipstick = false;
bool isSaveBlush = false;
bool isSaveEyeShadow = false;
bool isCameraOn = false;

ParticleSetup* parObj = nullptr;
ParticleSetup* particleLs = nullptr;
ParticleSetup* partObj = nullptr;
SettingPanel* objSettingSpa = nullptr;
SettingPanel* settingHairSalon = nullptr;
SettingPanel* settingPhase2 = nullptr;
ParticleSetup* particlePhase2 = nullptr;
HintAnimation* hintPhase2 = nullptr;
SettingPanel* settingDressup = nullptr;
ParticleSetup* particleDressup = nullptr;
SettingPanel* settingCamera = nullptr;

void resetLook() {
  eyeBallNoSet = 1;
  eyeLashColorBottleNoSet = 1;
  eyeLashColorBrushNoSet = 1;
  appliedLashBottle = 1;
  appliedLashBrush = 1;
  noseEarringNoSet = 0;
  hairNoSet = 0;
  necklaceNoSet = 0;
  bindiNoSet = 0;
  lipstickNoSet = 0;
  blushSet1No = 0;
  blushSet2No = 0;
  eyeShadowNoSet = 0;
  wornHair = 0;
  wornNecklace = 0;
  wornDress = 0;
  wornBracelet = 0;
  wornShoes = 0;
  wornBag = 0;
}

namespace {

// Takes the handle by reference so that the global itself is nulled. Only addresses are compared,
// so the companion may already be partly destroyed.
template <typename T>
void forgetIf(T*& handle, const void* companion) {
  if (handle && static_cast<const void*>(handle) == companion) handle = nullptr;
}

}  // namespace

// Tests every handle instead of stopping at the first match; a null or unknown companion changes
// nothing. A new handle needs its own line here, or it would stay set after its object is gone.
void forgetCompanion(const void* companion) {
  forgetIf(parObj, companion);
  forgetIf(particleLs, companion);
  forgetIf(partObj, companion);
  forgetIf(objSettingSpa, companion);
  forgetIf(settingHairSalon, companion);
  forgetIf(settingPhase2, companion);
  forgetIf(particlePhase2, companion);
  forgetIf(hintPhase2, companion);
  forgetIf(settingDressup, companion);
  forgetIf(particleDressup, companion);
  forgetIf(settingCamera, companion);
}

void restoreInitialGameState() {
  myScreenSize = zr::Size{0, 0};
  whichLevel = Activity::Spa;
  musicBG = 1;
  musicVocal = 1;
  resetLook();
  isSaveLipstick = false;
  isSaveBlush = false;
  isSaveEyeShadow = false;
  isCameraOn = false;
  parObj = particleLs = partObj = particlePhase2 = particleDressup = nullptr;
  objSettingSpa = settingHairSalon = settingPhase2 = settingDressup = settingCamera = nullptr;
  hintPhase2 = nullptr;
}
