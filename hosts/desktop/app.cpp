#include "hosts/desktop/app.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/app.h"
#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/png.h"
#include "engine/base/random.h"
#include "engine/core/director.h"
#include "engine/render/pixman_renderer.h"
#include "engine/sdl/sdl_message_box.h"
#include "engine/sdl/sdl_mixer_audio.h"
#include "engine/services/curl_http_client.h"
#include "engine/services/file_store.h"
#include "engine/services/platform.h"
#include "engine/services/writable_dir.h"
#include "engine/sound/silent_audio.h"
#include "hosts/demo/demo.h"
#include "hosts/desktop/asset_folder.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/frame_times.h"
#include "hosts/desktop/quiet_alsa.h"
#include "hosts/desktop/run_files.h"
#include "hosts/desktop/window.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60.0;

}  // namespace

using replay::InputEvent;

// Everything the platform points at, owned here; decorators sit in front when tracing.
struct App::Services {
  // The platform holds raw pointers to these, so tearDown() blanks it before freeing them. Members
  // are destroyed in reverse order, so trace goes first, while the audio it was given still
  // exists.
  std::unique_ptr<zr::AudioBase> audio;
  std::unique_ptr<zr::HostServices> host;
  std::unique_ptr<zr::HttpClient> http;
  std::unique_ptr<zr::KeyValueStore> store;
  std::unique_ptr<zr::MessageBoxService> messageBox;
  std::unique_ptr<zr::Renderer> renderer;
  std::unique_ptr<replay::PlatformTrace> trace;
};

App::App(Options options) : options_(std::move(options)) {}

// Matters when setUp() failed and run() returned early. After a full run tearDown() has already
// been called, and this second call finds nothing left to do.
App::~App() {
  tearDown();
}

bool App::loadReplay() {
  if (options_.demo) {
    // Headless, the run ends with the demo; in the window the game goes on after it.
    player_ = std::make_unique<replay::Player>(
        demo::wholeGame(options_.seed.value_or(1), options_.headless), shotDir());
    zr::log("demo: the game plays itself (seed %u)", options_.seed.value_or(1));
    return true;
  }
  if (options_.replayFile.empty()) return true;
  std::vector<uint8_t> bytes;
  std::string why;
  if (!zr::readFile(options_.replayFile, bytes, &why)) {
    std::fprintf(stderr, "zarimo: cannot read --replay %s: %s\n", options_.replayFile.c_str(),
                 why.c_str());
    return false;
  }
  std::string error;
  auto events = replay::parseReplay(std::string(bytes.begin(), bytes.end()), &error);
  if (!events) {
    std::fprintf(stderr, "zarimo: %s: %s\n", options_.replayFile.c_str(), error.c_str());
    return false;
  }
  player_ = std::make_unique<replay::Player>(std::move(*events), shotDir());
  const auto& script = player_->script();
  // Headless, the run ends after the script's last line: a screenshot later than that
  // would never be taken.
  if (options_.headless && options_.screenshotAfter && !options_.quitAfter) {
    uint64_t last = script.empty() ? 0 : script.back().frame;
    if (Options::frameOf(*options_.screenshotAfter) > last) {
      std::fprintf(stderr,
                   "zarimo: --screenshot-after %g is after the end of the replay (frame %llu)\n",
                   *options_.screenshotAfter, static_cast<unsigned long long>(last));
      return false;
    }
  }
  return true;
}

std::string App::shotDir() const {
  return options_.shotDir.empty() ? replay::shotFolder(options_.traceFile, options_.replayFile)
                                  : options_.shotDir;
}

// Does nothing without a demo, so a --replay script keeps running when the window is touched. Once
// player_ is reset, later calls return at once.
void App::handBack() {
  if (!options_.demo || !player_) return;
  // The demo's finger may be down: it goes, so the player's touch starts afresh.
  replay::InputEvent cancel;
  cancel.kind = InputEvent::Kind::Cancel;
  // Finds the last point the demo has already played, since the loop runs on and later matches
  // overwrite earlier ones. With touches at frames 10, 20 and 30 and frame_ at 25, the cancel gets
  // the point of frame 20.
  for (const auto& e : player_->script())
    if (e.frame < frame_ && e.kind != InputEvent::Kind::Shot && e.kind != InputEvent::Kind::Quit) {
      cancel.x = e.x;
      cancel.y = e.y;
    }
  replay::queueInput(cancel);
  player_.reset();
  zr::log("demo: handed to the player");
}

