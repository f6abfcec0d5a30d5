// The washes: the five showers and their timed wash (the soap wash of shower 1 and the
// mask wash of every shower), the water drops a wash leaves, and the six towels that
// wipe them and move the washed station on.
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

constexpr SpaToolId kShowerIds[5] = {SpaToolId::Shower1, SpaToolId::Shower2, SpaToolId::Shower3,
                                     SpaToolId::Shower4, SpaToolId::Shower5};
constexpr SpaToolId kTowelIds[6] = {SpaToolId::Towel1, SpaToolId::Towel2, SpaToolId::Towel3,
                                    SpaToolId::Towel4, SpaToolId::Towel5, SpaToolId::Towel6};

bool isShowerId(SpaToolId id) {
  return std::find(std::begin(kShowerIds), std::end(kShowerIds), id) != std::end(kShowerIds);
}

void soapWash(SpaModel& m);
void maskWash(SpaModel& m);
void finishMaskWash(SpaModel& m);

}  // namespace

// --- Showers -----------------------------------------------------------------------------

void spa::pickShower(SpaModel& m, const SpaToolRow& row, zr::Vec2) {
  const int n = row.number;
  m.st.toolId = kShowerIds[n - 1];
  m.st.showerSoundId = gameAudio().playEffect("shower.mp3", true);
  m.strip.shower[n - 1]->setOpacity(0);
  stopEyeBlink(m);
  m.view->reorderChild(m.hand.shower, 60);
  m.hand.shower->setPosition(grip(m, kShowerGrip));
  m.hand.showerWater->setPosition(grip(m, kShowerWaterGrip));
  m.hand.showerWater->resetSystem();
  m.hand.showerHit->setPosition(grip(m, kShowerHitGrip));
  m.hand.showerHit->stopAllActions();
  m.hand.shower->setVisible(true);
  zr::Sprite* mask1 = m.face.mask[0];
  switch (n) {
    case 1:
      hideHint(m);
      if (mask1->getOpacity() != 0) m.st.showerBlocked = false;
      break;
    case 2:
      if (mask1->getOpacity() != 0) m.st.showerBlocked = false;
      break;
    case 3:
      mask1->setOpacity(255);
      break;
    case 4:
      mask1->setOpacity(255);
      m.st.showerBlocked = false;
      break;
    case 5:
      if (mask1->getOpacity() != 0) m.st.showerBlocked = false;
      mask1->setOpacity(255);
      break;
  }
}

void spa::moveShower(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.view->reorderChild(m.hand.shower, 61);
  m.hand.shower->setPosition(grip(m, kShowerGrip));
  m.hand.showerWater->setPosition(grip(m, kShowerWaterGrip));
  m.hand.showerHit->setPosition(grip(m, kShowerHitGrip));
  hidePanel(m);
  stopEyeBlink(m);
  // The hit sprite (scene layer) and face mask 1 (face layer) are compared as they are.
  // Every move over the face adds one more repeater, so the wash speeds up.
  if (m.hand.showerHit->boundingBox().intersectsRect(m.face.mask[0]->boundingBox()) &&
      !m.st.showerBlocked) {
    m.hand.showerHit->runAction(zr::RepeatForever::create(zr::Sequence::create(
        {zr::DelayTime::create(1.0f), zr::CallFunc::create(m.view, &SpaView::setShower)})));
  }
}

void spa::liftShower(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  if (!m.st.leftCucumberOn && !m.st.rightCucumberOn) setEyeBlink(m);
  for (zr::Sprite* shower : m.strip.shower) shower->setOpacity(255);
  m.hand.showerWater->stopSystem();
  m.hand.showerHit->stopAllActions();  // ends every wash repeater
  park(m.hand.showerHit);
  park(m.hand.shower);
  m.hand.shower->stopAllActions();
  showPanel(m);
}

void spa::setShower(SpaModel& m) {
  if (m.st.showerBlocked) return;
  if (m.st.toolId == SpaToolId::Shower1) soapWash(m);
  if (isShowerId(m.st.toolId)) maskWash(m);
}

