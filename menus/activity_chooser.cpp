#include "menus/activity_chooser.h"

#include <string>

#include "effects/celebration_layer.h"
#include "effects/frame_animation.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/sprite.h"
#include "menus/activity_chooser_layout.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"
#include "shell/google_analytics.h"
#include "shell/host_bridge.h"
#include "shell/scene_builder.h"
#include "shell/scene_registry.h"

namespace {

// The fading picture's opacity after each of the first four path steps.
constexpr uint8_t kFadeSteps[] = {40, 100, 180, 255};

// Takes design coordinates, so the paths below use the same units as the layout table.
zr::FiniteTimeAction* moveTo(float seconds, float x, float y) {
  return zr::MoveTo::create(seconds, designPoint(x, y));
}

zr::Action* forever(std::vector<zr::FiniteTimeAction*> steps) {
  return zr::RepeatForever::create(zr::Sequence::create(steps));
}

// One second for each turn, so a repeated rock has a 2 s period; swapping the arguments gives the
// opposite phase.
zr::FiniteTimeAction* rockBetween(float from, float to) {
  return zr::Sequence::create({zr::RotateTo::create(1, from), zr::RotateTo::create(1, to)});
}

}  // namespace

zr::Scene* LevelScreen::scene() {
  return sceneWithLayer<LevelScreen>();
}

bool LevelScreen::init() {
  if (!zr::Layer::init()) return false;
  // The back key stays off until setKeypadTouch() runs 2 s later.
  setKeypadEnabled(false);
  setTouchEnabled(true);
  scheduleOnce(&LevelScreen::addDisplay, 1.0f);

  particles_ = ParticleSetup::create();
  particleLs = particles_;
  addChild(particles_, 10000);

  gameAudio().stopBackgroundMusic();
  gameAudio().playBackgroundMusic(kMusic, true);

  auto* report = GoogleAnalytics::create();
  addChild(report);
  report->callGoogleAnalytics("Zarimo_Levelscreen");
  showVantuPromotionPopup(false);
  scheduleOnce(&LevelScreen::setKeypadTouch, 2.0f);

  buildScenery();
  buildVignettes();
  toolEffect();

  // The street is squeezed vertically about the screen centre; the sky is stretched
  // back so that it still covers the screen.
  setScaleY(0.85f);
  // The layer's own scale applies to its children too, so the sky's net height factor is 0.85 *
  // 1.4 = 1.19 times posY().
  background_->setScaleY(1.4f * posY());
  return true;
}

zr::Sprite* LevelScreen::addPicture(const std::string& file, float x, float y, int z) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setPosition(designPoint(x, y));
  sprite->setScale(posX(), posY());
  addChild(sprite, z);
  return sprite;
}

void LevelScreen::buildScenery() {
  background_ = addPicture("LS_Bgipad.png", 384, 512, 0);
  addPicture("LS_Building.png", 390, 498, 3);
  const zr::Vec2 leaves[] = {{-30, 1000}, {761, 999}, {18, 162}, {738, 144}, {738, 173}};
  for (int i = 0; i < 5; ++i)
    addPicture("LS_Leave" + std::to_string(i + 1) + ".png", leaves[i].x, leaves[i].y, 2);

  auto* cloud1 = addPicture("LS_Cloud1.png", 682, 954, 1);
  // The cloud is hidden while it jumps back to the right edge, and Show opens the next round. The
  // first crossing starts at 682 and covers 882 units in 25 s; later ones start at 1050 and cover
  // 1250, so they run faster.
  cloud1->runAction(forever({zr::Show::create(), moveTo(25, -200, 954), zr::Hide::create(),
                             zr::Place::create(designPoint(1050, 954))}));
  auto* cloud3 = addPicture("LS_Cloud3.png", 197, 830, 1);
  cloud3->runAction(forever({zr::Show::create(), moveTo(50, 1100, 830), zr::Hide::create(),
                             zr::Place::create(designPoint(-100, 830))}));

  addPicture("LS_Gamlo.png", 44, 130, 20);
  addPicture("LS_Gamlo.png", 246, 127, 20);
  addPicture("LS_Flowers.png", 503, 122, 20);
  home_ = addPicture("Setting_home-button.png", 55, 970, 20);
  // One factor for both axes replaces the posX(), posY() pair set by addPicture(); tapHome() ends
  // its pulse at this same scale.
  home_->setScale(meanScale());
}

