/*
 * Builds the title scene and then runs it from timers and taps. init puts up the scenery and
 * buttons with touches shut; timers then play the title voice at 0.5 s, open touches at 1.5 s and,
 * every 2 s, start a blink and draw a random effect. A touch is tested against the title and the
 * three buttons. The two switches change the shared musicBG and musicVocal values together with
 * volume and picture, while play shuts touches and leaves for the chooser a second later.
 */
#include "menus/title_screen.h"

#include <string>
#include <vector>

#include "effects/celebration_layer.h"
#include "effects/frame_animation.h"
#include "effects/jelly_effects.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_ease.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "menus/title_random_effects.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"
#include "shell/google_analytics.h"
#include "shell/host_bridge.h"
#include "shell/scene_builder.h"
#include "shell/scene_registry.h"
#include "shell/sound_switches.h"

namespace {

// RotateTo aims at absolute angles, so the swing stays between 3 and -3 degrees however long it
// runs. One cycle takes 6 s.
zr::Action* rockForever() {
  return zr::RepeatForever::create(
      zr::Sequence::create({zr::RotateTo::create(3, 3), zr::RotateTo::create(3, -3)}));
}

// The numbers run from 1 to 5 inclusive, and frame 1 is also the picture the water sprite starts
// with.
std::vector<std::string> waterFrames() {
  std::vector<std::string> frames;
  for (int i = 1; i <= 5; ++i)
    frames.push_back("MainScreen_WaterAnimation_" + std::to_string(i) + ".png");
  return frames;
}

}  // namespace

zr::Scene* MainScreen::scene() {
  return sceneWithLayer<MainScreen>();
}

bool MainScreen::init() {
  if (!zr::Layer::init()) return false;
  auto* report = GoogleAnalytics::create();
  addChild(report);
  report->callGoogleAnalytics("Zarimo_MainScreen");
  scheduleOnce(&MainScreen::setKeypadTouch, 2.0f);

  gameAudio().stopBackgroundMusic();
  gameAudio().playBackgroundMusic(kMusic, true);
  resetLook();

  // Two locks hold touches back until touchOnOff lifts both at 1.5 s: this flag, which
  // onTouchesBegan tests, and the layer's own touch switch, turned off below.
  touchGuard_ = true;
  particles_ = ParticleSetup::create();
  // parObj is declared outside this class and gets the same pointer. The z of 1000 keeps the
  // particles above the title and buttons, which sit at 10.
  parObj = particles_;
  addChild(particles_, 1000);
  setTouchEnabled(false);

  scheduleOnce(&MainScreen::titleVocal, 0.5f);
  scheduleOnce(&MainScreen::touchOnOff, 1.5f);
  scheduleOnce(&MainScreen::titleSound, 3.0f);

  buildScenery();
  buildButtons();

  schedule(&MainScreen::randomEffects, 2.0f, zr::kRepeatForever, 2.0f);
  schedule(&MainScreen::characterEyeBlink, 2.0f, zr::kRepeatForever, 2.0f);
  return true;
}

// Takes design coordinates and scales x and y separately. Callers that need another scale set it
// afterwards, which replaces this one.
zr::Sprite* MainScreen::addPicture(const char* file, float x, float y, int z) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setPosition(designPoint(x, y));
  sprite->setScale(posX(), posY());
  addChild(sprite, z);
  return sprite;
}

void MainScreen::buildScenery() {
  backBackground_ = addPicture("MainScreen_Bg1ipad.png", 384, 512, 1);

  // The snow may be absent: if the particle system is not created, snow_ stays null and the rest
  // of the scene is still built.
  if (auto* snow = zr::ParticleSystem::create("Bg_Snow.plist")) {
    snow->setPosition(designPoint(384, 800));
    snow->setScale(posX(), posY());
    addChild(snow, 2);
    snow_ = snow;
  }

  cloud1_ = addPicture("MainScreen_Cloud.png", -300, 800, 3);
  // Place comes first, so each pass restarts at x -300 and covers 1400 design units in 15 s, about
  // 93 a second.
  cloud1_->runAction(zr::RepeatForever::create(
      zr::Sequence::create({zr::Place::create(designPoint(-300, 800)),
                            zr::MoveTo::create(15, designPoint(1100, 800))})));
  cloud1_->runAction(rockForever());
  cloud2_ = addPicture("MainScreen_Cloud1.png", 400, 700, 3);
  // This cloud starts in view at x 400, so Place comes last. The first pass covers 700 units in 17
  // s, about 41 a second; later ones start at -500 and cover 1600, about 94 a second.
  cloud2_->runAction(zr::RepeatForever::create(
      zr::Sequence::create({zr::MoveTo::create(17, designPoint(1100, 700)),
                            zr::Place::create(designPoint(-500, 700))})));
  cloud2_->runAction(rockForever());

  frontBackground_ = addPicture("MainScreen_Bg2ipad.png", 384, 512, 4);
  water_ = addPicture("MainScreen_WaterAnimation_1.png", 380, 434, 5);
  water_->runAction(zr::RepeatForever::create(frameAnimation(waterFrames(), 0.15f)));

  rightGirl_ = addPicture("MainScreen_Char_Girl1.png", 600, 291, 6);
  rightGirl_->setScale(posX(), 0.8f * posY());
  leftGirl_ = addPicture("MainScreen_Char_Girl22.png", 212, 175, 7);
  leftGirl_->setScale(0.97f * posX(), 0.77f * posY());
}

