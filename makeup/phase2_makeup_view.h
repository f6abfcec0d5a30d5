#pragma once
// The make-up table. This file holds the scene class with its common frame (report,
// settings panel, celebration layer, hint hand, stage voices, back key); the make-up's
// own content lives in the other files of this folder.
#include "engine/sound/audio.h"
#include "menus/activity_scene.h"

namespace zr {
class Scene;
}

class Phase2_MakeUpView : public ActivityScene {
 public:
  ZR_CREATE_FUNC(Phase2_MakeUpView)
  static zr::Scene* scene();
  bool init() override;

  // Plays the voice of the current stage (one voice slot: the previous stage voice is
  // stopped first). Scheduled once at set-up for stage 1, also called directly.
  void setAudio();
  void touchOnOff();
  void keypadTouchOnOff();
  void stopAppreciation();

  // Writes painted layer `kind` (4 lipstick, 5 blush, 3 eye shadow) to its picture.
  void saveImages(int kind) override;

  int stageNo() const { return stageNo_; }
  void setStageNo(int stage) { stageNo_ = stage; }
  bool appreciationGuard() const { return appreciationGuard_; }

 private:
  int stageNo_ = 1;
  zr::EffectId stageVoiceId_ = 0;
  bool appreciationGuard_ = false;
};
