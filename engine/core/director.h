#pragma once
// The director: the one running scene, the frame loop and input delivery.
//
// The host calls step(dt) once per frame (tests use a virtual clock, 1/60 s per frame).
// A frame:
//   1. runs the work other threads posted to the main queue (HTTP completions, host
//      call-backs, message boxes);
//   2. delivers queued input: touches (menus first, then layers with touch delivery on)
//      and the back key; while a scene transition runs, input is dropped;
//   3. advances the actions of every running node;
//   4. calls the per-frame updates;
//   5. advances the timers;
//   6. switches to a scene asked for by replaceScene during the frame;
//   7. draws the running scene into the 768 x 1024 frame through the renderer (nothing
//      is drawn without one, or when frame drawing is off: see setFrameDrawing);
//   8. drains the autorelease pool.
// While paused nothing of this happens (no updates, no drawing).
//
// Scenes: runWithScene starts the first scene at once; replaceScene takes effect at the
// end of the frame in which it is asked for (step 6), or immediately when no frame is
// running. A TransitionScene takes the running scene as its outgoing scene when it
// starts; see transition.h.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/draw.h"
#include "engine/base/geometry.h"
#include "engine/base/image.h"
#include "engine/core/observer.h"
#include "engine/core/touch.h"

namespace zr {

class Layer;
class Menu;
class Node;
class RenderTexture;
class Scene;
class TextureCache;

class Director {
 public:
  // The design size: the window in points, always 768 x 1024.
  static constexpr float kDesignWidth = 768;
  static constexpr float kDesignHeight = 1024;

  // The director, created on first use.
  static Director* getInstance();
  // The director if one exists, else null (never creates one).
  static Director* current();
  // Ends the running scene and frees every scene, node, texture and queued input; the next
  // getInstance() starts afresh. The host calls it at shutdown, the test fixture after
  // every test.
  static void destroyInstance();

  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // --- Scenes ---------------------------------------------------------------------
  void runWithScene(Scene* scene);
  // Replaces the running scene (plain or with a TransitionScene) at the end of the frame.
  void replaceScene(Scene* scene);
  // The running scene: the transition while one runs.
  Scene* getRunningScene() const { return running_; }
  bool isInTransition() const;

  // --- Frame loop -----------------------------------------------------------------
  void step(double dt);
  // Stops and restarts the frame loop: step() does nothing while paused.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  void stopAnimation() { pause(); }
  void startAnimation() { resume(); }
  bool isPaused() const { return paused_; }
  // The frame interval the host should keep (seconds; 1/60 by default).
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return animationInterval_; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }
  // Frames started so far (0 before the first) and the time they covered.
  uint64_t getFrameIndex() const { return frameIndex_; }
  double getTotalTime() const { return totalTime_; }
  // True between the start and the end of step().
  bool isInFrame() const { return inFrame_; }

  // --- Window and coordinates ------------------------------------------------------
  Size getWinSize() const { return {kDesignWidth, kDesignHeight}; }
  Size getVisibleSize() const { return getWinSize(); }
  Vec2 getVisibleOrigin() const { return {0, 0}; }
  // The design resolution is fixed at 768 x 1024 with the exact-fit policy; another size
  // is logged and ignored.
  void setDesignResolutionSize(float width, float height);
  // The window's size in pixels: the design area is stretched over it, x and y apart.
  void setFrameSize(int width, int height);
  Size getFrameSize() const { return frameSize_; }
  // Window pixels (origin top-left, y down) to design points (y up) and back.
  Vec2 windowToDesign(Vec2 windowPixel) const;
  Vec2 designToWindow(Vec2 designPoint) const;
  // View points (design units, origin top-left, y down; Touch::getLocationInView) to
  // design points (y up), and back.
  Vec2 convertToGL(Vec2 viewPoint) const { return {viewPoint.x, kDesignHeight - viewPoint.y}; }
  Vec2 convertToUI(Vec2 designPoint) const {
    return {designPoint.x, kDesignHeight - designPoint.y};
  }

  // --- Input (any thread; delivered at the next frame) -----------------------------
  // A touch at a window pixel (see setFrameSize).
  void queueTouch(TouchPhase phase, int id, Vec2 windowPixel);
  void queueBackKey();