// The elastic ease overshoots the target and settles on it within the 2 s. The caller must already
// have put the node at its starting place off the screen.
void MainScreen::slideIn(zr::Node* node, float x, float y) {
  node->runAction(zr::EaseElasticOut::create(zr::MoveTo::create(2, designPoint(x, y))));
}

void MainScreen::buildButtons() {
  title_ = addPicture("MainScreen_Title_13.png", 384, 1086, 10);
  slideIn(title_, 384, 886);

  // The three buttons use one scale for both axes, so they keep their proportions. pressButton and
  // the Pulse effect end at this same value; another resting scale here would make a button change
  // size after its first press.
  const float m = meanScale();
  // The starting picture is taken from musicBG, which lives outside this scene and may already be
  // off.
  soundButton_ = addPicture(
      musicBG != 0 ? "MainScreen_BTN_SOundon.png" : "MainScreen_BTN_SOundoff.png", 210, -63, 10);
  soundButton_->setScale(m);
  slideIn(soundButton_, 210, 173);
  voiceButton_ = addPicture(
      musicVocal != 0 ? "MainScreen_BTN_Micon.png" : "MainScreen_BTN_Micoff.png", 555, -63, 10);
  voiceButton_->setScale(m);
  slideIn(voiceButton_, 555, 173);
  playButton_ = addPicture("MainScreen_BTN_Play.png", 381, -120, 10);
  playButton_->setScale(m);
  slideIn(playButton_, 381, 230);
}

void MainScreen::titleVocal() {
  gameAudio().playEffect(kTitleVoice, false);
}

void MainScreen::touchOnOff() {
  touchGuard_ = false;
  setTouchEnabled(true);
}

// Runs 2.0 s after init, half a second later than touches are opened.
void MainScreen::setKeypadTouch() {
  setKeypadEnabled(true);
}

// Plays nothing despite its name: it only lets the title be tapped again. init schedules it for
// 3.0 s, and tapTitle for 2.5 s after a tap.
void MainScreen::titleSound() {
  titleBusy_ = false;
}

// The closed-eye picture shows at once, and after 0.2 s the one-frame animation puts the open one
// back. `open` must be the girl's normal picture, because she keeps it once the blink is over.
void MainScreen::blink(zr::Sprite* girl, const char* closed, const char* open) {
  girl->setTexture(closed);
  girl->runAction(
      zr::Sequence::create({zr::DelayTime::create(0.2f), frameAnimation({open}, 0.1f)}));
}

void MainScreen::characterEyeBlink() {
  if (zr::rng().next() % 2 == 0)
    blink(rightGirl_, "MainScreen_Char_Girl1_1.png", "MainScreen_Char_Girl1.png");
  else
    blink(leftGirl_, "MainScreen_Char_Girl2_1.png", "MainScreen_Char_Girl22.png");
}

// Takes an int because the header does not know title::Target. None falls to the default and gives
// null, which randomEffects treats as nothing to do.
zr::Node* MainScreen::effectTarget(int target) const {
  switch (static_cast<title::Target>(target)) {
    case title::Target::SoundButton:
      return soundButton_;
    case title::Target::VoiceButton:
      return voiceButton_;
    case title::Target::PlayButton:
      return playButton_;
    case title::Target::Title:
      return title_;
    default:
      return nullptr;
  }
}

void MainScreen::randomEffects() {
  // The order of the draws matters: the first gives the parity, the second the row. With r1 = 7
  // and r2 = 23, row 3 and odd parity pulse the voice button; r2 = 40 gives row 0, where nothing
  // happens.
  const uint32_t r1 = zr::rng().next();
  const uint32_t r2 = zr::rng().next();
  const title::RandomEffect effect = title::pickRandomEffect(r1, r2);
  zr::Node* node = effectTarget(static_cast<int>(effect.target));
  if (!node) return;
  const float m = meanScale();
  switch (effect.motion) {
    case title::Motion::Pulse:
      // ScaleTo sets absolute values, so 0.9 must be multiplied by the resting scale. The table
      // pulses only the sound and voice buttons, which rest at m; the title rests at posX by posY
      // and would end at a different size.
      node->runAction(zr::Sequence::create(
          {zr::ScaleTo::create(0.2f, 0.9f * m), zr::ScaleTo::create(0.2f, m)}));
      break;
    case title::Motion::Wobble:
      node->runAction(
          zr::Sequence::create({zr::RotateTo::create(0.2f, -15), zr::RotateTo::create(0.2f, 15),
                                zr::RotateTo::create(0.2f, 0)}));
      break;
    case title::Motion::bouncingJelly:
      MyEffect::bouncingJelly(node, 0.5f, 0.5f);
      break;
    case title::Motion::shakingJelly:
      MyEffect::shakingJelly(node, 0.5f, 0.5f);
      break;
    case title::Motion::simpleJelly:
      MyEffect::simpleJelly(node, 0.5f, 0.5f);
      break;
    case title::Motion::smartJelly:
      MyEffect::smartJelly(node, 0.5f, 0.5f);
      break;
    case title::Motion::None:
      break;
  }
}

