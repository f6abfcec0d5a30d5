/*
 * Implements the transform, tree, lifecycle and drawing parts of a scene-graph node. Geometry
 * setters only mark a cached matrix stale, and child changes only mark the list unsorted; both are
 * brought up to date when next read. Adding a child to a running node makes its subtree enter,
 * which signs nodes with actions, timers or a scheduled update up with the director. Detaching
 * runs exit, then optional cleanup, then gives up the parent's reference. Drawing walks down the
 * tree, multiplying each node's matrix onto its parent's.
 */
#include "engine/core/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/base/log.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/render_texture.h"
#include "engine/core/timer.h"
#include "engine/core/touch.h"

namespace zr {
namespace {

// Shared by all nodes. Each add or reorder takes the next value, so a larger number means a later
// arrival.
uint64_t gArrival = 0;

}  // namespace

Node* Node::create() {
  return autoreleased(new Node());
}

Node::Node() = default;

Node::~Node() {
  for (Node* child : children_) {
    // A child retained elsewhere outlives this node, so its back pointer is cleared before the
    // release.
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  // Destruction is not a stop: stop() of an action may touch its (half-destroyed) target.
  for (auto& entry : actions_) entry.action->release();
  actions_.clear();
  timers_.clear();
  unregisterTicks();
}

// --- Geometry --------------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
  position_ = position;
  markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
  anchor_ = anchor;
  markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchor_.x * size_.width, anchor_.y * size_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorForPosition_ = ignore;
  markTransformDirty();
}

// The size feeds the anchor offset, so the matrix depends on it: with anchor x 0.5, widening from
// 100 to 200 moves the offset from 50 to 100.
void Node::setContentSize(Size size) {
  size_ = size;
  markTransformDirty();
}

void Node::setScale(float scale) {
  setScale(scale, scale);
}

void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  markTransformDirty();
}

void Node::setScaleX(float sx) {
  setScale(sx, scaleY_);
}

void Node::setScaleY(float sy) {
  setScale(scaleX_, sy);
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  markTransformDirty();
}

const Affine& Node::getNodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  Vec2 ap = getAnchorPointInPoints();
  // With position (100, 50), size (40, 20), anchor (0.5, 0.5), scale 1 and no rotation, ap is (20,
  // 10). Normally the bottom-left corner lands at (80, 40); when the anchor is ignored the origin
  // becomes (120, 60) and the corner lands at (100, 50).
  Vec2 origin = ignoreAnchorForPosition_ ? position_ + ap : position_;
  transform_ = placement(origin, rotation_, scaleX_, scaleY_, ap);
  transformDirty_ = false;
  return transform_;
}

Affine Node::getNodeToWorldTransform() const {
  Affine t = getNodeToParentTransform();
  // Each ancestor's matrix goes on the left, so the node's own transform applies first. The
  // product is not cached: every call walks up to the root.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}

Rect Node::boundingBox() const {
  return getNodeToParentTransform().apply(Rect(0, 0, size_.width, size_.height));
}

// --- Tree ------------------------------------------------------------------------------

void Node::addChild(Node* child) {
  // Keeps the child's current z-order, and kInvalidTag leaves its tag as it was.
  if (child) addChild(child, child->localZ_, kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder) {
  addChild(child, localZOrder, kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) {
    logWarning("node: addChild with no child ignored");
    return;
  }
  if (child->parent_ || child == this) {
    logWarning("node: %s already has a parent; addChild ignored", child->getDescription().c_str());
    return;
  }
  if (tag != kInvalidTag) child->tag_ = tag;
  insertChild(child, localZOrder);
  // The child is already linked here, so its onEnter can reach its parent and siblings. Under a
  // parent that is not running, it enters later, when the parent's onEnter walks its children.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::insertChild(Node* child, int z) {
  child->retain();
  child->parent_ = this;
  child->localZ_ = z;
  child->arrival_ = ++gArrival;
  children_.push_back(child);
  childrenSorted_ = false;
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
  // Exit and cleanup run while the child is still attached, so overrides can still use
  // getParent(). Without cleanup, actions and timers stay on the child and go on when it is added
  // to a running node again.
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
  child->parent_ = nullptr;
  // The parent's reference goes to the pool, so code still holding the pointer in this
  // frame (a call-back that removed its own node) keeps a valid object until the frame ends.
  child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // detachChild() erases from children_, so the loop walks a copy. The parent test skips a child
  // that an earlier sibling's exit has already removed.
  std::vector<Node*> now = children_;
  for (Node* child : now) {
    if (child->parent_ == this) detachChild(child, cleanup);
  }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// Even an unchanged z-order moves the child behind its equals: for A, B, C all at 0, reordering A
// to 0 gives B, C, A.
void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->localZ_ = localZOrder;
  child->arrival_ = ++gArrival;
  childrenSorted_ = false;
}

void Node::setLocalZOrder(int z) {
  if (parent_) {
    parent_->reorderChild(this, z);
  } else {
    localZ_ = z;
  }
}

void Node::sortChildren() const {
  if (childrenSorted_) return;
  // std::sort is not stable, so the arrival number has to settle ties. As (z, arrival), the
  // entries (0, 3), (-1, 4), (0, 1) become (-1, 4), (0, 1), (0, 3).
  std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
  });
  childrenSorted_ = true;
}

