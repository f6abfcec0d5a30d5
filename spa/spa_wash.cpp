// The shower and its timed washes, the water drops a wash leaves, and the towel that
// wipes them.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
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

constexpr int kWashStep = 2;
constexpr int kWashDone = 6;  // an opacity below this ends a wash
constexpr int kSoapDirtStep = 80;

bool isShowerId(int toolId) {
  return toolId == 2 || toolId == 5 || toolId == 8 || toolId == 15 || toolId == 18;
}

}  // namespace

// --- Shower ------------------------------------------------------------------------------

void SpaView::moveShower() {
  reorderChild(hand_.shower, 61);
  hand_.shower->setPosition(grip(spa::kShowerGrip));
  hand_.showerWater->setPosition(grip(spa::kShowerWaterGrip));
  hand_.showerHit->setPosition(grip(spa::kShowerHitGrip));
  hidePanel();
  stopEyeBlink();
  // The hit sprite (scene layer) and face mask 1 (face layer) are compared as they are.
  // Every move over the face adds one more repeater, so the wash speeds up.
  if (hand_.showerHit->boundingBox().intersectsRect(face_.mask[0]->boundingBox()) &&
      !st_.showerBlocked) {
    hand_.showerHit->runAction(zr::RepeatForever::create(zr::Sequence::create(
        {zr::DelayTime::create(1.0f), zr::CallFunc::create(this, &SpaView::setShower)})));
  }
}

void SpaView::setShower() {
  if (st_.showerBlocked) return;
  if (st_.toolId == 2) soapWash();
  if (isShowerId(st_.toolId)) maskWash();
}

// The soap shower takes 2 off every foam patch a call; a patch that drops below 6 is
// rinsed away and takes 80 off the soap dirt (down to clean, never past it).
void SpaView::soapWash() {
  bool rinsed = false;
  for (zr::Sprite* foam : face_.foam) {
    if (foam->getOpacity() == 0) continue;
    rinsed = true;
    const int left = foam->getOpacity() - kWashStep;
    if (left >= kWashDone) {
      foam->setOpacity(static_cast<uint8_t>(left));
      continue;
    }
    foam->setOpacity(0);
    zr::Sprite* dirt = face_.soapDirt;
    if (dirt->getOpacity() != 0 && st_.soapApplied)
      dirt->setOpacity(static_cast<uint8_t>(std::max(0, dirt->getOpacity() - kSoapDirtStep)));
  }
  // Only a call that rinsed foam can finish the soap wash: a shower on a face with no
  // foam on it has washed no soap off.
  if (!rinsed) return;
  for (zr::Sprite* foam : face_.foam)
    if (foam->getOpacity() != 0) return;

  st_.showerBlocked = true;
  st_.showerDrag = false;
  setIsSFX();
  gameAudio().stopEffect(st_.loopSoundId);
  gameAudio().stopEffect(st_.showerSoundId);
  face_.soapDirt->setOpacity(0);
  spa::park(face_.soapDirt);
  spa::park(hand_.shower);
  spa::park(hand_.showerHit);
  hand_.showerWater->stopSystem();
  setDropAnimation();
  advanceStation(0, 1, 2);
  celebrate(SpaEvent::SoapWash);
  showPanel();
  strip_.towel[0]->setOpacity(255);
  strip_.shower[0]->setOpacity(255);
}

// Every shower washes the three face masks by 2 a call, in 8-bit arithmetic: a mask at 0
// wraps to 254. The wash ends when face mask 1 drops below 6.
void SpaView::maskWash() {
  for (zr::Sprite* mask : face_.mask)
    mask->setOpacity(static_cast<uint8_t>(mask->getOpacity() - kWashStep));
  zr::log("%d", face_.mask[0]->getOpacity());
  if (face_.mask[0]->getOpacity() < kWashDone) finishMaskWash();
}

