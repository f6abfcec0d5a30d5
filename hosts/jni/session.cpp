#include "hosts/jni/session.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/app.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/core/director.h"
#include "engine/render/pixman_renderer.h"
#include "engine/services/curl_http_client.h"
#include "engine/services/file_store.h"
#include "engine/services/platform.h"
#include "engine/services/writable_dir.h"
#include "engine/sound/silent_audio.h"
#include "hosts/jni/java_host.h"
#include "hosts/replay/player.h"
#include "hosts/replay/trace.h"

namespace jni {
namespace {

constexpr double kFrame = 1.0 / 60.0;

std::atomic<JavaVM*> javaVm{nullptr};
// The running session's engine thread; a default id when none runs.
std::atomic<std::thread::id> engineThread{};

struct Session {
  explicit Session(JavaVM* vm) : methods(vm) {}

  uint64_t frame = 0;
  std::string traceFile;  // a replay's shots go beside it
  StaticMethods methods;
  zr::SilentAudio audio;
  JavaHost host;
  JavaMessageBox messageBox;
  zr::CurlHttpClient http;
  std::unique_ptr<zr::FileStore> store;
  std::unique_ptr<zr::Renderer> renderer;
  std::unique_ptr<replay::TraceWriter> trace;
  std::unique_ptr<replay::PlatformTrace> traced;
};

// Touched on the engine thread only.
std::unique_ptr<Session> session;

}  // namespace

void setJavaVm(JavaVM* vm) {
  javaVm = vm;
}

bool sessionRunning() {
  // The thread test comes first so that other threads never read session, which is not atomic.
  return onEngineThread() && session;
}

bool onEngineThread() {
  // With no session the stored id is the default one, which no running thread has, so the result
  // is false.
  return engineThread.load() == std::this_thread::get_id();
}

bool startSession(const SessionOptions& options) {
  if (engineThread.load() != std::thread::id{}) {
    zr::logWarning("java host: the game is already running; start ignored");
    return false;
  }
  FILE* traceFile = nullptr;
  if (!options.traceFile.empty() && !(traceFile = std::fopen(options.traceFile.c_str(), "w"))) {
    zr::logError("java host: cannot write the trace %s; not started", options.traceFile.c_str());
    return false;
  }
  auto s = std::make_unique<Session>(javaVm.load());
  s->traceFile = options.traceFile;
  auto& p = zr::platform();
  p.writableDir = options.writableDir;
  p.assetDir = options.assetDir;
  std::string why;
  if (!zr::makeWritableDir(p.writableDir, &why))
    zr::logWarning("data: cannot use %s: %s; photos and settings will not be kept",
                   p.writableDir.c_str(), why.c_str());
  s->store = std::make_unique<zr::FileStore>(p.writablePath("settings.store"));
  s->renderer = zr::makeDefaultRenderer();
  p.audio = &s->audio;
  p.host = &s->host;
  p.http = &s->http;
  p.store = s->store.get();
  p.messageBox = &s->messageBox;
  if (traceFile) {
    s->trace = std::make_unique<replay::TraceWriter>(traceFile, &s->frame);
    s->traced = std::make_unique<replay::PlatformTrace>(*s->trace, s->audio);
  }
  auto* director = zr::Director::getInstance();
  director->setRenderer(s->renderer.get());
  // Nothing shows the frames: they are drawn only for a replay's screenshots.
  director->setFrameDrawing(false);
  session = std::move(s);
  engineThread = std::this_thread::get_id();
  applicationDidFinishLaunching();
  return true;
}

void stopSession() {
  if (!sessionRunning()) {
    zr::logWarning("java host: stop outside the running game's thread ignored");
    return;
  }
  // The director and the platform were given pointers into the session, so both are cleared before
  // it is freed.
  zr::Director::destroyInstance();
  zr::platform() = zr::Platform{};
  session.reset();
  engineThread = std::thread::id{};
}

void stepSession(double seconds) {
  if (!sessionRunning()) return;
  zr::Director::getInstance()->step(seconds);
  ++session->frame;
}

int playReplay(const std::string& path) {
  if (!sessionRunning()) {
    zr::logWarning("java host: replay outside the running game's thread ignored");
    return 2;
  }
  std::string error;
  auto script = replay::loadScript(path, &error);
  if (!script) {
    zr::logError("java host: %s", error.c_str());
    return 2;
  }
  replay::Player player(std::move(*script), replay::shotFolder(session->traceFile, path));
  while (!player.finished()) {
    const uint64_t frame = session->frame;
    if (player.beforeFrame(frame)) break;
    stepSession(kFrame);
    player.afterFrame(frame);
  }
  return 0;
}

void callJava(const JavaMethod& method, std::vector<std::string> args) {
  if (sessionRunning()) {
    session->methods.call(method, args);
    return;
  }
  // The method is captured by reference and must outlive the wait, as the constants in
  // java_methods.h do; the arguments move into the task.
  zr::mainQueue().post([&method, args = std::move(args)] {
    if (sessionRunning()) session->methods.call(method, args);
  });
}

}  // namespace jni