// Takes 0.5 s in all and ends at the resting scale. A factor below 1 pushes the button in, one
// above 1 makes it swell.
void MainScreen::pressButton(zr::Node* button, float factor) {
  const float m = meanScale();
  button->runAction(zr::EaseBackInOut::create(zr::Sequence::create(
      {zr::ScaleTo::create(0.25f, factor * m), zr::ScaleTo::create(0.25f, m)})));
}

void MainScreen::onTouchesBegan(const zr::TouchList& touches) {
  if (touches.empty()) return;
  // The point is recorded even while the guard is up. It is in this layer's space, the same space
  // as the children's bounding boxes.
  lastTouch_ = convertTouchToNodeSpace(touches.front());
  if (touchGuard_) return;
  const zr::Vec2 p = lastTouch_;
  // The first match wins. While the title is busy its test fails, and the touch is still tried
  // against the buttons.
  if (title_->isVisible() && !titleBusy_ && title_->boundingBox().containsPoint(p))
    tapTitle();
  else if (soundButton_->boundingBox().containsPoint(p))
    tapSound();
  else if (voiceButton_->boundingBox().containsPoint(p))
    tapVoice();
  else if (playButton_->boundingBox().containsPoint(p))
    tapPlay();
}

void MainScreen::tapTitle() {
  titleBusy_ = true;
  // The three turns take 1.8 s, so the title is level again before this 2.5 s timer reopens it.
  scheduleOnce(&MainScreen::titleSound, 2.5f);
  title_->runAction(
      zr::Sequence::create({zr::RotateTo::create(0.6f, -7), zr::RotateTo::create(0.6f, 7),
                            zr::RotateTo::create(0.6f, 0)}));
  gameAudio().playEffect(kTitleVoice, false);
}

void MainScreen::tapSound() {
  pressButton(soundButton_, 0.9f);
  auto& audio = gameAudio();
  if (musicBG == 1) {
    musicBG = 0;
    // Only the volume drops to 0; the track is not stopped, so switching on again needs no new
    // playBackgroundMusic call.
    audio.setBackgroundMusicVolume(0);
    soundButton_->setTexture("MainScreen_BTN_SOundoff.png");
    audio.playEffect(kClickSound, false);
  } else {
    musicBG = 1;
    audio.playEffect(kClickSound, false);
    audio.setBackgroundMusicVolume(1.0f);
    soundButton_->setTexture("MainScreen_BTN_SOundon.png");
  }
  keepSoundSwitches();
}

void MainScreen::tapVoice() {
  pressButton(voiceButton_, 1.1f);
  auto& audio = gameAudio();
  if (musicVocal != 1) {
    musicVocal = 1;
    audio.playEffect(kClickSound, false);
    voiceButton_->setTexture("MainScreen_BTN_Micon.png");
    audio.setEffectsVolume(1.0f);
  } else {
    musicVocal = 0;
    // This volume governs what playEffect plays, so the title voice and the sound button's click
    // also fall under the voice switch.
    audio.setEffectsVolume(0);
    voiceButton_->setTexture("MainScreen_BTN_Micoff.png");
  }
  keepSoundSwitches();
}

void MainScreen::tapPlay() {
  // pendingAction_ tells callFunction what to do when its timer fires. Touches go off at once so
  // that no other tap acts during the 1.0 s wait, which also leaves time for the 0.5 s press
  // animation.
  pendingAction_ = kOpenChooser;
  setTouchEnabled(false);
  particles_->resetParticle(false, designPoint(378, 198), 0, true);
  pressButton(playButton_, 1.1f);
  scheduleOnce(&MainScreen::callFunction, 1.0f);
}

void MainScreen::callFunction() {
  if (pendingAction_ == kOpenChooser) switchToScene(SceneId::LevelScreen, 1.5f);
}

void MainScreen::onTouchesMoved(const zr::TouchList& touches) {
  if (!touches.empty()) lastTouch_ = convertTouchToNodeSpace(touches.front());
}

// Lifting the finger starts nothing, because the buttons act when the touch begins.
void MainScreen::onTouchesEnded(const zr::TouchList& touches) {
  if (touches.empty()) return;
  lastTouch_ = convertTouchToNodeSpace(touches.front());
  logTouchPoint(lastTouch_);
}

void MainScreen::onKeyBackClicked() {
  demoClass::titleBackKey();
  zr::log("Back Key Click");
}
