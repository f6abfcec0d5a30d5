#include "engine/core/director.h"

#include <algorithm>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/png.h"
#include "engine/core/layer.h"
#include "engine/core/menu.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/core/render_texture.h"
#include "engine/core/scene.h"
#include "engine/core/texture_cache.h"
#include "engine/core/transition.h"

namespace zr {
namespace {

Director* gInstance = nullptr;

// Retains a list of objects for the length of a walk in which call-backs may free them.
template <class T>
class RetainedList {
 public:
  explicit RetainedList(std::vector<T*> items) : items_(std::move(items)) {
    for (T* t : items_) t->retain();
  }
  ~RetainedList() {
    for (T* t : items_) t->release();
  }
  // A copy would release the items a second time without having retained them.
  RetainedList(const RetainedList&) = delete;
  RetainedList& operator=(const RetainedList&) = delete;
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace

Director* Director::getInstance() {
  if (!gInstance) gInstance = new Director();
  return gInstance;
}

Director* Director::current() {
  // Unlike getInstance() this creates nothing, so it returns null before the first use and after
  // destroyInstance().
  return gInstance;
}

void Director::destroyInstance() {
  Director* d = gInstance;
  if (!d) return;
  if (d->pending_) {
    d->pending_->release();
    d->pending_ = nullptr;
  }
  if (Scene* s = d->running_) {
    // running_ is cleared first, so code called while the scene exits no longer finds it as the
    // running one.
    d->running_ = nullptr;
    d->endScene(s);
  }
  for (auto& claim : d->claims_) claim.menu->release();
  d->claims_.clear();
  // The pool is emptied while gInstance is still set, so destructors that ask for the Director get
  // this one and do not create another. The second drain below takes what was autoreleased while
  // the Director itself was deleted.
  AutoreleasePool::instance().drain();
  gInstance = nullptr;
  delete d;
  AutoreleasePool::instance().drain();
}

Director::Director()
    : frame_(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight),
             packArgb(255, 0, 0, 0)),
      textureCache_(std::make_unique<TextureCache>()) {}

Director::~Director() {
  // The canvas goes before the texture cache, whatever order the members are declared in.
  frameCanvas_.reset();
  textureCache_.reset();
}

// --- Scenes ----------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (running_) {
    logWarning("director: runWithScene while a scene runs; replacing it");
    replaceScene(scene);
    return;
  }
  // This reference belongs to running_ and is given up in endScene() or when a transition takes
  // over.
  scene->retain();
  running_ = scene;
  startScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (!running_) {
    runWithScene(scene);
    return;
  }
  // A later call before the switch replaces the scene that was waiting.
  assignRetained(pending_, scene);
  // Within a frame the caller may be a method of the old scene or one of its nodes, so the switch
  // waits for step(). Outside a frame it happens at once.
  if (!inFrame_) applyPendingScene();
}

bool Director::isInTransition() const {
  return running_ && running_->isTransition();
}

void Director::startScene(Scene* scene) {
  // This is read before onEnter() can change it. A scene that already ran inside a transition gets
  // no second onEnter() and no start notice here.
  bool entered = scene->isRunning();
  if (!entered) scene->onEnter();
  // A transition only enters; the calls below are for the scenes themselves.
  if (scene->isTransition()) return;
  scene->onEnterTransitionDidFinish();
  if (!entered) notifySceneStarted(scene);
}

void Director::endScene(Scene* scene) {
  // onExit() is only for a scene that is running, but cleanup and release happen in either case.
  // The release may free the scene, so callers must not use it afterwards.
  if (scene->isRunning()) scene->onExit();
  scene->cleanup();
  scene->release();
}

