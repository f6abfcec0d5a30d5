/*
 * Builds a headless engine around one test: a temporary folder, recording services plugged into
 * platform(), a fresh Director and, if asked for, a renderer. Input helpers queue an event and
 * step one frame, so engine time moves with each touch. Pictures are drawn on every step or, when
 * that is off, once frame() asks. Much of this state is global, so the order of setup and teardown
 * matters.
 */
#include "engine/testing/harness.h"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/random.h"
#include "engine/core/texture_cache.h"
#include "engine/core/transition.h"
#include "engine/render/pixman_renderer.h"
#include "engine/services/platform.h"

#ifndef ZARIMO_ASSET_DIR
#define ZARIMO_ASSET_DIR ""
#endif

namespace zr {
namespace {

// Two harnesses would overwrite each other's platform(), Director and random seed.
bool gHarnessAlive = false;

std::string makeTempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/zarimo-test-XXXXXX";
  // mkdtemp() replaces the X characters in place, so it needs a writable, terminated buffer.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) {
    std::fprintf(stderr, "harness: cannot create a temporary folder from %s\n", pattern.c_str());
    std::abort();
  }
  return buf.data();
}

// The first non-empty choice wins: the option, the environment variable, then the compiled-in
// folder, which may be empty.
std::string chooseAssetDir(const std::string& asked) {
  if (!asked.empty()) return asked;
  const char* env = std::getenv("ZARIMO_ASSET_DIR");
  if (env && *env) return env;
  return ZARIMO_ASSET_DIR;
}

void visitTree(Node* node, const std::function<void(Node*)>& visit) {
  visit(node);
  for (Node* child : node->getChildren()) visitTree(child, visit);
}

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  if (gHarnessAlive) {
    std::fprintf(stderr, "harness: only one Harness may exist at a time\n");
    std::abort();
  }
  gHarnessAlive = true;
  // A director left over from code that ran outside a harness goes first.
  Director::destroyInstance();

  // The listener captures this, so the destructor has to remove it before log_ goes away.
  logListener_ = addLogListener([this](const std::string& line) {
    std::lock_guard<std::mutex> lock(logMutex_);
    log_.push_back(line);
  });
  setLogToStderr(options_.echoLog);

  writableDir_ = makeTempDir();
  assetDir_ = chooseAssetDir(options_.assetDir);
  store_ = std::make_unique<FileStore>(writableDir_ + "/settings.store");

  // The table holds bare pointers to this object's members. It is filled before the Director is
  // created, so the services are in place from the start.
  Platform& p = platform();
  p.audio = &audio_;
  p.host = &host_;
  p.http = &http_;
  p.store = store_.get();
  p.messageBox = &messageBox_;
  p.writableDir = writableDir_;
  p.assetDir = assetDir_;

  rng().seed(options_.seed);

  Director* d = Director::getInstance();
  d->addObserver(&observer_);
  d->getTextureCache()->setMissingPictureHandler(
      [this](const std::string& file, const std::string& why) {
        missing_.push_back(file);
        if (options_.onMissingPicture) options_.onMissingPicture(file, why);
      });
  if (options_.draw) {
    renderer_ = makeDefaultRenderer();
    d->setRenderer(renderer_.get());
  }
  d->setFrameDrawing(options_.drawEveryFrame);
}

Harness::~Harness() {
  // Work posted by the test's scene (HTTP completions, message boxes) runs while the
  // scene still exists, then everything goes.
  mainQueue().drain();
  Director::destroyInstance();
  // Work queued while the scene was being destroyed runs now, with the services still plugged in.
  mainQueue().drain();
  // The Director was given a bare pointer to the renderer, so it must be gone first.
  renderer_.reset();

  Platform& p = platform();
  // Cleared before the store and the members are destroyed, so that no service pointer dangles.
  p = Platform{};
  store_.reset();
  rng().seed(1);

  removeLogListener(logListener_);
  setLogToStderr(true);

  std::error_code ec;
  // With ec, a folder that cannot be removed is ignored rather than throwing out of the
  // destructor.
  std::filesystem::remove_all(writableDir_, ec);
  gHarnessAlive = false;
}

// --- Scenes and time -------------------------------------------------------------------

void Harness::runScene(Scene* scene) {
  if (director().getRunningScene()) {
    director().replaceScene(scene);
  } else {
    director().runWithScene(scene);
  }
}

void Harness::advance(double seconds) {
  if (seconds <= 0) return;
  // Rounds to the nearest whole frame, so a quotient of 119.9999 gives 120 steps; less than half a
  // frame gives none.
  advanceFrames(static_cast<int>(std::llround(seconds / kFrameSeconds)));
}

void Harness::advanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) director().step(kFrameSeconds);
}

// --- Input -----------------------------------------------------------------------------

void Harness::queueTouch(TouchPhase phase, Vec2 point, int id) {
  // Tests give points in design coordinates, while the director's queue takes window coordinates.
  director().queueTouch(phase, id, director().designToWindow(point));
  advanceFrames(1);
}

