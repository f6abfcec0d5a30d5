// Station 8's first step: the nose strip laid on its target, then pulled off with the
// blackheads half a second later.
#include "effects/sound_action.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

namespace {

// Puts a delay in front of `action`, so parts on different nodes can be started together and still
// begin at their own times.
zr::FiniteTimeAction* after(float seconds, zr::FiniteTimeAction* action) {
  return zr::Sequence::create({zr::DelayTime::create(seconds), action});
}

}  // namespace

void spa::pickStrip(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  // The nose strip leaves toolId as it was.
  m.strip.noseBox[2]->setOpacity(0);
  m.strip.noseBox[1]->setOpacity(0);
  m.hand.strip->setPosition(grip(m, kStripGrip));
  m.hand.strip->setVisible(true);
  disableDropsAndTowel(m);
  // Once the strip is done its target stays hidden, as moveStrip() no longer accepts a placement.
  if (!m.st.stripDone) m.hand.stripTarget->setVisible(true);
}

void spa::moveStrip(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.hand.strip->setPosition(grip(m, kStripGrip));
  hidePanel(m);
  // Both pictures are children of the scene layer, so their boxes compare directly. Until they
  // meet, the strip just follows the finger; the two flags keep it from being laid twice.
  if (!m.hand.strip->boundingBox().intersectsRect(m.hand.stripTarget->boundingBox()) ||
      m.st.stripPlaced || m.st.stripDone)
    return;
  disableDropsAndTowel(m);
  m.st.stripPlaced = true;
  // This ends the hold without a lift, so the target and the held strip are hidden here rather
  // than in liftStrip().
  m.putAway(SpaTool::Strip);
  m.hand.stripTarget->setVisible(false);
  hideAndPark(m.hand.strip);
  m.face.placedStrip->setVisible(true);
  playDirectly(m, "tape apply.mp3");
  m.st.stripDone = true;
  m.view->scheduleOnce(&SpaView::noseComplete, 0.5f);
}

void spa::liftStrip(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.strip.noseBox[2]->setOpacity(255);
  m.strip.noseBox[1]->setOpacity(255);
  park(m.hand.strip);
  m.hand.stripTarget->setVisible(false);
  showPanel(m);
}

// Sound, blackheads and strip all wait 1 s, then start together; the box fades back in from 2 s to
// 3 s, after the strip's move has ended. The station and the celebration do not wait for them.
void spa::noseComplete(SpaModel& m) {
  m.sequencer->runAction(after(1.0f, SoundAction::create("tape release.mp3", 0.5f)));
  m.face.noseDirt->runAction(zr::Sequence::create(
      {zr::DelayTime::create(1.0f), zr::FadeOut::create(1.0f), zr::Hide::create()}));
  // The face layer is squeezed to 0.8 of its height, so 500 points down show as 400.
  m.face.placedStrip->runAction(after(1.0f, zr::MoveBy::create(1.0f, designPoint(0, -500))));
  m.strip.noseBox[2]->runAction(after(2.0f, zr::FadeIn::create(1.0f)));
  showPanel(m);
  stopLoopSound(m);
  setIsSFX(m);
  setStation(m, Station::NoseStrip, 1);
  celebrate(m, SpaEvent::NoseStrip);
}
