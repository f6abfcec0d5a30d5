// What each tool does while the finger drags it: the soap's foam, the mask brushes'
// stamps, the pimple remover and the cotton bud, the eye patches, the tweezers, the
// cucumber slices, the steamer, the nose strip and the powder brush.
#include <cmath>

#include "effects/frame_animation.h"
#include "effects/hint_animation.h"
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

// Adds one soap hit to a foam patch: 5 more, and full once past 230 (47 hits from 0).
uint8_t foamed(uint8_t opacity) {
  // A patch that is already full stays at 255, so rubbing it again changes nothing.
  if (opacity >= 251) return opacity;
  // The sum is made as an int, so it cannot wrap round as it would in eight bits.
  const int next = opacity + 5;
  // 225 becomes 230 and stays below full, while 230 becomes 235 and so jumps to 255. The jump
  // matters because moveSoap counts a patch as full at exactly 255.
  return next > 230 ? 255 : static_cast<uint8_t>(next);
}

// A little burst where a pimple or a hair was, at its own position cut to whole numbers.
void addBurst(zr::Node* parent, const char* file, zr::Vec2 at) {
  auto* burst = zr::ParticleSystem::create(file);
  burst->setScale(meanScale());
  burst->setPosition({std::trunc(at.x), std::trunc(at.y)});
  parent->addChild(burst, 10);
}

}  // namespace

// --- Soap ----------------------------------------------------------------------------

void SpaView::moveSoap() {
  disableDropsAndTowel();
  strip_.layer->reorderChild(strip_.soap[1], 100);
  // The bar in the dish pulses through an endless action, so it has to be stopped here or it would
  // go on pulsing during the drag.
  strip_.soap[1]->stopAllActions();
  hand_.soap->setPosition(grip(spa::kSoapGrip));
  reorderChild(hand_.soap, 60);
  hidePanel();
  hand_.bubbles->setPosition(hand_.soap->getPosition());

  // The soap is placed in scene space and the patches in the face layer's, so its position is
  // converted before the boxes are tested.
  const zr::Vec2 p = toFace(hand_.soap->getPosition());
  // The loop goes on after a hit: where patches overlap, one move adds foam to each patch under
  // the soap.
  for (zr::Sprite* foam : face_.foam) {
    if (!foam->boundingBox().containsPoint(p)) continue;
    foam->setOpacity(foamed(foam->getOpacity()));
    hideAndStopDrops();
    strip_.towel[0]->setOpacity(spa::kGreyed);
    playRub(Rub::Soap);
    // All the patches are looked at again after each hit, because the hit that fills the last one
    // has to finish the step at once.
    bool full = true;
    for (zr::Sprite* f : face_.foam) full = full && f->getOpacity() == 255;
    // soapFinished lets the finish run once a round, even if a later patch in this same loop is
    // hit too. Paging clears it, so the soap can be used again.
    if (!full || st_.soapFinished) continue;
    st_.soapFinished = st_.soapApplied = true;
    showPanel();
    st_.soapDrag = false;
    strip_.soap[1]->setOpacity(0);
    strip_.soap[2]->setOpacity(255);
    // Both bars go to the same resting place; their opacities decide that the used one, soap[2],
    // is seen.
    strip_.soap[1]->setPosition(designPoint(spa::kSoapRest.x, spa::kSoapRest.y));
    strip_.soap[2]->setPosition(designPoint(spa::kSoapRest.x, spa::kSoapRest.y));
    spa::hideAndPark(hand_.soap);
    setEyeBlink();
    if (hintHand()) hintHand()->hideHint();
    hand_.bubbles->stopSystem();
    spa::park(hand_.bubbles);
    // In a later round the foam can fill again while this event is still marked as played. The
    // soap is then put away as usual, but station 0 keeps its state instead of falling back to 1.
    if (!st_.celebrated[static_cast<int>(SpaEvent::SoapFoam)]) {
      setStation(0, 1);
      celebrate(SpaEvent::SoapFoam);
    }
  }
}

// --- Mask brushes ----------------------------------------------------------------------

