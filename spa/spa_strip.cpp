// The tool strip: nine pages of tools in one layer that slides sideways, the two arrows
// that page it, the reset of unfinished work when it pages, and the start hint.
#include <string>

#include "effects/hint_animation.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_ease.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/layer.h"
#include "engine/core/menu.h"
#include "engine/core/menu_item.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

namespace {

constexpr int kLeftTag = 1000;
constexpr int kRightTag = 1001;
constexpr const char* kLeftArrow = "SpaView_Left_Arrow.png";
constexpr const char* kLeftArrowSelected = "SpaView_Left_Arrow_Selected.png";
constexpr const char* kRightArrow = "SpaView_Right_Arrow.png";
constexpr const char* kRightArrowSelected = "SpaView_Right_Arrow_Selected.png";

std::string numberedFile(const char* stem, int n) {
  return stem + std::to_string(n) + ".png";
}

// An item's opacity is its own; its pictures are children and show it only when told.
void setArrowOpacity(zr::MenuItemImage* arrow, uint8_t opacity) {
  arrow->setOpacity(opacity);
  for (zr::Node* image : arrow->getChildren()) image->setOpacity(opacity);
}

// The same picture for the normal and the pressed state, keeping the arrow's look.
void setArrowPictures(zr::MenuItemImage* arrow, const char* file) {
  arrow->setNormalImage(file);
  arrow->setSelectedImage(file);
  setArrowOpacity(arrow, arrow->getOpacity());
}

zr::Action* arrowBounce() {
  const float s = meanScale();
  return zr::Sequence::create({zr::ScaleTo::create(0.2f, 0.8f * s),
                               zr::ScaleTo::create(0.2f, 1.0f * s),
                               zr::ScaleTo::create(0.2f, 0.9f * s),
                               zr::EaseBackOut::create(zr::ScaleTo::create(0.2f, 1.0f * s))});
}

}  // namespace

void spa::pulse(zr::Node* node) {
  const float s = meanScale();
  node->runAction(zr::RepeatForever::create(zr::Sequence::create(
      {zr::ScaleTo::create(0.5f, 1.1f * s), zr::ScaleTo::create(0.5f, 1.0f * s)})));
}

zr::Sprite* SpaView::addStripPicture(const char* file, zr::Vec2 at, int z) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(meanScale());
  sprite->setPosition(designPoint(at.x, at.y));
  strip_.layer->addChild(sprite, z);
  return sprite;
}

