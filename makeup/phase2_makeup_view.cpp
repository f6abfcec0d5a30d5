#include "makeup/phase2_makeup_view.h"

#include "engine/base/log.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"
#include "shell/scene_builder.h"

namespace {

// The voice of each stage, 1 to 9.
constexpr const char* kStageVoices[] = {
    "I WISH TO HAVE COMPLETE MAKE OVER.mp3",
    "HEY I AM TOTALY READY I LOVE THE LOOK .mp3",
    "WOW I LOVE THE LENCES .mp3",
    "I LOVE THE EYE LINER .mp3",
    "LOVELY SHADE .mp3",
    "I LOVE THE MAKE UP .mp3",
    "LOVELY BLUSHER .mp3",
    "LOVELY NECKLESS AND EAR RINGS .mp3",
    "THAT'S A CUTE BINDI.mp3",
};

const ActivityFrame kMakeUpFrame{
    .screenName = "Zarimo_Phase2_MakeUpView",
    .panelHandle = &settingPhase2,
    .panelLayout = 0,
    .particleHandle = &particlePhase2,
    .hint = ActivityFrame::Hint::Handle,
    .hintHandle = &hintPhase2,
    .hintZ = 100,
    .startVoice = kStageVoices[0],  // stage 1, through the stage-voice slot
    .voiceAt = 0.5f,
    .touchFrom = ActivityFrame::TouchFrom::SetUp,
    .touchAfter = 1.0f,
};

}  // namespace

zr::Scene* Phase2_MakeUpView::scene() {
  return sceneWithLayer<Phase2_MakeUpView>();
}

bool Phase2_MakeUpView::init() {
  return initFrame(kMakeUpFrame);
}

void Phase2_MakeUpView::setAudio() {
  auto& audio = gameAudio();
  audio.stopEffect(stageVoiceId_);
  if (stageNo_ < 1 || stageNo_ > 9) return;
  stageVoiceId_ = audio.playEffect(kStageVoices[stageNo_ - 1], false);
  if (stageNo_ == 1) {
    // No compliment may talk over the opening line.
    appreciationGuard_ = true;
    scheduleOnce(&Phase2_MakeUpView::stopAppreciation, 2.0f);
  }
}

void Phase2_MakeUpView::playStartVoice() {
  setAudio();
}

void Phase2_MakeUpView::touchOnOff() {
  touchesDue();
}

void Phase2_MakeUpView::stopAppreciation() {
  appreciationGuard_ = false;
}

void Phase2_MakeUpView::saveImages(int kind) {
  // The painted layers come with the make-up's painting; until then there is nothing to write.
  zr::log("saveImages(%d): no painted layer to write", kind);
}