void Director::applyPendingScene() {
  Scene* next = pending_;  // the pending reference becomes the running one
  pending_ = nullptr;
  Scene* old = running_;
  // running_ changes before any scene call-back, so both the old scene's exit and the new scene's
  // entry see the new one as running.
  running_ = next;
  if (next->isTransition()) {
    // The outgoing scene keeps running under the transition until it finishes.
    static_cast<TransitionScene*>(next)->setOutScene(old);
    // Only the Director's reference is given up, without onExit() or cleanup(). The transition is
    // handed the scene first, since this could be the last reference.
    if (old) old->release();
  } else if (old) {
    endScene(old);
  }
  startScene(next);
}

void Director::notifySceneStarted(Scene* scene) {
  std::string name = scene->getDescription();
  // A scene with the plain description says little, so its first child's description is reported
  // in its place.
  if (name == "zr::Scene" && !scene->getChildren().empty()) {
    name = scene->getChildren().front()->getDescription();
  }
  // The copy lets observers add or remove themselves during the calls. One removed by an earlier
  // observer is still called in this round, so it must stay alive until the round ends.
  std::vector<EngineObserver*> now = observers_;
  for (EngineObserver* o : now) o->onSceneStarted(name);
}

// --- Frame loop ------------------------------------------------------------------------

void Director::step(double dt) {
  // A step requested from within a step is ignored, as is one while paused; neither advances the
  // frame index or the time.
  if (paused_ || inFrame_) return;
  if (dt < 0) dt = 0;
  inFrame_ = true;
  ++frameIndex_;
  totalTime_ += dt;
  mainQueue().drain();
  deliverInput();
  runActions(dt);
  runUpdates(dt);
  runTimers(dt);
  // The switch comes after the walks, so no node method of the old scene is still on the stack
  // from them, and the new scene is what gets drawn below.
  if (pending_) applyPendingScene();
  if (frameDrawing_) drawFrame();
  inFrame_ = false;
  // Objects autoreleased during the frame stay alive up to this point.
  AutoreleasePool::instance().drain();
}

void Director::setAnimationInterval(double seconds) {
  if (seconds > 0) animationInterval_ = seconds;
}

void Director::addTickNode(Node* node) {
  // The node remembers its index so that removal needs no search; -1 means it is not in the list.
  // It must not be added twice, or the first entry would be left behind.
  node->tickSlot_ = static_cast<int>(tickNodes_.size());
  tickNodes_.push_back(node);
}

void Director::removeTickNode(Node* node) {
  if (node->tickSlot_ < 0) return;
  // A hole is left because erasing the entry would shift the indexes that later nodes remember.
  tickNodes_[static_cast<std::size_t>(node->tickSlot_)] = nullptr;
  node->tickSlot_ = -1;
  ++tickHoles_;
  // The list is packed only outside a walk, with at least 64 holes that make up at least half of
  // it. 100 entries are packed at 64 holes, 200 entries at 100.
  if (tickWalks_ > 0 || tickHoles_ < 64 || tickHoles_ * 2 < tickNodes_.size()) return;
  std::vector<Node*> kept;
  kept.reserve(tickNodes_.size() - tickHoles_);
  for (Node* n : tickNodes_) {
    if (!n) continue;
    // Each kept node gets its new index here, and the order stays the same.
    n->tickSlot_ = static_cast<int>(kept.size());
    kept.push_back(n);
  }
  tickNodes_.swap(kept);
  tickHoles_ = 0;
}

std::vector<Node*> Director::tickSnapshot() {
  std::vector<Node*> out;
  out.reserve(tickNodes_.size());
  for (Node* n : tickNodes_) {
    if (n) out.push_back(n);
  }
  return out;
}

void Director::runActions(double dt) {
  RetainedList<Node> nodes(tickSnapshot());
  ++tickWalks_;
  for (Node* n : nodes.items()) {
    // The state is checked just before each call because an earlier node may have stopped, paused
    // or removed this one. Nodes added during the walk are not in this snapshot, but the next walk
    // of the same frame takes a new one.
    if (n->running_ && !n->paused_ && n->tickSlot_ >= 0) n->stepActions(dt, frameIndex_);
  }
  --tickWalks_;
}