void SpaView::moveMaskBrush(int n) {
  // One row for each mask, so that the three brushes share the code below.
  struct MaskKind {
    // A pointer to member, through which the finish clears the drag flag of the brush in use.
    bool SpaState::*drag;
    Rub rub;
    int station;
    SpaEvent applied;
  };
  // The row order is the mask number, not the station number: mask 3 belongs to station 6.
  static constexpr MaskKind kKinds[3] = {
      {&SpaState::mask1Drag, Rub::Mask1, 1, SpaEvent::Mask1Applied},
      {&SpaState::mask2Drag, Rub::Mask2, 2, SpaEvent::Mask2Applied},
      {&SpaState::mask3Drag, Rub::Mask3, 6, SpaEvent::Mask3Applied},
  };
  // n counts from 1 and must be 1, 2 or 3; it is used as an index without a check.
  const MaskKind& kind = kKinds[n - 1];
  zr::Sprite* mask = face_.mask[n - 1];
  disableDropsAndTowel();
  hand_.maskBrush->setPosition(grip(spa::kBrushGrip));
  hidePanel();
  hand_.eraser->setRotation(static_cast<float>(zr::rng().next() % 360));
  // The eraser (scene layer) and the mask (face layer) are compared as they are.
  if (hand_.eraser->boundingBox().intersectsRect(mask->boundingBox())) playRub(kind.rub);
  // The stamps run from the previous touch to this one, as a fast finger can jump far between two
  // moves. The check points are marked after that and then tested, so the last stamp counts in
  // this same move.
  stampAlong(st_.touchPoint, previousTouch_);
  markCheckPoints();
  if (!allCheckPointsHit()) return;

  st_.*kind.drag = false;
  st_.maskApplied[n - 1] = true;
  // The shower does nothing while this is set, so it is cleared here to let the new mask be washed
  // off.
  st_.showerBlocked = false;
  // State 1 is not yet done: the mask stations are done at state 3.
  setStation(kind.station, 1);
  clearRenderTexture();
  celebrate(kind.applied);
  auto& pots = strip_.maskPot[n - 1];
  pots[2]->setVisible(true);
  // Mask 1 gets one pot picture back, pots[2]; masks 2 and 3 get pots[1] back as well.
  if (n != 1) pots[1]->setVisible(true);
  spa::park(hand_.maskBrush);
  showPanel();
}

// --- Pimples and marks ---------------------------------------------------------------

void SpaView::movePimpleRemover() {
  hand_.pimpleRemover->setVisible(true);
  reorderChild(hand_.pimpleRemover, 100);
  hand_.pimpleRemover->setPosition(grip(spa::kRemoverGrip));
  // The hit box lives in the face layer with the pimples, so the touch is converted first and the
  // tool's offset is added afterwards.
  const zr::Vec2 f = toFace(st_.touchPoint);
  face_.pimpleHit->setPosition(f + designPoint(spa::kRemoverHitGrip.x, spa::kRemoverHitGrip.y));
  hidePanel();

  if (!st_.pimplesDone) {
    const zr::Rect hit = face_.pimpleHit->boundingBox();
    for (int i = 0; i < spa::kPimpleCount; ++i) {
      zr::Sprite* pimple = face_.pimple[i];
      // Scale 0 is the sign of a removed pimple. Testing it keeps one pimple from bursting twice.
      if (!(pimple->getScale() > 0) || !pimple->boundingBox().intersectsRect(hit)) continue;
      pimple->setScale(0);
      const zr::Vec2 at = pimple->getPosition();
      // The burst sits 20 lower than the pimple: one at (150.6, 300.7) bursts at (150, 280), as
      // addBurst cuts x as well.
      addBurst(this, "New_pimple.plist", {at.x, std::trunc(at.y) - 20});
      spa::park(pimple);
      // moveBud wipes a mark only while its marker shows, so mark i cannot be wiped until marker i
      // is made visible again.
      face_.marker[i]->setVisible(false);
      // This stops the sound whose id is stored and must come before the new one is played;
      // afterwards it would cut off the new sound.
      setIsSFX();
      playDirectly("pimple remove.mp3");
    }
  }
  for (zr::Sprite* pimple : face_.pimple)
    if (pimple->getScale() > 0) return;
  // State 1 is what moveBud needs to move station 3 on to 2.
  setStation(3, 1);
  st_.pimplesDone = true;
  celebrate(SpaEvent::Pimples);
  spa::hideAndPark(hand_.pimpleRemover);
  spa::park(face_.pimpleHit);
  st_.pimpleDrag = false;
  strip_.pimpleRemover->setOpacity(255);
}

