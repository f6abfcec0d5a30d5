/*
 * Builds the spa scene in one pass, then leaves most of the work to free functions that share one
 * SpaModel. Calls run both ways: the scene forwards its named call-backs to spa:: functions, and
 * the tools reach the blink, panel and hint back through the model's view pointer. The blink keeps
 * itself going as a chain of actions, while a per-frame check watches the station flags and fires
 * the finale once.
 */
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
#include "menus/setting_panel.h"
#include "shell/design_scale.h"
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
    .panelAfterCompanions = true,
    .resetsLook = true,
    .showsPromotionHook = false,
    .logsTouchEnd = true,
    .startVoice = SpaView::kStartVoice,
    .voiceAt = 0.6f,
    .touchFrom = ActivityFrame::TouchFrom::SetUp,
    .touchAfter = 0,
};

constexpr float kBlinkClosed = 0.4f;
// Counted from the start of a blink, so the eyes are open for 4.6 s of each 5 s.
constexpr float kBlinkPeriod = 5.0f;

}  // namespace

zr::Scene* SpaView::scene() {
  return sceneWithLayer<SpaView>();
}

bool SpaView::init() {
  // The frame: report, camera flag, look reset, celebration layer, hint hand, panel, and
  // the start-up schedule (start voice, back key).
  if (!initFrame(kSpaFrame)) return false;
  // The back pointers come first, because helpers such as spa::showPanel go through m.view without
  // a null check.
  model_.view = this;
  model_.tools = &tools_;
  model_.sequencer = zr::Node::create();
  addChild(model_.sequencer);
  spa::setFace(model_);
  // Must follow setFace: the blink uses the eyelash and closed-eye sprites unchecked.
  setEyeBlink();
  spa::startingIndication(model_);
  spa::setBottomPanel(model_);
  spa::setAllDirt(model_);
  spa::setMovableTools(model_);
  useTools(&tools_);
  scheduleUpdate();
  return true;
}

void SpaView::setHiddenForShare(bool hidden) {
  if (hintHand()) hintHand()->setVisible(!hidden);
}

// --- Scheduled call-backs ------------------------------------------------------------

void SpaView::setIsSFX() {
  spa::setIsSFX(model_);
}

void SpaView::onClickNextPrevious(zr::MenuItem* item) {
  spa::onClickNextPrevious(model_, item);
}

// The repeaters that moveShower puts on the hit sprite call this, each once a second.
void SpaView::setShower() {
  spa::setShower(model_);
}

void SpaView::steamComplete() {
  spa::steamComplete(model_);
}

void SpaView::noseComplete() {
  spa::noseComplete(model_);
}

// --- Blink ---------------------------------------------------------------------------

void SpaView::setEyeBlink() {
  zr::Sprite* lash = model_.face.eyelash;
  zr::Sprite* closed = model_.face.closedEyes;
  // Drops a pending reopening from an earlier blink, which would otherwise cut this one short.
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

// The sprites' actions are stopped before the opacities are set; a reopening still waiting out its
// 0.4 s would otherwise open the eyes again. They stay shut until the next setEyeBlink.
void SpaView::stopEyeBlink() {
  model_.face.eyelash->stopAllActions();
  model_.face.closedEyes->stopAllActions();
  model_.face.eyelash->setOpacity(0);
  model_.face.closedEyes->setOpacity(255);
  stopAllActions();
}

// --- The end of the spa --------------------------------------------------------------

void SpaView::update(float) {
  for (bool done : model_.st.stationDone)
    if (!done) return;
  if (model_.st.glowDone) return;
  // Latched before the effects, so later frames return early and the voice and pulse start only
  // once.
  model_.st.glowDone = true;
  if (celebration()) celebration()->resetParticle(true, spa::kCentre, 1.0f, true);
  playVoice(kGlowVoice);
  if (settingPanel()) {
    if (zr::Node* next = settingPanel()->button(SettingPanel::kNext)) {
      // ScaleTo sets an absolute scale, so the pulse is multiplied by the screen's scale: at 2.0
      // the button swings between 2.2 and 2.0 once a second.
      const float s = meanScale();
      next->runAction(zr::RepeatForever::create(zr::Sequence::create(
          {zr::ScaleTo::create(0.5f, 1.1f * s), zr::ScaleTo::create(0.5f, 1.0f * s)})));
    }
  }
}

// --- What the tools ask of the scene ---------------------------------------------------

void spa::setEyeBlink(SpaModel& m) {
  m.view->setEyeBlink();
}

void spa::stopEyeBlink(SpaModel& m) {
  m.view->stopEyeBlink();
}

void spa::showPanel(SpaModel& m) {
  if (SettingPanel* panel = m.view->settingPanel()) panel->showSettingPanel();
}

void spa::hidePanel(SpaModel& m) {
  if (SettingPanel* panel = m.view->settingPanel()) panel->hideSettingPanel();
}

void spa::hideHint(SpaModel& m) {
  if (HintAnimation* hint = m.view->hintHand()) hint->hideHint();
}

// Reads the stored touch point, so that must be updated before a tool is placed; the offset is in
// design units.
zr::Vec2 spa::grip(const SpaModel& m, zr::Vec2 offset) {
  return m.st.touchPoint + designPoint(offset.x, offset.y);
}

// Expects a point in the coordinates of the face layer's parent, and undoes the layer's own
// position and scale.
zr::Vec2 spa::toFace(const SpaModel& m, zr::Vec2 scenePoint) {
  return m.face.layer->getParentToNodeTransform().apply(scenePoint);
}
