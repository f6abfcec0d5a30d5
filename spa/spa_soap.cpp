// The soap (station 0's first step): picked from its dish, rubbed over the six foam
// patches until all are full, then put back as a used bar.
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "shell/design_scale.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

namespace {

// Adds one soap hit to a foam patch: 5 more, and full once past 230 (47 hits from 0).
uint8_t foamed(uint8_t opacity) {
  if (opacity >= 251) return opacity;
  const int next = opacity + 5;
  return next > 230 ? 255 : static_cast<uint8_t>(next);
}

}  // namespace

void spa::pickSoap(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.st.toolId = SpaToolId::Soap;
  for (zr::Sprite* foam : m.face.foam) m.face.layer->reorderChild(foam, 60);
  m.strip.soap[1]->stopAllActions();
  m.strip.soap[1]->setOpacity(0);
  m.strip.soap[2]->setOpacity(0);
  m.hand.soap->setPosition(grip(m, kSoapGrip));
  m.hand.soap->setVisible(true);
  stopEyeBlink(m);
  m.hand.bubbles->resetSystem();
  hideHint(m);
  pulse(m.strip.soap[1]);
}

void spa::moveSoap(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  disableDropsAndTowel(m);
  m.strip.layer->reorderChild(m.strip.soap[1], 100);
  m.strip.soap[1]->stopAllActions();
  m.hand.soap->setPosition(grip(m, kSoapGrip));
  m.view->reorderChild(m.hand.soap, 60);
  hidePanel(m);
  m.hand.bubbles->setPosition(m.hand.soap->getPosition());

  const zr::Vec2 p = toFace(m, m.hand.soap->getPosition());
  for (zr::Sprite* foam : m.face.foam) {
    if (!foam->boundingBox().containsPoint(p)) continue;
    foam->setOpacity(foamed(foam->getOpacity()));
    hideAndStopDrops(m);
    m.strip.towel[0]->setOpacity(kGreyed);
    playRub(m, Rub::Soap);
    bool full = true;
    for (zr::Sprite* f : m.face.foam) full = full && f->getOpacity() == 255;
    if (!full || m.st.soapFinished) continue;
    m.st.soapFinished = m.st.soapApplied = true;
    showPanel(m);
    m.putAway(SpaTool::Soap);
    m.strip.soap[1]->setOpacity(0);
    m.strip.soap[2]->setOpacity(255);
    m.strip.soap[1]->setPosition(designPoint(kSoapRest.x, kSoapRest.y));
    m.strip.soap[2]->setPosition(designPoint(kSoapRest.x, kSoapRest.y));
    hideAndPark(m.hand.soap);
    setEyeBlink(m);
    hideHint(m);
    m.hand.bubbles->stopSystem();
    park(m.hand.bubbles);
    if (!m.st.celebrated[static_cast<int>(SpaEvent::SoapFoam)]) {
      setStation(m, Station::Soap, 1);
      celebrate(m, SpaEvent::SoapFoam);
    }
  }
}

// Dropped unfinished, the soap pulses again in its dish and the start hint comes back.
void spa::liftSoap(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  if (!m.st.soapApplied) {
    m.strip.soap[1]->setOpacity(255);
    m.strip.soap[1]->stopAllActions();
    pulse(m.strip.soap[1]);
    startingIndication(m);
  }
  hideAndPark(m.hand.soap);
  m.strip.soap[1]->setOpacity(255);
  m.strip.layer->reorderChild(m.strip.soap[1], 10);
  m.strip.soap[1]->setPosition(designPoint(kSoapRest.x, kSoapRest.y));
  m.strip.layer->reorderChild(m.strip.soap[3], 20);
  m.hand.bubbles->stopSystem();
  park(m.hand.bubbles);
  setEyeBlink(m);
  showPanel(m);
}
