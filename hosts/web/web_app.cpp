#include "hosts/web/web_app.h"

#include <emscripten.h>

#include <cstdio>

#include "app/app.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/director.h"
#include "engine/render/pixman_renderer.h"
#include "engine/services/platform.h"
#include "engine/services/writable_dir.h"
#include "engine/sound/silent_audio.h"
#include "hosts/demo/demo.h"
#include "hosts/web/no_network_http.h"
#include "hosts/web/page.h"
#include "hosts/web/web_audio.h"
#include "hosts/web/web_host.h"

namespace web {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Follows the running scene (for the frame times) and files written into the writable
// folder (for the page to keep them).
class PageObserver : public zr::EngineObserver {
 public:
  void onSceneStarted(const std::string& name) override { scene = name; }
  void onFileWritten(const std::string&) override { zarimo_page_persist(); }
  std::string scene = "start";
};

}  // namespace

struct WebApp::Services {
  std::unique_ptr<zr::AudioBase> audio;
  std::unique_ptr<zr::HostServices> host;
  std::unique_ptr<zr::HttpClient> http;
  std::unique_ptr<zr::KeyValueStore> store;
  std::unique_ptr<zr::Renderer> renderer;
  std::unique_ptr<replay::PlatformTrace> trace;
  PageObserver observer;
};

WebApp::WebApp(Options options) : options_(std::move(options)) {}

WebApp::~WebApp() {
  if (!services_) return;
  zr::Director::getInstance()->removeObserver(&services_->observer);
  zr::Director::destroyInstance();
  zr::platform() = zr::Platform{};
}

bool WebApp::start() {
  // The console shows warnings and errors; the game's notes go to the trace.
  zr::setStderrLevel(zr::LogLevel::Warning);
  if (options_.trace) trace_ = std::make_unique<replay::TraceWriter>(stdout, &frame_);
  if (options_.demo) {
    // Fast, the run ends with the demo as a headless one does; at real speed the game
    // goes on after it. The demo takes no shots, so their folder is never used.
    player_ = std::make_unique<replay::Player>(
        demo::wholeGame(options_.seed.value_or(1), options_.fast), "/tmp");
    zr::log("demo: the game plays itself (seed %u)", options_.seed.value_or(1));
  }
  auto& p = zr::platform();
  p.writableDir = options_.dataDir;
  p.assetDir = options_.assetDir;
  std::string why;
  if (!zr::makeWritableDir(p.writableDir, &why))
    zr::logWarning("data: cannot use %s: %s; photos and settings will not be kept",
                   p.writableDir.c_str(), why.c_str());
  if (options_.seed) zr::rng().seed(*options_.seed);

  services_ = std::make_unique<Services>();
  auto& s = *services_;
  if (options_.fast)
    s.audio = std::make_unique<zr::SilentAudio>();
  else
    s.audio = std::make_unique<WebAudio>();
  s.host = std::make_unique<WebHost>(p.writableDir);
  s.http = std::make_unique<NoNetworkHttp>();
  s.store = std::make_unique<WebStore>(p.writableDir + "/settings.store");
  s.renderer = zr::makeDefaultRenderer();
  p.audio = s.audio.get();
  p.host = s.host.get();
  p.http = s.http.get();
  p.store = s.store.get();
  if (trace_) s.trace = std::make_unique<replay::PlatformTrace>(*trace_, *s.audio);

  auto* director = zr::Director::getInstance();
  director->setRenderer(s.renderer.get());
  director->setFrameDrawing(!options_.fast || options_.frameTimes);
  director->addObserver(&s.observer);
  return applicationDidFinishLaunching();
}

void WebApp::end(const char* why) {
  if (ended_) return;
  ended_ = true;
  zr::log("web: %s at frame %llu", why, static_cast<unsigned long long>(frame_));
  if (options_.frameTimes)
    for (const auto& line : times_.report()) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  zarimo_page_ended(frame_);
}

void WebApp::step() {
  if (ended_) return;
  if (player_ && player_->beforeFrame(frame_)) {
    end("the script quit");
    return;
  }
  const double started = emscripten_get_now();
  zr::Director::getInstance()->step(kFrame);
  if (options_.frameTimes) times_.add(services_->observer.scene, emscripten_get_now() - started);
  if (player_) player_->afterFrame(frame_);
  ++frame_;
  if (player_ && options_.fast && player_->finished())
    end("the demo ended");
  else if (options_.frames && frame_ >= options_.frames)
    end("stopped after the frames asked for");
}

bool WebApp::animationFrame(double ms) {
  if (ended_ || !visible_) return false;
  int due = pacer_.due(ms);
  for (int i = 0; i < due && !ended_; ++i) step();
  return due > 0;
}

bool WebApp::stepFast(int count) {
  for (int i = 0; i < count && !ended_; ++i) step();
  return count > 0;
}

const uint8_t* WebApp::framePixels() {
  auto* director = zr::Director::getInstance();
  if (!director->isFrameDrawing()) director->drawFrame();
  const zr::Image& f = director->getFrame();
  const size_t n = f.pixels.size();
  if (rgba_.size() != n * 4) {
    rgba_.assign(n * 4, 0);
    rgbaVersion_ = ~uint64_t{0};
  }
  if (rgbaVersion_ == f.version && n) return rgba_.data();
  rgbaVersion_ = f.version;
  // a8r8g8b8 words to the canvas's R, G, B, A bytes; the frame is opaque.
  for (size_t i = 0; i < n; ++i) {
    const uint32_t v = f.pixels[i];
    rgba_[4 * i] = static_cast<uint8_t>(v >> 16);
    rgba_[4 * i + 1] = static_cast<uint8_t>(v >> 8);
    rgba_[4 * i + 2] = static_cast<uint8_t>(v);
    rgba_[4 * i + 3] = 255;
  }
  return rgba_.data();
}

void WebApp::handBack() {
  if (!player_ || options_.fast) return;
  // The demo's finger may be down: it goes, so the player's touch starts afresh.
  replay::InputEvent cancel;
  cancel.kind = replay::InputEvent::Kind::Cancel;
  for (const auto& e : player_->script())
    if (e.frame < frame_ && e.kind != replay::InputEvent::Kind::Shot &&
        e.kind != replay::InputEvent::Kind::Quit) {
      cancel.x = e.x;
      cancel.y = e.y;
    }
  replay::queueInput(cancel);
  player_.reset();
  zr::log("demo: handed to the player");
}

void WebApp::touch(int phase, int id, float x, float y) {
  if (!services_) return;
  handBack();
  using Kind = replay::InputEvent::Kind;
  static constexpr Kind kKinds[] = {Kind::Down, Kind::Move, Kind::Up, Kind::Cancel};
  if (phase < 0 || phase > 3) return;
  replay::InputEvent e{
      frame_, kKinds[phase], id, replay::roundForRecording(x), replay::roundForRecording(y), ""};
  replay::queueInput(e);
}

void WebApp::backKey() {
  if (!services_) return;
  handBack();
  zr::Director::getInstance()->queueBackKey();
}

void WebApp::setVisible(bool visible) {
  if (!services_ || ended_ || visible == visible_) return;
  visible_ = visible;
  if (visible) {
    pacer_.restart();
    applicationWillEnterForeground();
  } else {
    applicationDidEnterBackground();
  }
}

}  // namespace web