void Director::runUpdates(double dt) {
  RetainedList<Node> nodes(tickSnapshot());
  ++tickWalks_;
  for (Node* n : nodes.items()) {
    if (n->running_ && !n->paused_ && n->tickSlot_ >= 0 && n->updateScheduled_) {
      n->update(static_cast<float>(dt));
    }
  }
  --tickWalks_;
}

void Director::runTimers(double dt) {
  RetainedList<Node> nodes(tickSnapshot());
  ++tickWalks_;
  for (Node* n : nodes.items()) {
    if (n->running_ && !n->paused_ && n->tickSlot_ >= 0) n->stepTimers(dt, frameIndex_);
  }
  --tickWalks_;
}

void Director::layerEntered(Layer* layer) {
  // The pointer is not retained, so a layer must be reported to layerExited() before it is freed.
  // The order of entry is also the order in which layers get input.
  layers_.push_back(layer);
}

void Director::layerExited(Layer* layer) {
  auto it = std::find(layers_.begin(), layers_.end(), layer);
  if (it != layers_.end()) layers_.erase(it);
}

// --- Window ----------------------------------------------------------------------------

void Director::setDesignResolutionSize(float width, float height) {
  if (width != kDesignWidth || height != kDesignHeight) {
    logWarning("director: the design resolution is fixed at 768 x 1024; %g x %g ignored",
               static_cast<double>(width), static_cast<double>(height));
  }
}

void Director::setFrameSize(int width, int height) {
  // Sizes of zero or less are ignored, which keeps windowToDesign() from dividing by zero.
  if (width > 0 && height > 0) {
    frameSize_ = {static_cast<float>(width), static_cast<float>(height)};
  }
}

Vec2 Director::windowToDesign(Vec2 p) const {
  // Window y runs down from the top and design y runs up from the bottom. In a 384 x 512 window,
  // pixel (96, 128) becomes (192, 768).
  return {p.x * kDesignWidth / frameSize_.width,
          kDesignHeight - p.y * kDesignHeight / frameSize_.height};
}

Vec2 Director::designToWindow(Vec2 p) const {
  return {p.x * frameSize_.width / kDesignWidth,
          (kDesignHeight - p.y) * frameSize_.height / kDesignHeight};
}

// --- Input -----------------------------------------------------------------------------

void Director::queueTouch(TouchPhase phase, int id, Vec2 windowPixel) {
  PendingInput e;
  e.phase = phase;
  e.id = id;
  e.window = windowPixel;
  // Only the push is locked. The position stays in window pixels and is converted on delivery,
  // with the frame size of that moment.
  std::lock_guard<std::mutex> lock(inputMutex_);
  input_.push_back(e);
}

void Director::queueBackKey() {
  PendingInput e;
  e.backKey = true;
  std::lock_guard<std::mutex> lock(inputMutex_);
  input_.push_back(e);
}

void Director::deliverInput() {
  std::vector<PendingInput> now;
  {
    std::lock_guard<std::mutex> lock(inputMutex_);
    // Swapping the queue out means no call-back runs with the lock held, and events queued during
    // delivery wait for the next frame.
    now.swap(input_);
  }
  for (const PendingInput& e : now) {
    if (!running_) break;
    if (e.backKey) {
      if (!isInTransition()) deliverBackKey();
      continue;
    }
    Vec2 p = windowToDesign(e.window);
    if (isInTransition()) {
      // Dropped; a finger lifted meanwhile is forgotten with what it had selected.
      Touch* t = touchFor(e.phase, e.id, p);
      if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
        // The menu gets a cancel even if the finger was lifted normally. This must come before the
        // erase below, which frees the Touch.
        if (TouchClaim* c = claimFor(t->getId())) c->menu->touchCancelled(t);
        releaseClaim(e.id);
        std::erase_if(touches_,
                      [&](const std::unique_ptr<Touch>& x) { return x->getId() == e.id; });
      }
      continue;
    }
    deliverTouch(e.phase, e.id, p);
  }
}

