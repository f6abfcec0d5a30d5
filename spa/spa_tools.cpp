// Picking a tool at touch start: the strip's pictures are tested in a fixed order
// against the touch point in strip coordinates, and the first that passes puts its tool
// in the hand and prepares the drag.
#include <vector>

#include "effects/hint_animation.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

namespace {

enum class Tool {
  Soap,
  Shower,
  Towel,
  MaskBrush,
  PimpleRemover,
  Bud,
  Patch,
  Tweezers,
  Cucumber,
  Steamer,
  Strip,
  Powder
};

using Condition = bool (*)(const zr::Sprite* hit, const SpaStripNodes& strip);

bool always(const zr::Sprite*, const SpaStripNodes&) {
  return true;
}
bool notTransparent(const zr::Sprite* hit, const SpaStripNodes&) {
  return hit->getOpacity() != 0;
}
bool usable(const zr::Sprite* hit, const SpaStripNodes&) {
  return hit->getOpacity() == 255;
}
bool nearlyOpaque(const zr::Sprite* hit, const SpaStripNodes&) {
  return hit->getOpacity() >= 251;
}
bool patchLeft(const zr::Sprite*, const SpaStripNodes& s) {
  return s.eyePatch[2]->isVisible() || s.eyePatch[3]->isVisible();
}
bool sliceLeft(const zr::Sprite*, const SpaStripNodes& s) {
  return s.cucumber[2]->isVisible() || s.cucumber[3]->isVisible();
}

struct PickTest {
  std::vector<zr::Sprite*> pictures;  // each tested in turn; a box is tested shown or not
  Condition condition;
  Tool tool;
  int number;  // which shower, towel or mask
};

constexpr int kShowerIds[5] = {2, 5, 8, 15, 18};
constexpr int kTowelIds[6] = {3, 6, 9, 16, 19, 21};
constexpr int kBrushIds[3] = {4, 7, 17};
constexpr const char* kBrushPictures[3] = {
    "SpaV_Move_Brush_in_Use.png", "SpaV_Move5_Brush_in_Use.png", "SpaV_Move6_Brush_in_Use.png"};

std::vector<PickTest> pickOrder(const SpaStripNodes& s) {
  return {
      {{s.soap[1], s.soap[2]}, notTransparent, Tool::Soap, 0},
      {{s.shower[0]}, always, Tool::Shower, 1},
      {{s.towel[0]}, usable, Tool::Towel, 1},
      {{s.maskPot[0][0]}, always, Tool::MaskBrush, 1},
      {{s.shower[1]}, always, Tool::Shower, 2},
      {{s.towel[1]}, usable, Tool::Towel, 2},
      {{s.maskPot[1][0]}, always, Tool::MaskBrush, 2},
      {{s.shower[2]}, always, Tool::Shower, 3},
      {{s.towel[2]}, usable, Tool::Towel, 3},
      {{s.pimpleRemover}, notTransparent, Tool::PimpleRemover, 0},
      {{s.budBottle[0], s.budBottle[1]}, always, Tool::Bud, 0},
      {{s.eyePatch[2], s.eyePatch[3]}, patchLeft, Tool::Patch, 0},
      {{s.tweezers}, always, Tool::Tweezers, 0},
      {{s.cucumber[2], s.cucumber[3]}, sliceLeft, Tool::Cucumber, 0},
      {{s.shower[3]}, always, Tool::Shower, 4},
      {{s.towel[3]}, usable, Tool::Towel, 4},
      {{s.maskPot[2][2]}, always, Tool::MaskBrush, 3},
      {{s.shower[4]}, always, Tool::Shower, 5},
      {{s.towel[4]}, usable, Tool::Towel, 5},
      {{s.steamer}, always, Tool::Steamer, 0},
      {{s.towel[5]}, usable, Tool::Towel, 6},
      {{s.noseBox[2]}, nearlyOpaque, Tool::Strip, 0},
      {{s.powderBottle[2]}, always, Tool::Powder, 0},
  };
}

}  // namespace

