// A tap on the panel: what each kind of item does. Worn items (lenses, nose rings, hair
// pieces, necklaces with earrings, bindis) go on at once with a copy flying from the
// panel to the face, or come off when the one worn is tapped again; lash bottles choose
// a colour and lash brushes put that colour on; eye shadow, lipstick and the two blush
// boxes are painting tools that go into the hand. Each pick writes the choice to the
// game state, where the dress-up and the photo shoot read it.
#include <cstdio>

#include "engine/base/log.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_ease.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "makeup/makeup_layout.h"
#include "makeup/phase2_makeup_view.h"
#include "shell/design_scale.h"
#include "shell/game_state.h"

namespace {

// Scale to 0.8, back, to 0.9 and back with a back ease-out, 0.1 s each.
void jelly(zr::Node* item) {
  // The scales are absolute, so the item ends at the mean scale whatever size it had before.
  const float m = meanScale();
  item->runAction(
      zr::Sequence::create({zr::ScaleTo::create(0.1f, 0.8f * m), zr::ScaleTo::create(0.1f, m),
                            zr::ScaleTo::create(0.1f, 0.9f * m),
                            zr::EaseBackOut::create(zr::ScaleTo::create(0.1f, m))}));
}

void hideCopy(zr::Sprite* copy) {
  // The stop comes first, or a flight under way would grow the copy again. A finished flight
  // leaves the copy at scale 0 too.
  copy->stopAllActions();
  copy->setScale(0);
}

std::string numbered(const char* fmt, int a, int b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

}  // namespace

// --- Flying copies -----------------------------------------------------------------------

void Phase2_MakeUpView::flyCopy(zr::Sprite* copy, zr::Vec2 from, zr::Vec2 to,
                                const std::string& picture, bool mirrored) {
  // The copies are reused from pick to pick, so an earlier flight is dropped and the copy shrunk
  // to nothing before it jumps to the new start. Otherwise it could be seen there at its old size.
  copy->stopAllActions();
  copy->setScale(0);
  copy->setPosition(from);
  changeImageToDelayTime(copy, 0, picture);
  // A negative x scale flips the picture; the second lens copy uses this.
  const float sx = mirrored ? -posX() : posX();
  // The copy moves and grows together for 0.5 s, then vanishes through a zero-length scale. The
  // worn items and lashes delay the change on the face by the same 0.5 s, so the picture appears
  // there as the copy lands.
  copy->runAction(zr::Sequence::create(
      {zr::Spawn::create({zr::MoveTo::create(0.5f, to), zr::ScaleTo::create(0.5f, sx, posY())}),
       zr::ScaleTo::create(0, 0)}));
}

// --- Worn items --------------------------------------------------------------------------

// A worn item goes on with its copies flying from the panel, or, tapped again while worn,
// comes off; either way the row says which value, sprites and pictures.
void Phase2_MakeUpView::pickWorn(const CategoryRow& row, int i) {
  const WornRule& worn = row.worn;
  const int tool = toolNumber(row.category);
  const int n = i + worn.firstValue;
  zr::Sprite* item = panel_.items[tool - 1][i];
  auto waitAMoment = [this] {
    st_.busy = true;
    scheduleOnce(&Phase2_MakeUpView::touchOnOff, 0.5f);
  };
  if (worn.waitsOnRemoval) waitAMoment();
  const zr::Vec2 start = panel_.category[tool - 1]->convertToWorldSpace(item->getPosition());
  restartZoom(2.0f);
  if (worn.stopsItemBounce) item->stopAllActions();
  jelly(item);

  const std::array<zr::Sprite*, 2> sprites = worn.sprites(face_);
  const int copies = worn.twoCopies ? 2 : 1;
  if (*worn.chosen == n) {
    if (worn.removalStopsCompliment) unschedule(&Phase2_MakeUpView::appreciation);
    *worn.chosen = worn.noneValue;
    // Taken off for every activity: the dress-up and the photo wear the hair piece the
    // make-up last put on, so it must not outlive its removal.
    if (worn.alsoChosen) *worn.alsoChosen = 0;
    for (int side = 0; side < 2; ++side) {
      zr::Sprite* s = sprites[static_cast<size_t>(side)];
      if (!s) continue;
      s->stopAllActions();
      if (worn.showsNoneValue) s->setTexture(worn.picture(side, worn.noneValue));
      s->setVisible(worn.showsNoneValue);
    }
    hideCopy(paint_.copyA);
    if (copies == 2) hideCopy(paint_.copyB);
    unschedule(&Phase2_MakeUpView::setParticle);
    return;
  }
  if (!worn.waitsOnRemoval) waitAMoment();
  sparkle(0.5f);
  *worn.chosen = n;
  st_.toolUsed[worn.used] = true;
  if (worn.alsoChosen) *worn.alsoChosen = n;
  for (int side = 0; side < 2; ++side)
    if (zr::Sprite* s = sprites[static_cast<size_t>(side)])
      changeImageToDelayTime(s, 0.5f, worn.picture(side, n));
  zr::Sprite* copy[2] = {paint_.copyA, paint_.copyB};
  for (int side = 0; side < copies; ++side) {
    zr::Sprite* target = sprites[static_cast<size_t>(side)];
    flyCopy(copy[side], start, target->getPosition(), worn.picture(side, n),
            side == 1 && worn.mirrorSecond);
  }
  if (row.first.stage != 0)
    voiceAfterPick(row);
  else
    laterAppreciation();
}

// --- Lashes ------------------------------------------------------------------------------

// A bottle only chooses the colour the brushes will put on; the face does not change.
void Phase2_MakeUpView::pickLashBottle(int k) {
  // Tested against the old bottle, so it must precede the write below. With brush 1 worn in colour
  // 3, going to bottle 1 clears lashBrush from 1 to 0; otherwise pickLashBrush would take brush 1
  // as already on and return early.
  if (eyeLashColorBottleNoSet != 1 && eyeLashColorBrushNoSet == 1) st_.lashBrush = 0;
  const auto& bottles = panel_.items[1];
  // The old bottle may be caught mid-pulse, so its scale is restored by hand. Tapping the chosen
  // bottle again just restarts its pulse.
  if (eyeLashColorBottleNoSet >= 1 && eyeLashColorBottleNoSet <= 4) {
    zr::Sprite* old = bottles[eyeLashColorBottleNoSet - 1];
    old->stopAllActions();
    old->setScale(posX(), posY());
  }
  eyeLashColorBottleNoSet = k;
  // k must be 1 to 4, since it indexes the bottles as k - 1.
  bottles[k - 1]->runAction(zr::RepeatForever::create(
      zr::Sequence::create({zr::ScaleTo::create(0.3f, 0.9f * posX(), 0.9f * posY()),
                            zr::ScaleTo::create(0.3f, posX(), posY())})));
  restartZoom(2.0f);
  for (int b = 0; b < 4; ++b)
    panel_.lashBrushes[b]->setTexture(
        numbered("Phase2_CHAR_EYE-LASH_OnPanel_Brushes_%d_%d.png", k, b + 1));
}

void Phase2_MakeUpView::pickLashBrush(int k) {
  st_.busy = true;
  scheduleOnce(&Phase2_MakeUpView::touchOnOff, 0.5f);
  st_.itemIndex = k - 1;
  unschedule(&Phase2_MakeUpView::zoomInZoomOut);
  zr::Sprite* brush = panel_.lashBrushes[k - 1];
  jelly(brush);
  st_.savedToolPosition = brush->getPosition();
  if (eyeLashColorBrushNoSet == k && st_.lashBottle == eyeLashColorBottleNoSet) {
    unschedule(&Phase2_MakeUpView::appreciation);
    st_.lashBottle = st_.lashBrush = 1;
    eyeLashColorBrushNoSet = 1;
    appliedLashBottle = appliedLashBrush = 1;
    face_.eyelash->stopAllActions();
    face_.eyelash->setTexture(kDefaultLashPicture);
    face_.eyelash->setVisible(true);
    unschedule(&Phase2_MakeUpView::setParticle);
    hideCopy(paint_.copyA);
    return;
  }
  if (eyeLashColorBottleNoSet == 1 && st_.lashBrush == k) return;
  st_.toolUsed[kUsedLash] = true;
  eyeLashColorBrushNoSet = k;
  st_.lashBottle = eyeLashColorBottleNoSet;
  st_.lashBrush = k;
  appliedLashBottle = st_.lashBottle;
  appliedLashBrush = k;
  sparkle(0.6f);
  const std::string picture = lashPicture(st_.lashBottle, k);
  changeImageToDelayTime(face_.eyelash, 0.5f, picture);
  flyCopy(paint_.copyA, st_.savedToolPosition,
          designPoint(makeup::kLashTarget.x, makeup::kLashTarget.y), picture);
  voiceAfterPick(categoryRow(MakeUpCategory::Lash));
}

// --- Painting tools ----------------------------------------------------------------------

void Phase2_MakeUpView::pickEyeShadow(int n) {
  if (eyeShadowNoSet != n) {
    st_.leftEyeCount = st_.rightEyeCount = 0;
    placeMarkers(Region::EyeShadow);
  }
  eyeShadowNoSet = n;
  // Written on leaving even if never painted: the dress-up and the photo then show the
  // lids as the make-up shows them, not a picture an earlier play left.
  isSaveEyeShadow = true;
  visitEyeShadow();
  face_.shadow->setTexture(shadowPicture(n));
  face_.shadowTwin->setTexture(shadowPicture(n));
  zr::Sprite* inHand = panel_.shadowBrushInUse;
  inHand->stopAllActions();
  inHand->setVisible(true);
  inHand->setScale(meanScale());
  jelly(inHand);
  inHand->setPosition(touch_ + designPoint(makeup::kShadowGrip.x, makeup::kShadowGrip.y));
  panel_.shadowBrush[n - 1]->setVisible(false);
  panel_.shadowBrushShadow[n - 1]->setVisible(false);
  zr::Sprite* item = panel_.items[2][n - 1];
  st_.savedToolPosition = panel_.category[2]->convertToWorldSpace(item->getPosition());
  unschedule(&Phase2_MakeUpView::zoomInZoomOut);
  voiceAfterPick(categoryRow(MakeUpCategory::EyeShadow));
  st_.itemIndex = n - 1;
  showIndication(0.1f);
}

void Phase2_MakeUpView::pickLipstick(int n) {
  if (lipstickNoSet != n) {
    if (st_.lipstickCount != -1) st_.lipstickCount = 0;
    placeMarkers(Region::Lips);
  }
  lipstickNoSet = n;
  isSaveLipstick = true;  // as for the eye shadow
  zr::Sprite* lipstick = panel_.items[3][n - 1];
  st_.savedToolPosition = lipstick->getPosition();
  lipstick->setLocalZOrder(++st_.zCounter);
  panel_.category[3]->setLocalZOrder(11);
  const float m = meanScale();
  lipstick->runAction(
      zr::Sequence::create({zr::ScaleTo::create(0.2f, 0.9f * m),
                            zr::EaseBackOut::create(zr::ScaleTo::create(0.2f, m))}));
  lipstick->setPosition(toCategory(4, touch_) +
                        designPoint(makeup::kLipstickGrip.x, makeup::kLipstickGrip.y));
  panel_.lipstickShadow[n - 1]->setVisible(false);
  unschedule(&Phase2_MakeUpView::zoomInZoomOut);
  appreciation();
  st_.itemIndex = n - 1;
  showIndication(0.1f);
}

// The two blush boxes share the cover, the reveal sprite and the cheek markers; each
// keeps its own choice.
void Phase2_MakeUpView::pickBlush(int set, int n) {
  if (set == 2) paint_.stamp->setScale(posX(), posY());
  int& global = set == 1 ? blushSet1No : blushSet2No;
  if (global != n) {
    st_.leftBlushCount = st_.rightBlushCount = 0;
    st_.leftCheekDone = st_.rightCheekDone = false;
    placeMarkers(Region::Cheeks);
  }
  global = n;
  isSaveBlush = true;  // as for the eye shadow
  visitBlushSet1();
  face_.blush->setTexture(blushPicture(set, n));
  face_.blushTwin->setTexture(blushPicture(set, n));
  zr::Sprite* inHand = panel_.blushBrushInUse;
  inHand->stopAllActions();
  inHand->setTexture(numbered("Phase2_CHAR_BLUSH_SET%d_OnUse_Brush_%d.png", set, n));
  inHand->setVisible(true);
  const zr::Vec2 grip = set == 1 ? makeup::kBlush1Grip : makeup::kBlush2Grip;
  inHand->setPosition(touch_ + designPoint(grip.x, grip.y));
  inHand->setScale(posX(), posY());
  inHand->runAction(
      zr::Sequence::create({zr::ScaleTo::create(0.2f, 0.9f * posX(), 0.9f * posY()),
                            zr::EaseBackOut::create(zr::ScaleTo::create(0.2f, posX(), posY()))}));
  panel_.boxBrush[set - 1][n - 1]->setVisible(false);
  st_.savedToolPosition = panel_.items[set + 3][n - 1]->getPosition();
  unschedule(&Phase2_MakeUpView::zoomInZoomOut);
  voiceAfterPick(categoryRow(set == 1 ? MakeUpCategory::Blush1 : MakeUpCategory::Blush2));
  st_.itemIndex = n - 1;
  showIndication(0.1f);
}
