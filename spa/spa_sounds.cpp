// The spa's sounds: one rubbing sound at a time, sounds played directly, and the random
// compliment.
#include "engine/base/random.h"
#include "shell/game_audio.h"
#include "spa/spa_view.h"

namespace {

struct RubSound {
  const char* file;
  float seconds;  // how long the sound may play before the next one can start
};

// By spa::Rub: soap, towel, masks 1 to 3, tweezers, steamer, powder.
constexpr RubSound kRubs[] = {
    {"soap rub.mp3", 1.3f},      {"towel.mp3", 0.8f},       {"blue mask.mp3", 1.2f},
    {"orange mask.mp3", 1.2f},   {"yellow mask.mp3", 1.2f}, {"eyebrow hair pick.mp3", 0.28f},
    {"steam machine.mp3", 2.6f}, {"Powder.mp3", 3.5f},
};

constexpr const char* kPraise[12] = {
    "NICE .mp3",       "WONDERFUL .mp3",      "SO REFRESHING .mp3",     "FEELING GOOD .mp3",
    "SO NATURAL .mp3", "LOVE THIS 1.mp3",     "GREAT JOB.mp3",          "AHA LOVE THIS .mp3",
    "WONDERFUL .mp3",  "THAT'S AWESOME .mp3", "THIS IS WONDERFUL .mp3", "WOW .mp3",
};

}  // namespace

void spa::playRub(SpaModel& m, Rub rub) {
  if (m.st.loopSoundOn) return;
  const RubSound& sound = kRubs[static_cast<int>(rub)];
  m.st.loopSoundOn = true;
  m.st.loopSoundId = gameAudio().playEffect(sound.file, false);
  m.view->scheduleOnce(&SpaView::setIsSFX, sound.seconds);
}

void spa::playDirectly(SpaModel& m, const char* file) {
  m.st.loopSoundId = gameAudio().playEffect(file, false);
}

void spa::setIsSFX(SpaModel& m) {
  gameAudio().stopEffect(m.st.loopSoundId);
  m.st.loopSoundOn = false;
}

void spa::stopLoopSound(SpaModel& m) {
  gameAudio().stopEffect(m.st.loopSoundId);
}

void SpaView::randomAppreciation() {
  gameAudio().stopEffect(model_.st.praiseSoundId);
  model_.st.praiseSoundId = playVoice(kPraise[zr::rng().next() % 12]);
}
