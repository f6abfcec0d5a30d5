#pragma once
// The base of scene transitions: a scene that holds the outgoing and the incoming scene
// while an effect runs between them.
//
// Director::replaceScene(transition) starts it at the end of the frame: the running
// scene becomes the outgoing scene (it keeps running: its actions and timers go on) and
// the incoming scene enters (its actions and timers start counting). Both are drawn,
// outgoing first, then the transition's own children on top. No touch or back key is
// delivered while it runs. finish() makes the incoming scene the running scene at the
// end of that frame; the outgoing scene then exits and is freed. A transition finishes
// after its duration at the latest.
//
// An effect is a subclass: override onEnter (call the base first) to add its children
// and run its actions, and call finish() when done.
#include "engine/core/scene.h"

namespace zr {

class TransitionScene : public Scene {
 public:
  // A transition without an effect: the incoming scene shows on top after `duration`.
  static TransitionScene* create(float duration, Scene* incoming);
  ~TransitionScene() override;

  bool isTransition() const override { return true; }
  float getDuration() const { return duration_; }
  Scene* getInScene() const { return in_; }
  // Null until the transition starts.
  Scene* getOutScene() const { return out_; }
  bool isFinished() const { return finished_; }

  // Hides the outgoing scene and shows the incoming one.
  void hideOutShowIn();
  // The incoming scene becomes the running scene (once; later calls do nothing).
  void finish();

  void onEnter() override;
  void onExit() override;
  void draw(Canvas& canvas, const Affine& nodeToTarget) override;

 protected:
  TransitionScene() = default;
  // For subclasses' creators: false when there is no incoming scene.
  bool initWithDuration(float duration, Scene* incoming);
  // The transition's own timer that ends it after its duration.
  void finishAfterDuration(float dt);

 private:
  friend class Director;
  void setOutScene(Scene* out);
  void endScene(Scene*& scene);

  float duration_ = 0;
  Scene* in_ = nullptr;   // retained
  Scene* out_ = nullptr;  // retained
  bool finished_ = false;
};

}  // namespace zr
