// Node: running, stopping and advancing actions.
#include <algorithm>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/node.h"

namespace zr {
namespace {

uint64_t currentFrame() {
  Director* d = Director::current();
  return d ? d->getFrameIndex() : 0;
}

}  // namespace

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  action->retain();
  actions_.push_back({action, currentFrame()});
  action->startWithTarget(this);
  registerTicks();
  return action;
}

void Node::removeActionEntry(Action* action) {
  auto it = std::find_if(actions_.begin(), actions_.end(),
                         [action](const RunningAction& e) { return e.action == action; });
  if (it != actions_.end()) actions_.erase(it);
}

void Node::stopAction(Action* action) {
  auto it = std::find_if(actions_.begin(), actions_.end(),
                         [action](const RunningAction& e) { return e.action == action; });
  if (it == actions_.end()) return;
  actions_.erase(it);
  action->stop();
  action->release();
}

void Node::stopActionByTag(int tag) {
  if (Action* a = getActionByTag(tag)) stopAction(a);
}

void Node::stopAllActions() {
  std::vector<RunningAction> now;
  now.swap(actions_);
  for (auto& entry : now) {
    entry.action->stop();
    entry.action->release();
  }
}

Action* Node::getActionByTag(int tag) const {
  for (auto& entry : actions_) {
    if (entry.action->getTag() == tag) return entry.action;
  }
  return nullptr;
}

int Node::numberOfRunningActions() const {
  return static_cast<int>(actions_.size());
}

void Node::stepActions(double dt, uint64_t frame) {
  if (actions_.empty()) return;
  // Call-backs inside actions may stop or start actions on this node: walk a retained copy
  // and skip what was stopped meanwhile. Actions started during this walk wait for the
  // next frame.
  std::vector<RunningAction> now = actions_;
  for (auto& entry : now) entry.action->retain();
  auto stillRunning = [this](Action* a) {
    return std::any_of(actions_.begin(), actions_.end(),
                       [a](const RunningAction& e) { return e.action == a; });
  };
  for (auto& entry : now) {
    if (!running_ || paused_) break;
    Action* a = entry.action;
    if (!stillRunning(a)) continue;
    // An action started earlier in this frame has no time to make up: it only runs the
    // instant steps it reaches at once.
    a->step(entry.addedFrame == frame ? 0.0f : static_cast<float>(dt));
    if (a->isDone() && stillRunning(a)) {
      removeActionEntry(a);
      a->stop();
      a->release();
    }
  }
  for (auto& entry : now) entry.action->release();
}

}  // namespace zr
