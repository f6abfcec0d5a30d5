// The calls the page's script makes (zarimo.js), on the page's one thread.
#include <emscripten.h>

#include <memory>

#include "engine/base/main_queue.h"
#include "hosts/web/web_app.h"
#include "shell/host_callbacks.h"

namespace {

std::unique_ptr<web::WebApp> app;

}  // namespace

extern "C" {

// seed < 0: a random seed. frames 0: no limit.
EMSCRIPTEN_KEEPALIVE int zarimo_start(double seed, int demo, int fast, int trace, int frameTimes,
                                      double frames) {
  if (app) return 0;
  web::Options o;
  if (seed >= 0 && seed <= 4294967295.0) o.seed = static_cast<uint32_t>(seed);
  o.demo = demo != 0;
  o.fast = fast != 0;
  o.trace = trace != 0;
  o.frameTimes = frameTimes != 0;
  o.frames = frames > 0 ? static_cast<uint64_t>(frames) : 0;
  app = std::make_unique<web::WebApp>(o);
  return app->start() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int zarimo_animation_frame(double ms) {
  return app && app->animationFrame(ms) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int zarimo_step_fast(int count) {
  return app && app->stepFast(count) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const uint8_t* zarimo_frame_pixels() {
  return app ? app->framePixels() : nullptr;
}

EMSCRIPTEN_KEEPALIVE double zarimo_frame_index() {
  return app ? static_cast<double>(app->frame()) : 0;
}

EMSCRIPTEN_KEEPALIVE void zarimo_touch(int phase, int id, double x, double y) {
  if (app) app->touch(phase, id, static_cast<float>(x), static_cast<float>(y));
}

EMSCRIPTEN_KEEPALIVE void zarimo_back_key() {
  if (app) app->backKey();
}

// A key the game has no use for: during the demo it too hands the game to the player.
EMSCRIPTEN_KEEPALIVE void zarimo_other_key() {
  if (app) app->otherKey();
}

EMSCRIPTEN_KEEPALIVE void zarimo_visible(int visible) {
  if (app) app->setVisible(visible != 0);
}

// The share sheet (or the download standing in for it) has finished.
EMSCRIPTEN_KEEPALIVE void zarimo_share_done() {
  zr::mainQueue().post(&onShareDone);
}

}  // extern "C"