bool App::checkRunFiles() {
  std::vector<RunFile> files;
  if (!options_.replayFile.empty()) files.push_back({"--replay", options_.replayFile, false});
  if (!options_.recordFile.empty()) files.push_back({"--record", options_.recordFile});
  if (!options_.traceFile.empty()) files.push_back({"--trace", options_.traceFile});
  if (!options_.frameTimesFile.empty()) files.push_back({"--frame-times", options_.frameTimesFile});
  if (options_.screenshotAfter)
    files.push_back({"--screenshot", options_.screenshotFile, true, true});
  if (player_)
    for (const auto& e : player_->script())
      if (e.kind == InputEvent::Kind::Shot)
        files.push_back(
            {"shot " + e.shotName + " of the replay", player_->shotPath(e.shotName), true, true});
  std::string error = sameFileError(files);
  for (size_t i = 0; error.empty() && i < files.size(); ++i)
    if (files[i].output) error = outputError(files[i]);
  if (error.empty()) return true;
  std::fprintf(stderr, "zarimo: %s\n", error.c_str());
  return false;
}

bool App::openWindow() {
  std::string why;
  window_ = Window::open(
      {
          [this](int phase, float x, float y) {
            handBack();
            auto v = zr::Director::getInstance()->windowToDesign({x, y});
            auto kind = phase == 0   ? InputEvent::Kind::Down
                        : phase == 1 ? InputEvent::Kind::Move
                                     : InputEvent::Kind::Up;
            InputEvent e{
                frame_, kind, 0, replay::roundForRecording(v.x), replay::roundForRecording(v.y),
                ""};
            record(e);
            replay::queueInput(e);
          },
          [this] {
            handBack();
            record({frame_, InputEvent::Kind::Back, 0, 0, 0, ""});
            zr::Director::getInstance()->queueBackKey();
          },
          [this] { quit_ = true; },
          [](bool active) {
            if (active)
              applicationWillEnterForeground();
            else
              applicationDidEnterBackground();
          },
          [](int w, int h) { zr::Director::getInstance()->setFrameSize(w, h); },
          // The game has no use for other keys; during the demo they too hand it over.
          [this] { handBack(); },
      },
      &why);
  if (window_) {
    showIcon();
    return true;
  }
  std::fprintf(stderr, "zarimo: %s; --headless runs without one\n", why.c_str());
  return false;
}

// The icon installed beside the assets: <prefix>/share/icons next to <prefix>/share/zarimo,
// and <build>/icons next to <build>/assets.
void App::showIcon() {
  const AssetFolder assets =
      findAssetFolder(options_.assetDir, programDir(), options_.buildTreeAssets);
  const std::string file = assets.dir + "/../icons/hicolor/64x64/apps/zarimo.png";
  std::string why;
  zr::ImagePtr icon = zr::loadPngFile(file, &why);
  if (icon)
    window_->setIcon(*icon);
  else if (options_.verbose)
    std::fprintf(stderr, "zarimo: the window has no icon: %s: %s\n", file.c_str(), why.c_str());
}

bool App::openOutputs() {
  std::string why;
  if (!options_.recordFile.empty()) {
    recordFile_ = openOutput(options_.recordFile, &why);
    if (!recordFile_) {
      std::fprintf(stderr, "zarimo: cannot write --record %s: %s\n", options_.recordFile.c_str(),
                   why.c_str());
      return false;
    }
  }
  if (!options_.traceFile.empty()) {
    FILE* f = openOutput(options_.traceFile, &why);
    if (!f) {
      std::fprintf(stderr, "zarimo: cannot write --trace %s: %s\n", options_.traceFile.c_str(),
                   why.c_str());
      return false;
    }
    trace_ = std::make_unique<replay::TraceWriter>(f, &frame_);
  }
  if (!options_.frameTimesFile.empty()) {
    FILE* f = openOutput(options_.frameTimesFile, &why);
    if (!f) {
      std::fprintf(stderr, "zarimo: cannot write --frame-times %s: %s\n",
                   options_.frameTimesFile.c_str(), why.c_str());
      return false;
    }
    frameTimes_ = std::make_unique<FrameTimes>(f);
  }
  return true;
}

