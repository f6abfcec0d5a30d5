// The demo's frames, each drawn, timed per scene: the native figures beside the
// browser's (the web page's ?demo=1&fast=1&frametimes=1 prints the same lines).
//   taskset -c 2 build/dev/bench/bench_demo_frames [--seed N]
// Prints, per scene in the order they first ran,
//   frame-times SCENE frames N p50 MS p95 MS max MS
// (CPU time of each frame's step, drawing included). Goal: p95 <= 8 ms in every scene.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app.h"
#include "engine/core/director.h"
#include "engine/testing/harness.h"
#include "hosts/demo/demo.h"
#include "hosts/replay/player.h"
#include "hosts/web/frame_times.h"

namespace {

class SceneName : public zr::EngineObserver {
 public:
  void onSceneStarted(const std::string& name) override { scene = name; }
  std::string scene = "start";
};

}  // namespace

int main(int argc, char** argv) {
  uint32_t seed = 3;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<uint32_t>(std::atol(argv[i + 1]));
  zr::HarnessOptions options;
  options.assetDir =
      std::getenv("ZARIMO_ASSET_DIR") ? std::getenv("ZARIMO_ASSET_DIR") : ZARIMO_ASSET_DIR;
  options.seed = seed;
  options.drawEveryFrame = true;
  zr::Harness harness(options);
  SceneName names;
  harness.director().addObserver(&names);
  applicationDidFinishLaunching();
  replay::Player player(demo::wholeGame(seed, true), harness.writableDir());
  web::FrameTimes times;
  for (uint64_t frame = 0; !player.finished(); ++frame) {
    if (player.beforeFrame(frame)) break;
    const auto started = std::chrono::steady_clock::now();
    harness.director().step(zr::Harness::kFrameSeconds);
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - started;
    times.add(names.scene, took.count());
    player.afterFrame(frame);
  }
  harness.director().removeObserver(&names);
  for (const auto& line : times.report()) std::printf("%s\n", line.c_str());
  return 0;
}
