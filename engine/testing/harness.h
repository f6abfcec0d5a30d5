#pragma once
// The headless test fixture: the real engine with recording sound, host, HTTP and
// message box, a key-value store in a fresh temporary writable folder, a seeded random
// source, the renderer, a log capture and a virtual clock.
//
// One Harness at a time. Its destructor resets every engine singleton (director, scenes,
// texture cache, platform services, random source, log listeners), so tests are
// independent. GoogleTest code derives from EngineTest (engine_test.h), which owns one.
//
// Time moves only through the harness: advance(seconds) runs whole frames of 1/60 s and
// never sleeps. Every touch or back-key call queues its event and runs one frame, in
// which the event is delivered.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/image.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/services/file_store.h"
#include "engine/services/recording_host.h"
#include "engine/services/recording_http.h"
#include "engine/services/recording_message_box.h"
#include "engine/sound/recording_audio.h"

namespace zr {

struct HarnessOptions {
  // Where pictures, sounds and particle files are read; empty: the ZARIMO_ASSET_DIR
  // environment variable, else the build's asset folder.
  std::string assetDir;
  uint32_t seed = 1;
  // The real renderer (off: nothing is drawn, render textures stay empty).
  bool draw = true;
  // Draw the frame at every step, as the desktop does; by default the frame is drawn
  // only when a test reads it, which keeps long runs fast.
  bool drawEveryFrame = false;
  // Also echo the log to standard error (the capture gets every line either way).
  bool echoLog = false;
  // Called for each missing or unreadable picture (EngineTest turns it into a failure).
  std::function<void(const std::string& file, const std::string& why)> onMissingPicture;
};

class Harness {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // --- Engine and services ----------------------------------------------------------
  Director& director() const { return *Director::getInstance(); }
  RecordingAudio& audio() { return audio_; }
  RecordingHost& host() { return host_; }
  RecordingHttp& http() { return http_; }
  RecordingMessageBox& messageBoxes() { return messageBox_; }
  FileStore& store() { return *store_; }
  const std::string& writableDir() const { return writableDir_; }
  const std::string& assetDir() const { return assetDir_; }
  std::string writablePath(const std::string& name) const { return writableDir_ + "/" + name; }

  // --- Scenes and time --------------------------------------------------------------
  // The first scene, or a replacement (plain or a transition) of the running one.
  void runScene(Scene* scene);
  Scene* runningScene() const { return director().getRunningScene(); }
  // Runs round(seconds * 60) frames.
  void advance(double seconds);
  void advanceFrames(int frames);
  // Seconds of virtual time so far.
  double now() const { return director().getTotalTime(); }
  uint64_t frameCount() const { return director().getFrameIndex(); }

  // --- Input (design points; each call runs one frame) ------------------------------
  void touchDown(Vec2 point, int id = 0);
  void touchMove(Vec2 point, int id = 0);
  void touchUp(Vec2 point, int id = 0);
  void touchCancel(Vec2 point, int id = 0);
  // Down, then up at the same point: two frames.
  void tap(Vec2 point, int id = 0);
  // A tap at the centre of a node's content, wherever it is on screen.
  void tap(const Node* node, int id = 0);
  // Down at the first point, a move to each further point, up at the last.
  void drag(const std::vector<Vec2>& path, int id = 0);
  // Down at `from`, `moves` evenly spaced moves ending at `to`, up at `to`.
  void drag(Vec2 from, Vec2 to, int moves, int id = 0);
  void backKey();

  // --- Finding nodes (the running scene, and both scenes of a transition) -----------
  std::vector<Sprite*> findByPicture(const std::string& file) const;
  Sprite* findFirstByPicture(const std::string& file) const;
  std::vector<Node*> findByTag(int tag) const;
  Node* findFirstByTag(int tag) const;
  // Every node in drawing order (the transition's scenes after its own tree).
  void forEachNode(const std::function<void(Node*)>& visit) const;
  // The centre of a node's content in design space.
  static Vec2 centreOf(const Node* node);
  // The node, its ancestors and the scene all visible.
  static bool isShown(const Node* node);

  // --- The frame: drawn when first read after a frame, from the scene as it stands ---
  const Image& frame();
  // The premultiplied pixel at design point (x, y) (y up).
  uint32_t pixelAt(int x, int y);
  bool saveFrame(const std::string& path);

  // --- What happened ----------------------------------------------------------------
  std::vector<std::string> logLines() const;
  bool logContains(const std::string& text) const { return logCount(text) > 0; }
  int logCount(const std::string& text) const;
  void clearLog();
  // Forgets everything recorded so far (log, sounds, host calls, requests, message
  // boxes, files written, scenes started), for runs long enough that it would pile up.
  void forgetHistory();
  const std::vector<std::string>& missingPictures() const { return missing_; }
  // Full paths, in order.
  const std::vector<std::string>& filesWritten() const { return observer_.files; }
  // Class names of the scenes that started, in order.
  const std::vector<std::string>& scenesStarted() const { return observer_.scenes; }

 private:
  struct Observer : EngineObserver {
    std::vector<std::string> files, scenes;
    void onSceneStarted(const std::string& name) override { scenes.push_back(name); }
    void onFileWritten(const std::string& path) override { files.push_back(path); }
  };
  void queueTouch(TouchPhase phase, Vec2 point, int id);

  HarnessOptions options_;
  std::string writableDir_;
  std::string assetDir_;
  RecordingAudio audio_;
  RecordingHost host_;
  RecordingHttp http_;
  RecordingMessageBox messageBox_;
  std::unique_ptr<FileStore> store_;
  std::unique_ptr<Renderer> renderer_;
  Observer observer_;
  std::vector<std::string> missing_;
  mutable std::mutex logMutex_;
  std::vector<std::string> log_;
  int logListener_ = 0;
  uint64_t drawnFrame_ = ~0ull;  // the frame index the picture was drawn at
};

}  // namespace zr