bool App::lockDataFolder() {
  auto& p = zr::platform();
  p.writableDir = zr::writableDirFor("zarimo", options_.dataDir);
  std::string why;
  if (!zr::makeWritableDir(p.writableDir, &why)) {
    zr::logWarning("data: cannot use %s: %s; photos and settings will not be kept",
                   p.writableDir.c_str(), why.c_str());
    return true;
  }
  switch (dataLock_.take(p.writableDir, &why)) {
    case DataLock::Result::Held:
      return true;
    case DataLock::Result::Busy:
      std::fprintf(stderr,
                   "zarimo: the game is already running on the data folder %s%s; close it "
                   "first, or give another --data\n",
                   p.writableDir.c_str(), why.empty() ? "" : (" (" + why + ")").c_str());
      return false;
    case DataLock::Result::Unavailable:
      // The lock file is the first thing written there: it fails where nothing can be
      // written (a read-only folder or file system), for root as for anyone else.
      zr::logWarning("data: cannot write to %s: %s; photos and settings will not be kept",
                     p.writableDir.c_str(), why.c_str());
      return true;
    case DataLock::Result::NotAFile:
      zr::logWarning("data: %s; a second game on this folder would not be stopped", why.c_str());
      return true;
  }
  return true;
}

void App::prepareFolders() {
  auto& p = zr::platform();
  AssetFolder assets = findAssetFolder(options_.assetDir, programDir(), options_.buildTreeAssets);
  p.assetDir = assets.dir;
  if (!assets.problem.empty()) {
    // One line for the whole folder; the loaders then fall back without a line per file.
    zr::logWarning("assets: %s; pictures show as placeholders and sounds stay silent",
                   assets.problem.c_str());
    p.assetsReported = true;
  } else if (options_.verbose) {
    // Not a log line: the trace stays free of machine-dependent paths.
    std::fprintf(stderr, "zarimo: pictures and sounds from %s\n", assets.dir.c_str());
  }
}

bool App::setUp() {
  if (!loadReplay() || !checkRunFiles() || !lockDataFolder()) return false;
  if (!options_.headless && !openWindow()) return false;
  if (!openOutputs()) return false;
  prepareFolders();
  if (options_.seed) zr::rng().seed(*options_.seed);

  services_ = std::make_unique<Services>();
  auto& s = *services_;
  auto& p = zr::platform();
  if (options_.headless) {
    s.audio = std::make_unique<zr::SilentAudio>();
  } else {
    // Without a sound card the one warning says so; ALSA's own lines only with --verbose.
    if (!options_.verbose) quietAlsa();
    s.audio = std::make_unique<zr::SdlMixerAudio>();
    s.messageBox = std::make_unique<zr::SdlMessageBox>();
  }
  const HostFolders folders = defaultHostFolders(p.writableDir);
  s.host = std::make_unique<DesktopHost>(folders, [this] { quit_ = true; });
  s.http = std::make_unique<zr::CurlHttpClient>();
  s.store = std::make_unique<zr::FileStore>(p.writableDir + "/settings.store");
  s.renderer = zr::makeDefaultRenderer();

  p.audio = s.audio.get();
  p.host = s.host.get();
  p.http = s.http.get();
  p.store = s.store.get();
  p.messageBox = s.messageBox.get();
  if (trace_)
    s.trace = std::make_unique<replay::PlatformTrace>(*trace_, *s.audio,
                                                      std::vector<std::string>{folders.galleryDir});

  auto* director = zr::Director::getInstance();
  director->setRenderer(s.renderer.get());
  // Without a window nothing shows the frames: they are drawn only for screenshots,
  // unless the frames' times are asked for (a frame's time includes its drawing).
  director->setFrameDrawing(window_ != nullptr || frameTimes_ != nullptr);
  if (frameTimes_) director->addObserver(frameTimes_.get());
  if (window_) director->setFrameSize(window_->width(), window_->height());
  applicationDidFinishLaunching();
  return true;
}

