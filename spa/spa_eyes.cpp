// The eyes: the eye patches (station 4's first step; both on lifts the dark circles),
// the tweezers that pluck the ten stray brow hairs (station 4's second step), and the
// cucumber slices on both eyes (station 5's first step).
#include "effects/frame_animation.h"
#include "effects/sound_action.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

namespace {

// Delays an action by putting a wait in front of it; the caller still has to run the result on a
// node.
zr::FiniteTimeAction* after(float seconds, zr::FiniteTimeAction* action) {
  return zr::Sequence::create({zr::DelayTime::create(seconds), action});
}

// A piece put on the face first stops what paging left running on it (the slide away of
// the last round's piece), or that slide would carry the new piece off the face.
void placePatch(SpaModel& m, int side) {
  // `side` is 1 for left and 2 for right, hence the index side - 1. The stop has to come before
  // resetEyeDirt below, which starts this round's slide on the same sprites and would have it
  // cancelled.
  m.face.placedPatch[side - 1]->stopAllActions();
  m.st.lastPatchSide = side;
  (side == 1 ? m.st.leftPatchOn : m.st.rightPatchOn) = true;
  // The first patch makes the count 1. The second makes it 2, then 3, and resetEyeDirt sets it
  // back to 0 and clears both side flags before this function goes on.
  m.st.patchCount = m.st.patchCount == 0 ? 1 : 2;
  if (m.st.patchCount == 2) {
    m.st.patchCount = 3;
    spa::resetEyeDirt(m);
  }
  m.putAway(SpaTool::Patch);
  spa::playDirectly(m, "tape apply.mp3");
  spa::hideAndPark(m.hand.patch);
  for (zr::Sprite* target : m.face.patchTarget) target->setVisible(false);
  zr::Sprite* placed = m.face.placedPatch[side - 1];
  // After a second patch the slide is already queued, but it waits 1.5 s, so the patch is in place
  // and visible before it moves.
  const zr::Vec2 at = spa::kPlacedPatches[side - 1].at;
  placed->setPosition(designPoint(at.x, at.y));
  placed->setVisible(true);
}

// Scale 0 is the mark of a plucked hair: moveTweezers skips such hairs and counts a brow as clear
// when all of its hairs have it. The burst takes the hair's position as it stands.
void pluckHair(SpaModel& m, zr::Sprite* hair, int side) {
  spa::addBurst(m.view, "eyebrow_pra.plist", hair->getPosition());
  spa::playRub(m, spa::Rub::Tweezers);
  hair->setScale(0);
  m.hand.browTarget[side]->setVisible(false);
  spa::setEyeBrowRemoverAnimation(m);
}

// `side` is 0 for left and 1 for right here, unlike in placePatch. The slice and the eyeball are
// both children of the face layer, so the eyeball's position can be copied without conversion.
void placeCucumber(SpaModel& m, int side) {
  spa::stopEyeBlink(m);
  m.putAway(SpaTool::Cucumber);
  m.hand.cucumber->setVisible(false);
  zr::Sprite* placed = m.face.placedCucumber[side];
  placed->stopAllActions();
  placed->setPosition(m.face.eyeBall[side]->getPosition());
  placed->setVisible(true);
  spa::hideAndStopDrops(m);
  m.strip.towel[3]->setOpacity(spa::kGreyed);
  spa::playDirectly(m, "Cucumber put.mp3");
  // Hiding both markers also ends placing for this pick, since moveCucumber accepts a slice only
  // where the marker is visible.
  for (zr::Sprite* target : m.hand.cucumberTarget) target->setVisible(false);
  (side == 0 ? m.st.leftCucumberOn : m.st.rightCucumberOn) = true;
}

}  // namespace

// --- Eye patches -------------------------------------------------------------------------

void spa::pickPatch(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.st.toolId = SpaToolId::Patch;
  m.hand.patch->setPosition(m.st.touchPoint);
  m.hand.patch->setVisible(true);
  // The strip gives up picture 2 for the first patch and picture 3 for the second; liftPatch
  // brings them back by the same count.
  if (m.st.patchCount == 0) m.strip.eyePatch[2]->setVisible(false);
  if (m.st.patchCount == 1) m.strip.eyePatch[3]->setVisible(false);
  if (stationState(m, Station::EyePatches) == 1) return;
  // Only sides still free get a marker: lastPatchSide 0 shows both, 1 shows just the right one and
  // 2 just the left one.
  if (m.st.lastPatchSide != 2) m.face.patchTarget[1]->setVisible(true);
  if (m.st.lastPatchSide != 1) m.face.patchTarget[0]->setVisible(true);
}