  // --- Drawing --------------------------------------------------------------------
  // Not owned; null draws nothing.
  void setRenderer(Renderer* renderer);
  Renderer* getRenderer() const { return renderer_; }
  // The last drawn frame, 768 x 1024 premultiplied pixels.
  const Image& getFrame() const { return frame_; }
  // Off: step() does not draw; drawFrame() draws on demand (tests that read the frame
  // only now and then). Render textures draw either way.
  void setFrameDrawing(bool everyStep) { frameDrawing_ = everyStep; }
  bool isFrameDrawing() const { return frameDrawing_; }
  // Draws the running scene into the frame now; false without a renderer or a scene.
  // The frame is one Canvas::beginFrame() .. endFrame(): the renderer may redraw only
  // what changed since the last frame (see engine/render/README.md). The frame's
  // version moves on with every frame drawn that changed a pixel.
  bool drawFrame();
  // The canvas frames are drawn on (null before the first frame), for what it reports.
  const Canvas* frameCanvas() const { return frameCanvas_.get(); }
  // The rows of the frame that the frames drawn since the last call changed (empty when
  // every one came out as the one before: the frame's version did not move either).
  // A window uploads only these.
  RowRange takeChangedRows();
  // Writes the frame as a PNG (atomically); logs and returns false on failure.
  bool saveFrame(const std::string& path, bool withAlpha);

  TextureCache* getTextureCache() const { return textureCache_.get(); }

  // --- Observers (not owned) ------------------------------------------------------
  void addObserver(EngineObserver* observer);
  void removeObserver(EngineObserver* observer);
  void notifyFileWritten(const std::string& path);

 private:
  friend class Node;
  friend class Layer;
  friend class RenderTexture;
  friend class TransitionScene;

  struct PendingInput {
    bool backKey = false;
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Vec2 window;
  };
  struct TouchClaim {
    int id;
    Menu* menu;  // retained
  };

  Director();
  ~Director();

  void applyPendingScene();
  void startScene(Scene* scene);
  void endScene(Scene* scene);
  void notifySceneStarted(Scene* scene);
  void deliverInput();
  void deliverTouch(TouchPhase phase, int id, Vec2 designPoint);
  void deliverBackKey();
  Touch* touchFor(TouchPhase phase, int id, Vec2 designPoint);
  bool offerToMenus(Touch* touch);
  TouchClaim* claimFor(int id);
  void releaseClaim(int id);
  void deliverToLayers(TouchPhase phase, Touch* touch);
  void runActions(double dt);
  void runUpdates(double dt);
  void runTimers(double dt);
  // Nodes that are running and have actions, timers or an update, in registration order.
  void addTickNode(Node* node);
  void removeTickNode(Node* node);
  std::vector<Node*> tickSnapshot();
  // Layers of the running scenes in the order they entered.
  void layerEntered(Layer* layer);
  void layerExited(Layer* layer);
  // The innermost render texture between begin() and end().
  void pushRenderTarget(RenderTexture* target);
  void popRenderTarget(RenderTexture* target);
  RenderTexture* currentRenderTarget() const;

  Scene* running_ = nullptr;  // retained
  Scene* pending_ = nullptr;  // retained
  bool paused_ = false;
  bool inFrame_ = false;
  bool displayStats_ = false;
  bool frameDrawing_ = true;
  double animationInterval_ = 1.0 / 60.0;
  uint64_t frameIndex_ = 0;
  double totalTime_ = 0;
  Size frameSize_{kDesignWidth, kDesignHeight};

  std::mutex inputMutex_;
  std::vector<PendingInput> input_;
  std::vector<std::unique_ptr<Touch>> touches_;
  std::vector<TouchClaim> claims_;

  std::vector<Node*> tickNodes_;  // null slots are compacted outside the phases
  std::size_t tickHoles_ = 0;
  int tickWalks_ = 0;
  std::vector<Layer*> layers_;
  std::vector<RenderTexture*> renderTargets_;

  Renderer* renderer_ = nullptr;
  std::unique_ptr<Canvas> frameCanvas_;
  Renderer* frameCanvasRenderer_ = nullptr;
  Image frame_;
  RowRange changedRows_;  // since takeChangedRows()
  std::unique_ptr<TextureCache> textureCache_;
  std::vector<EngineObserver*> observers_;
};

}  // namespace zr
