#include "spa/spa_view.h"

#include "effects/celebration_layer.h"
#include "effects/hint_animation.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/layer.h"
#include "engine/core/menu_item.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/touch.h"
#include "menus/setting_panel.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"
#include "shell/scene_builder.h"

namespace {

const ActivityFrame kSpaFrame{
    .screenName = "Zarimo_SpaView",
    .panelHandle = &objSettingSpa,
    .panelPrevious = false,
    .particleHandle = &partObj,
    .hint = ActivityFrame::Hint::Member,
    .hintZ = 200,
    .resetsLook = true,
    .showsPromotionHook = false,
    .logsTouchEnd = true,
    .startVoice = SpaView::kStartVoice,
    .voiceAt = 0.6f,
    .touchFrom = ActivityFrame::TouchFrom::SetUp,
    .touchAfter = 0,
};

constexpr float kBlinkClosed = 0.4f;
constexpr float kBlinkPeriod = 5.0f;

}  // namespace

zr::Scene* SpaView::scene() {
  return sceneWithLayer<SpaView>();
}

bool SpaView::init() {
  // The frame: report, camera flag, look reset, celebration layer, hint hand, panel, and
  // the start-up schedule (start voice, back key).
  if (!initFrame(kSpaFrame)) return false;

  sequencer_ = zr::Node::create();
  addChild(sequencer_);
  setFace();
  setEyeBlink();
  startingIndication();
  setBottomPanel();
  setAllDirt();
  setMovableTools();

  scheduleUpdate();
  return true;
}

void SpaView::setHiddenForShare(bool hidden) {
  if (hintHand()) hintHand()->setVisible(!hidden);
}

// --- Blink ---------------------------------------------------------------------------

void SpaView::setEyeBlink() {
  zr::Sprite* lash = face_.eyelash;
  zr::Sprite* closed = face_.closedEyes;
  lash->stopAllActions();
  closed->stopAllActions();
  lash->setOpacity(0);
  lash->runAction(
      zr::Sequence::create({zr::DelayTime::create(kBlinkClosed), zr::SetOpacity::create(255)}));
  closed->setOpacity(255);
  closed->runAction(
      zr::Sequence::create({zr::DelayTime::create(kBlinkClosed), zr::SetOpacity::create(0)}));
  // The next blink is an action on the layer itself, so a new blink restarts the period.
  stopAllActions();
  runAction(zr::Sequence::create(
      {zr::DelayTime::create(kBlinkPeriod), zr::CallFunc::create(this, &SpaView::setEyeBlink)}));
}

void SpaView::stopEyeBlink() {
  face_.eyelash->stopAllActions();
  face_.closedEyes->stopAllActions();
  face_.eyelash->setOpacity(0);
  face_.closedEyes->setOpacity(255);
  stopAllActions();
}

// --- The end of the spa --------------------------------------------------------------

void SpaView::update(float) {
  for (bool done : st_.stationDone)
    if (!done) return;
  if (st_.glowDone) return;
  st_.glowDone = true;
  if (celebration()) celebration()->resetParticle(true, spa::kCentre, 1.0f, true);
  playVoice(kGlowVoice);
  if (settingPanel()) {
    if (zr::Node* next = settingPanel()->button(SettingPanel::kNext)) {
      const float s = meanScale();
      next->runAction(zr::RepeatForever::create(zr::Sequence::create(
          {zr::ScaleTo::create(0.5f, 1.1f * s), zr::ScaleTo::create(0.5f, 1.0f * s)})));
    }
  }
}

// --- Touches -------------------------------------------------------------------------

zr::Vec2 SpaView::toFace(zr::Vec2 scenePoint) const {
  return face_.layer->getParentToNodeTransform().apply(scenePoint);
}

zr::Vec2 SpaView::grip(zr::Vec2 offset) const {
  return st_.touchPoint + designPoint(offset.x, offset.y);
}

void SpaView::hidePanel() {
  if (settingPanel()) settingPanel()->hideSettingPanel();
}

void SpaView::showPanel() {
  if (settingPanel()) settingPanel()->showSettingPanel();
}

// The spa follows one finger at a time: a second finger put down while one works would
// otherwise pick a second tool, and its moves and lift would drive the first.
bool SpaView::followsTouch(const zr::TouchList& touches) const {
  return !touches.empty() && touches.front()->getId() == finger_;
}

void SpaView::onTouchesBegan(const zr::TouchList& touches) {
  if (touches.empty() || finger_ != kNoFinger) return;
  finger_ = touches.front()->getId();
  ActivityScene::onTouchesBegan(touches);
  st_.touchPoint = touchPoint(touches);
  previousTouch_ = st_.touchPoint;
  const zr::Vec2 p = st_.touchPoint - strip_.layer->getPosition();
  if (pickTool(p)) gameAudio().playEffect("Tap Button.mp3", false);
}

void SpaView::onTouchesMoved(const zr::TouchList& touches) {
  if (!followsTouch(touches)) return;
  ActivityScene::onTouchesMoved(touches);
  previousTouch_ = st_.touchPoint;
  st_.touchPoint = touchPoint(touches);
  if (st_.toolId == 2 || st_.toolId == 3) setEyeBlink();
  if (st_.soapDrag) moveSoap();
  if (st_.showerDrag) moveShower();
  if (st_.towelDrag) moveTowel();
  if (st_.mask1Drag) moveMaskBrush(1);
  if (st_.mask2Drag) moveMaskBrush(2);
  if (st_.mask3Drag) moveMaskBrush(3);
  if (st_.pimpleDrag) movePimpleRemover();
  if (st_.budDrag) moveBud();
  if (st_.patchDrag) movePatch();
  if (st_.tweezerDrag) moveTweezers();
  if (st_.cucumberDrag) moveCucumber();
  if (st_.steamerDrag) moveSteamer();
  if (st_.stripDrag) moveStrip();
  if (st_.powderDrag) movePowder();
}

void SpaView::onTouchesEnded(const zr::TouchList& touches) {
  if (!followsTouch(touches)) return;
  finger_ = kNoFinger;
  st_.touchPoint = touchPoint(touches);
  showPanel();
  setIsSFX();
  gameAudio().stopEffect(st_.loopSoundId);
  gameAudio().stopEffect(st_.showerSoundId);
  if (st_.soapDrag) endSoap();
  if (st_.showerDrag) endShower();
  if (st_.towelDrag) endTowel();
  if (st_.mask1Drag) endMaskBrush(1);
  if (st_.mask2Drag) endMaskBrush(2);
  if (st_.pimpleDrag) endPimpleRemover();
  if (st_.budDrag) endBud();
  if (st_.patchDrag) endPatch();
  if (st_.tweezerDrag) endTweezers();
  if (st_.cucumberDrag) endCucumber();
  if (st_.mask3Drag) endMaskBrush(3);
  if (st_.steamerDrag) endSteamer();
  if (st_.stripDrag) endStrip();
  if (st_.powderDrag) endPowder();
  // Logs the touch point.
  ActivityScene::onTouchesEnded(touches);
}

// A cancelled touch (the window lost the pointer) puts the tool back like a lift would;
// otherwise a tool would stay in the hand with no finger on it.
void SpaView::onTouchesCancelled(const zr::TouchList& touches) {
  onTouchesEnded(touches);
}