bool SpaView::pickTool(zr::Vec2 p) {
  for (const PickTest& test : pickOrder(strip_)) {
    bool passed = false;
    for (zr::Sprite* picture : test.pictures)
      if (picture->boundingBox().containsPoint(p) && test.condition(picture, strip_)) passed = true;
    if (!passed) continue;
    switch (test.tool) {
      case Tool::Soap:
        st_.soapDrag = true;
        st_.toolId = 1;
        pickSoap();
        break;
      case Tool::Shower:
        st_.showerDrag = true;
        st_.toolId = kShowerIds[test.number - 1];
        pickShower(test.number);
        break;
      case Tool::Towel:
        st_.towelDrag = true;
        st_.toolId = kTowelIds[test.number - 1];
        pickTowel(test.number);
        break;
      case Tool::MaskBrush: {
        bool SpaState::*const flags[3] = {&SpaState::mask1Drag, &SpaState::mask2Drag,
                                          &SpaState::mask3Drag};
        st_.*flags[test.number - 1] = true;
        st_.toolId = kBrushIds[test.number - 1];
        pickMaskBrush(test.number);
        break;
      }
      case Tool::PimpleRemover:
        st_.pimpleDrag = true;
        st_.toolId = 10;
        pickPimpleRemover();
        break;
      case Tool::Bud:
        st_.budDrag = true;
        st_.toolId = 11;
        pickBud();
        break;
      case Tool::Patch:
        st_.patchDrag = true;
        st_.toolId = 12;
        pickPatch();
        break;
      case Tool::Tweezers:
        st_.tweezerDrag = true;
        st_.toolId = 13;
        pickTweezers();
        break;
      case Tool::Cucumber:
        st_.cucumberDrag = true;
        st_.toolId = 14;
        pickCucumber();
        break;
      case Tool::Steamer:
        st_.steamerDrag = true;
        st_.toolId = 20;
        pickSteamer();
        break;
      case Tool::Strip:  // the nose strip and the powder leave toolId as it was
        st_.stripDrag = true;
        pickStrip();
        break;
      case Tool::Powder:
        st_.powderDrag = true;
        pickPowder();
        break;
    }
    return true;
  }
  return false;
}

void SpaView::pickSoap() {
  for (zr::Sprite* foam : face_.foam) face_.layer->reorderChild(foam, 60);
  strip_.soap[1]->stopAllActions();
  strip_.soap[1]->setOpacity(0);
  strip_.soap[2]->setOpacity(0);
  hand_.soap->setPosition(grip(spa::kSoapGrip));
  hand_.soap->setVisible(true);
  stopEyeBlink();
  hand_.bubbles->resetSystem();
  if (hintHand()) hintHand()->hideHint();
  spa::pulse(strip_.soap[1]);
}

void SpaView::pickShower(int n) {
  st_.showerSoundId = gameAudio().playEffect("shower.mp3", true);
  strip_.shower[n - 1]->setOpacity(0);
  stopEyeBlink();
  reorderChild(hand_.shower, 60);
  hand_.shower->setPosition(grip(spa::kShowerGrip));
  hand_.showerWater->setPosition(grip(spa::kShowerWaterGrip));
  hand_.showerWater->resetSystem();
  hand_.showerHit->setPosition(grip(spa::kShowerHitGrip));
  hand_.showerHit->stopAllActions();
  hand_.shower->setVisible(true);
  zr::Sprite* mask1 = face_.mask[0];
  switch (n) {
    case 1:
      if (hintHand()) hintHand()->hideHint();
      if (mask1->getOpacity() != 0) st_.showerBlocked = false;
      break;
    case 2:
      if (mask1->getOpacity() != 0) st_.showerBlocked = false;
      break;
    case 3:
      mask1->setOpacity(255);
      break;
    case 4:
      mask1->setOpacity(255);
      st_.showerBlocked = false;
      break;
    case 5:
      if (mask1->getOpacity() != 0) st_.showerBlocked = false;
      mask1->setOpacity(255);
      break;
  }
}

void SpaView::pickTowel(int n) {
  stopEyeBlink();
  hand_.towel->setOpacity(255);
  hand_.towel->setPosition(grip(spa::kTowelGrip));
  reorderChild(hand_.towel, 60);
  strip_.towel[n - 1]->setOpacity(0);
  hand_.towelHit->setPosition(grip(spa::kTowelHitGrip));
}

