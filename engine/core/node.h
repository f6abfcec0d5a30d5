#pragma once
// The node tree: every thing on screen is a node with a transform, a place among its
// siblings, a picture (for sprites), actions and timers.
//
// Transform (node space to parent space):
//   translate(position) * rotate(-rotation) * scale(scaleX, scaleY) * translate(-anchor * size)
// Rotation is in degrees clockwise; a negative scale mirrors. Nodes that ignore the anchor
// for their position (layers, scenes, menus) use
//   translate(position + anchor * size) * rotate(-rotation) * scale(...) * translate(-anchor *
//   size)
// so their position names their bottom-left corner and they turn and scale about the anchor.
//
// Ownership: a node owns (retains) its children, its actions and its timers. Removing a
// node stops its actions and timers and lets it go; it is freed at the end of the frame at
// the latest. A node outside the running scene, or paused, keeps its actions and timers
// but does not advance them.
//
// Frame timing (see Director): an action run during a frame reads its start values at
// once and first advances in the next action phase that follows; instant steps reached in
// a frame complete in that frame. A timer scheduled during a frame first counts time in
// the next frame, so a delay of 0 fires in the next frame and a delay d fires in the first
// frame at least d seconds after the one in which it was scheduled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/draw.h"
#include "engine/base/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/timer_key.h"

namespace zr {

class Action;
class Canvas;
class Scene;
class Touch;
namespace detail {
struct Timer;
}

inline constexpr int kInvalidTag = -1;
// A repeat count that never runs out.
inline constexpr unsigned int kRepeatForever = 2147483647u;

class Node : public Ref {
 public:
  static Node* create();
  ~Node() override;

  // The set-up hook of the create() pattern (ZR_CREATE_FUNC); true means success.
  virtual bool init() { return true; }

  // --- Geometry -------------------------------------------------------------------
  void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  // Fractions of the content size; sprites default to (0.5, 0.5), plain nodes to (0, 0).
  void setAnchorPoint(Vec2 anchor);
  Vec2 getAnchorPoint() const { return anchor_; }
  // The anchor in points: anchor * content size.
  Vec2 getAnchorPointInPoints() const;
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

  virtual void setContentSize(Size size);
  Size getContentSize() const { return size_; }

  void setScale(float scale);
  void setScale(float sx, float sy);
  void setScaleX(float sx);
  void setScaleY(float sy);
  // The x scale (the scale of a uniformly scaled node).
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees, clockwise.
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  // --- Looks ----------------------------------------------------------------------
  // Hides the node and its whole subtree (and turns off touch for menus inside it).
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  // 0..255; applies to this node alone (children keep their own).
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  uint8_t getOpacity() const { return opacity_; }
  // Tint; applies to this node alone.
  virtual void setColor(Color3B color) { color_ = color; }
  Color3B getColor() const { return color_; }

  // --- Tree -----------------------------------------------------------------------
  // Children draw in order of z-order, then order of arrival (adding a child or changing
  // its z-order makes it the latest arrival); children with a negative z-order draw
  // before their parent's own picture.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  // Stops the child's (and its subtree's) actions and timers when `cleanup`, detaches it
  // and lets it go.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  void reorderChild(Node* child, int localZOrder);
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZ_; }
  // Children in drawing order.
  const std::vector<Node*>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  // The first child with that tag (in drawing order), or null.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  Node* getParent() const { return parent_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  // The node's class name ("SpaView"), for logs and traces.
  std::string getDescription() const;

  // --- Transforms and hit boxes ---------------------------------------------------
  const Affine& getNodeToParentTransform() const;
  Affine getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
  // Through every ancestor up to the root (the scene: design space).
  Affine getNodeToWorldTransform() const;
  Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  // convertToNodeSpace with the anchor point as origin.
  Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
  Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
  // A touch's design-space location in this node's space.
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  // The axis-aligned box, in the parent's space, of the content rectangle under the
  // node-to-parent transform.
  Rect boundingBox() const;
  Rect getBoundingBox() const { return boundingBox(); }

  // --- Lifecycle ------------------------------------------------------------------
  // Called when the node (through its ancestors) joins the running scene, and when it
  // leaves it. Overrides must call the base.
  virtual void onEnter();
  virtual void onExit();
  // Called on the incoming scene's tree once a transition to it has finished (right
  // after onEnter when there is no transition).
  virtual void onEnterTransitionDidFinish();
  bool isRunning() const { return running_; }
  // Stops all actions and timers of the node and its subtree.
  virtual void cleanup();
  // Pause keeps actions and timers but stops advancing them; resume continues.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // --- Actions --------------------------------------------------------------------
  // Starts the action on this node (it reads its start values now) and keeps it until it
  // is done or stopped. Returns the action.
  Action* runAction(Action* action);
  // Stops the action (its stop() runs) and drops it.
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* getActionByTag(int tag) const;
  // Actions started on the node and not yet done; a finished action leaves the count in
  // the frame it ends.
  int numberOfRunningActions() const;
  int getNumberOfRunningActions() const { return numberOfRunningActions(); }

