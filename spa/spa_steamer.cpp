// Station 7's first step: the steamer held over face mask 1 completes on the 101st counted
// move of one drag; lifting the finger loses the count.
#include "engine/base/log.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

void spa::pickSteamer(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.st.toolId = SpaToolId::Steamer;
  m.hand.steamer->setPosition(grip(m, kSteamerGrip));
  m.hand.steamer->setVisible(true);
  m.hand.steam->setPosition(grip(m, kSteamGrip));
  m.hand.steam->resetSystem();
  m.strip.steamer->setOpacity(0);
}

void spa::moveSteamer(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  disableDropsAndTowel(m);
  m.hand.steamer->setVisible(true);
  m.hand.steamer->setPosition(grip(m, kSteamerGrip));
  m.hand.steam->setPosition(grip(m, kSteamGrip));
  hidePanel(m);
  // The steamer (scene layer) and face mask 1 (face layer) are compared as they are.
  if (!m.hand.steamer->boundingBox().intersectsRect(m.face.mask[0]->boundingBox()) ||
      m.st.steamDone)
    return;
  playRub(m, Rub::Steamer);
  if (m.st.steamCount++ == 100) {
    m.st.steamCount = 0;
    m.st.steamDone = true;
    m.view->scheduleOnce(&SpaView::steamComplete, 0);
  }
  zr::log("_steamCNT : %d", m.st.steamCount);
}

void spa::liftSteamer(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.st.steamCount = 0;
  hideAndPark(m.hand.steamer);
  park(m.hand.steam);
  m.strip.steamer->setOpacity(255);
  showPanel(m);
}

// The next frame after the count completes: the steamer goes back and the face is left
// wet for towel 6. Only the first completion moves station 7 on and celebrates; after
// paging clears the latch it only redoes the clean-up.
void spa::steamComplete(SpaModel& m) {
  stopLoopSound(m);
  setIsSFX(m);
  m.putAway(SpaTool::Steamer);
  m.strip.steamer->setOpacity(255);
  setDropAnimation(m);
  m.hand.steam->stopSystem();
  park(m.hand.steam);
  hideAndPark(m.hand.steamer);
  showPanel(m);
  m.strip.towel[5]->setOpacity(255);
  m.st.steamDone = false;
  if (m.st.steamOnce) return;
  m.st.steamOnce = true;
  setStation(m, Station::Steam, 1);
  celebrate(m, SpaEvent::Steam);
}
