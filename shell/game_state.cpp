#include "shell/game_state.h"

zr::Size My_ScreenSize{0, 0};

int whichLevel = 1;
int musicBG = 1;
int musicVocal = 1;

int eyeBallNoSet = 1;
int eyeLashColorBottalNoSet = 1;
int eyeLashColorBrushNoSet = 1;
int eyeShadowNoSet = 0;
int blushSet1No = 0;
int blushSet2No = 0;
int lipsticNoSet = 0;
int bindiNoSet = 0;
int noseEaringNoSet = 0;
int necklessNoSet = 0;
int hairNoSet = 0;
int SetHair = 0;
int SetDress = 0;
int SetShoes = 0;
int SetNecless = 0;
int SetBreslet = 0;
int SetBag = 0;

bool isSaveLipstic = false;
bool isSaveBlush = false;
bool isSaveEyeShadow = false;
bool isCameraOn = false;

ParticleSetup* parOBJ = nullptr;
ParticleSetup* ParticleLS = nullptr;
ParticleSetup* partObj = nullptr;
SettingPanel* ObjSettingSpa = nullptr;
SettingPanel* Settinghairsalon = nullptr;
SettingPanel* settingPhase2 = nullptr;
ParticleSetup* particalPhase2 = nullptr;
HintAnimation* hintPhase2 = nullptr;
SettingPanel* Settingdressup = nullptr;
ParticleSetup* Particledressup = nullptr;
SettingPanel* Settingcamera = nullptr;

void resetLook() {
  eyeBallNoSet = 1;
  eyeLashColorBottalNoSet = 1;
  eyeLashColorBrushNoSet = 1;
  noseEaringNoSet = 0;
  hairNoSet = 0;
  necklessNoSet = 0;
  bindiNoSet = 0;
  lipsticNoSet = 0;
  blushSet1No = 0;
  blushSet2No = 0;
  eyeShadowNoSet = 0;
  SetHair = 0;
  SetNecless = 0;
  SetDress = 0;
  SetBreslet = 0;
  SetShoes = 0;
  SetBag = 0;
}

namespace {

template <typename T>
void forgetIf(T*& handle, const void* companion) {
  if (handle && static_cast<const void*>(handle) == companion) handle = nullptr;
}

}  // namespace

void forgetCompanion(const void* companion) {
  forgetIf(parOBJ, companion);
  forgetIf(ParticleLS, companion);
  forgetIf(partObj, companion);
  forgetIf(ObjSettingSpa, companion);
  forgetIf(Settinghairsalon, companion);
  forgetIf(settingPhase2, companion);
  forgetIf(particalPhase2, companion);
  forgetIf(hintPhase2, companion);
  forgetIf(Settingdressup, companion);
  forgetIf(Particledressup, companion);
  forgetIf(Settingcamera, companion);
}

void restoreInitialGameState() {
  My_ScreenSize = zr::Size{0, 0};
  whichLevel = 1;
  musicBG = 1;
  musicVocal = 1;
  resetLook();
  isSaveLipstic = false;
  isSaveBlush = false;
  isSaveEyeShadow = false;
  isCameraOn = false;
  parOBJ = ParticleLS = partObj = particalPhase2 = Particledressup = nullptr;
  ObjSettingSpa = Settinghairsalon = settingPhase2 = Settingdressup = Settingcamera = nullptr;
  hintPhase2 = nullptr;
}
