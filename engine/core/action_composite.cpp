/*
 * Drives child actions from one parent clock. Sequence, Spawn and Repeat turn their progress back
 * into seconds and work out a local progress for the child; RepeatForever keeps its own elapsed
 * time instead. A child is flagged as running before it is started and unflagged before it is
 * stopped, so natural end and interruption together give one stop() per start. Since a child's
 * call-back may stop the parent, target_ is tested again after such calls, and null ends the walk.
 * Children are retained at construction and released in the destructor.
 */
#include "engine/core/action_composite.h"

#include <algorithm>

namespace zr {
namespace {

std::vector<FiniteTimeAction*> nonNull(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> out;
  for (FiniteTimeAction* a : actions) {
    if (a) out.push_back(a);
  }
  return out;
}

// Gets the caller's unfiltered list, because the base class is initialised before actions_ exists;
// hence the null test here too.
float sumOfDurations(const std::vector<FiniteTimeAction*>& actions) {
  double sum = 0;
  for (FiniteTimeAction* a : actions) {
    if (a) sum += a->getDuration();
  }
  return static_cast<float>(sum);
}

float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
  float longest = 0;
  for (FiniteTimeAction* a : actions) {
    if (a) longest = std::max(longest, a->getDuration());
  }
  return longest;
}

// Needs a list without nulls, such as the one nonNull() gives.
void retainAll(const std::vector<FiniteTimeAction*>& actions) {
  for (FiniteTimeAction* a : actions) a->retain();
}

void releaseAll(const std::vector<FiniteTimeAction*>& actions) {
  for (FiniteTimeAction* a : actions) a->release();
}

}  // namespace

// --- Sequence --------------------------------------------------------------------------

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(sumOfDurations(actions)), actions_(nonNull(actions)) {
  retainAll(actions_);
  // starts_[i] is the total duration of the steps before i: durations 0.5, 0 and 1 give starts 0,
  // 0.5 and 0.5.
  double start = 0;
  for (FiniteTimeAction* a : actions_) {
    starts_.push_back(start);
    start += a->getDuration();
  }
}

Sequence::~Sequence() {
  releaseAll(actions_);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return autoreleased(new Sequence(actions));
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
  return create(copies);
}

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  // Both the order and the steps are reversed: A, B becomes reverse of B, then reverse of A.
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it)
    reversed.push_back((*it)->reverse());
  return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No child is started here; update() does it on reaching the child, so that the child reads the
  // values its predecessor left on the node.
  index_ = 0;
  currentStarted_ = false;
}

void Sequence::update(float p) {
  if (actions_.empty()) return;
  const double time = static_cast<double>(p) * duration_;
  // A step's call-back may stop this sequence (target_ becomes null): stop walking then.
  while (target_) {
    FiniteTimeAction* current = actions_[index_];
    if (!currentStarted_) {
      // Set before the start call, so that a stop() made from within it also stops this child.
      currentStarted_ = true;
      current->startWithTarget(target_);
      if (!target_) return;
    }
    const bool last = index_ + 1 == actions_.size();
    const double start = starts_[index_], d = current->getDuration();
    // With durations 0.5, 0, 1 and time 0.6, the first two steps get update(1) and are stopped in
    // this one call, and the third gets (0.6 - 0.5) / 1 = 0.1.
    if (!last && time + kTimeEpsilon >= start + d) {
      current->update(1);
      // Here stop() has already stopped the child, as its flag was still set; going on would stop
      // it twice.
      if (!target_) return;
      currentStarted_ = false;
      current->stop();
      ++index_;
      continue;
    }
    float local = d > 0 ? static_cast<float>((time - start) / d) : 1.0f;
    // The last step is not ended by the walk but stays current until stop(). Setting 1 outright
    // keeps rounding in the division from leaving it just short of its end, and also cuts off an
    // eased progress above 1.
    if (last && p >= 1) local = 1;
    current->update(local);
    return;
  }
}

void Sequence::stop() {
  // Steps before index_ were stopped by update() and later ones have not started, so one child at
  // most needs stopping.
  if (currentStarted_ && index_ < actions_.size()) {
    currentStarted_ = false;
    actions_[index_]->stop();
  }
  ActionInterval::stop();
}

// --- Spawn -----------------------------------------------------------------------------

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(longestDuration(actions)), actions_(nonNull(actions)) {
  retainAll(actions_);
  running_.assign(actions_.size(), false);
}

Spawn::~Spawn() {
  releaseAll(actions_);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  return autoreleased(new Spawn(actions));
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
  return create(copies);
}

Spawn* Spawn::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (FiniteTimeAction* a : actions_) reversed.push_back(a->reverse());
  return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // A child's start may stop the spawn; the children after it are then left unstarted.
  for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
    running_[i] = true;
    actions_[i]->startWithTarget(target_);
  }
}

