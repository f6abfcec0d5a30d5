#include "makeup/phase2_makeup_view.h"

#include "effects/celebration_layer.h"
#include "effects/hint_animation.h"
#include "engine/base/log.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_interval.h"
#include "engine/core/layer.h"
#include "engine/core/menu_item.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "makeup/makeup_layout.h"
#include "menus/setting_panel.h"
#include "shell/design_scale.h"
#include "shell/game_state.h"
#include "shell/scene_builder.h"

namespace {

const ActivityFrame kMakeUpFrame{
    .screenName = "Zarimo_Phase2_MakeUpView",
    .panelHandle = &settingPhase2,
    .panelLayout = 0,
    .particleHandle = &particlePhase2,
    .hint = ActivityFrame::Hint::Handle,
    .hintHandle = &hintPhase2,
    .hintZ = 100,
    .startVoice = Phase2_MakeUpView::kStartVoice,
    .voiceAt = 0.5f,
    .touchFrom = ActivityFrame::TouchFrom::SetUp,
    .touchAfter = 1.0f,
};

// Touch ends counted over the whole process, for the debugging line.
int touchEndCount = 0;

}  // namespace

zr::Scene* Phase2_MakeUpView::scene() {
  return sceneWithLayer<Phase2_MakeUpView>();
}

bool Phase2_MakeUpView::init() {
  // The frame: report, promotion hook, camera flag, settings panel, celebration, hint,
  // and the start-up: the start voice at 0.5 s, touches at 1.0 s, the back key at 2.0 s.
  if (!initFrame(kMakeUpFrame)) return false;

  paint_.background = zr::Sprite::create("Phase2_BG_Background_i-pad.png");
  paint_.background->setPosition(screenCentre());
  paint_.background->setScale(posX(), posY());
  addChild(paint_.background);

  createBottomPanel();
  createCharacter();
  createMarkers();
  createParticles();

  createTools();
  st_.toolNo = 0;
  st_.page = 0;
  st_.zCounter = 1000;
  st_.lipsStarted = false;
  setToolOnPanel(1);
  restartZoom(1.0f);

  st_.stage = 1;

  setScaleY(makeup::kLayerScaleY);
  paint_.background->setScaleY(posY() * 1.4f);
  return true;
}

void Phase2_MakeUpView::touchOnOff() {
  touchesDue();
}

void Phase2_MakeUpView::onTouchesOn() {
  st_.busy = false;
}

void Phase2_MakeUpView::playStartVoice() {
  st_.stage = 1;
  setAudio();
}

void Phase2_MakeUpView::setHiddenForShare(bool hidden) {
  if (hintHand()) hintHand()->setVisible(!hidden);
}

// --- Completion ------------------------------------------------------------------------

// Complete when every kind of item has been used once (the flag numbered 5 is never set).
void Phase2_MakeUpView::checkCompletion() {
  if (st_.done) return;
  for (int k = 0; k < kToolUsedCount; ++k) {
    if (k == kNeverUsed || st_.toolUsed[k]) continue;
    zr::log("TOOL COMPLETE : %d", k + 1);
    return;
  }
  scheduleOnce(&Phase2_MakeUpView::levelComplete, 2.0f);
  st_.done = true;
  if (!settingPanel()) return;
  if (zr::Node* next = settingPanel()->button(SettingPanel::kNext)) {
    const float m = meanScale();
    next->runAction(zr::RepeatForever::create(
        zr::Sequence::create({zr::ScaleTo::create(0.2f, 0.9f * m), zr::ScaleTo::create(0.2f, m)})));
  }
}

void Phase2_MakeUpView::levelComplete() {
  st_.stage = 2;
  unschedule(&Phase2_MakeUpView::setAudio);
  setAudio();
  if (celebration()) celebration()->resetParticle(true, {0, 0}, 0, true);
}

// --- Touches -------------------------------------------------------------------------

zr::Vec2 Phase2_MakeUpView::toCategory(int tool, zr::Vec2 layerPoint) const {
  const zr::Layer* category = panel_.category[tool - 1];
  return layerPoint - panel_.layer->getPosition() - category->getPosition();
}

// The touch point with a count of touch ends over the whole process (a debugging aid).
void Phase2_MakeUpView::logTouchEnd() {
  logTouchPoint(touch_);
  zr::log("touch ends: %d", ++touchEndCount);
}