void SpaView::finishMaskWash() {
  for (zr::Sprite* foam : face_.foam)
    if (foam->getOpacity() != 0) foam->setOpacity(0);
  for (zr::Sprite* mask : face_.mask) {
    face_.layer->reorderChild(mask, -10);
    mask->setOpacity(255);
  }
  for (int k = 0; k < 5; ++k) {
    strip_.towel[k]->setOpacity(255);
    strip_.shower[k]->setOpacity(255);
  }
  setDropAnimation();
  setEyeBlink();
  setIsSFX();
  gameAudio().stopEffect(st_.loopSoundId);
  gameAudio().stopEffect(st_.showerSoundId);
  st_.showerBlocked = true;
  st_.showerDrag = false;
  spa::park(hand_.shower);
  spa::park(hand_.showerHit);
  hand_.showerWater->stopSystem();
  clearRenderTexture();
  showPanel();

  if (st_.toolId == 15 && (st_.bothCucumbersOn || st_.leftCucumberOn || st_.rightCucumberOn)) {
    // The cucumber station's shower takes the slices off; the panel gets new ones.
    const bool both = st_.bothCucumbersOn;
    st_.leftCucumberOn = st_.rightCucumberOn = false;
    for (zr::Sprite* slice : face_.placedCucumber)
      slice->runAction(zr::MoveBy::create(1.0f, designPoint(0, -1200)));
    for (int k = 1; k < 4; ++k) {
      if (both)
        strip_.cucumber[k]->runAction(
            zr::Sequence::create({zr::DelayTime::create(2.0f), zr::Show::create()}));
      else
        strip_.cucumber[k]->setVisible(true);
    }
  }

  static constexpr const char* kRemoved[3] = {"Removed BlueMask Dirt", "Removed OrangeMask Dirt",
                                              "Removed YellowMask Dirt"};
  for (int m = 0; m < 3; ++m) {
    if (!st_.maskApplied[m]) continue;
    zr::log("%s", kRemoved[m]);
    st_.maskApplied[m] = false;
    face_.scrubDirt[m]->setOpacity(0);
    face_.layer->reorderChild(face_.scrubDirt[m], -10);
    if (m == 0) {
      strip_.towel[1]->setOpacity(255);
      strip_.shower[1]->setOpacity(255);
    }
  }

  struct WashStep {
    int toolId, station;
    SpaEvent event;
  };
  static constexpr WashStep kSteps[] = {
      {5, 1, SpaEvent::Mask1Wash},
      {8, 2, SpaEvent::Mask2Wash},
      {15, 5, SpaEvent::CucumberWash},
      {18, 6, SpaEvent::Mask3Wash},
  };
  for (const WashStep& step : kSteps)
    if (st_.toolId == step.toolId && advanceStation(step.station, 1, 2)) celebrate(step.event);
}

// --- Drops -------------------------------------------------------------------------------

// Each drop slides down, shrinks away and comes back, on its own rhythm. A wash starts
// them from their resting place and size, so that drops stopped half-way by an earlier
// wipe do not creep down the face or stay shrunk.
void SpaView::setDropAnimation() {
  for (int i = 0; i < spa::kDropCount; ++i) {
    zr::Sprite* drop = face_.drops[i];
    drop->stopAllActions();
    drop->setPosition(designPoint(spa::kDrops[i].x, spa::kDrops[i].y));
    drop->setScale(meanScale());
    drop->setVisible(true);
    const float d = static_cast<float>(zr::rng().nextUnit() * 1.2 + 0.3);
    drop->runAction(zr::RepeatForever::create(zr::Sequence::create(
        {zr::DelayTime::create(d), zr::MoveBy::create(1.0f, designPoint(0, -5)),
         zr::DelayTime::create(0.2f), zr::MoveBy::create(0, designPoint(0, 5))})));
    drop->runAction(zr::RepeatForever::create(
        zr::Sequence::create({zr::DelayTime::create(d + 0.5f), zr::ScaleTo::create(0.5f, 0),
                              zr::DelayTime::create(0.2f), zr::ScaleTo::create(0, meanScale())})));
  }
}

void SpaView::hideAndStopDrops() {
  for (zr::Sprite* drop : face_.drops) {
    drop->setVisible(false);
    drop->stopAllActions();
  }
}

void SpaView::setPanelTowels(uint8_t opacity) {
  for (zr::Sprite* towel : strip_.towel) towel->setOpacity(opacity);
}

void SpaView::disableDropsAndTowel() {
  hideAndStopDrops();
  setPanelTowels(spa::kGreyed);
}

// --- Towel -------------------------------------------------------------------------------

void SpaView::moveTowel() {
  hand_.towel->setPosition(grip(spa::kTowelGrip));
  hand_.towelHit->setScale(1.2f * meanScale());
  hand_.towelHit->setPosition(grip(spa::kTowelHitGrip));
  hidePanel();
  // The hit sprite (scene layer) and the drops (face layer) are compared as they are.
  const zr::Rect hit = hand_.towelHit->boundingBox();
  for (zr::Sprite* drop : face_.drops) {
    if (!drop->boundingBox().intersectsRect(hit)) continue;
    drop->stopAllActions();
    drop->setVisible(false);
    playRub(Rub::Towel);
  }
  for (zr::Sprite* drop : face_.drops)
    if (drop->numberOfRunningActions() > 0) return;

  spa::park(hand_.towel);
  spa::park(hand_.towelHit);
  st_.towelDrag = false;
  setPanelTowels(spa::kGreyed);
  showPanel();
  st_.showerBlocked = false;
  setEyeBlink();
  struct TowelStep {
    int toolId, station, from, to;
    SpaEvent event;
  };
  static constexpr TowelStep kSteps[] = {
      {3, 0, 2, 3, SpaEvent::Towel1},  {6, 1, 2, 3, SpaEvent::Towel2},
      {9, 2, 2, 3, SpaEvent::Towel3},  {16, 5, 2, 3, SpaEvent::Towel4},
      {19, 6, 2, 3, SpaEvent::Towel5}, {21, 7, 1, 2, SpaEvent::Towel6},
  };
  for (const TowelStep& step : kSteps)
    if (st_.toolId == step.toolId && advanceStation(step.station, step.from, step.to))
      celebrate(step.event);
}
