#pragma once
// The common frame of the five activity scenes: the screen-view report, the settings
// panel (kept in its process-wide handle), the celebration layer and the hint hand where
// the activity has them, the reset of the look, the camera flag, touch-point logging
// and the back key to the activity chooser. Each activity describes its frame in an
// ActivityFrame table and schedules its own start voice and enabling call-backs (their
// names differ per activity); the content of an activity is added by its own code.
#include "engine/core/layer.h"

class SettingPanel;
class ParticleSetup;
class HintAnimation;

struct ActivityFrame {
  const char* screenName;  // the screen-view report
  // Settings panel: the handle that holds it, its z-order and set-up arguments.
  SettingPanel** panelHandle;
  int panelZ;
  bool panelPrevious, panelNext;
  int panelLayout;
  // Celebration layer: handle (null: none) and z-order.
  ParticleSetup** particleHandle;
  int particleZ;
  // Hint hand: none, kept as a member only, or also in a handle.
  enum class Hint { None, Member, Handle } hint;
  HintAnimation** hintHandle;
  int hintZ;
  bool resetsLook;
  bool clearsCameraOnAtSetUp;  // the dress-up clears it when its touches come on
  bool showsPromotionHook;     // every activity but the spa calls the promotion hook
  bool logsTouchEnd;           // the spa, the dress-up and the photo shoot log touch ends
};

class ActivityScene : public zr::Layer {
 public:
  // Back key (delivered only once enabled): silence the effects, drop every scheduled
  // call-back, stop listening, and return to the activity chooser in 1.5 s.
  void onKeyBackClicked() override;
  void onTouchesBegan(const zr::TouchList& touches) override;
  void onTouchesMoved(const zr::TouchList& touches) override;
  void onTouchesEnded(const zr::TouchList& touches) override;

  // What the settings panel asks of the activity it sits on.
  // Writes one painted make-up layer (only the make-up has any).
  virtual void saveImages(int kind);
  // Hides (and shows again) what must not appear in a shared picture.
  virtual void setHiddenForShare(bool hidden);

  SettingPanel* settingPanel() const { return panel_; }
  ParticleSetup* celebration() const { return particles_; }
  HintAnimation* hintHand() const { return hint_; }
  // The last touch point in the layer's space.
  zr::Vec2 lastTouchPoint() const { return lastTouch_; }

 protected:
  // Builds the frame; the activity's init() calls it first and then adds its content.
  bool initFrame(const ActivityFrame& frame);
  // The switches the scheduled call-backs turn on.
  void enableTouch() { setTouchEnabled(true); }
  void enableBackKey() { setKeypadEnabled(true); }
  // Plays a voice line once; returns its effect id.
  unsigned int playVoice(const char* file);
  // The first touch of the set, in the layer's space.
  zr::Vec2 touchPoint(const zr::TouchList& touches) const;

 private:
  SettingPanel* panel_ = nullptr;
  ParticleSetup* particles_ = nullptr;
  HintAnimation* hint_ = nullptr;
  zr::Vec2 lastTouch_;
  bool logsTouchEnd_ = false;
};
