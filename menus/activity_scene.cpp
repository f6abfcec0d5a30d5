#include "menus/activity_scene.h"

#include "effects/celebration_layer.h"
#include "effects/hint_animation.h"
#include "engine/core/touch.h"
#include "menus/setting_panel.h"
#include "menus/tool_table.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"
#include "shell/google_analytics.h"
#include "shell/host_bridge.h"
#include "shell/scene_registry.h"

bool ActivityScene::initFrame(const ActivityFrame& frame) {
  if (!zr::Layer::init()) return false;
  logsTouchEnd_ = frame.logsTouchEnd;
  // Only the pointer is kept and it is used when the timer fires, so the text must outlive
  // initFrame().
  startVoice_ = frame.startVoice;
  touchAfterVoice_ = frame.touchFrom == ActivityFrame::TouchFrom::Voice;
  touchAfter_ = frame.touchAfter;

  auto* report = GoogleAnalytics::create();
  addChild(report);
  report->callGoogleAnalytics(frame.screenName);
  if (frame.showsPromotionHook) showVantuPromotionPopup(false);
  if (frame.resetsLook) resetLook();
  if (frame.clearsCameraOnAtSetUp) isCameraOn = false;

  if (!frame.panelAfterCompanions) addPanel(frame);
  if (frame.particleHandle) {
    particles_ = ParticleSetup::create();
    addChild(particles_, frame.particleZ);
    *frame.particleHandle = particles_;
  }
  if (frame.hint != ActivityFrame::Hint::None) {
    hint_ = HintAnimation::create();
    addChild(hint_, frame.hintZ);
    if (frame.hint == ActivityFrame::Hint::Handle && frame.hintHandle) *frame.hintHandle = hint_;
  }
  if (frame.panelAfterCompanions) addPanel(frame);

  setKeypadEnabled(false);
  scheduleOnce(&ActivityScene::backKeyDue, frame.backKeyAt);
  // Touches wait for a timer unless they are counted from set-up with no delay; in that one case
  // onTouchesOn() is not called. With the default row the voice starts at 1.0 s, the back key
  // comes at 2.0 s and touches at 1.0 + 1.1 = 2.1 s.
  const bool touchAtSetUp = !touchAfterVoice_ && touchAfter_ <= 0;
  setTouchEnabled(touchAtSetUp);
  if (!touchAfterVoice_ && !touchAtSetUp) scheduleOnce(&ActivityScene::touchesDue, touchAfter_);
  scheduleOnce(&ActivityScene::startVoiceDue, frame.voiceAt);
  return true;
}

void ActivityScene::addPanel(const ActivityFrame& frame) {
  panel_ = SettingPanel::create();
  addChild(panel_, frame.panelZ);
  panel_->setSettingPanel(frame.panelPrevious, frame.panelNext, frame.panelLayout);
  if (frame.panelHandle) *frame.panelHandle = panel_;
}

void ActivityScene::startVoiceDue() {
  playStartVoice();
  // Scheduled from here so that the delay counts from the voice, even when there is no voice file
  // to play.
  if (touchAfterVoice_) scheduleOnce(&ActivityScene::touchesDue, touchAfter_);
}

void ActivityScene::playStartVoice() {
  if (startVoice_) playVoice(startVoice_);
}

void ActivityScene::touchesDue() {
  setTouchEnabled(true);
  onTouchesOn();
}

void ActivityScene::backKeyDue() {
  setKeypadEnabled(true);
}

void ActivityScene::onKeyBackClicked() {
  gameAudio().stopAllEffects();
  unscheduleAll();
  setTouchEnabled(false);
  setKeypadEnabled(false);
  // Leaving by the back key keeps what the activity keeps (the make-up's painting), as
  // the panel's buttons do.
  saveBeforeLeaving();
  switchToScene(SceneId::LevelScreen, 1.5f);
}

// An empty set yields the previous point, so callers get a usable position.
zr::Vec2 ActivityScene::touchPoint(const zr::TouchList& touches) const {
  if (touches.empty()) return lastTouch_;
  return convertTouchToNodeSpace(touches.front());
}

// Without tools every touch passes; with tools an empty set or another finger does not.
bool ActivityScene::followsTouch(const zr::TouchList& touches) const {
  return !tools_ || (!touches.empty() && touches.front()->getId() == finger_);
}

void ActivityScene::onTouchesBegan(const zr::TouchList& touches) {
  if (tools_) {
    // A second finger is ignored while one works. The followed finger beginning again
    // means its end was never delivered (the activity had turned touches off before the
    // finger lifted, as a tap that starts an animation does): it is followed afresh.
    if (touches.empty()) return;
    const int id = touches.front()->getId();
    if (finger_ != kNoFinger && id != finger_) return;
    finger_ = id;
  }
  lastTouch_ = touchPoint(touches);
  if (tools_) tools_->touchBegan(lastTouch_);
}

void ActivityScene::onTouchesMoved(const zr::TouchList& touches) {
  if (!followsTouch(touches)) return;
  lastTouch_ = touchPoint(touches);
  if (tools_) tools_->touchMoved(lastTouch_);
}

void ActivityScene::onTouchesEnded(const zr::TouchList& touches) {
  if (!followsTouch(touches)) return;
  // Frees the slot, so that the next finger to go down is accepted.
  finger_ = kNoFinger;
  lastTouch_ = touchPoint(touches);
  if (tools_) tools_->touchEnded(lastTouch_);
  if (logsTouchEnd_) logTouchPoint(lastTouch_);
}

void ActivityScene::onTouchesCancelled(const zr::TouchList& touches) {
  // Without tools nothing is held, and a cancelled touch is dropped.
  if (tools_) onTouchesEnded(touches);
}

void ActivityScene::setHiddenForShare(bool) {}

unsigned int ActivityScene::playVoice(const char* file) {
  return gameAudio().playEffect(file, false);
}