// Adds the sprites in table order, which must be kept: vignettePicture() finds picture k at index
// k - 1, and the animations name their pictures by that number.
void LevelScreen::buildVignettes() {
  const auto& table = chooser::vignettes();
  for (size_t n = 0; n < table.size(); ++n) {
    const chooser::Vignette& v = table[n];
    for (const auto& pic : v.pictures) {
      auto* sprite = addPicture(pic.file(), pic.position.x, pic.position.y, pic.zOrder());
      if (pic.flags & chooser::VignettePicture::Transparent) sprite->setOpacity(0);
      if (pic.flags & chooser::VignettePicture::Hidden) sprite->setVisible(false);
      if (pic.flags & chooser::VignettePicture::AnchorTopCentre)
        sprite->setAnchorPoint({0.5f, 1.0f});
      vignettes_[n].push_back(sprite);
    }
    // Index 1 is the character, so a table row needs at least two pictures.
    zr::Sprite* character = vignettes_[n][1];
    character->runAction(zr::RepeatForever::create(
        frameAnimation({v.pictures[1].file(), v.characterSecondFrame}, v.characterFrameTime)));
  }
  // Flashes once at the start. It is over after 0.2 s, well before the loop that toolEffect() puts
  // on the same picture ends its first 3 s delay.
  vignettePicture(5, 4)->runAction(
      zr::Sequence::create({zr::Show::create(), zr::Blink::create(0.2f, 2), zr::Hide::create()}));
}

// Both numbers count from 1; outside the table the result is null. Callers here use the result
// directly, so the table must keep the pictures they name, such as the tenth of vignette 2.
zr::Sprite* LevelScreen::vignettePicture(int n, int k) const {
  if (n < 1 || n > 5) return nullptr;
  const auto& pictures = vignettes_[n - 1];
  return (k >= 1 && k <= static_cast<int>(pictures.size())) ? pictures[k - 1] : nullptr;
}

void LevelScreen::toolEffect() {
  auto fade1 = [this] { return zr::CallFunc::create(this, &LevelScreen::funOpacity); };
  auto fade3 = [this] { return zr::CallFunc::create(this, &LevelScreen::funOpacity1); };

  // The last point, (174, 510), is the picture's place in the table, so each round starts where
  // the first one did. The four fade calls fall between the five moves.
  vignettePicture(1, 4)->runAction(
      forever({moveTo(1, 141, 486), fade1(), moveTo(1, 116, 513), fade1(), moveTo(1, 111, 573),
               fade1(), moveTo(1, 167, 566), fade1(), moveTo(1, 174, 510)}));

  // Slides for 1.3 s, then returns unseen to its table position and waits 1 s, which makes a round
  // of 2.3 s. Show must come first, because the previous round ends hidden.
  vignettePicture(2, 3)->runAction(forever(
      {zr::Show::create(), moveTo(1.3f, 355, 562), zr::Hide::create(),
       zr::Place::create(designPoint(385, 583)), zr::Hide::create(), zr::DelayTime::create(1)}));
  // Pictures 5 to 7 are the three "sce" pieces, 8 to 10 the three "str" pieces.
  vignettePicture(2, 5)->runAction(zr::RepeatForever::create(rockBetween(-10, 10)));
  // Starts from the other side than picture 5, so the two rock against each other.
  vignettePicture(2, 7)->runAction(zr::RepeatForever::create(rockBetween(10, -10)));
  vignettePicture(2, 8)->runAction(forever({moveTo(1, 307, 468), moveTo(1, 327, 492)}));
  vignettePicture(2, 10)->runAction(forever({moveTo(1, 310, 466), moveTo(1, 330, 489)}));

  vignettePicture(3, 4)->runAction(
      forever({moveTo(1, 637, 483), fade3(), moveTo(1, 614, 482), fade3(), moveTo(1, 637, 483),
               fade3(), moveTo(1, 614, 482), fade3(), moveTo(1, 637, 483)}));

  vignettePicture(4, 3)->runAction(zr::RepeatForever::create(rockBetween(5, -5)));

  vignettePicture(5, 4)->runAction(forever({zr::DelayTime::create(3), zr::Show::create(),
                                            zr::Blink::create(0.2f, 2), zr::Hide::create()}));
}

