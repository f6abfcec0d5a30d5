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

// Both arrows call the same handler, which tells them apart by these tags.
constexpr int kLeftTag = 1000;
constexpr int kRightTag = 1001;
constexpr const char* kLeftArrow = "SpaView_Left_Arrow.png";
constexpr const char* kLeftArrowSelected = "SpaView_Left_Arrow_Selected.png";
constexpr const char* kRightArrow = "SpaView_Right_Arrow.png";
constexpr const char* kRightArrowSelected = "SpaView_Right_Arrow_Selected.png";

// File numbers start at 1 while the picture arrays start at 0, so callers pass k + 1:
// "SpaV_Tool1_Soap" with 2 gives "SpaV_Tool1_Soap2.png".
std::string numberedFile(const char* stem, int n) {
  return stem + std::to_string(n) + ".png";
}

// An item's opacity is its own; its pictures are children and show it only when told.
void setArrowOpacity(zr::MenuItemImage* arrow, uint8_t opacity) {
  // The opacity is also the arrow's switch: onClickNextPrevious obeys an arrow at 255 and ignores
  // a greyed one.
  arrow->setOpacity(opacity);
  for (zr::Node* image : arrow->getChildren()) image->setOpacity(opacity);
}

// The same picture for the normal and the pressed state, keeping the arrow's look.
void setArrowPictures(zr::MenuItemImage* arrow, const char* file) {
  arrow->setNormalImage(file);
  arrow->setSelectedImage(file);
  // This comes last so that it reaches the pictures just set; a greyed arrow would otherwise show
  // a bright one.
  setArrowOpacity(arrow, arrow->getOpacity());
}

// Four steps of 0.2 seconds, 0.8 in all, ending at the scale the arrow was built with, so repeated
// presses do not change its size.
zr::Action* arrowBounce() {
  const float s = meanScale();
  return zr::Sequence::create({zr::ScaleTo::create(0.2f, 0.8f * s),
                               zr::ScaleTo::create(0.2f, 1.0f * s),
                               zr::ScaleTo::create(0.2f, 0.9f * s),
                               zr::EaseBackOut::create(zr::ScaleTo::create(0.2f, 1.0f * s))});
}

// The position is in the strip layer's space, so the picture slides along when the layer is paged.
zr::Sprite* addStripPicture(SpaModel& m, const char* file, zr::Vec2 at, int z = 0) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(meanScale());
  sprite->setPosition(designPoint(at.x, at.y));
  m.strip.layer->addChild(sprite, z);
  return sprite;
}

// Declared early because the click handler calls both; the bodies stand in the second unnamed
// namespace, which is the same one.
void resetUnfinishedWork(SpaModel& m, bool leftActive, bool rightUsed);
void updateStripEnds(SpaModel& m);

}  // namespace

// Swells by a tenth and back once a second without end. Whoever takes the node over must stop its
// actions, and should do so before pulsing it again, or two pulses would run together.
void spa::pulse(zr::Node* node) {
  const float s = meanScale();
  node->runAction(zr::RepeatForever::create(zr::Sequence::create(
      {zr::ScaleTo::create(0.5f, 1.1f * s), zr::ScaleTo::create(0.5f, 1.0f * s)})));
}

