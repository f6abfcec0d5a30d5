#pragma once
// The make-up table. So far the scene is its common frame (report, settings panel,
// celebration layer, hint hand, touches and back key on their schedule, back key to the
// chooser) and its stage voices; the face, the panel and the painting are still to be
// added.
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
  // Touches on again (the frame's start-up does it first; later pauses end here too).
  void touchOnOff();
  void stopAppreciation();

  // Writes painted layer `kind` (4 lipstick, 5 blush, 3 eye shadow) to its picture.
  void saveImages(int kind) override;

  int stageNo() const { return stageNo_; }
  void setStageNo(int stage) { stageNo_ = stage; }
  bool appreciationGuard() const { return appreciationGuard_; }

 protected:
  // The start voice is stage 1's voice, through the stage-voice slot.
  void playStartVoice() override;

 private:
  int stageNo_ = 1;
  zr::EffectId stageVoiceId_ = 0;
  bool appreciationGuard_ = false;
};