Touch* Director::touchFor(TouchPhase phase, int id, Vec2 p) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [id](const std::unique_ptr<Touch>& t) { return t->getId() == id; });
  // An unknown id gets a new Touch in whatever phase it arrives, so the result is never null. A
  // repeated begin replaces the old object, and pointers to that one become invalid.
  if (phase == TouchPhase::Began || it == touches_.end()) {
    if (it != touches_.end()) touches_.erase(it);
    touches_.push_back(std::make_unique<Touch>(id, p));
    return touches_.back().get();
  }
  (*it)->moveTo(p);
  return it->get();
}

Director::TouchClaim* Director::claimFor(int id) {
  for (auto& c : claims_) {
    // The pointer leads into claims_ and is valid only until that list changes.
    if (c.id == id) return &c;
  }
  return nullptr;
}

void Director::releaseClaim(int id) {
  for (auto it = claims_.begin(); it != claims_.end(); ++it) {
    if (it->id == id) {
      // The menu is copied out because erasing ends the iterator. The release comes last, as it
      // may free the menu, and by then the list is already in order.
      Menu* m = it->menu;
      claims_.erase(it);
      m->release();
      return;
    }
  }
}

void Director::deliverTouch(TouchPhase phase, int id, Vec2 p) {
  Touch* touch = touchFor(phase, id, p);
  bool last = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  if (phase == TouchPhase::Began) releaseClaim(id);
  bool swallowed = false;
  if (phase == TouchPhase::Began) {
    swallowed = offerToMenus(touch);
  } else if (TouchClaim* claim = claimFor(id)) {
    swallowed = true;
    Menu* menu = claim->menu;
    // releaseClaim() destroys the claim and drops its reference, so the menu is held here until
    // its call-back returns.
    menu->retain();
    if (last) releaseClaim(id);
    if (phase == TouchPhase::Moved) menu->touchMoved(touch);
    if (phase == TouchPhase::Ended) menu->touchEnded(touch);
    if (phase == TouchPhase::Cancelled) menu->touchCancelled(touch);
    menu->release();
  }
  // A touch taken by a menu never reaches the layers, in this phase or later ones while the claim
  // lasts.
  if (!swallowed) deliverToLayers(phase, touch);
  if (last) {
    // The Touch is freed once the call-backs are done, so receivers must not keep the pointer past
    // the last phase.
    std::erase_if(touches_, [id](const std::unique_ptr<Touch>& t) { return t->getId() == id; });
  }
}

namespace {

// Menus whose whole ancestry is visible, in drawing order.
void collectMenus(Node* node, std::vector<Menu*>& out) {
  if (!node->isVisible()) return;
  const auto& children = node->getChildren();
  std::size_t i = 0;
  // This relies on the children being sorted by z order. With children at -1, 0 and 2, the order
  // is -1, the node itself, 0, 2.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
    collectMenus(children[i], out);
  }
  if (auto* menu = dynamic_cast<Menu*>(node)) out.push_back(menu);
  for (; i < children.size(); ++i) collectMenus(children[i], out);
}

}  // namespace

bool Director::offerToMenus(Touch* touch) {
  std::vector<Menu*> menus;
  collectMenus(running_, menus);
  std::reverse(menus.begin(), menus.end());  // the menu drawn on top is asked first
  RetainedList<Menu> held(std::move(menus));
  for (Menu* m : held.items()) {
    if (m->touchBegan(touch)) {
      // The claim has its own reference, because the menu may leave the scene while the finger is
      // down. The first menu to accept ends the search.
      m->retain();
      claims_.push_back({touch->getId(), m});
      return true;
    }
  }
  return false;
}

void Director::deliverToLayers(TouchPhase phase, Touch* touch) {
  RetainedList<Layer> layers(layers_);
  TouchList list{touch};
  for (Layer* l : layers.items()) {
    // An earlier layer's call-back may have made this one exit or turn its touches off. Layers do
    // not swallow touches: each one that passes this check is called.
    if (!l->isRunning() || !l->isTouchEnabled()) continue;
    switch (phase) {
      case TouchPhase::Began:
        l->onTouchesBegan(list);
        break;
      case TouchPhase::Moved:
        l->onTouchesMoved(list);
        break;
      case TouchPhase::Ended:
        l->onTouchesEnded(list);
        break;
      case TouchPhase::Cancelled:
        l->onTouchesCancelled(list);
        break;
    }
  }
}