// The counters are not reset, so the fade happens once: steps 1 to 4 set opacity 40, 100, 180 and
// 255, and later steps leave the picture opaque. With one call after each of the first four 1 s
// moves, that takes about 4 s.
void LevelScreen::fadeStep(int& counter, int vignette) {
  ++counter;
  if (counter >= 1 && counter <= 4)
    vignettePicture(vignette, 3)->setOpacity(kFadeSteps[counter - 1]);
}

void LevelScreen::funOpacity() {
  fadeStep(fadeCount1_, 1);
}

void LevelScreen::funOpacity1() {
  fadeStep(fadeCount3_, 3);
}

void LevelScreen::addDisplay() {
  demoClass::showFullScreenAd();
}

void LevelScreen::setKeypadTouch() {
  setKeypadEnabled(true);
}

void LevelScreen::onTouchesBegan(const zr::TouchList& touches) {
  if (touches.empty()) return;
  // The layer is squeezed to 0.85 in height, so the touch has to be brought into its space before
  // it is compared with the boxes of its children.
  lastTouch_ = convertTouchToNodeSpace(touches.front());
  // The first hit wins: where two hit areas overlap, the lower-numbered vignette opens.
  for (int n = 1; n <= 5; ++n) {
    if (vignettePicture(n, 1)->boundingBox().containsPoint(lastTouch_)) {
      tapVignette(n);
      return;
    }
  }
  if (home_->boundingBox().containsPoint(lastTouch_)) tapHome();
}

void LevelScreen::tapVignette(int n) {
  whichLevel = *activityNumbered(n);
  const zr::Vec2 burst = chooser::vignettes()[n - 1].burstPoint;
  particles_->resetParticle(false, designPoint(burst.x, burst.y), 0, true);
  scheduleOnce(&LevelScreen::openView, 0.7f);
  setTouchEnabled(false);
  setKeypadEnabled(false);
}

void LevelScreen::tapHome() {
  gameAudio().playEffect(kClickSound, false);
  const float m = meanScale();
  // The pulse takes 0.4 s in all and so finishes inside the 1.5 s given to the scene change.
  home_->runAction(
      zr::Sequence::create({zr::ScaleTo::create(0.2f, 0.8f * m), zr::ScaleTo::create(0.2f, m)}));
  setTouchEnabled(false);
  setKeypadEnabled(false);
  switchToScene(SceneId::MainScreen, 1.5f);
}

void LevelScreen::openView() {
  setTouchEnabled(false);
  switchToScene(activitySceneFor(whichLevel), 1.5f);
}

void LevelScreen::onTouchesMoved(const zr::TouchList& touches) {
  if (!touches.empty()) lastTouch_ = convertTouchToNodeSpace(touches.front());
}

void LevelScreen::onTouchesEnded(const zr::TouchList& touches) {
  if (touches.empty()) return;
  lastTouch_ = convertTouchToNodeSpace(touches.front());
  logTouchPoint(lastTouch_);
}

void LevelScreen::onKeyBackClicked() {
  setKeypadEnabled(false);
  setTouchEnabled(false);
  gameAudio().stopAllEffects();
  switchToScene(SceneId::MainScreen, 0.2f);
}
