#include "hair/hair_salon.h"

#include "engine/base/random.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "hair/hair_default_look.h"
#include "hair/hair_tools.h"
#include "menus/setting_panel.h"
#include "shell/design_scale.h"
#include "shell/game_state.h"
#include "shell/scene_builder.h"

using hair::Tool;

namespace {

const ActivityFrame kHairFrame{
    .screenName = "Zarimo_HairSalon",
    .panelHandle = &settingHairSalon,
    .panelZ = hair::kSettingsZ,
    .resetsLook = true,
    .startVoice = HairSalon::kStartVoice,
};

// The salon's compliments, drawn by random mod 12.
constexpr const char* kCompliments[12] = {
    "BEAUTIFUL .mp3", "MARVELOUS .mp3",   "SUPER COOL .mp3",      "SUPERB .mp3",
    "TERIFIC .mp3",   "THAT'S NCIE .mp3", "THAT'S SPLENDED .mp3", "THIS IS SUPERB .mp3",
    "VERY GOOD .mp3", "WOW .mp3",         "WONDERFUL .mp3",       "WOW .mp3",
};
constexpr float kComplimentPause = 5.0f;

}  // namespace

zr::Scene* HairSalon::scene() {
  return sceneWithLayer<HairSalon>();
}

bool HairSalon::init() {
  if (!initFrame(kHairFrame)) return false;
  model_ = hair::HairModel(hair::Scales{posX(), posY()});
  // The record keeps addresses of this scene's members, so they must stay where they are as long
  // as the hand uses it.
  salon_ = hair::Salon{.hair = &model_, .view = &view_, .panel = &panel_, .scene = this};
  hand_ = std::make_unique<ToolHand<hair::Salon, Tool>>(salon_, hair::salonToolSet());
  // The hand is built on the record and the record points back at the hand, so this link can be
  // set only now. enterStage relies on it.
  salon_.hand = hand_.get();

  auto* background = zr::Sprite::create("HS_bg.png");
  background->setPosition(screenCentre());
  background->setScale(posX(), posY());
  addChild(background, 0);
  auto* counter = zr::Sprite::create("panel_new.png");
  counter->setPosition({myScreenSize.width / 2, hair::kPanelAt.y * posY()});
  counter->setScale(posX(), hair::kPanelScaleY * posY());
  addChild(counter, hair::kPanelZ);
  face_.build(this);
  view_.buildPools(this);
  panel_.buildArrows(this);
  panel_.buildTools(this);
  hintHand_ = zr::Sprite::create("HairSalonHand.png");
  hintHand_->setPosition(designPoint(hair::kHintHandAt.x, hair::kHintHandAt.y));
  hintHand_->setRotation(hair::kHintHandRotation);
  hintHand_->setScale(hair::kHintHandScale * posX(), hair::kHintHandScale * posY());
  hintHand_->setVisible(false);
  addChild(hintHand_, hair::kHintZ);
  panel_.buildBottles(this);
  view_.buildTools(this, model_);

  // Roots are listed in design units and turned into layer positions before the model sees them,
  // as its hit tests compare them with touch points.
  std::vector<zr::Vec2> front = hair::frontRoots(), back = hair::backRoots();
  for (auto* roots : {&front, &back})
    for (zr::Vec2& p : *roots) p = designPoint(p.x, p.y);
  // The model has to hold its strands before the view builds sprites from them.
  model_.create(front, back);
  view_.buildStrands(this, model_);

  schedule(&HairSalon::randomAnimation, 3.0f);
  // Needs the hint hand and all panel sprites in place. It also arms the hint, without which the
  // showHint call below would return at once.
  resetAllFlag();
  hair::blowerMethod(model_, designPoint(hair::kOrderPoint.x, hair::kOrderPoint.y));
  hand_->setStage(1);
  hand_->hold(hair::panelToolRow(1));
  panel_.selectTool(1, false);
  schedule(&HairSalon::showHint, 6.0f);
  // Shows the first hint immediately instead of after the timer's first 6 s.
  showHint();
  model_.applyDefaultLook();
  view_.sync(model_);

  setScaleY(hair::kLayerScaleY);
  // The layer's own vertical scale also stretches its children, so the background gets a separate
  // factor here.
  background->setScaleY(hair::kBackgroundScaleY * posY());
  // Runs after selectTool, so the wiggling first tool has no shadow while the resting ones do.
  panel_.checkShadow();
  useTools(hand_.get());
  scheduleUpdate();
  return true;
}