void Harness::touchDown(Vec2 point, int id) {
  queueTouch(TouchPhase::Began, point, id);
}
void Harness::touchMove(Vec2 point, int id) {
  queueTouch(TouchPhase::Moved, point, id);
}
void Harness::touchUp(Vec2 point, int id) {
  queueTouch(TouchPhase::Ended, point, id);
}
void Harness::touchCancel(Vec2 point, int id) {
  queueTouch(TouchPhase::Cancelled, point, id);
}

void Harness::tap(Vec2 point, int id) {
  touchDown(point, id);
  touchUp(point, id);
}

void Harness::tap(const Node* node, int id) {
  tap(centreOf(node), id);
}

// A path of n points takes n + 1 frames: one down, n - 1 moves and one up, which repeats the last
// point.
void Harness::drag(const std::vector<Vec2>& path, int id) {
  if (path.empty()) return;
  touchDown(path.front(), id);
  for (std::size_t i = 1; i < path.size(); ++i) touchMove(path[i], id);
  touchUp(path.back(), id);
}

void Harness::drag(Vec2 from, Vec2 to, int moves, int id) {
  std::vector<Vec2> path{from};
  for (int i = 1; i <= moves; ++i) {
    // Each point is computed from the start, so rounding errors do not add up. With 4 moves from x
    // = 0 to 100 the path is 0, 25, 50, 75, 100; with 0 moves it is a tap at the start.
    float f = static_cast<float>(i) / static_cast<float>(moves);
    path.push_back(from + (to - from) * f);
  }
  drag(path, id);
}

void Harness::backKey() {
  director().queueBackKey();
  advanceFrames(1);
}

// --- Finding nodes ---------------------------------------------------------------------

void Harness::forEachNode(const std::function<void(Node*)>& visit) const {
  Scene* scene = runningScene();
  if (!scene) return;
  visitTree(scene, visit);
  // During a transition the running scene is the transition itself, so the scenes it holds are
  // walked too, the outgoing one first.
  if (auto* t = dynamic_cast<TransitionScene*>(scene)) {
    if (t->getOutScene()) visitTree(t->getOutScene(), visit);
    if (t->getInScene()) visitTree(t->getInScene(), visit);
  }
}

std::vector<Sprite*> Harness::findByPicture(const std::string& file) const {
  std::vector<Sprite*> out;
  forEachNode([&](Node* n) {
    auto* s = dynamic_cast<Sprite*>(n);
    if (s && s->getPictureName() == file) out.push_back(s);
  });
  return out;
}

Sprite* Harness::findFirstByPicture(const std::string& file) const {
  auto all = findByPicture(file);
  return all.empty() ? nullptr : all.front();
}

std::vector<Node*> Harness::findByTag(int tag) const {
  std::vector<Node*> out;
  forEachNode([&](Node* n) {
    if (n->getTag() == tag) out.push_back(n);
  });
  return out;
}

Node* Harness::findFirstByTag(int tag) const {
  auto all = findByTag(tag);
  return all.empty() ? nullptr : all.front();
}

Vec2 Harness::centreOf(const Node* node) {
  Size s = node->getContentSize();
  // The middle of the content box in the node's own coordinates, converted so that its ancestors'
  // placement counts.
  return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

// One hidden ancestor hides the node. Only the visible flags count, not position or opacity.
bool Harness::isShown(const Node* node) {
  for (const Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

// --- The frame and the log -------------------------------------------------------------

const Image& Harness::frame() {
  Director& d = director();
  // With per-frame drawing off, the picture is drawn at most once per frame index, so many
  // pixelAt() calls cost one drawing. Changes made to the scene after that show only once a frame
  // has been stepped.
  if (!d.isFrameDrawing() && drawnFrame_ != d.getFrameIndex()) {
    d.drawFrame();
    drawnFrame_ = d.getFrameIndex();
  }
  return d.getFrame();
}

bool Harness::saveFrame(const std::string& path) {
  frame();
  return director().saveFrame(path, false);
}

uint32_t Harness::pixelAt(int x, int y) {
  const Image& f = frame();
  // Points outside the picture read as 0; y counts from the bottom.
  if (x < 0 || y < 0 || x >= f.width || y >= f.height) return 0;
  return f.atBottomUp(x, y);
}

std::vector<std::string> Harness::logLines() const {
  std::lock_guard<std::mutex> lock(logMutex_);
  return log_;
}

int Harness::logCount(const std::string& text) const {
  std::lock_guard<std::mutex> lock(logMutex_);
  int n = 0;
  for (const auto& line : log_) {
    // Counts lines, not occurrences: a line holding the text twice adds one.
    if (line.find(text) != std::string::npos) ++n;
  }
  return n;
}

void Harness::clearLog() {
  std::lock_guard<std::mutex> lock(logMutex_);
  log_.clear();
}

// Clears the records only: the scene, the store, sounds still playing and the canned HTTP reply
// stay, so a test can assert on what follows.
void Harness::forgetHistory() {
  clearLog();
  audio_.clearCalls();
  host_.clearCalls();
  http_.clearRequests();
  messageBox_.clearShown();
  observer_.files.clear();
  observer_.scenes.clear();
  missing_.clear();
}

}  // namespace zr