void App::tearDown() {
  if (recordFile_) {
    std::fclose(recordFile_);
    recordFile_ = nullptr;
  }
  if (!services_) return;
  zr::Director::destroyInstance();
  frameTimes_.reset();
  auto& p = zr::platform();
  p = zr::Platform{};
  services_.reset();
  window_.reset();
  trace_.reset();
}

void App::record(const InputEvent& event) {
  if (!recordFile_) return;
  // Tells run() that the recording already has its closing line.
  if (event.kind == InputEvent::Kind::Quit) quitRecorded_ = true;
  std::fprintf(recordFile_, "%s\n", replay::formatEvent(event).c_str());
  // Flushed after each event, so that a crash leaves the input that led to it on file.
  std::fflush(recordFile_);
}

// A failed picture does not stop the game; it only turns the exit code to 1.
void App::writeShot(const std::string& path) {
  if (!replay::saveShot(path)) exitCode_ = 1;
}

void App::stepFrame() {
  if (frameTimes_) frameTimes_->begin();
  zr::Director::getInstance()->step(kFrame);
  if (frameTimes_) frameTimes_->end(frame_);
  // Shots of this frame, now that it is drawn.
  if (player_ && !player_->afterFrame(frame_)) exitCode_ = 1;
  if (options_.screenshotAfter && frame_ == Options::frameOf(*options_.screenshotAfter)) {
    writeShot(options_.screenshotFile);
    screenshotTaken_ = true;
  }
  ++frame_;
}

int App::run() {
  // People read standard error: the game's notes stay in the log (and the trace) but
  // only warnings and errors are shown there unless --verbose.
  zr::setStderrLevel(options_.verbose ? zr::LogLevel::Note : zr::LogLevel::Warning);
  if (!setUp()) return 2;
  // Headless with no script and no quit time, the screenshot is the last thing asked for.
  const uint64_t quitFrame = options_.quitAfter ? Options::frameOf(*options_.quitAfter)
                             : options_.headless && !player_ && options_.screenshotAfter
                                 ? Options::frameOf(*options_.screenshotAfter) + 1
                                 : UINT64_MAX;
  uint64_t start = SDL_GetPerformanceCounter();
  const double ticksPerFrame = static_cast<double>(SDL_GetPerformanceFrequency()) * kFrame;
  uint64_t paced = 0;  // frames the wall clock has been paced for
  while (!quit_ && frame_ < quitFrame) {
    if (window_) window_->poll();
    if (player_ && player_->beforeFrame(frame_, [this](const InputEvent& e) { record(e); }))
      quit_ = true;
    if (quit_) break;
    stepFrame();
    if (player_ && options_.headless && player_->finished()) break;
    if (!window_) continue;
    auto* director = zr::Director::getInstance();
    window_->present(director->getFrame(), director->takeChangedRows());
    // A steady 60 frames a second: wait for the next frame's time; after a long stall
    // start counting again instead of rushing to catch up.
    ++paced;
    uint64_t due = start + static_cast<uint64_t>(static_cast<double>(paced) * ticksPerFrame);
    uint64_t now = SDL_GetPerformanceCounter();
    if (now < due) {
      SDL_Delay(static_cast<Uint32>((due - now) * 1000 / SDL_GetPerformanceFrequency()));
    } else if (now - due > static_cast<uint64_t>(5 * ticksPerFrame)) {
      start = now;
      paced = 0;
    }
  }
  if (!quitRecorded_) record({frame_, InputEvent::Kind::Quit, 0, 0, 0, ""});
  if (options_.screenshotAfter && !screenshotTaken_) {
    zr::logError(
        "screenshot: the run ended at frame %llu, before --screenshot-after %g; %s not written",
        static_cast<unsigned long long>(frame_), *options_.screenshotAfter,
        options_.screenshotFile.c_str());
    exitCode_ = 1;
  }
  tearDown();
  return exitCode_;
}

}  // namespace desktop