// --- Timers -----------------------------------------------------------------------------------

void HairSalon::randomAnimation() {
  // Remainders 0, 1 and 2 each pick an expression; the other seven blink, so about three calls in
  // ten change the face.
  switch (zr::rng().next() % 10) {
    case 0:
      expression(hair::Expression::Happy);
      break;
    case 1:
      expression(hair::Expression::Angry);
      break;
    case 2:
      expression(hair::Expression::Sad);
      break;
    default:
      face_.blink();
      break;
  }
}

void HairSalon::expression(hair::Expression e) {
  face_.show(e);
  // Drops the pending return to normal from an earlier expression, which would otherwise cut this
  // one short.
  stopAllActions();
  runAction(zr::Sequence::create(zr::DelayTime::create(1.0f),
                                 zr::CallFunc::create(this, &HairSalon::normalAnimation)));
}

void HairSalon::normalAnimation() {
  face_.show(hair::Expression::Normal);
}

void HairSalon::showHint() {
  // Armed by resetAllFlag and disarmed by the first tool move, so hints stay away while a tool is
  // in use.
  if (!salon_.hintArmed) return;
  // The first move is so short that it works as a jump from the parking place. The whole run takes
  // about 1.8 s (0.8 blinking, 1.0 moving), so it ends well before the next 6 s tick.
  hintHand_->runAction(zr::Sequence::create(
      zr::MoveTo::create(0.001f, designPoint(hair::kHintFrom.x, hair::kHintFrom.y)),
      zr::Show::create(), zr::Blink::create(0.8f, 3),
      zr::CallFunc::create(this, &HairSalon::particleOnHint),
      zr::MoveTo::create(1.0f, designPoint(hair::kHintTo.x, hair::kHintTo.y)),
      zr::CallFunc::create(this, &HairSalon::particleOnHint), zr::Hide::create()));
}

void HairSalon::particleOnHint() {
  auto* sparkle = zr::ParticleSystem::create("TapParticalNew.plist");
  // Reads the hand's place at the time of the call, so the two calls in the hint put a sparkle at
  // each end of the stroke.
  sparkle->setPosition({hintHand_->getPositionX(), hintHand_->getPositionY() + 50 * posY()});
  sparkle->setScale(posX(), posY());
  addChild(sparkle, hair::kHintZ);
}

void HairSalon::update(float dt) {
  // Pulses advance before the sync, so the sprites show this frame's sizes.
  model_.advance(dt);
  view_.sync(model_);
}

// --- For the tool rows ----------------------------------------------------------------------

void HairSalon::resetAllFlag() {
  // Afterwards no item is marked as selected, so callers select one next. The sync at the end
  // moves the tool sprites to their parked places.
  hideHint();
  salon_.hintArmed = true;
  model_.parkTools();
  panel_.putBack();
  view_.sync(model_);
}

void HairSalon::randomAppreciation() {
  playVoice(kCompliments[zr::rng().next() % 12]);
}

void HairSalon::holdCompliments() {
  salon_.compliments.closeFor(this, kComplimentPause);
}

void HairSalon::hideSettings() {
  if (settingPanel()) settingPanel()->hideSettingPanel();
}

void HairSalon::showSettings() {
  if (settingPanel()) settingPanel()->showSettingPanel();
}

void HairSalon::hideHint() {
  // Stopping the sequence also drops its closing Hide, so the hand has to be hidden explicitly
  // below.
  hintHand_->stopAllActions();
  hintHand_->setPosition(hair::kHintHandPark);
  hintHand_->setVisible(false);
}

void HairSalon::setHiddenForShare(bool hidden) {
  // When the picture is done, the hand returns only if its hint is still running; an idle hand
  // stays hidden.
  hintHand_->setVisible(!hidden && hintHand_->numberOfRunningActions() > 0);
}
