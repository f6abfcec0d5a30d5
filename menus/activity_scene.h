#pragma once
// The common frame of the five activity scenes: the screen-view report, the settings
// panel (kept in its process-wide handle), the celebration layer and the hint hand where
// the activity has them, the reset of the look, the camera flag, the start-up schedule
// (start voice, touches and back key), touch-point logging and the back key to the
// activity chooser. Each activity describes its frame in one ActivityFrame row that lists
// only what differs from the defaults below; the content of an activity (its model, its
// tool table, its coordinates) is added by its own code.
#include "engine/core/layer.h"

class SettingPanel;
class ToolTouches;
class ParticleSetup;
class HintAnimation;

struct ActivityFrame {
  const char* screenName = nullptr;  // the screen-view report
  // Settings panel: the handle that holds it, its z-order and set-up arguments.
  SettingPanel** panelHandle = nullptr;
  int panelZ = 100;
  bool panelPrevious = true, panelNext = true;
  int panelLayout = 1;
  // Celebration layer: handle (null: none) and z-order.
  ParticleSetup** particleHandle = nullptr;
  int particleZ = 100;
  // Hint hand: none, kept as a member only, or also in a handle.
  enum class Hint { None, Member, Handle } hint = Hint::None;
  HintAnimation** hintHandle = nullptr;
  int hintZ = 0;
  // The panel is added first unless the celebration layer and the hint hand come before
  // it (the spa), which puts it above them where their z-orders are equal.
  bool panelAfterCompanions = false;
  bool resetsLook = false;
  bool clearsCameraOnAtSetUp = true;  // the dress-up clears it when its touches come on
  bool showsPromotionHook = true;     // every activity but the spa calls the promotion hook
  bool logsTouchEnd = false;          // the spa, the dress-up and the photo shoot log touch ends

  // Start-up schedule. Touches and the back key are off at set-up (touches stay on from
  // set-up where touchFrom is SetUp and touchAfter 0); the start voice plays voiceAt
  // seconds after set-up; touches come on touchAfter seconds after set-up or after the
  // voice started; the back key comes on backKeyAt seconds after set-up.
  const char* startVoice = nullptr;
  float voiceAt = 1.0f;
  enum class TouchFrom { SetUp, Voice } touchFrom = TouchFrom::Voice;
  float touchAfter = 1.1f;
  float backKeyAt = 2.0f;
};

class ActivityScene : public zr::Layer {
 public:
  // Back key (delivered only once enabled): silence the effects, drop every scheduled
  // call-back, stop listening, and return to the activity chooser in 1.5 s.
  void onKeyBackClicked() override;
  void onTouchesBegan(const zr::TouchList& touches) override;
  void onTouchesMoved(const zr::TouchList& touches) override;
  void onTouchesEnded(const zr::TouchList& touches) override;
  void onTouchesCancelled(const zr::TouchList& touches) override;

  // What the settings panel asks of the activity it sits on.
  // Writes what the activity keeps once it is left (the make-up's painted pictures); the
  // back key and the panel call it before they leave for another screen.
  virtual void saveBeforeLeaving() {}
  // Hides (and shows again) what must not appear in a shared picture.
  virtual void setHiddenForShare(bool hidden);

  SettingPanel* settingPanel() const { return panel_; }
  ParticleSetup* celebration() const { return particles_; }
  HintAnimation* hintHand() const { return hint_; }
  // The last touch point in the layer's space.
  zr::Vec2 lastTouchPoint() const { return lastTouch_; }

  // The start-up schedule's call-backs, scheduled once by initFrame.
  void startVoiceDue();
  void touchesDue();
  void backKeyDue();

 protected:
  // Builds the frame and schedules its start-up; the activity's init() calls it first and
  // then adds its content.
  bool initFrame(const ActivityFrame& frame);
  // Hands the touches to the activity's tools (menus/tool_table.h). With tools the frame
  // follows one finger at a time: a second finger put down while one works picks, moves
  // and ends nothing; a cancelled touch ends like a lift, so no tool stays in the hand
  // with no finger on it.
  void useTools(ToolTouches* tools) { tools_ = tools; }
  // The start voice; an activity with a voice slot of its own plays it through that.
  virtual void playStartVoice();
  // Called when the touches come on, for what an activity readies with them.
  virtual void onTouchesOn() {}
  // Plays a voice line once; returns its effect id.
  unsigned int playVoice(const char* file);
  // The first touch of the set, in the layer's space.
  zr::Vec2 touchPoint(const zr::TouchList& touches) const;

 private:
  SettingPanel* panel_ = nullptr;
  ParticleSetup* particles_ = nullptr;
  HintAnimation* hint_ = nullptr;
  bool followsTouch(const zr::TouchList& touches) const;
  void addPanel(const ActivityFrame& frame);

  ToolTouches* tools_ = nullptr;
  static constexpr int kNoFinger = -1;
  int finger_ = kNoFinger;  // the touch the tools follow, if any
  zr::Vec2 lastTouch_;
  bool logsTouchEnd_ = false;
  const char* startVoice_ = nullptr;
  bool touchAfterVoice_ = false;
  float touchAfter_ = 0;
};
