#pragma once
// The base of every action: something that changes a node over time.
//
// A node runs an action with Node::runAction. The action reads its start values in
// startWithTarget (when it starts, not when it is created), is advanced by step(dt) once
// per frame, and when it is done or stopped its stop() runs exactly once. Finite actions
// map their progress p (0..1; eases may go beyond either end) to the node in update(p).
//
// Instant actions have a duration of 0 and complete in the frame in which they are
// reached; a sequence runs consecutive instant steps in one frame, and time left over
// when a step ends flows into the next one.
#include "engine/core/ref.h"

namespace zr {

class Node;

class Action : public Ref {
 public:
  // A fresh copy, not started, handed to the autorelease pool.
  virtual Action* clone() const = 0;
  // The action that undoes this one; actions without a natural reverse give a copy.
  virtual Action* reverse() const { return clone(); }

  virtual void startWithTarget(Node* target);
  // Ends the action (also when interrupted); clears the target.
  virtual void stop();
  // Advances by dt seconds.
  virtual void step(float dt) = 0;
  // Applies progress p to the target.
  virtual void update(float progress);
  virtual bool isDone() const = 0;

  Node* getTarget() const { return target_; }
  // The node the action last started on (kept after stop()).
  Node* getOriginalTarget() const { return originalTarget_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = -1;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override { return clone(); }

 protected:
  explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}

  float duration_;
};

// An action that runs over its duration: step() accumulates time and calls update() with
// the progress, 1 exactly when the duration has passed.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  double getElapsed() const { return elapsed_; }

 protected:
  explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

 private:
  double elapsed_ = 0;
};

// An action of no duration: its one update(1) runs at its first step, and only once per
// start however often update() is called.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float progress) override;
  bool isDone() const override { return done_; }

 protected:
  ActionInstant() : FiniteTimeAction(0) {}
  // What the instant action does.
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

// Time comparisons allow this much rounding (seconds).
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace zr