// Wipes the marks with the same hit box that the pimple remover uses, and finishes once every mark
// is at scale 0.
void SpaView::moveBud() {
  // The hit box is shared with the remover, so its size is set again on each move.
  face_.pimpleHit->setScale(meanScale());
  hand_.bud->setVisible(true);
  hand_.bud->setPosition(grip(spa::kRemoverGrip));
  const zr::Vec2 f = toFace(st_.touchPoint);
  face_.pimpleHit->setPosition(f + designPoint(spa::kBudHitGrip.x, spa::kBudHitGrip.y));
  hidePanel();

  if (!st_.budDone) {
    const zr::Rect hit = face_.pimpleHit->boundingBox();
    for (int i = 0; i < spa::kPimpleCount; ++i) {
      zr::Sprite* mark = face_.mark[i];
      // A mark counts when it is still there, its marker shows and the hit box touches it. Wiping
      // it sets the scale to 0 and hides the marker, so it cannot be wiped twice.
      if (!(mark->getScale() > 0) || !face_.marker[i]->isVisible() ||
          !mark->boundingBox().intersectsRect(hit))
        continue;
      mark->setScale(0);
      face_.marker[i]->setVisible(false);
      playDirectly("COTTON BUD RUB.mp3");
    }
  }
  for (zr::Sprite* mark : face_.mark)
    if (mark->getScale() > 0) return;
  // This has an effect only from state 1. If the marks are wiped before the pimples are gone, the
  // station is at 0 and stays there, though the celebration below still plays.
  advanceStation(3, 1, 2);
  st_.budDrag = false;
  st_.budDone = true;
  celebrate(SpaEvent::Marks);
  setIsSFX();
  gameAudio().stopEffect(st_.loopSoundId);
  strip_.budBottle[1]->setOpacity(255);
  spa::hideAndPark(hand_.bud);
  spa::park(face_.pimpleHit);
  showPanel();
}

// --- Eye patches ---------------------------------------------------------------------

void SpaView::movePatch() {
  hand_.patch->setVisible(true);
  hand_.patch->setPosition(grip(spa::kPatchGrip));
  hidePanel();
  // The point tested is 40 design units above the patch's own position, in the face layer's space.
  const zr::Vec2 probe = toFace(hand_.patch->getPosition()) + designPoint(0, 40);
  // The left side is tried first. A side that already has its patch is passed over, so a patch
  // cannot be placed there twice.
  if (face_.patchTarget[0]->boundingBox().containsPoint(probe) && !st_.leftPatchOn)
    placePatch(1);
  else if (face_.patchTarget[1]->boundingBox().containsPoint(probe) && !st_.rightPatchOn)
    placePatch(2);
}

// A piece put on the face first stops what paging left running on it (the slide away of
// the last round's piece), or that slide would carry the new piece off the face.
void SpaView::placePatch(int side) {
  // side is 1 for left and 2 for right, hence the minus one in each index.
  face_.placedPatch[side - 1]->stopAllActions();
  st_.lastPatchSide = side;
  (side == 1 ? st_.leftPatchOn : st_.rightPatchOn) = true;
  // The count runs 0, 1, 3: the second patch makes it 2, and the block below turns that into 3 at
  // once and resets the eye dirt.
  st_.patchCount = st_.patchCount == 0 ? 1 : 2;
  if (st_.patchCount == 2) {
    st_.patchCount = 3;
    resetEyeDirt();
  }
  // Ending the drag here means that one pick places one patch.
  st_.patchDrag = false;
  playDirectly("tape apply.mp3");
  spa::hideAndPark(hand_.patch);
  for (zr::Sprite* target : face_.patchTarget) target->setVisible(false);
  zr::Sprite* placed = face_.placedPatch[side - 1];
  const zr::Vec2 at = spa::kPlacedPatches[side - 1].at;
  placed->setPosition(designPoint(at.x, at.y));
  placed->setVisible(true);
}

// --- Tweezers --------------------------------------------------------------------------