void spa::setBottomPanel(SpaModel& m) {
  // The layer has to exist before any picture is made, as addStripPicture adds to it.
  m.strip.layer = zr::Layer::create();
  m.strip.layer->setPosition(designPoint(0, spa::kStripY));
  m.view->addChild(m.strip.layer, 53);
  // t counts the towels, not the pages: the six towels are on pages 0, 1, 2, 5, 6 and 7. They
  // start greyed.
  auto towelAt = [&m](int t) {
    m.strip.towel[t] = addStripPicture(m, "SpaV_Tool_Towel.png", spa::kPanelTowels[t]);
    m.strip.towel[t]->setOpacity(spa::kGreyed);
  };
  // s counts the showers; the five are on pages 0, 1, 2, 5 and 6.
  auto showerAt = [&m](int s) {
    m.strip.shower[s] = addStripPicture(m, "SpaV_Tool_Shower_on_Panel.png", spa::kPanelShowers[s]);
  };
  // The three pictures of a pot lie on the same spot, and the tools change the look by showing or
  // hiding single ones.
  auto potsOf = [&m](int mask, const char* stem) {
    for (int k = 0; k < 3; ++k)
      m.strip.maskPot[mask][k] =
          addStripPicture(m, numberedFile(stem, k + 1).c_str(), spa::kMaskPots[mask]);
  };

  // Page 0: the soap in its dish, shower 1, towel 1.
  for (int k = 0; k < 4; ++k)
    m.strip.soap[k] = addStripPicture(m, numberedFile("SpaV_Tool1_Soap", k + 1).c_str(),
                                      spa::kSoapRest, k == 3 ? 2 : 0);
  // The used bar stays unseen until the foam is full.
  m.strip.soap[2]->setOpacity(0);
  spa::pulse(m.strip.soap[1]);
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
  m.strip.pimpleRemover =
      addStripPicture(m, "SpaV_Tool3_Pimple_Remover.png", spa::kPanelPimpleRemover);
  for (int k = 0; k < 2; ++k)
    m.strip.budBottle[k] =
        addStripPicture(m, numberedFile("SpaV_Tool3_BottleBud", k + 1).c_str(), spa::kBudBottles);
  for (int k = 0; k < 4; ++k)
    m.strip.eyePatch[k] =
        addStripPicture(m, numberedFile("SpaV_Tool4_EyeObj", k + 1).c_str(), spa::kEyePatchTray);
  m.strip.tweezers = addStripPicture(m, "SpaV_Tool4_Twizzers.png", spa::kPanelTweezers);
  // Page 5: cucumbers, shower 4, towel 4. Page 6: mask 3, shower 5, towel 5.
  for (int k = 0; k < 4; ++k)
    m.strip.cucumber[k] = addStripPicture(m, numberedFile("SpaV_Tool3_Cucumbr", k + 1).c_str(),
                                          spa::kPanelCucumbers[k]);
  showerAt(3);
  towelAt(3);
  potsOf(2, "SpaV_Tool6_MaskC");
  showerAt(4);
  towelAt(4);
  // Page 7: the steamer and towel 6. Page 8: the nose strips and the powder.
  m.strip.steamer = addStripPicture(m, "SpaV_Tool5_Steamer.png", spa::kPanelSteamer);
  towelAt(5);
  for (int k = 0; k < 3; ++k)
    m.strip.noseBox[k] =
        addStripPicture(m, numberedFile("SpaV_Tool5_BoxM", k + 1).c_str(), spa::kNoseBoxes);
  // All three share one spot; the powder tool switches [1] and [2] off while the brush is out and
  // leaves [0] alone.
  for (int k = 0; k < 3; ++k)
    m.strip.powderBottle[k] = addStripPicture(
        m, numberedFile("SpaV_Tool6_BottleBrush", k + 1).c_str(), spa::kPowderBottles);

  m.strip.leftArrow =
      zr::MenuItemImage::create(kLeftArrow, kLeftArrow, m.view, &SpaView::onClickNextPrevious);
  m.strip.leftArrow->setTag(kLeftTag);
  m.strip.rightArrow =
      zr::MenuItemImage::create(kRightArrow, kRightArrow, m.view, &SpaView::onClickNextPrevious);
  m.strip.rightArrow->setTag(kRightTag);
  for (zr::MenuItemImage* arrow : {m.strip.leftArrow, m.strip.rightArrow})
    arrow->setScale(meanScale());
  m.strip.arrows = zr::Menu::create(m.strip.leftArrow, m.strip.rightArrow);
  // The gap is 600 design units, scaled to the width of the screen.
  m.strip.arrows->alignItemsHorizontallyWithPadding(600 * posX());
  m.strip.arrows->setPosition(designPoint(384, 200));
  m.view->addChild(m.strip.arrows, 53);
  // The strip opens on page 0, where there is nothing to the left.
  setArrowOpacity(m.strip.leftArrow, spa::kGreyed);
}

void spa::startingIndication(SpaModel& m) {
  // Without a hint hand this does nothing.
  if (HintAnimation* hint = m.view->hintHand())
    hint->oneWayHintAnimation(1, 165, 159, 333, 533, 2147483647, 1);
}

void spa::onClickNextPrevious(SpaModel& m, zr::MenuItem* item) {
  // A slide takes half a second. Taps during it turn no page, so the index cannot run ahead of the
  // layer.
  const bool idle = m.strip.layer->numberOfRunningActions() == 0;
  if (idle) {
    if (item->getTag() == kLeftTag && m.strip.leftArrow->getOpacity() == 255) {
      gameAudio().playEffect("Other button.mp3", false);
      setArrowPictures(m.strip.leftArrow, kLeftArrowSelected);
      setArrowPictures(m.strip.rightArrow, kRightArrow);
      m.strip.leftArrow->runAction(arrowBounce());
      // Cleared before resetUnfinishedWork reads it, so a real page turn re-arms the mask
      // celebrations.
      m.st.showerBlocked = false;
      --m.st.pageIndex;
    } else if (item->getTag() == kRightTag && m.strip.rightArrow->getOpacity() == 255) {
      m.st.rightArrowUsed = true;
      gameAudio().playEffect("Other button.mp3", false);
      setArrowPictures(m.strip.rightArrow, kRightArrowSelected);
      setArrowPictures(m.strip.leftArrow, kLeftArrow);
      m.strip.rightArrow->runAction(arrowBounce());
      hideHint(m);
      m.st.showerBlocked = false;
      ++m.st.pageIndex;
    }
    // This runs for a tap on a greyed arrow too, with the page unchanged. It has to come before
    // updateStripEnds, which changes the left arrow's opacity and may clear rightArrowUsed: on the
    // first turn from page 0 it gets false and true.
    resetUnfinishedWork(m, m.strip.leftArrow->getOpacity() == 255, m.st.rightArrowUsed);
  }
  if (m.view->numberOfRunningActions() == 0) setEyeBlink(m);
  updateStripEnds(m);
}

