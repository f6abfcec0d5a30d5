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

// By SpaView::Rub: soap, towel, masks 1 to 3, tweezers, steamer, powder.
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

void SpaView::playRub(Rub rub) {
  if (st_.loopSoundOn) return;
  const RubSound& sound = kRubs[static_cast<int>(rub)];
  st_.loopSoundOn = true;
  st_.loopSoundId = gameAudio().playEffect(sound.file, false);
  scheduleOnce(&SpaView::setIsSFX, sound.seconds);
}

void SpaView::playDirectly(const char* file) {
  st_.loopSoundId = gameAudio().playEffect(file, false);
}

void SpaView::setIsSFX() {
  gameAudio().stopEffect(st_.loopSoundId);
  st_.loopSoundOn = false;
}

void SpaView::randomAppreciation() {
  gameAudio().stopEffect(st_.praiseSoundId);
  st_.praiseSoundId = playVoice(kPraise[zr::rng().next() % 12]);
}
