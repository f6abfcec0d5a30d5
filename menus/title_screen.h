/*
 * Declares a layer driven by timer callbacks on one side and touch and key handlers on the other.
 * Both work on the child sprites kept here as pointers, and touchGuard_, titleBusy_ and
 * pendingAction_ carry state from one call to a later one. init must succeed before the handlers
 * run, since it creates those sprites.
 */
#pragma once
// The title screen: an animated outdoor scene with two girls, the game's title, a sound
// switch, a voice switch and the play button that leads to the activity chooser.
#include "engine/core/layer.h"

namespace zr {
class Scene;
class Sprite;
class Node;
}  // namespace zr
class ParticleSetup;

class MainScreen : public zr::Layer {
 public:
  ZR_CREATE_FUNC(MainScreen)
  static zr::Scene* scene();
  bool init() override;

  // Timer callbacks are scheduled by member pointer, so they take no arguments and read what they
  // need from the fields.
  void titleVocal();
  void touchOnOff();
  void setKeypadTouch();
  void titleSound();
  void characterEyeBlink();
  void randomEffects();
  void callFunction();

  void onTouchesBegan(const zr::TouchList& touches) override;
  void onTouchesMoved(const zr::TouchList& touches) override;
  void onTouchesEnded(const zr::TouchList& touches) override;
  void onKeyBackClicked() override;

  zr::Sprite* titleSprite() const { return title_; }
  zr::Sprite* soundButton() const { return soundButton_; }
  zr::Sprite* voiceButton() const { return voiceButton_; }
  zr::Sprite* playButton() const { return playButton_; }
  zr::Sprite* rightGirl() const { return rightGirl_; }
  zr::Sprite* leftGirl() const { return leftGirl_; }

  static constexpr const char* kMusic = "MAIN  SCRREN.mp3";
  static constexpr const char* kTitleVoice = "zarimo.mp3";
  static constexpr const char* kClickSound = "Other button.mp3";

 private:
  enum PendingAction { kNone = 0, kOpenChooser = 1 };

  void buildScenery();
  void buildButtons();
  zr::Sprite* addPicture(const char* file, float x, float y, int z);
  void slideIn(zr::Node* node, float x, float y);
  void pressButton(zr::Node* button, float factor);
  void tapTitle();
  void tapSound();
  void tapVoice();
  void tapPlay();
  void blink(zr::Sprite* girl, const char* closed, const char* open);
  zr::Node* effectTarget(int target) const;

  // These are children of this layer, null until init builds them; this class never deletes them.
  zr::Sprite* backBackground_ = nullptr;
  zr::Node* snow_ = nullptr;
  zr::Sprite* cloud1_ = nullptr;
  zr::Sprite* cloud2_ = nullptr;
  zr::Sprite* frontBackground_ = nullptr;
  zr::Sprite* water_ = nullptr;
  zr::Sprite* rightGirl_ = nullptr;
  zr::Sprite* leftGirl_ = nullptr;
  zr::Sprite* title_ = nullptr;
  zr::Sprite* soundButton_ = nullptr;
  zr::Sprite* voiceButton_ = nullptr;
  zr::Sprite* playButton_ = nullptr;
  ParticleSetup* particles_ = nullptr;
  zr::Vec2 lastTouch_;
  // True from init until touchOnOff runs; touches are recorded meanwhile but start nothing.
  bool touchGuard_ = false;
  // Set by a title tap and cleared by titleSound, so repeated taps do not restart the voice
  // meanwhile.
  bool titleBusy_ = false;
  int pendingAction_ = kNone;
};