namespace {

using namespace spa;

// The soap shower takes 2 off every foam patch a call; a patch that drops below 6 is
// rinsed away and takes 80 off the soap dirt (down to clean, never past it).
void soapWash(SpaModel& m) {
  bool rinsed = false;
  for (zr::Sprite* foam : m.face.foam) {
    if (foam->getOpacity() == 0) continue;
    rinsed = true;
    const int left = foam->getOpacity() - kWashStep;
    if (left >= kWashDone) {
      foam->setOpacity(static_cast<uint8_t>(left));
      continue;
    }
    foam->setOpacity(0);
    zr::Sprite* dirt = m.face.soapDirt;
    if (dirt->getOpacity() != 0 && m.st.soapApplied)
      dirt->setOpacity(static_cast<uint8_t>(std::max(0, dirt->getOpacity() - kSoapDirtStep)));
  }
  // Only a call that rinsed foam can finish the soap wash: a shower on a face with no
  // foam on it has washed no soap off.
  if (!rinsed) return;
  for (zr::Sprite* foam : m.face.foam)
    if (foam->getOpacity() != 0) return;

  m.st.showerBlocked = true;
  m.putAway(SpaTool::Shower);
  setIsSFX(m);
  stopLoopSound(m);
  gameAudio().stopEffect(m.st.showerSoundId);
  m.face.soapDirt->setOpacity(0);
  park(m.face.soapDirt);
  park(m.hand.shower);
  park(m.hand.showerHit);
  m.hand.showerWater->stopSystem();
  setDropAnimation(m);
  advanceStation(m, Station::Soap, 1, 2);
  celebrate(m, SpaEvent::SoapWash);
  showPanel(m);
  m.strip.towel[0]->setOpacity(255);
  m.strip.shower[0]->setOpacity(255);
}

// Every shower washes the three face masks by 2 a call, in 8-bit arithmetic: a mask at 0
// wraps to 254. The wash ends when face mask 1 drops below 6.
void maskWash(SpaModel& m) {
  for (zr::Sprite* mask : m.face.mask)
    mask->setOpacity(static_cast<uint8_t>(mask->getOpacity() - kWashStep));
  zr::log("%d", m.face.mask[0]->getOpacity());
  if (m.face.mask[0]->getOpacity() < kWashDone) finishMaskWash(m);
}

void finishMaskWash(SpaModel& m) {
  for (zr::Sprite* foam : m.face.foam)
    if (foam->getOpacity() != 0) foam->setOpacity(0);
  for (zr::Sprite* mask : m.face.mask) {
    m.face.layer->reorderChild(mask, -10);
    mask->setOpacity(255);
  }
  for (int k = 0; k < 5; ++k) {
    m.strip.towel[k]->setOpacity(255);
    m.strip.shower[k]->setOpacity(255);
  }
  setDropAnimation(m);
  setEyeBlink(m);
  setIsSFX(m);
  stopLoopSound(m);
  gameAudio().stopEffect(m.st.showerSoundId);
  m.st.showerBlocked = true;
  m.putAway(SpaTool::Shower);
  park(m.hand.shower);
  park(m.hand.showerHit);
  m.hand.showerWater->stopSystem();
  clearRenderTexture(m);
  showPanel(m);

  if (m.st.toolId == SpaToolId::Shower4 &&
      (m.st.bothCucumbersOn || m.st.leftCucumberOn || m.st.rightCucumberOn)) {
    // The cucumber station's shower takes the slices off; the panel gets new ones.
    const bool both = m.st.bothCucumbersOn;
    m.st.leftCucumberOn = m.st.rightCucumberOn = false;
    for (zr::Sprite* slice : m.face.placedCucumber)
      slice->runAction(zr::MoveBy::create(1.0f, designPoint(0, -1200)));
    for (int k = 1; k < 4; ++k) {
      if (both)
        m.strip.cucumber[k]->runAction(
            zr::Sequence::create({zr::DelayTime::create(2.0f), zr::Show::create()}));
      else
        m.strip.cucumber[k]->setVisible(true);
    }
  }

  static constexpr const char* kRemoved[3] = {"Removed BlueMask Dirt", "Removed OrangeMask Dirt",
                                              "Removed YellowMask Dirt"};
  for (int k = 0; k < 3; ++k) {
    if (!m.st.maskApplied[k]) continue;
    zr::log("%s", kRemoved[k]);
    m.st.maskApplied[k] = false;
    m.face.scrubDirt[k]->setOpacity(0);
    m.face.layer->reorderChild(m.face.scrubDirt[k], -10);
    if (k == 0) {
      m.strip.towel[1]->setOpacity(255);
      m.strip.shower[1]->setOpacity(255);
    }
  }

  // The station a shower washes, when it is waiting for its wash.
  struct WashStep {
    SpaToolId shower;
    Station station;
    SpaEvent event;
  };
  static constexpr WashStep kSteps[] = {
      {SpaToolId::Shower2, Station::Mask1, SpaEvent::Mask1Wash},
      {SpaToolId::Shower3, Station::Mask2, SpaEvent::Mask2Wash},
      {SpaToolId::Shower4, Station::Cucumbers, SpaEvent::CucumberWash},
      {SpaToolId::Shower5, Station::Mask3, SpaEvent::Mask3Wash},
  };
  for (const WashStep& step : kSteps)
    if (m.st.toolId == step.shower && advanceStation(m, step.station, 1, 2))
      celebrate(m, step.event);
}

}  // namespace