void SpaView::setBottomPanel() {
  strip_.layer = zr::Layer::create();
  strip_.layer->setPosition(designPoint(0, spa::kStripY));
  addChild(strip_.layer, 53);
  auto towelAt = [this](int t) {
    strip_.towel[t] = addStripPicture("SpaV_Tool_Towel.png", spa::kPanelTowels[t]);
    strip_.towel[t]->setOpacity(spa::kGreyed);
  };
  auto showerAt = [this](int s) {
    strip_.shower[s] = addStripPicture("SpaV_Tool_Shower_on_Panel.png", spa::kPanelShowers[s]);
  };
  auto potsOf = [this](int m, const char* stem) {
    for (int k = 0; k < 3; ++k)
      strip_.maskPot[m][k] = addStripPicture(numberedFile(stem, k + 1).c_str(), spa::kMaskPots[m]);
  };

  // Page 0: the soap in its dish, shower 1, towel 1.
  for (int k = 0; k < 4; ++k)
    strip_.soap[k] = addStripPicture(numberedFile("SpaV_Tool1_Soap", k + 1).c_str(), spa::kSoapRest,
                                     k == 3 ? 2 : 0);
  strip_.soap[2]->setOpacity(0);
  spa::pulse(strip_.soap[1]);
  showerAt(0);
  towelAt(0);
  // Pages 1 and 2: masks 1 and 2 with their showers and towels.
  potsOf(0, "SpaV_Tool_Scrub_Mask");
  showerAt(1);
  towelAt(1);
  potsOf(1, "SpaV_Tool5_Mask");
  showerAt(2);
  towelAt(2);
  // Page 3: pimples. Page 4: eye patches and tweezers.
  strip_.pimpleRemover = addStripPicture("SpaV_Tool3_Pimple_Remover.png", spa::kPanelPimpleRemover);
  for (int k = 0; k < 2; ++k)
    strip_.budBottle[k] =
        addStripPicture(numberedFile("SpaV_Tool3_BottleBud", k + 1).c_str(), spa::kBudBottles);
  for (int k = 0; k < 4; ++k)
    strip_.eyePatch[k] =
        addStripPicture(numberedFile("SpaV_Tool4_EyeObj", k + 1).c_str(), spa::kEyePatchTray);
  strip_.tweezers = addStripPicture("SpaV_Tool4_Twizzers.png", spa::kPanelTweezers);
  // Page 5: cucumbers, shower 4, towel 4. Page 6: mask 3, shower 5, towel 5.
  for (int k = 0; k < 4; ++k)
    strip_.cucumber[k] =
        addStripPicture(numberedFile("SpaV_Tool3_Cucumbr", k + 1).c_str(), spa::kPanelCucumbers[k]);
  showerAt(3);
  towelAt(3);
  potsOf(2, "SpaV_Tool6_MaskC");
  showerAt(4);
  towelAt(4);
  // Page 7: the steamer and towel 6. Page 8: the nose strips and the powder.
  strip_.steamer = addStripPicture("SpaV_Tool5_Steamer.png", spa::kPanelSteamer);
  towelAt(5);
  for (int k = 0; k < 3; ++k)
    strip_.noseBox[k] =
        addStripPicture(numberedFile("SpaV_Tool5_BoxM", k + 1).c_str(), spa::kNoseBoxes);
  for (int k = 0; k < 3; ++k)
    strip_.powderBottle[k] =
        addStripPicture(numberedFile("SpaV_Tool6_BottleBrush", k + 1).c_str(), spa::kPowderBottles);

  strip_.leftArrow =
      zr::MenuItemImage::create(kLeftArrow, kLeftArrow, this, &SpaView::onClickNextPrevious);
  strip_.leftArrow->setTag(kLeftTag);
  strip_.rightArrow =
      zr::MenuItemImage::create(kRightArrow, kRightArrow, this, &SpaView::onClickNextPrevious);
  strip_.rightArrow->setTag(kRightTag);
  for (zr::MenuItemImage* arrow : {strip_.leftArrow, strip_.rightArrow})
    arrow->setScale(meanScale());
  strip_.arrows = zr::Menu::create(strip_.leftArrow, strip_.rightArrow);
  strip_.arrows->alignItemsHorizontallyWithPadding(600 * posX());
  strip_.arrows->setPosition(designPoint(384, 200));
  addChild(strip_.arrows, 53);
  setArrowOpacity(strip_.leftArrow, spa::kGreyed);
}

void SpaView::startingIndication() {
  if (hintHand()) hintHand()->oneWayHintAnimation(1, 165, 159, 333, 533, 2147483647, 1);
}

void SpaView::onClickNextPrevious(zr::MenuItem* item) {
  const bool idle = strip_.layer->numberOfRunningActions() == 0;
  if (idle) {
    if (item->getTag() == kLeftTag && strip_.leftArrow->getOpacity() == 255) {
      gameAudio().playEffect("Other button.mp3", false);
      setArrowPictures(strip_.leftArrow, kLeftArrowSelected);
      setArrowPictures(strip_.rightArrow, kRightArrow);
      strip_.leftArrow->runAction(arrowBounce());
      st_.showerBlocked = false;
      --st_.pageIndex;
    } else if (item->getTag() == kRightTag && strip_.rightArrow->getOpacity() == 255) {
      st_.rightArrowUsed = true;
      gameAudio().playEffect("Other button.mp3", false);
      setArrowPictures(strip_.rightArrow, kRightArrowSelected);
      setArrowPictures(strip_.leftArrow, kLeftArrow);
      strip_.rightArrow->runAction(arrowBounce());
      if (hintHand()) hintHand()->hideHint();
      st_.showerBlocked = false;
      ++st_.pageIndex;
    }
    resetUnfinishedWork(strip_.leftArrow->getOpacity() == 255, st_.rightArrowUsed);
  }
  if (numberOfRunningActions() == 0) setEyeBlink();
  updateStripEnds();
}

