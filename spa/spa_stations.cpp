// Station progress and celebrations, lifting the finger with a tool in the hand, and the
// three timed completions (both eye patches on, the steam, the nose strip).
#include "effects/celebration_layer.h"
#include "effects/sound_action.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

namespace {

// The state at which each station is done.
constexpr int kDoneAt[kStationCount] = {3, 3, 3, 2, 2, 3, 3, 2, 2};

enum class Voice { RandomPraise, Named, NamedKept, None };

struct Celebration {
  zr::Vec2 point;
  float delay;
  Voice voice;
  const char* file;  // the named voice
};

// By event, in the order of SpaEvent. A kept voice stores its id in praiseSoundId, so
// the next compliment cuts it off.
constexpr Celebration kCelebrations[kSpaEventCount] = {
    {spa::kCentre, 0.2f, Voice::RandomPraise, nullptr},                    // soap foam
    {spa::kCentre, 0.8f, Voice::RandomPraise, nullptr},                    // soap wash
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 1
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 2
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 3
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 4
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 5
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 6
    {spa::kMaskPoint, 0.2f, Voice::RandomPraise, nullptr},                 // mask 1 applied
    {spa::kMaskPoint, 0.2f, Voice::RandomPraise, nullptr},                 // mask 2 applied
    {spa::kMaskPoint, 0.2f, Voice::NamedKept, "NICE .mp3"},                // mask 3 applied
    {spa::kCentre, 0.8f, Voice::RandomPraise, nullptr},                    // mask 1 wash
    {spa::kCentre, 0.8f, Voice::RandomPraise, nullptr},                    // mask 2 wash
    {spa::kCentre, 0.8f, Voice::RandomPraise, nullptr},                    // mask 3 wash
    {spa::kCentre, 0.8f, Voice::RandomPraise, nullptr},                    // cucumber wash
    {spa::kMaskPoint, 0.2f, Voice::NamedKept, "NO MORE PIMPLE .mp3"},      // pimples
    {spa::kMaskPoint, 0.2f, Voice::NamedKept, "NOT ANY MORE MARKS .mp3"},  // marks
    {spa::kCentre, 2.0f, Voice::Named, "GREAT JOB.mp3"},                   // eye patches
    {spa::kMaskPoint, 0.2f, Voice::RandomPraise, nullptr},                 // eyebrows
    {spa::kMaskPoint, 0.8f, Voice::RandomPraise, nullptr},                 // cucumbers
    {spa::kMaskPoint, 0.2f, Voice::Named, "FEELING GOOD .mp3"},            // steam
    {spa::kMaskPoint, 1.0f, Voice::RandomPraise, nullptr},                 // nose strip
    {spa::kMaskPoint, 1.0f, Voice::None, nullptr},                         // powder
};

zr::FiniteTimeAction* after(float seconds, zr::FiniteTimeAction* action) {
  return zr::Sequence::create({zr::DelayTime::create(seconds), action});
}

}  // namespace

// --- Stations and celebrations -----------------------------------------------------------

void SpaView::setStation(int station, int state) {
  st_.stationState[station] = state;
  if (state == kDoneAt[station]) st_.stationDone[station] = true;
}

bool SpaView::advanceStation(int station, int from, int to) {
  if (st_.stationState[station] != from) return false;
  setStation(station, to);
  return true;
}

void SpaView::celebrate(SpaEvent event) {
  bool& played = st_.celebrated[static_cast<int>(event)];
  if (played) return;
  played = true;
  const Celebration& c = kCelebrations[static_cast<int>(event)];
  if (celebration())
    celebration()->resetParticle(false, designPoint(c.point.x, c.point.y), c.delay, true);
  switch (c.voice) {
    case Voice::RandomPraise:
      scheduleOnce(&SpaView::randomAppreciation, 0.2f);
      break;
    case Voice::NamedKept:
      st_.praiseSoundId = playVoice(c.file);
      break;
    case Voice::Named:
      playVoice(c.file);
      break;
    case Voice::None:
      break;
  }
}

// --- Lifting the finger ------------------------------------------------------------------

void SpaView::endSoap() {
  st_.soapDrag = false;
  if (!st_.soapApplied) {
    strip_.soap[1]->setOpacity(255);
    strip_.soap[1]->stopAllActions();
    spa::pulse(strip_.soap[1]);
    startingIndication();
  }
  spa::hideAndPark(hand_.soap);
  strip_.soap[1]->setOpacity(255);
  strip_.layer->reorderChild(strip_.soap[1], 10);
  strip_.soap[1]->setPosition(designPoint(spa::kSoapRest.x, spa::kSoapRest.y));
  strip_.layer->reorderChild(strip_.soap[3], 20);
  hand_.bubbles->stopSystem();
  spa::park(hand_.bubbles);
  setEyeBlink();
  showPanel();
}

void SpaView::endShower() {
  if (!st_.leftCucumberOn && !st_.rightCucumberOn) setEyeBlink();
  st_.showerDrag = false;
  for (zr::Sprite* shower : strip_.shower) shower->setOpacity(255);
  hand_.showerWater->stopSystem();
  hand_.showerHit->stopAllActions();  // ends every wash repeater
  spa::park(hand_.showerHit);
  spa::park(hand_.shower);
  hand_.shower->stopAllActions();
  showPanel();
}

void SpaView::endTowel() {
  setEyeBlink();
  st_.towelDrag = false;
  spa::park(hand_.towel);
  hand_.towel->setOpacity(0);
  setPanelTowels(255);
  spa::park(hand_.towelHit);
  showPanel();
}