void Director::deliverBackKey() {
  RetainedList<Layer> layers(layers_);
  for (Layer* l : layers.items()) {
    if (l->isRunning() && l->isKeypadEnabled()) l->onKeyBackClicked();
  }
}

// --- Drawing ---------------------------------------------------------------------------

void Director::setRenderer(Renderer* renderer) {
  // The canvas was made by the old renderer, so it is dropped before the switch; the next
  // drawFrame() asks the new one.
  frameCanvas_.reset();
  frameCanvasRenderer_ = nullptr;
  renderer_ = renderer;
}

bool Director::drawFrame() {
  if (!renderer_ || !running_) return false;
  if (frameCanvasRenderer_ != renderer_) {
    frameCanvas_ = renderer_->canvasFor(frame_);
    frameCanvasRenderer_ = renderer_;
  }
  if (!frameCanvas_) return false;
  // The canvas may hold the frame back to endFrame() and redraw only what changed
  // since the last frame; it bumps the frame's version when it changed anything.
  const uint64_t version = frame_.version;
  frameCanvas_->beginFrame();
  frameCanvas_->clear({0, 0, 0, 1});
  running_->visit(*frameCanvas_, Affine::identity());
  frameCanvas_->endFrame();
  RowRange rows = frameCanvas_->lastFrameRows();
  rows.y0 = std::max(rows.y0, 0);
  rows.y1 = std::min(rows.y1, frame_.height);
  if (!rows.empty()) {
    changedRows_ = changedRows_.joined(rows);
    if (frame_.version == version) ++frame_.version;
  }
  return true;
}

RowRange Director::takeChangedRows() {
  RowRange rows = changedRows_;
  changedRows_ = {};
  return rows;
}

bool Director::saveFrame(const std::string& path, bool withAlpha) {
  std::vector<uint8_t> bytes;
  std::string error;
  // The file is written only if encoding worked, and error holds the message of whichever step
  // failed. Observers hear of the file only after both succeed.
  if (!encodePng(frame_, withAlpha, bytes, &error) ||
      !writeFileAtomic(path, bytes.data(), bytes.size(), &error)) {
    logError("director: cannot save the frame to \"%s\": %s", path.c_str(), error.c_str());
    return false;
  }
  notifyFileWritten(path);
  return true;
}

void Director::pushRenderTarget(RenderTexture* target) {
  renderTargets_.push_back(target);
}

void Director::popRenderTarget(RenderTexture* target) {
  auto it = std::find(renderTargets_.rbegin(), renderTargets_.rend(), target);
  // The search runs from the top, so for a stack of A, B, A, popping A removes the last one.
  // base() points one place past a reverse iterator's element, hence the extra step.
  if (it != renderTargets_.rend()) renderTargets_.erase(std::next(it).base());
}

RenderTexture* Director::currentRenderTarget() const {
  return renderTargets_.empty() ? nullptr : renderTargets_.back();
}

// --- Observers -------------------------------------------------------------------------

void Director::addObserver(EngineObserver* observer) {
  // Null and repeated observers are ignored, so each gets one call per event. The pointers are not
  // owned and must be removed before the observer is destroyed.
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
    observers_.push_back(observer);
  }
}

void Director::removeObserver(EngineObserver* observer) {
  std::erase(observers_, observer);
}

void Director::notifyFileWritten(const std::string& path) {
  // The next load of that file reads the new picture; every other texture stays.
  if (textureCache_) textureCache_->fileWritten(path);
  std::vector<EngineObserver*> now = observers_;
  for (EngineObserver* o : now) o->onFileWritten(path);
}

}  // namespace zr
