// Station 3: the pimple remover takes the five pimples off, then the cotton bud the five
// marks they leave. Both test the pimple hit sprite (face layer) below the finger.
#include <cmath>

#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "shell/design_scale.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

void spa::pickPimpleRemover(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.st.toolId = SpaToolId::PimpleRemover;
  m.strip.pimpleRemover->setOpacity(0);
  m.hand.pimpleRemover->setOpacity(255);
  m.hand.pimpleRemover->setPosition(grip(m, kRemoverGrip));
  // A pimple's scale doubles as its state: above 0 it is still on the face, at 0 it has been taken
  // off. Only those left get a marker.
  for (int i = 0; i < kPimpleCount; ++i)
    if (m.face.pimple[i]->getScale() > 0) m.face.marker[i]->setVisible(true);
}

void spa::movePimpleRemover(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  // The pick sets only opacity and position, so visibility has to be set here.
  m.hand.pimpleRemover->setVisible(true);
  m.view->reorderChild(m.hand.pimpleRemover, 100);
  m.hand.pimpleRemover->setPosition(grip(m, kRemoverGrip));
  const zr::Vec2 f = toFace(m, m.st.touchPoint);
  // The offset is in face points, so its height shrinks to 0.8 on screen: 270 shows as 216 above
  // the finger. The remover itself sits 120 above it, which puts the hit sprite 96 higher than the
  // tool's position.
  m.face.pimpleHit->setPosition(f + designPoint(kRemoverHitGrip.x, kRemoverHitGrip.y));
  hidePanel(m);

  if (!m.st.pimplesDone) {
    const zr::Rect hit = m.face.pimpleHit->boundingBox();
    for (int i = 0; i < kPimpleCount; ++i) {
      zr::Sprite* pimple = m.face.pimple[i];
      // Pimples and hit sprite share the face layer, so their boxes compare directly. One move can
      // take off several pimples.
      if (!(pimple->getScale() > 0) || !pimple->boundingBox().intersectsRect(hit)) continue;
      pimple->setScale(0);
      // The position must be read before park() overwrites it. The height is cut first and then
      // lowered by 20, so 535.7 gives 515.
      const zr::Vec2 at = pimple->getPosition();
      addBurst(m.view, "New_pimple.plist", {at.x, std::trunc(at.y) - 20});
      park(pimple);
      m.face.marker[i]->setVisible(false);
      setIsSFX(m);
      playDirectly(m, "pimple remove.mp3");
    }
  }
  // Any pimple left ends the move here; the steps below run in the same move that takes the last
  // one.
  for (zr::Sprite* pimple : m.face.pimple)
    if (pimple->getScale() > 0) return;
  setStation(m, Station::Pimples, 1);
  m.st.pimplesDone = true;
  celebrate(m, SpaEvent::Pimples);
  hideAndPark(m.hand.pimpleRemover);
  park(m.face.pimpleHit);
  m.putAway(SpaTool::PimpleRemover);
  m.strip.pimpleRemover->setOpacity(255);
}

// The held remover is hidden by opacity here, which the next pick sets back to 255. All markers
// go, and that pick shows again those whose pimples are left.
void spa::liftPimpleRemover(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.strip.pimpleRemover->setOpacity(255);
  m.hand.pimpleRemover->setOpacity(0);
  park(m.hand.pimpleRemover);
  park(m.face.pimpleHit);
  for (zr::Sprite* marker : m.face.marker) marker->setVisible(false);
  showPanel(m);
}

void spa::pickBud(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.st.toolId = SpaToolId::Bud;
  m.hand.bud->setPosition(m.st.touchPoint);
  m.hand.bud->setVisible(true);
  m.strip.budBottle[1]->setOpacity(0);
  // Mark i uses the same marker as pimple i, so the markers now point at the marks still to be
  // rubbed away.
  for (int i = 0; i < kPimpleCount; ++i)
    if (m.face.mark[i]->getScale() > 0) m.face.marker[i]->setVisible(true);
}

// The bud moves station 3 on only if the pimples were gone before its last mark; once
// every mark is gone it does nothing more in this scene.
void spa::moveBud(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  // The scale sizes the hit sprite's box, so it is set before the box is read below.
  m.face.pimpleHit->setScale(meanScale());
  m.hand.bud->setVisible(true);
  m.hand.bud->setPosition(grip(m, kRemoverGrip));
  const zr::Vec2 f = toFace(m, m.st.touchPoint);
  m.face.pimpleHit->setPosition(f + designPoint(kBudHitGrip.x, kBudHitGrip.y));
  hidePanel(m);

  if (!m.st.budDone) {
    const zr::Rect hit = m.face.pimpleHit->boundingBox();
    for (int i = 0; i < kPimpleCount; ++i) {
      zr::Sprite* mark = m.face.mark[i];
      // A mark counts only while its marker shows, besides having a scale above 0 and touching the
      // hit sprite. The pick must therefore have turned the marker on.
      if (!(mark->getScale() > 0) || !m.face.marker[i]->isVisible() ||
          !mark->boundingBox().intersectsRect(hit))
        continue;
      mark->setScale(0);
      m.face.marker[i]->setVisible(false);
      playDirectly(m, "COTTON BUD RUB.mp3");
    }
  }
  for (zr::Sprite* mark : m.face.mark)
    if (mark->getScale() > 0) return;
  advanceStation(m, Station::Pimples, 1, 2);
  // No lift follows this, so the bottle, the bud and the panel are put back below, as liftBud()
  // would do.
  m.putAway(SpaTool::Bud);
  m.st.budDone = true;
  celebrate(m, SpaEvent::Marks);
  setIsSFX(m);
  stopLoopSound(m);
  m.strip.budBottle[1]->setOpacity(255);
  hideAndPark(m.hand.bud);
  park(m.face.pimpleHit);
  showPanel(m);
}

void spa::liftBud(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.strip.budBottle[1]->setOpacity(255);
  hideAndPark(m.hand.bud);
  for (zr::Sprite* marker : m.face.marker) marker->setVisible(false);
  showPanel(m);
}
