// The make-up's voice lines and sparkles: the stage lines (one voice slot), the first
// line of a category, the guarded compliments by category, and the sparkle after a pick.
#include <array>

#include "effects/celebration_layer.h"
#include "engine/base/assert.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "makeup/makeup_categories.h"
#include "makeup/phase2_makeup_view.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"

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

}  // namespace

void Phase2_MakeUpView::setAudio() {
  auto& audio = gameAudio();
  audio.stopEffect(st_.stageVoiceId);
  if (st_.stage < 1 || st_.stage > 9) return;
  st_.stageVoiceId = audio.playEffect(kStageVoices[st_.stage - 1], false);
  if (st_.stage == 1) {
    // No compliment may talk over the opening line.
    st_.compliments.closeFor(this, 2.0f);
  }
}

void Phase2_MakeUpView::appreciation() {
  if (st_.compliments.busy()) return;
  st_.compliments.closeFor(this, 4.0f);
  const CategoryRow* row = categoryRowOf(st_.toolNo);
  if (!row || row->complimentCount == 0) return;
  const uint32_t r = zr::rng().next();
  playVoice(row->compliments[r % static_cast<uint32_t>(row->complimentCount)]);
}

void Phase2_MakeUpView::laterAppreciation() {
  scheduleOnce(&Phase2_MakeUpView::appreciation, 0.5f);
}

void Phase2_MakeUpView::voiceAfterPick(const CategoryRow& row) {
  if (st_.compliments.busy()) return;
  const FirstLine& line = row.first;
  const FirstVoice voice = row.firstVoice;
  ZR_ASSERT(voice != kFirstVoiceCount, "only a category with a first line asks for it");
  if (st_.firstVoiceDone[voice]) {
    if (line.laterCompliment) laterAppreciation();
    return;
  }
  st_.firstVoiceDone[voice] = true;
  st_.stage = line.stage;
  setAudio();
  st_.compliments.closeFor(this, line.guardFor);
}

void Phase2_MakeUpView::sparkle(float delay) {
  unschedule(&Phase2_MakeUpView::setParticle);
  scheduleOnce(&Phase2_MakeUpView::setParticle, delay);
}

void Phase2_MakeUpView::setParticle() {
  auto& audio = gameAudio();
  audio.playEffect("make up sparkle.mp3", false);
  const CategoryRow* row = categoryRowOf(st_.toolNo);
  if (!row) return;
  const Sparkle& sparkle = row->sparkle;
  if (sparkle.chime) audio.playEffect("particleSound.mp3", false);
  if (sparkle.pair) {
    const auto [left, right] = sparkle.pairAt;
    paint_.leftParticles->setPosition(designPoint(left.x, left.y));
    paint_.rightParticles->setPosition(designPoint(right.x, right.y));
    paint_.leftParticles->resetSystem();
    paint_.rightParticles->resetSystem();
  }
  if (sparkle.burst && celebration())
    celebration()->resetParticle(false, sparkle.burstAt, 0, false);
}