namespace {

// Leaving a page undoes what was begun and not finished there: foam, masks put on and
// not washed, eye patches and cucumber slices, drops and the powder marks. Finished
// stations keep their state.
void resetUnfinishedWork(SpaModel& m, bool leftActive, bool rightUsed) {
  // Opens the steamer for counting again.
  m.st.steamDone = false;
  m.hand.showerHit->stopAllActions();
  constexpr Station kMaskStation[3] = {Station::Mask1, Station::Mask2, Station::Mask3};
  constexpr SpaEvent kMaskWash[3] = {SpaEvent::Mask1Wash, SpaEvent::Mask2Wash, SpaEvent::Mask3Wash};
  // A mask that is on but whose wash has not been celebrated sends its station back to 0. This
  // must be done before maskApplied is cleared below.
  for (int k = 0; k < 3; ++k)
    if (m.st.maskApplied[k] && !m.st.celebrated[static_cast<int>(kMaskWash[k])])
      m.st.stationState[static_cast<int>(kMaskStation[k])] = 0;
  // soapApplied is left alone: it remembers that the foam was once full, and with it the start
  // hint stays away.
  m.st.soapFinished = false;
  m.st.maskApplied = {};
  m.st.leftPatchOn = m.st.rightPatchOn = false;
  m.st.leftCucumberOn = m.st.rightCucumberOn = false;
  // Both are false when the greyed left arrow is tapped on page 0 before any turn; the foam and
  // the drops then stay.
  if (leftActive || rightUsed) {
    spa::disableDropsAndTowel(m);
    spa::hideAndStopDrops(m);
    for (zr::Sprite* foam : m.face.foam) foam->setOpacity(0);
    m.st.powderHit = {};
  }
  m.st.patchCount = 0;
  m.st.lastPatchSide = 0;
  // The slide lasts a second and goes on after the flags are cleared, which is why placePatch
  // stops it first.
  for (zr::Sprite* patch : m.face.placedPatch)
    patch->runAction(
        zr::Sequence::create({zr::MoveBy::create(1.0f, designPoint(0, -850)), zr::Hide::create()}));
  m.strip.eyePatch[2]->setVisible(true);
  m.strip.eyePatch[3]->setVisible(true);
  if (leftActive) spa::setPanelTowels(m, spa::kGreyed);
  // The move is relative, so each paging carries the slices further away; placeCucumber gives them
  // a fixed position again.
  for (zr::Sprite* slice : m.face.placedCucumber)
    slice->runAction(zr::MoveBy::create(1.0f, designPoint(0, -1200)));
  for (int k = 1; k < 4; ++k) m.strip.cucumber[k]->setVisible(true);
  // The target is absolute and uses the new page index: page 3 puts the layer at minus three page
  // widths. While this runs, the arrows turn no page.
  m.strip.layer->runAction(
      zr::MoveTo::create(0.5f, designPoint(-spa::kPageWidth * m.st.pageIndex, spa::kStripY)));
  spa::clearRenderTexture(m);
  for (zr::Sprite* mask : m.face.mask) mask->setLocalZOrder(-6);

  // Clears a played mark when the condition holds, and never sets one.
  auto rearm = [&m](SpaEvent e, bool when) {
    bool& played = m.st.celebrated[static_cast<int>(e)];
    if (played && when) played = false;
  };
  // The foam's mark is kept in one case: the soap has been applied and station 0 is at state 2.
  rearm(SpaEvent::SoapFoam, !m.st.soapApplied || m.st.stationState[0] != 2);
  // After a tap on a greyed arrow showerBlocked may still be set, and then the masks keep their
  // marks.
  for (SpaEvent e : {SpaEvent::Mask1Applied, SpaEvent::Mask2Applied, SpaEvent::Mask3Applied})
    rearm(e, !m.st.showerBlocked);
}

void updateStripEnds(SpaModel& m) {
  // Holds the index within the strip and greys the arrow that leads nowhere.
  if (m.st.pageIndex < 1) {
    m.st.pageIndex = 0;
    setArrowPictures(m.strip.leftArrow, kLeftArrow);
    // The start hint comes back on page 0 until the foam has been full once.
    if (!m.st.soapApplied) spa::startingIndication(m);
    // Starts the count of right turns afresh; resetUnfinishedWork has already read the old value.
    m.st.rightArrowUsed = false;
    setArrowOpacity(m.strip.leftArrow, spa::kGreyed);
  } else if (m.st.pageIndex < spa::kPageCount - 1) {
    // With nine pages, 1 to 7 have a neighbour on both sides.
    setArrowOpacity(m.strip.leftArrow, 255);
    setArrowOpacity(m.strip.rightArrow, 255);
  } else {
    m.st.pageIndex = spa::kPageCount - 1;
    // The pressed picture is taken back before the arrow is greyed. The left arrow keeps the full
    // opacity it got on the pages before.
    setArrowPictures(m.strip.rightArrow, kRightArrow);
    setArrowOpacity(m.strip.rightArrow, spa::kGreyed);
  }
}

}  // namespace