void SpaView::endMaskBrush(int n) {
  bool SpaState::*const flags[3] = {&SpaState::mask1Drag, &SpaState::mask2Drag,
                                    &SpaState::mask3Drag};
  st_.*flags[n - 1] = false;
  spa::park(hand_.maskBrush);
  hand_.maskBrush->setOpacity(0);
  spa::park(hand_.towelHit);
  auto& pots = strip_.maskPot[n - 1];
  pots[2]->setVisible(true);
  if (n != 1) pots[1]->setVisible(true);
  showPanel();
}

void SpaView::endPimpleRemover() {
  st_.pimpleDrag = false;
  strip_.pimpleRemover->setOpacity(255);
  hand_.pimpleRemover->setOpacity(0);
  spa::park(hand_.pimpleRemover);
  spa::park(face_.pimpleHit);
  for (zr::Sprite* marker : face_.marker) marker->setVisible(false);
  showPanel();
}

void SpaView::endBud() {
  st_.budDrag = false;
  strip_.budBottle[1]->setOpacity(255);
  spa::hideAndPark(hand_.bud);
  for (zr::Sprite* marker : face_.marker) marker->setVisible(false);
  showPanel();
}

void SpaView::endPatch() {
  st_.patchDrag = false;
  hand_.patch->setVisible(false);
  if (st_.patchCount == 0) strip_.eyePatch[2]->setVisible(true);
  if (st_.patchCount <= 1) strip_.eyePatch[3]->setVisible(true);
  for (zr::Sprite* target : face_.patchTarget) target->setVisible(false);
  showPanel();
}

void SpaView::endTweezers() {
  st_.tweezerDrag = false;
  spa::park(hand_.tweezers);
  strip_.tweezers->setVisible(true);
  for (zr::Sprite* target : hand_.browTarget) target->setVisible(false);
  showPanel();
}

void SpaView::endCucumber() {
  st_.cucumberDrag = false;
  setEyeBlink();
  spa::hideAndPark(hand_.cucumber);
  const int on = (st_.leftCucumberOn ? 1 : 0) + (st_.rightCucumberOn ? 1 : 0);
  if (on == 0) {
    for (int k = 1; k < 4; ++k) strip_.cucumber[k]->setVisible(true);
  } else if (on == 1) {
    strip_.cucumber[1]->setVisible(true);
    strip_.cucumber[2]->setVisible(true);
    strip_.cucumber[3]->setVisible(false);
  }
  for (zr::Sprite* target : hand_.cucumberTarget) target->setVisible(false);
  showPanel();
}

void SpaView::endSteamer() {
  st_.steamCount = 0;
  st_.steamerDrag = false;
  spa::hideAndPark(hand_.steamer);
  spa::park(hand_.steam);
  strip_.steamer->setOpacity(255);
  showPanel();
}

void SpaView::endStrip() {
  st_.stripDrag = false;
  strip_.noseBox[2]->setOpacity(255);
  strip_.noseBox[1]->setOpacity(255);
  spa::park(hand_.strip);
  hand_.stripTarget->setVisible(false);
  showPanel();
}

void SpaView::endPowder() {
  st_.powderDrag = false;
  strip_.powderBottle[2]->setOpacity(255);
  strip_.powderBottle[1]->setOpacity(255);
  spa::park(hand_.powder);
  spa::park(hand_.powderBrush);
  showPanel();
}

// --- Timed completions -------------------------------------------------------------------

void SpaView::resetEyeDirt() {
  setIsSFX();
  gameAudio().stopEffect(st_.loopSoundId);
  sequencer_->runAction(after(1.5f, SoundAction::create("tape release.mp3", 0.5f)));
  st_.patchCount = 0;
  st_.lastPatchSide = 0;
  st_.leftPatchOn = st_.rightPatchOn = false;
  showPanel();
  for (zr::Sprite* patch : face_.placedPatch)
    patch->runAction(
        zr::Sequence::create({zr::DelayTime::create(1.5f),
                              zr::MoveBy::create(1.0f, designPoint(0, -850)), zr::Hide::create()}));
  strip_.eyePatch[2]->runAction(after(1.5f, zr::Show::create()));
  strip_.eyePatch[3]->runAction(after(1.5f, zr::Show::create()));
  face_.belowEyes->runAction(
      zr::Sequence::create({zr::DelayTime::create(1.0f), zr::FadeOut::create(1.0f),
                            zr::ScaleTo::create(1.0f, 0), zr::Place::create(spa::kOffScreen)}));
  setStation(4, 1);
  celebrate(SpaEvent::EyePatches);
}

void SpaView::steamComplete() {
  gameAudio().stopEffect(st_.loopSoundId);
  setIsSFX();
  st_.steamerDrag = false;
  strip_.steamer->setOpacity(255);
  setDropAnimation();
  hand_.steam->stopSystem();
  spa::park(hand_.steam);
  spa::hideAndPark(hand_.steamer);
  showPanel();
  strip_.towel[5]->setOpacity(255);
  st_.steamDone = false;
  if (st_.steamOnce) return;
  st_.steamOnce = true;
  setStation(7, 1);
  celebrate(SpaEvent::Steam);
}

void SpaView::noseComplete() {
  sequencer_->runAction(after(1.0f, SoundAction::create("tape release.mp3", 0.5f)));
  face_.noseDirt->runAction(zr::Sequence::create(
      {zr::DelayTime::create(1.0f), zr::FadeOut::create(1.0f), zr::Hide::create()}));
  face_.placedStrip->runAction(after(1.0f, zr::MoveBy::create(1.0f, designPoint(0, -500))));
  strip_.noseBox[2]->runAction(after(2.0f, zr::FadeIn::create(1.0f)));
  showPanel();
  gameAudio().stopEffect(st_.loopSoundId);
  setIsSFX();
  setStation(8, 1);
  celebrate(SpaEvent::NoseStrip);
}