// Returns the live list, not a copy. Code that adds or removes children while looping must copy it
// first, as onEnter() does.
const std::vector<Node*>& Node::getChildren() const {
  sortChildren();
  return children_;
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : getChildren()) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : getChildren()) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

std::string Node::getDescription() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  // The demangler allocates its result with malloc, so it is freed here once copied into name;
  // freeing null after a failure does nothing.
  std::free(demangled);
  return name;
}

// --- Lifecycle -------------------------------------------------------------------------

void Node::onEnter() {
  // Set before registerTicks(), which refuses a node that is not running.
  running_ = true;
  registerTicks();
  // A child's onEnter may add or remove siblings: walk a copy, skip what already entered
  // or left.
  std::vector<Node*> now = getChildren();
  for (Node* child : now) {
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onEnterTransitionDidFinish() {
  std::vector<Node*> now = getChildren();
  for (Node* child : now) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

// Children exit before their parent, the reverse of onEnter(). Actions and timers are kept; only
// cleanup() drops them.
void Node::onExit() {
  std::vector<Node*> now = getChildren();
  for (Node* child : now) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
  running_ = false;
  unregisterTicks();
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  std::vector<Node*> now = children_;
  for (Node* child : now) child->cleanup();
}

// The flag belongs to this node alone: children keep advancing their own actions and timers.
void Node::pause() {
  paused_ = true;
}

void Node::resume() {
  paused_ = false;
}

void Node::update(float) {}

// --- Ticks -----------------------------------------------------------------------------

bool Node::hasTicks() const {
  return !actions_.empty() || !timers_.empty() || updateScheduled_;
}

void Node::registerTicks() {
  // A tickSlot_ of 0 or more means the node is already signed up, so repeated calls from
  // onEnter(), runAction() or the schedulers do not add it twice.
  if (!running_ || tickSlot_ >= 0 || !hasTicks()) return;
  if (Director* d = Director::current()) d->addTickNode(this);
}

void Node::unregisterTicks() {
  if (tickSlot_ < 0) return;
  if (Director* d = Director::current()) {
    d->removeTickNode(this);
  } else {
    tickSlot_ = -1;
  }
}

void Node::scheduleUpdate() {
  updateScheduled_ = true;
  registerTicks();
}

void Node::unscheduleUpdate() {
  updateScheduled_ = false;
}

// --- Drawing ---------------------------------------------------------------------------

void Node::visit(Canvas& canvas, const Affine& parentToTarget) {
  if (!visible_) return;
  Affine m = parentToTarget * getNodeToParentTransform();
  sortChildren();
  std::size_t i = 0, n = children_.size();
  // Sorting puts negative z-orders first, and both loops share i. For z-orders -2, -1, 0, 3 this
  // loop stops at i = 2, the node draws itself, and the last loop draws the other two on top.
  for (; i < n && children_[i]->localZ_ < 0; ++i) children_[i]->visit(canvas, m);
  draw(canvas, m);
  for (; i < n; ++i) children_[i]->visit(canvas, m);
}

void Node::visit() {
  Director* d = Director::current();
  RenderTexture* target = d ? d->currentRenderTarget() : nullptr;
  if (!target) {
    logWarning("node: visit() of %s outside a render texture's begin() and end() draws nothing",
               getDescription().c_str());
    return;
  }
  target->visit(this);
}

void Node::draw(Canvas&, const Affine&) {}

}  // namespace zr