void spa::movePatch(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.hand.patch->setVisible(true);
  m.hand.patch->setPosition(grip(m, kPatchGrip));
  hidePanel(m);
  // The test point lies 40 design units from the patch's position and is converted to face
  // coordinates, because the markers belong to the face layer. Their boxes count even while the
  // markers are hidden.
  const zr::Vec2 probe = toFace(m, m.hand.patch->getPosition()) + designPoint(0, 40);
  if (m.face.patchTarget[0]->boundingBox().containsPoint(probe) && !m.st.leftPatchOn)
    placePatch(m, 1);
  else if (m.face.patchTarget[1]->boundingBox().containsPoint(probe) && !m.st.rightPatchOn)
    placePatch(m, 2);
}

void spa::liftPatch(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.hand.patch->setVisible(false);
  // With no patch placed both strip pictures return; with one placed only picture 3 does, as
  // picture 2 stands for the patch already on the face.
  if (m.st.patchCount == 0) m.strip.eyePatch[2]->setVisible(true);
  if (m.st.patchCount <= 1) m.strip.eyePatch[3]->setVisible(true);
  for (zr::Sprite* target : m.face.patchTarget) target->setVisible(false);
  showPanel(m);
}

// Both patches on: they stay 1.5 s, slide away, and the dark circles fade.
void spa::resetEyeDirt(SpaModel& m) {
  setIsSFX(m);
  stopLoopSound(m);
  m.sequencer->runAction(after(1.5f, SoundAction::create("tape release.mp3", 0.5f)));
  // Count, last side and flags go back to their starting values, so the patches can be placed
  // again in a later round.
  m.st.patchCount = 0;
  m.st.lastPatchSide = 0;
  m.st.leftPatchOn = m.st.rightPatchOn = false;
  showPanel(m);
  for (zr::Sprite* patch : m.face.placedPatch)
    patch->runAction(
        zr::Sequence::create({zr::DelayTime::create(1.5f),
                              zr::MoveBy::create(1.0f, designPoint(0, -850)), zr::Hide::create()}));
  // The strip pictures come back at 1.5 s, just as the placed patches begin their slide of 1 s.
  m.strip.eyePatch[2]->runAction(after(1.5f, zr::Show::create()));
  m.strip.eyePatch[3]->runAction(after(1.5f, zr::Show::create()));
  // The dark circles wait until 1.0 s, fade until 2.0 s, shrink to nothing until 3.0 s and are
  // then moved off the screen.
  m.face.belowEyes->runAction(
      zr::Sequence::create({zr::DelayTime::create(1.0f), zr::FadeOut::create(1.0f),
                            zr::ScaleTo::create(1.0f, 0), zr::Place::create(kOffScreen)}));
  setStation(m, Station::EyePatches, 1);
  celebrate(m, SpaEvent::EyePatches);
}

// --- Tweezers ----------------------------------------------------------------------------

void spa::pickTweezers(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.st.toolId = SpaToolId::Tweezers;
  m.strip.tweezers->setVisible(false);
  m.hand.tweezers->setPosition(m.st.touchPoint);
  m.hand.tweezers->setVisible(true);
  // The towel's hit sprite doubles as the tip of the tweezers, so its scale is set for this tool
  // at each pick.
  m.hand.towelHit->setScale(0.5f * meanScale());
  for (zr::Sprite* target : m.hand.browTarget) target->setVisible(true);
}

// The tweezers move station 4 on only if both eye patches have been placed (state 1).
void spa::moveTweezers(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.hand.tweezers->setPosition(grip(m, kTweezerGrip));
  m.hand.towelHit->setPosition(grip(m, kTweezerHitGrip));
  hidePanel(m);
  const zr::Vec2 p = toFace(m, m.hand.towelHit->getPosition());

  if (!m.st.browsDone) {
    // One move can pluck several hairs if their boxes overlap at the tip. Within a pair the right
    // hair is tried only when the left one was not plucked in this step.
    for (int k = 0; k < kHairCount; ++k) {
      zr::Sprite* left = m.face.leftHair[k];
      zr::Sprite* right = m.face.rightHair[k];
      if (left->boundingBox().containsPoint(p) && left->getScale() > 0)
        pluckHair(m, left, 0);
      else if (right->boundingBox().containsPoint(p) && right->getScale() > 0)
        pluckHair(m, right, 1);
    }
  }
  auto cleared = [](const std::array<zr::Sprite*, kHairCount>& hairs) {
    for (zr::Sprite* hair : hairs)
      if (hair->getScale() > 0) return false;
    return true;
  };
  const bool leftClear = cleared(m.face.leftHair), rightClear = cleared(m.face.rightHair);
  if (leftClear) hideAndPark(m.hand.browTarget[0]);
  if (rightClear) hideAndPark(m.hand.browTarget[1]);
  if (!leftClear || !rightClear) return;

  m.putAway(SpaTool::Tweezers);
  hideAndPark(m.hand.tweezers);
  showPanel(m);
  playDirectly(m, "eyebrow hair pick.mp3");
  // A pending call is dropped first, so that the 0.4 s are counted from the sound just played.
  m.view->unschedule(&SpaView::setIsSFX);
  m.view->scheduleOnce(&SpaView::setIsSFX, 0.4f);
  park(m.hand.towelHit);
  m.strip.tweezers->setVisible(true);
  m.st.browsDone = true;
  advanceStation(m, Station::EyePatches, 1, 2);
  celebrate(m, SpaEvent::Eyebrows);
}