// Leaving a page undoes what was begun and not finished there: foam, masks put on and
// not washed, eye patches and cucumber slices, drops and the powder marks. Finished
// stations keep their state.
void SpaView::resetUnfinishedWork(bool leftActive, bool rightUsed) {
  st_.steamDone = false;
  hand_.showerHit->stopAllActions();
  constexpr int kMaskStation[3] = {1, 2, 6};
  constexpr SpaEvent kMaskWash[3] = {SpaEvent::Mask1Wash, SpaEvent::Mask2Wash, SpaEvent::Mask3Wash};
  for (int m = 0; m < 3; ++m)
    if (st_.maskApplied[m] && !st_.celebrated[static_cast<int>(kMaskWash[m])])
      st_.stationState[kMaskStation[m]] = 0;
  st_.soapFinished = false;
  st_.maskApplied = {};
  st_.leftPatchOn = st_.rightPatchOn = false;
  st_.leftCucumberOn = st_.rightCucumberOn = false;
  if (leftActive || rightUsed) {
    disableDropsAndTowel();
    hideAndStopDrops();
    for (zr::Sprite* foam : face_.foam) foam->setOpacity(0);
    st_.powderHit = {};
  }
  st_.patchCount = 0;
  st_.lastPatchSide = 0;
  for (zr::Sprite* patch : face_.placedPatch)
    patch->runAction(
        zr::Sequence::create({zr::MoveBy::create(1.0f, designPoint(0, -850)), zr::Hide::create()}));
  strip_.eyePatch[2]->setVisible(true);
  strip_.eyePatch[3]->setVisible(true);
  if (leftActive) setPanelTowels(spa::kGreyed);
  for (zr::Sprite* slice : face_.placedCucumber)
    slice->runAction(zr::MoveBy::create(1.0f, designPoint(0, -1200)));
  for (int k = 1; k < 4; ++k) strip_.cucumber[k]->setVisible(true);
  strip_.layer->runAction(
      zr::MoveTo::create(0.5f, designPoint(-spa::kPageWidth * st_.pageIndex, spa::kStripY)));
  clearRenderTexture();
  for (zr::Sprite* mask : face_.mask) mask->setLocalZOrder(-6);

  auto rearm = [this](SpaEvent e, bool when) {
    bool& played = st_.celebrated[static_cast<int>(e)];
    if (played && when) played = false;
  };
  rearm(SpaEvent::SoapFoam, !st_.soapApplied || st_.stationState[0] != 2);
  for (SpaEvent e : {SpaEvent::Mask1Applied, SpaEvent::Mask2Applied, SpaEvent::Mask3Applied})
    rearm(e, !st_.showerBlocked);
}

void SpaView::updateStripEnds() {
  if (st_.pageIndex < 1) {
    st_.pageIndex = 0;
    setArrowPictures(strip_.leftArrow, kLeftArrow);
    if (!st_.soapApplied) startingIndication();
    st_.rightArrowUsed = false;
    setArrowOpacity(strip_.leftArrow, spa::kGreyed);
  } else if (st_.pageIndex < spa::kPageCount - 1) {
    setArrowOpacity(strip_.leftArrow, 255);
    setArrowOpacity(strip_.rightArrow, 255);
  } else {
    st_.pageIndex = spa::kPageCount - 1;
    setArrowPictures(strip_.rightArrow, kRightArrow);
    setArrowOpacity(strip_.rightArrow, spa::kGreyed);
  }
}
