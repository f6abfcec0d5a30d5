// Station 8's second step: the powder brush touches the ten powder points. Powdering
// before the nose strip plays the celebration and leaves the station as it is.
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

void spa::pickPowder(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  // The powder brush leaves toolId as it was; it shows from the first move.
  m.strip.powderBottle[2]->setOpacity(0);
  m.strip.powderBottle[1]->setOpacity(0);
  m.hand.powderBrush->setPosition(m.st.touchPoint);
  m.st.powderHit = {};
}

void spa::movePowder(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.hand.powderBrush->setVisible(true);
  m.hand.powderBrush->setPosition(grip(m, kPowderGrip));
  hidePanel(m);
  const zr::Rect brush = m.hand.powderBrush->boundingBox();
  for (int i = 0; i < kPowderPointCount; ++i) {
    if (!brush.intersectsRect(pointBox(kPowderPoints[i]))) continue;
    m.st.powderHit[i] = true;
    m.hand.powder->setPosition(grip(m, kPowderDustGrip));
    playRub(m, Rub::Powder);
  }
  for (bool hit : m.st.powderHit)
    if (!hit) return;
  m.putAway(SpaTool::Powder);
  m.hand.powderBrush->setVisible(false);
  m.strip.powderBottle[2]->setOpacity(255);
  m.strip.powderBottle[1]->setOpacity(255);
  park(m.hand.powder);
  stopLoopSound(m);
  setIsSFX(m);
  m.st.powderHit = {};
  showPanel(m);
  advanceStation(m, Station::NoseStrip, 1, 2);
  celebrate(m, SpaEvent::Powder);
}

void spa::liftPowder(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.strip.powderBottle[2]->setOpacity(255);
  m.strip.powderBottle[1]->setOpacity(255);
  park(m.hand.powder);
  park(m.hand.powderBrush);
  showPanel(m);
}
