/*
 * Keeps the target and clock of running actions: a start stores the node and resets the elapsed
 * time or done flag, step() turns time into a progress for update(), and stop() clears the target.
 */
#include "engine/core/action.h"

#include <algorithm>

namespace zr {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

void Action::update(float) {}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

void ActionInterval::step(float dt) {
  elapsed_ += std::max(0.0f, dt);
  float p = 1;
  // Same tolerance as isDone(), so the step that finishes the action also delivers progress 1.
  if (duration_ > 0 && elapsed_ + kTimeEpsilon < duration_) {
    p = static_cast<float>(elapsed_ / duration_);
  }
  update(p);
}

bool ActionInterval::isDone() const {
  return elapsed_ + kTimeEpsilon >= duration_;
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  update(1);
}

void ActionInstant::update(float) {
  if (done_) return;
  // Set before execute(), so an update() made from inside it does nothing.
  done_ = true;
  execute();
}

}  // namespace zr