void SpaView::pickMaskBrush(int n) {
  auto& pots = strip_.maskPot[n - 1];
  if (n == 1) {
    pots[2]->setVisible(false);
  } else {
    pots[1]->setVisible(false);
    pots[2]->setVisible(false);
  }
  hand_.maskBrush->setTexture(kBrushPictures[n - 1]);
  hand_.maskBrush->setPosition(grip(spa::kBrushGrip));
  hand_.maskBrush->setOpacity(255);
  reorderChild(hand_.maskBrush, 100);
  hideAndStopDrops();
  zr::Sprite* mask = face_.mask[n - 1];
  if (n == 2 && face_.mask[0]->getOpacity() != 0) st_.showerBlocked = false;
  face_.layer->reorderChild(mask, 31);
  if (mask->getOpacity() != 255 && !st_.maskApplied[n - 1]) clearRenderTexture();
  mask->setOpacity(255);
  setRenderTexture();
}

void SpaView::pickPimpleRemover() {
  strip_.pimpleRemover->setOpacity(0);
  hand_.pimpleRemover->setOpacity(255);
  hand_.pimpleRemover->setPosition(grip(spa::kRemoverGrip));
  for (int i = 0; i < spa::kPimpleCount; ++i)
    if (face_.pimple[i]->getScale() > 0) face_.marker[i]->setVisible(true);
}

void SpaView::pickBud() {
  hand_.bud->setPosition(st_.touchPoint);
  hand_.bud->setVisible(true);
  strip_.budBottle[1]->setOpacity(0);
  for (int i = 0; i < spa::kPimpleCount; ++i)
    if (face_.mark[i]->getScale() > 0) face_.marker[i]->setVisible(true);
}

void SpaView::pickPatch() {
  hand_.patch->setPosition(st_.touchPoint);
  hand_.patch->setVisible(true);
  if (st_.patchCount == 0) strip_.eyePatch[2]->setVisible(false);
  if (st_.patchCount == 1) strip_.eyePatch[3]->setVisible(false);
  if (st_.stationState[4] == 1) return;
  if (st_.lastPatchSide != 2) face_.patchTarget[1]->setVisible(true);
  if (st_.lastPatchSide != 1) face_.patchTarget[0]->setVisible(true);
}

void SpaView::pickTweezers() {
  strip_.tweezers->setVisible(false);
  hand_.tweezers->setPosition(st_.touchPoint);
  hand_.tweezers->setVisible(true);
  hand_.towelHit->setScale(0.5f * meanScale());
  for (zr::Sprite* target : hand_.browTarget) target->setVisible(true);
}

void SpaView::pickCucumber() {
  stopEyeBlink();
  strip_.cucumber[3]->setVisible(false);
  hand_.cucumber->setPosition(st_.touchPoint);
  hand_.cucumber->setVisible(true);
  const bool left = st_.leftCucumberOn, right = st_.rightCucumberOn;
  if (st_.stationState[5] != 1) {
    if (!left && !right) {
      for (zr::Sprite* target : hand_.cucumberTarget) target->setVisible(true);
    } else if (right && !left) {
      strip_.cucumber[1]->setVisible(false);
      strip_.cucumber[3]->setVisible(false);
      hand_.cucumberTarget[0]->setVisible(true);
    } else if (left && !right) {
      strip_.cucumber[1]->setVisible(false);
      strip_.cucumber[2]->setVisible(false);
      hand_.cucumberTarget[1]->setVisible(true);
    }
  }
  if (left || right) strip_.cucumber[2]->setVisible(false);
}

void SpaView::pickSteamer() {
  hand_.steamer->setPosition(grip(spa::kSteamerGrip));
  hand_.steamer->setVisible(true);
  hand_.steam->setPosition(grip(spa::kSteamGrip));
  hand_.steam->resetSystem();
  strip_.steamer->setOpacity(0);
}

void SpaView::pickStrip() {
  strip_.noseBox[2]->setOpacity(0);
  strip_.noseBox[1]->setOpacity(0);
  hand_.strip->setPosition(grip(spa::kStripGrip));
  hand_.strip->setVisible(true);
  disableDropsAndTowel();
  if (!st_.stripDone) hand_.stripTarget->setVisible(true);
}

void SpaView::pickPowder() {
  strip_.powderBottle[2]->setOpacity(0);
  strip_.powderBottle[1]->setOpacity(0);
  hand_.powderBrush->setPosition(st_.touchPoint);
  st_.powderHit = {};
}
