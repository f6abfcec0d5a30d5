// The make-up's voice lines and sparkles: the stage lines (one voice slot), the first
// line of a category, the guarded compliments by category, and the sparkle after a pick.
#include <array>

#include "effects/celebration_layer.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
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

// A category's compliments and how a random value picks one: modulo the count, or
// (lashes) the lowest bit, or (hair) AND 3.
enum class Draw { Modulo, LowBit, Mask3 };
struct Compliments {
  Draw draw;
  std::array<const char*, 6> lines;
  int count;
};
constexpr Compliments kNone{Draw::Modulo, {}, 0};
constexpr std::array<Compliments, 10> kCompliments = {{
    {Draw::Modulo,
     {"SO GOOD .mp3", "THAT'S TERRIFIC .mp3", "SPLENDED.mp3", "AWESOME .mp3", "ROCKING .mp3",
      "LOOKS GOOD ON ME.mp3"},
     6},
    {Draw::LowBit, {"FABULOUS .mp3", "NICE .mp3"}, 2},
    kNone,
    {Draw::Modulo, {"GREAT COLOR .mp3", "WONDERFUL .mp3", "AMAZING .mp3"}, 3},
    {Draw::Modulo, {"I LOVE THE MAKE UP .mp3"}, 1},
    {Draw::Modulo, {"LOVELY BLUSHER .mp3"}, 1},
    {Draw::Modulo,
     {"NICE SHADE .mp3", "TERRIFIC .mp3", "VERY CUTE .mp3", "STYLISH .mp3", "FUNKY .mp3",
      "SUPER COOL .mp3"},
     6},
    {Draw::Mask3,
     {"SMART HAIR STYLE .mp3", "GORGEOUS .mp3", "SO STYLISH .mp3", "FANTASTIC .mp3"},
     4},
    {Draw::Modulo,
     {"GREAT DESIGN .mp3", "VERY STYISH .mp3", "LOVELY CHOICE .mp3", "LOOKS GOOD ON ME .mp3",
      "WOW .mp3", "PERFECT .mp3"},
     6},
    {Draw::Modulo, {"SO SWEET .mp3", "NICE DESIGN .mp3", "VERY STYLISH .mp3"}, 3},
}};

// The first pick of a category plays its own line and holds compliments off for a while;
// later picks of some categories ask for a compliment.
struct FirstLine {
  int stage;
  float guardFor;
  bool laterCompliment;
};
constexpr std::array<FirstLine, kFirstVoiceCount> kFirstLines = {{
    {3, 4.0f, true},   // lenses
    {4, 4.0f, true},   // lash brushes
    {5, 2.0f, false},  // eye shadow
    {6, 2.0f, false},  // first blush box
    {6, 2.0f, false},  // second blush box
    {8, 2.0f, false},  // necklaces
    {9, 2.0f, true},   // bindis
}};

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
  if (st_.toolNo < 1 || st_.toolNo > kMakeUpCategories) return;
  const Compliments& c = kCompliments[st_.toolNo - 1];
  if (c.count == 0) return;
  const uint32_t r = zr::rng().next();
  uint32_t pick = 0;
  switch (c.draw) {
    case Draw::Modulo:
      pick = r % static_cast<uint32_t>(c.count);
      break;
    case Draw::LowBit:
      pick = r & 1u;
      break;
    case Draw::Mask3:
      pick = r & 3u;
      break;
  }
  playVoice(c.lines[pick]);
}

void Phase2_MakeUpView::laterAppreciation() {
  scheduleOnce(&Phase2_MakeUpView::appreciation, 0.5f);
}

void Phase2_MakeUpView::voiceAfterPick(FirstVoice voice) {
  if (st_.compliments.busy()) return;
  const FirstLine& line = kFirstLines[voice];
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
  auto both = [this](zr::Vec2 left, zr::Vec2 right) {
    paint_.leftParticles->setPosition(designPoint(left.x, left.y));
    paint_.rightParticles->setPosition(designPoint(right.x, right.y));
    paint_.leftParticles->resetSystem();
    paint_.rightParticles->resetSystem();
  };
  auto small = [this](zr::Vec2 at) {
    if (celebration()) celebration()->resetParticle(false, at, 0, false);
  };
  switch (st_.toolNo) {
    case 1:
      audio.playEffect("particleSound.mp3", false);
      both({296, 624}, {481, 625});
      break;
    case 2:
      audio.playEffect("particleSound.mp3", false);
      both({296, 630}, {481, 630});
      break;
    case 7:
      small({406, 560});
      break;
    case 8:
      small({393, 825});
      break;
    case 9:
      both({235, 505}, {549, 506});
      small({387, 267});
      break;
    case 10:
      small({387, 701});
      break;
    default:
      break;
  }
}