void SpaView::moveTweezers() {
  hand_.tweezers->setPosition(grip(spa::kTweezerGrip));
  // The towel's hit node serves as the tip of the tweezers; its position is what is tested against
  // the hairs.
  hand_.towelHit->setPosition(grip(spa::kTweezerHitGrip));
  hidePanel();
  const zr::Vec2 p = toFace(hand_.towelHit->getPosition());

  if (!st_.browsDone) {
    // Hairs are tested in pairs. The right hair k is tried when the left hair k was not plucked,
    // and hairs with other indices can still go in the same move.
    for (int k = 0; k < spa::kHairCount; ++k) {
      zr::Sprite* left = face_.leftHair[k];
      zr::Sprite* right = face_.rightHair[k];
      if (left->boundingBox().containsPoint(p) && left->getScale() > 0)
        pluckHair(left, 0);
      else if (right->boundingBox().containsPoint(p) && right->getScale() > 0)
        pluckHair(right, 1);
    }
  }
  // True when every hair of one brow is at scale 0, the sign of a plucked hair.
  auto cleared = [](const std::array<zr::Sprite*, spa::kHairCount>& hairs) {
    for (zr::Sprite* hair : hairs)
      if (hair->getScale() > 0) return false;
    return true;
  };
  const bool leftClear = cleared(face_.leftHair), rightClear = cleared(face_.rightHair);
  // Each brow's target is put away as soon as that brow is clear, even while the other still has
  // hairs.
  if (leftClear) spa::hideAndPark(hand_.browTarget[0]);
  if (rightClear) spa::hideAndPark(hand_.browTarget[1]);
  if (!leftClear || !rightClear) return;

  st_.tweezerDrag = false;
  spa::hideAndPark(hand_.tweezers);
  showPanel();
  playDirectly("eyebrow hair pick.mp3");
  // Plucking the last hair may have set setIsSFX to run 0.28 seconds later. That call is dropped
  // and set again for 0.4 seconds, or it could cut off the sound just started.
  unschedule(&SpaView::setIsSFX);
  scheduleOnce(&SpaView::setIsSFX, 0.4f);
  spa::park(hand_.towelHit);
  strip_.tweezers->setVisible(true);
  st_.browsDone = true;
  // The station moves to 2 only if it is at 1; otherwise it stays as it is.
  advanceStation(4, 1, 2);
  celebrate(SpaEvent::Eyebrows);
}

// side is 0 for the left brow and 1 for the right. Scale 0 then keeps moveTweezers from taking the
// same hair again.
void SpaView::pluckHair(zr::Sprite* hair, int side) {
  addBurst(this, "eyebrow_pra.plist", hair->getPosition());
  // Hairs plucked in quick succession share one sound, because playRub does nothing while a
  // rubbing sound is on.
  playRub(Rub::Tweezers);
  hair->setScale(0);
  hand_.browTarget[side]->setVisible(false);
  setEyeBrowRemoverAnimation();
}

// Lets a snap that is running come to its end, so that several hairs plucked together do not stack
// animations on the tweezers.
void SpaView::setEyeBrowRemoverAnimation() {
  if (hand_.tweezers->numberOfRunningActions() > 0) return;
  hand_.tweezers->runAction(zr::Repeat::create(
      frameAnimation({"SpaV_Move4_Twizzers_closed.png", "SpaV_Move4_Twizzers_open.png"}, 0.1f), 2));
}

// --- Cucumbers -------------------------------------------------------------------------

void SpaView::moveCucumber() {
  disableDropsAndTowel();
  hand_.cucumber->setPosition(grip(spa::kCucumberGrip));
  hidePanel();
  // The slice (scene layer) and the eyeballs (face layer) are compared as they are.
  const zr::Rect slice = hand_.cucumber->boundingBox();
  // While the slice touches the left eye and that target shows, the right eye is not tried, so a
  // slice touching both eyes goes to the left one.
  if (slice.intersectsRect(face_.eyeBall[0]->boundingBox()) &&
      hand_.cucumberTarget[0]->isVisible()) {
    if (!st_.leftCucumberOn) placeCucumber(0);
  } else if (slice.intersectsRect(face_.eyeBall[1]->boundingBox()) &&
             hand_.cucumberTarget[1]->isVisible() && !st_.rightCucumberOn) {
    placeCucumber(1);
  }
  st_.bothCucumbersOn = st_.leftCucumberOn && st_.rightCucumberOn;
  if (!st_.bothCucumbersOn) return;
  showPanel();
  // Reached once both slices lie on the eyes. The station is done at state 3, so this is its first
  // step.
  setStation(5, 1);
  for (zr::Sprite* target : hand_.cucumberTarget) target->setOpacity(0);
  for (zr::Sprite* red : face_.redEye)
    red->runAction(zr::Sequence::create(
        {zr::DelayTime::create(3.0f), zr::FadeOut::create(1.0f), zr::Hide::create()}));
  celebrate(SpaEvent::Cucumbers);
}