  // --- Timers ---------------------------------------------------------------------
  // Member call-backs of this node's class, with or without the elapsed time:
  //   scheduleOnce(&MyLayer::touchEnable, 1.5f);
  // Scheduling a call-back that is already pending keeps its timer and elapsed time and
  // only takes the new interval.
  template <class T>
  void scheduleOnce(void (T::*fn)(), float delay);
  template <class T>
  void scheduleOnce(void (T::*fn)(float), float delay);
  // Runs after `delay` (after one interval when delay is 0), then every `interval`
  // seconds (every frame when 0), 1 + repeat times in all; kRepeatForever never ends.
  template <class T>
  void schedule(void (T::*fn)(), float interval = 0, unsigned int repeat = kRepeatForever,
                float delay = 0);
  template <class T>
  void schedule(void (T::*fn)(float), float interval = 0, unsigned int repeat = kRepeatForever,
                float delay = 0);
  template <class T>
  void unschedule(void (T::*fn)()) {
    unscheduleKey(TimerKey::member(fn));
  }
  template <class T>
  void unschedule(void (T::*fn)(float)) {
    unscheduleKey(TimerKey::member(fn));
  }
  template <class T>
  bool isScheduled(void (T::*fn)()) const {
    return isKeyScheduled(TimerKey::member(fn));
  }
  template <class T>
  bool isScheduled(void (T::*fn)(float)) const {
    return isKeyScheduled(TimerKey::member(fn));
  }

  // Plain call-backs named by a key string (same rules as member call-backs).
  void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
  void schedule(std::function<void(float)> callback, float interval, unsigned int repeat,
                float delay, const std::string& key);
  void schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0, key);
  }
  void unschedule(const std::string& key) { unscheduleKey(TimerKey::named(key)); }
  bool isScheduled(const std::string& key) const { return isKeyScheduled(TimerKey::named(key)); }

  // update(dt) every frame, after the actions and before the timers.
  void scheduleUpdate();
  void unscheduleUpdate();
  bool isUpdateScheduled() const { return updateScheduled_; }
  virtual void update(float dt);
  // Drops every timer of the node and its per-frame update.
  void unscheduleAll();
  void unscheduleAllCallbacks() { unscheduleAll(); }

  // The general form behind the helpers above.
  void scheduleTimer(const TimerKey& key, std::function<void(float)> callback, float interval,
                     unsigned int repeat, float delay);
  void unscheduleKey(const TimerKey& key);
  bool isKeyScheduled(const TimerKey& key) const;

  // --- Drawing --------------------------------------------------------------------
  // Draws the node and its subtree; `parentToTarget` maps the parent's space to the
  // target's. Invisible subtrees draw nothing.
  virtual void visit(Canvas& canvas, const Affine& parentToTarget);
  // Draws into the innermost render texture between its begin() and end(), taking the
  // node-to-parent transform as the texture's space. Does nothing without one.
  void visit();
  // The node's own picture; `nodeToTarget` maps node space to target space.
  virtual void draw(Canvas& canvas, const Affine& nodeToTarget);

 protected:
  Node();
  // Sorts children into drawing order when needed.
  void sortChildren() const;

 private:
  friend class Director;
  struct RunningAction {
    Action* action;
    uint64_t addedFrame;
  };

  void markTransformDirty() { transformDirty_ = true; }
  void insertChild(Node* child, int z);
  void detachChild(Node* child, bool cleanup);
  void registerTicks();
  void unregisterTicks();
  bool hasTicks() const;
  // Frame phases, driven by the director.
  void stepActions(double dt, uint64_t frame);
  void stepTimers(double dt, uint64_t frame);
  void compactTimers();
  detail::Timer* findTimer(const TimerKey& key) const;
  void removeActionEntry(Action* action);

  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool ignoreAnchorForPosition_ = false;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  int localZ_ = 0;
  uint64_t arrival_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;

  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;
  mutable bool childrenSorted_ = true;
  mutable Affine transform_;
  mutable bool transformDirty_ = true;

  bool running_ = false;
  bool paused_ = false;
  bool updateScheduled_ = false;
  int tickSlot_ = -1;
  int timerPasses_ = 0;  // > 0 while the timer phase walks this node's timers
  std::vector<RunningAction> actions_;
  std::vector<std::unique_ptr<detail::Timer>> timers_;
};

// --- Template members -----------------------------------------------------------------

template <class T>
void Node::scheduleOnce(void (T::*fn)(), float delay) {
  static_assert(std::is_base_of_v<Node, T>, "call-backs are members of a node class");
  T* self = static_cast<T*>(this);
  scheduleTimer(
      TimerKey::member(fn), [self, fn](float) { (self->*fn)(); }, 0, 0, delay);
}

template <class T>
void Node::scheduleOnce(void (T::*fn)(float), float delay) {
  static_assert(std::is_base_of_v<Node, T>, "call-backs are members of a node class");
  T* self = static_cast<T*>(this);
  scheduleTimer(
      TimerKey::member(fn), [self, fn](float dt) { (self->*fn)(dt); }, 0, 0, delay);
}

template <class T>
void Node::schedule(void (T::*fn)(), float interval, unsigned int repeat, float delay) {
  static_assert(std::is_base_of_v<Node, T>, "call-backs are members of a node class");
  T* self = static_cast<T*>(this);
  scheduleTimer(
      TimerKey::member(fn), [self, fn](float) { (self->*fn)(); }, interval, repeat, delay);
}

template <class T>
void Node::schedule(void (T::*fn)(float), float interval, unsigned int repeat, float delay) {
  static_assert(std::is_base_of_v<Node, T>, "call-backs are members of a node class");
  T* self = static_cast<T*>(this);
  scheduleTimer(
      TimerKey::member(fn), [self, fn](float dt) { (self->*fn)(dt); }, interval, repeat, delay);
}

}  // namespace zr
