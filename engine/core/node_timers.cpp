// Node: scheduled call-backs.
#include <algorithm>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/timer.h"

namespace zr {
namespace {

uint64_t currentFrame() {
  Director* d = Director::current();
  return d ? d->getFrameIndex() : 0;
}

}  // namespace

detail::Timer* Node::findTimer(const TimerKey& key) const {
  for (auto& t : timers_) {
    if (!t->cancelled && t->key == key) return t.get();
  }
  return nullptr;
}

void Node::scheduleTimer(const TimerKey& key, std::function<void(float)> callback, float interval,
                         unsigned int repeat, float delay) {
  interval = std::max(0.0f, interval);
  if (detail::Timer* pending = findTimer(key)) {
    // Already scheduled: keep the timer, its elapsed time and its call-back.
    pending->interval = interval;
    return;
  }
  auto t = std::make_unique<detail::Timer>();
  t->key = key;
  t->callback = std::move(callback);
  t->interval = interval;
  t->firstDue = delay > 0 ? delay : interval;
  t->repeat = repeat;
  t->forever = repeat >= kRepeatForever;
  t->addedFrame = currentFrame();
  timers_.push_back(std::move(t));
  registerTicks();
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
  scheduleTimer(TimerKey::named(key), std::move(callback), 0, 0, delay);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
  scheduleTimer(TimerKey::named(key), std::move(callback), interval, repeat, delay);
}

void Node::unscheduleKey(const TimerKey& key) {
  if (detail::Timer* t = findTimer(key)) t->cancelled = true;
  compactTimers();
}

bool Node::isKeyScheduled(const TimerKey& key) const {
  return findTimer(key) != nullptr;
}

void Node::unscheduleAll() {
  for (auto& t : timers_) t->cancelled = true;
  updateScheduled_ = false;
  compactTimers();
}

void Node::compactTimers() {
  // While the timer phase walks this node's timers they stay where they are; the walk
  // compacts when it is done.
  if (timerPasses_ > 0) return;
  std::erase_if(timers_, [](const std::unique_ptr<detail::Timer>& t) { return t->cancelled; });
}

void Node::stepTimers(double dt, uint64_t frame) {
  if (timers_.empty()) return;
  ++timerPasses_;
  const std::size_t count = timers_.size();  // timers added meanwhile wait for the next frame
  for (std::size_t i = 0; i < count && i < timers_.size(); ++i) {
    if (!running_ || paused_) break;
    detail::Timer* t = timers_[i].get();
    if (t->cancelled || t->addedFrame == frame) continue;
    t->elapsed += dt;
    while (!t->cancelled && running_ && !paused_) {
      double due = t->firstPending ? t->firstDue : t->interval;
      if (t->elapsed + kTimeEpsilon < due) break;
      double ran = due > 0 ? due : t->elapsed;
      t->elapsed = due > 0 ? std::max(0.0, t->elapsed - due) : 0;
      t->firstPending = false;
      ++t->runs;
      // Marked before the call, so that a call-back scheduling itself again starts anew.
      if (!t->forever && t->runs > t->repeat) t->cancelled = true;
      t->callback(static_cast<float>(ran));
      if (due <= 0) break;  // per-frame timers run once a frame
    }
  }
  --timerPasses_;
  compactTimers();
}

}  // namespace zr
