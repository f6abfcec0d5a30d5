#include "spa/spa_view.h"

#include "effects/hint_animation.h"
#include "engine/core/scene.h"
#include "shell/game_state.h"
#include "shell/scene_builder.h"

namespace {

const ActivityFrame kSpaFrame{
    .screenName = "Zarimo_SpaView",
    .panelHandle = &ObjSettingSpa,
    .panelZ = 100,
    .panelPrevious = false,
    .panelNext = true,
    .panelLayout = 1,
    .particleHandle = &partObj,
    .particleZ = 100,
    .hint = ActivityFrame::Hint::Member,
    .hintHandle = nullptr,
    .hintZ = 200,
    .resetsLook = true,
    .clearsCameraOnAtSetUp = true,
    .showsPromotionHook = false,
    .logsTouchEnd = true,
};

}  // namespace

zr::Scene* SpaView::scene() { return sceneWithLayer<SpaView>(); }

bool SpaView::init() {
  if (!initFrame(kSpaFrame)) return false;
  setTouchEnabled(true);
  setKeypadEnabled(false);
  scheduleOnce(&SpaView::keyPadTouchOnOff, 2.0f);
  scheduleOnce(&SpaView::StartingVocal, 0.6f);
  return true;
}

void SpaView::StartingVocal() { playVoice(kStartVoice); }

void SpaView::keyPadTouchOnOff() { enableBackKey(); }

void SpaView::setHiddenForShare(bool hidden) {
  if (hintHand()) hintHand()->setVisible(!hidden);
}