// --- Drops -------------------------------------------------------------------------------

// Each drop slides down, shrinks away and comes back, on its own rhythm. A wash starts
// them from their resting place and size, so that drops stopped half-way by an earlier
// wipe do not creep down the face or stay shrunk.
void spa::setDropAnimation(SpaModel& m) {
  for (int i = 0; i < kDropCount; ++i) {
    zr::Sprite* drop = m.face.drops[i];
    drop->stopAllActions();
    drop->setPosition(designPoint(kDrops[i].x, kDrops[i].y));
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

void spa::hideAndStopDrops(SpaModel& m) {
  for (zr::Sprite* drop : m.face.drops) {
    drop->setVisible(false);
    drop->stopAllActions();
  }
}

void spa::setPanelTowels(SpaModel& m, uint8_t opacity) {
  for (zr::Sprite* towel : m.strip.towel) towel->setOpacity(opacity);
}

void spa::disableDropsAndTowel(SpaModel& m) {
  hideAndStopDrops(m);
  setPanelTowels(m, kGreyed);
}

// --- Towels ------------------------------------------------------------------------------

void spa::pickTowel(SpaModel& m, const SpaToolRow& row, zr::Vec2) {
  m.st.toolId = kTowelIds[row.number - 1];
  stopEyeBlink(m);
  m.hand.towel->setOpacity(255);
  m.hand.towel->setPosition(grip(m, kTowelGrip));
  m.view->reorderChild(m.hand.towel, 60);
  m.strip.towel[row.number - 1]->setOpacity(0);
  m.hand.towelHit->setPosition(grip(m, kTowelHitGrip));
}

// The towel wipes every drop its hit sprite meets; when none is left running, the towel
// is done and moves its station on (only from the state named), with a celebration.
void spa::moveTowel(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.hand.towel->setPosition(grip(m, kTowelGrip));
  m.hand.towelHit->setScale(1.2f * meanScale());
  m.hand.towelHit->setPosition(grip(m, kTowelHitGrip));
  hidePanel(m);
  // The hit sprite (scene layer) and the drops (face layer) are compared as they are.
  const zr::Rect hit = m.hand.towelHit->boundingBox();
  for (zr::Sprite* drop : m.face.drops) {
    if (!drop->boundingBox().intersectsRect(hit)) continue;
    drop->stopAllActions();
    drop->setVisible(false);
    playRub(m, Rub::Towel);
  }
  for (zr::Sprite* drop : m.face.drops)
    if (drop->numberOfRunningActions() > 0) return;

  park(m.hand.towel);
  park(m.hand.towelHit);
  m.putAway(SpaTool::Towel);
  setPanelTowels(m, kGreyed);
  showPanel(m);
  m.st.showerBlocked = false;
  setEyeBlink(m);
  struct TowelStep {
    SpaToolId towel;
    Station station;
    int from, to;
    SpaEvent event;
  };
  static constexpr TowelStep kSteps[] = {
      {SpaToolId::Towel1, Station::Soap, 2, 3, SpaEvent::Towel1},
      {SpaToolId::Towel2, Station::Mask1, 2, 3, SpaEvent::Towel2},
      {SpaToolId::Towel3, Station::Mask2, 2, 3, SpaEvent::Towel3},
      {SpaToolId::Towel4, Station::Cucumbers, 2, 3, SpaEvent::Towel4},
      {SpaToolId::Towel5, Station::Mask3, 2, 3, SpaEvent::Towel5},
      {SpaToolId::Towel6, Station::Steam, 1, 2, SpaEvent::Towel6},
  };
  for (const TowelStep& step : kSteps)
    if (m.st.toolId == step.towel && advanceStation(m, step.station, step.from, step.to))
      celebrate(m, step.event);
}

void spa::liftTowel(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  setEyeBlink(m);
  park(m.hand.towel);
  m.hand.towel->setOpacity(0);
  setPanelTowels(m, 255);
  park(m.hand.towelHit);
  showPanel(m);
}