// Plucked hairs keep their scale of 0, so the next pick goes on with those that are left.
void spa::liftTweezers(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  park(m.hand.tweezers);
  m.strip.tweezers->setVisible(true);
  for (zr::Sprite* target : m.hand.browTarget) target->setVisible(false);
  showPanel(m);
}

void spa::setEyeBrowRemoverAnimation(SpaModel& m) {
  // Without this check a second hair plucked during the animation would start another one on the
  // same sprite, and the two would compete for its picture.
  if (m.hand.tweezers->numberOfRunningActions() > 0) return;
  m.hand.tweezers->runAction(zr::Repeat::create(
      frameAnimation({"SpaV_Move4_Twizzers_closed.png", "SpaV_Move4_Twizzers_open.png"}, 0.1f), 2));
}

// --- Cucumbers ---------------------------------------------------------------------------

void spa::pickCucumber(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  m.st.toolId = SpaToolId::Cucumber;
  stopEyeBlink(m);
  m.strip.cucumber[3]->setVisible(false);
  m.hand.cucumber->setPosition(m.st.touchPoint);
  m.hand.cucumber->setVisible(true);
  const bool left = m.st.leftCucumberOn, right = m.st.rightCucumberOn;
  // While the station is unfinished, markers appear only over eyes without a slice. With one slice
  // on the face and one in the hand, strip pictures 1, 2 and 3 all end up hidden.
  if (stationState(m, Station::Cucumbers) != 1) {
    if (!left && !right) {
      for (zr::Sprite* target : m.hand.cucumberTarget) target->setVisible(true);
    } else if (right && !left) {
      m.strip.cucumber[1]->setVisible(false);
      m.strip.cucumber[3]->setVisible(false);
      m.hand.cucumberTarget[0]->setVisible(true);
    } else if (left && !right) {
      m.strip.cucumber[1]->setVisible(false);
      m.strip.cucumber[2]->setVisible(false);
      m.hand.cucumberTarget[1]->setVisible(true);
    }
  }
  if (left || right) m.strip.cucumber[2]->setVisible(false);
}

void spa::moveCucumber(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  disableDropsAndTowel(m);
  m.hand.cucumber->setPosition(grip(m, kCucumberGrip));
  hidePanel(m);
  // The slice (scene layer) and the eyeballs (face layer) are compared as they are.
  const zr::Rect slice = m.hand.cucumber->boundingBox();
  // The marker must be visible as well as the eye touched. As placeCucumber hides both markers,
  // one pick places at most one slice, and the second needs a new pick.
  if (slice.intersectsRect(m.face.eyeBall[0]->boundingBox()) &&
      m.hand.cucumberTarget[0]->isVisible()) {
    if (!m.st.leftCucumberOn) placeCucumber(m, 0);
  } else if (slice.intersectsRect(m.face.eyeBall[1]->boundingBox()) &&
             m.hand.cucumberTarget[1]->isVisible() && !m.st.rightCucumberOn) {
    placeCucumber(m, 1);
  }
  m.st.bothCucumbersOn = m.st.leftCucumberOn && m.st.rightCucumberOn;
  if (!m.st.bothCucumbersOn) return;
  showPanel(m);
  setStation(m, Station::Cucumbers, 1);
  for (zr::Sprite* target : m.hand.cucumberTarget) target->setOpacity(0);
  // The red overlays wait 3 s, fade for 1 s and are hidden at 4 s, under the slices.
  for (zr::Sprite* red : m.face.redEye)
    red->runAction(zr::Sequence::create(
        {zr::DelayTime::create(3.0f), zr::FadeOut::create(1.0f), zr::Hide::create()}));
  celebrate(m, SpaEvent::Cucumbers);
}

void spa::liftCucumber(SpaModel& m, const SpaToolRow&, zr::Vec2) {
  setEyeBlink(m);
  hideAndPark(m.hand.cucumber);
  // The strip follows the number of slices placed: none shows pictures 1 to 3, one shows 1 and 2
  // without 3, and two leave the strip as it is.
  const int on = (m.st.leftCucumberOn ? 1 : 0) + (m.st.rightCucumberOn ? 1 : 0);
  if (on == 0) {
    for (int k = 1; k < 4; ++k) m.strip.cucumber[k]->setVisible(true);
  } else if (on == 1) {
    m.strip.cucumber[1]->setVisible(true);
    m.strip.cucumber[2]->setVisible(true);
    m.strip.cucumber[3]->setVisible(false);
  }
  for (zr::Sprite* target : m.hand.cucumberTarget) target->setVisible(false);
  showPanel(m);
}