// side counts from 0 here, unlike in placePatch.
void SpaView::placeCucumber(int side) {
  stopEyeBlink();
  st_.cucumberDrag = false;
  hand_.cucumber->setVisible(false);
  zr::Sprite* placed = face_.placedCucumber[side];
  placed->stopAllActions();
  placed->setPosition(face_.eyeBall[side]->getPosition());
  placed->setVisible(true);
  hideAndStopDrops();
  strip_.towel[3]->setOpacity(spa::kGreyed);
  playDirectly("Cucumber put.mp3");
  // Both targets go, and moveCucumber needs a visible target, so the rest of this drag cannot
  // place a second slice.
  for (zr::Sprite* target : hand_.cucumberTarget) target->setVisible(false);
  (side == 0 ? st_.leftCucumberOn : st_.rightCucumberOn) = true;
}

// --- Steamer, nose strip, powder ---------------------------------------------------------

void SpaView::moveSteamer() {
  disableDropsAndTowel();
  hand_.steamer->setVisible(true);
  hand_.steamer->setPosition(grip(spa::kSteamerGrip));
  hand_.steam->setPosition(grip(spa::kSteamGrip));
  hidePanel();
  // The steamer (scene layer) and face mask 1 (face layer) are compared as they are.
  if (!hand_.steamer->boundingBox().intersectsRect(face_.mask[0]->boundingBox()) || st_.steamDone)
    return;
  playRub(Rub::Steamer);
  // The old count is compared before it grows, so the moves that find 0 to 99 pass and the 101st,
  // which finds 100, completes.
  if (st_.steamCount++ == 100) {
    st_.steamCount = 0;
    // Blocks further counting until steamComplete has run and cleared it.
    st_.steamDone = true;
    scheduleOnce(&SpaView::steamComplete, 0);
  }
  zr::log("_steamCNT : %d", st_.steamCount);
}

void SpaView::moveStrip() {
  hand_.strip->setPosition(grip(spa::kStripGrip));
  hidePanel();
  // Both boxes belong to the hand's pieces, so no conversion to the face layer is made. The two
  // flags keep a placed strip from being placed again.
  if (!hand_.strip->boundingBox().intersectsRect(hand_.stripTarget->boundingBox()) ||
      st_.stripPlaced || st_.stripDone)
    return;
  disableDropsAndTowel();
  st_.stripPlaced = true;
  st_.stripDrag = false;
  hand_.stripTarget->setVisible(false);
  spa::hideAndPark(hand_.strip);
  face_.placedStrip->setVisible(true);
  playDirectly("tape apply.mp3");
  st_.stripDone = true;
  // The wait leaves the strip on the nose for half a second before the step completes. stripDone
  // is already set, so no later move can schedule this again.
  scheduleOnce(&SpaView::noseComplete, 0.5f);
}

void SpaView::movePowder() {
  hand_.powderBrush->setVisible(true);
  hand_.powderBrush->setPosition(grip(spa::kPowderGrip));
  hidePanel();
  const zr::Rect brush = hand_.powderBrush->boundingBox();
  // Every point is tested on each move, so a wide brush can mark several at once. The marks add up
  // over the moves, and their order does not matter.
  for (int i = 0; i < kPowderPointCount; ++i) {
    if (!brush.intersectsRect(spa::pointBox(spa::kPowderPoints[i]))) continue;
    st_.powderHit[i] = true;
    hand_.powder->setPosition(grip(spa::kPowderDustGrip));
    playRub(Rub::Powder);
  }
  for (bool hit : st_.powderHit)
    if (!hit) return;
  st_.powderDrag = false;
  hand_.powderBrush->setVisible(false);
  strip_.powderBottle[2]->setOpacity(255);
  strip_.powderBottle[1]->setOpacity(255);
  spa::park(hand_.powder);
  gameAudio().stopEffect(st_.loopSoundId);
  // Frees the rubbing sound, so the next tool need not wait for the rest of the powder's 3.5
  // seconds.
  setIsSFX();
  // The marks start again from nothing, so powdering once more needs every point again.
  st_.powderHit = {};
  showPanel();
  advanceStation(8, 1, 2);
  celebrate(SpaEvent::Powder);
}