void Spawn::update(float p) {
  const double time = static_cast<double>(p) * duration_;
  for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
    if (!running_[i]) continue;
    FiniteTimeAction* a = actions_[i];
    const double d = a->getDuration();
    // Children as long as the spawn, within the tolerance, stay running until stop(); shorter ones
    // end in the loop. With durations 0.5 and 2 at p = 0.5, time is 1: the first gets update(1)
    // and stops, the second gets 0.5.
    const bool longest = d + kTimeEpsilon >= duration_;
    if (!longest && time + kTimeEpsilon >= d) {
      a->update(1);
      if (!target_) return;
      // Once cleared, the child is skipped for the rest of this run, even if an eased progress
      // falls back below its end.
      running_[i] = false;
      a->stop();
      continue;
    }
    float local = d > 0 ? static_cast<float>(time / d) : 1.0f;
    if (p >= 1) local = 1;
    a->update(local);
  }
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (running_[i]) {
      running_[i] = false;
      actions_[i]->stop();
    }
  }
  ActionInterval::stop();
}

// --- Repeat ----------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(times) : 0),
      times_(action ? times : 0) {
  // A null action leaves times_ at 0, which makes update() return before it touches inner_.
  assignRetained(inner_, action);
}

Repeat::~Repeat() {
  assignRetained(inner_, static_cast<FiniteTimeAction*>(nullptr));
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
  return autoreleased(new Repeat(action, times));
}

Repeat* Repeat::clone() const {
  return create(inner_ ? inner_->clone() : nullptr, times_);
}

Repeat* Repeat::reverse() const {
  return create(inner_ ? inner_->reverse() : nullptr, times_);
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  done_ = 0;
  innerRunning_ = false;
}

bool Repeat::finishRun() {
  inner_->update(1);
  // A null target means stop() ran inside update(1) and has already stopped the inner action, so
  // this run must not be stopped or counted again.
  if (!target_) return false;
  innerRunning_ = false;
  inner_->stop();
  ++done_;
  return target_ != nullptr;
}

void Repeat::update(float p) {
  if (times_ == 0) return;
  const double d = inner_->getDuration();
  const double time = static_cast<double>(p) * duration_;
  while (target_ && done_ < times_) {
    const bool lastRun = done_ + 1 == times_;
    if (!innerRunning_) {
      innerRunning_ = true;
      inner_->startWithTarget(target_);
      if (!target_) return;
    }
    // An inner action of no duration goes through its remaining runs in this one update, the last
    // included. Otherwise the last run is left open for stop() to end.
    if (d <= 0 || (!lastRun && time + kTimeEpsilon >= (done_ + 1) * d)) {
      if (!finishRun()) return;
      continue;
    }
    // Three runs of 0.5 s at p = 0.8 give time 1.2: two runs are finished above, and the third
    // gets (1.2 - 1.0) / 0.5 = 0.4.
    float local = static_cast<float>((time - done_ * d) / d);
    if (lastRun && p >= 1) local = 1;
    inner_->update(local);
    return;
  }
}

void Repeat::stop() {
  if (innerRunning_) {
    innerRunning_ = false;
    inner_->stop();
  }
  ActionInterval::stop();
}

// --- RepeatForever ---------------------------------------------------------------------

RepeatForever::RepeatForever(FiniteTimeAction* action) {
  assignRetained(inner_, action);
}

RepeatForever::~RepeatForever() {
  assignRetained(inner_, static_cast<FiniteTimeAction*>(nullptr));
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  return autoreleased(new RepeatForever(action));
}

RepeatForever* RepeatForever::clone() const {
  return create(inner_ ? inner_->clone() : nullptr);
}

RepeatForever* RepeatForever::reverse() const {
  return create(inner_ ? inner_->reverse() : nullptr);
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  innerRunning_ = false;
  if (!inner_) return;
  // The first run starts at once, unlike in Repeat, so step() can assume a started inner action.
  innerRunning_ = true;
  inner_->startWithTarget(target);
}

// The old run gets its final update(1) and stop() before the new one starts, so the new run reads
// the end values of the old.
bool RepeatForever::restart() {
  inner_->update(1);
  if (!target_) return false;
  innerRunning_ = false;
  inner_->stop();
  if (!target_) return false;
  innerRunning_ = true;
  inner_->startWithTarget(target_);
  return target_ != nullptr;
}

void RepeatForever::step(float dt) {
  if (!target_ || !inner_) return;
  const double d = inner_->getDuration();
  // One run per step: with no duration to subtract, the loop below would use up its whole bound in
  // a single frame.
  if (d <= 0) {
    restart();
    return;
  }
  elapsed_ += std::max(0.0f, dt);
  // Bounded so that a huge frame time cannot hang the frame.
  for (int runs = 0; elapsed_ + kTimeEpsilon >= d && runs < 100000; ++runs) {
    // The tolerance can let a run end slightly early, which would leave a tiny negative remainder;
    // it becomes 0.
    elapsed_ = std::max(0.0, elapsed_ - d);
    if (!restart()) return;
  }
  // The remainder flows into the new run: with d = 0.5, elapsed 0.4 and dt 0.7, the total 1.1 ends
  // two runs and leaves 0.1, a progress of 0.2.
  inner_->update(static_cast<float>(elapsed_ / d));
}

void RepeatForever::stop() {
  if (innerRunning_) {
    innerRunning_ = false;
    inner_->stop();
  }
  Action::stop();
}

}  // namespace zr
