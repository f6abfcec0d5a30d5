#include "dressup/dressup_view.h"

#include "dressup/dressup_tools.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "shell/game_state.h"
#include "shell/scene_builder.h"

namespace {

const ActivityFrame kDressupFrame{
    .screenName = "Zarimo_Dressup",
    .panelHandle = &settingDressup,
    .panelZ = 10000,
    .panelLayout = 4,
    .particleHandle = &particleDressup,
    .particleZ = 10000,
    // After the celebration layer, at the same z: the final burst stays under the panel.
    .panelAfterCompanions = true,
    .clearsCameraOnAtSetUp = false,
    .logsTouchEnd = true,
    .startVoice = Dressup_View::kStartVoice,
};

constexpr float kLayerSy = 0.85f;

}  // namespace

zr::Scene* Dressup_View::scene() {
  return sceneWithLayer<Dressup_View>();
}

bool Dressup_View::init() {
  // The frame: report, panel, celebration layer, the start voice at 1.0 s, touches 1.1 s
  // after it, the back key at 2.0 s.
  if (!initFrame(kDressupFrame)) return false;
  model_.scene = this;
  model_.itemsEnabled = true;
  auto* background = zr::Sprite::create("Dressup_bg.png");
  background->setPosition(screenCentre());
  addChild(background, 0);
  buildDressedGirl(model_, this);
  model_.controls.build(this);
  model_.controls.entryEffect();
  startBlinking(model_.face.eyelash, model_.face.closedEyes);

  hand_ = std::make_unique<ToolHand<DressupModel, WardrobeTap>>(model_, dressupToolSet());
  hand_->setStage(wardrobe::kHair);
  model_.hand = hand_.get();
  useTools(hand_.get());

  setScaleY(kLayerSy);
  background->setScale(posX(), posY() * 1.4f);
  return true;
}

void Dressup_View::onTouchesOn() {
  model_.itemsEnabled = true;
  isCameraOn = false;
}

void Dressup_View::changeAllObjects() {
  putPickedItemOn(model_);
}

void Dressup_View::levelDone() {
  model_.compliments.openIn(this, 1.0f);
  checkCompletion(model_);
}
