#pragma once
// The web host's game: the platform services of a browser page, the game launched on
// them and its frame loop, stepped by the page (animation frames, or as fast as it can
// for tests). The page's JavaScript (zarimo.js) calls in through exports.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/replay/player.h"
#include "hosts/replay/trace.h"
#include "hosts/web/frame_pacer.h"
#include "hosts/web/frame_times.h"

namespace web {

struct Options {
  std::optional<uint32_t> seed;
  bool demo = false;        // the game plays itself until the first real touch
  bool fast = false;        // steps as fast as it can, silent, drawing only to show
  bool trace = false;       // trace lines on standard output (the console)
  bool frameTimes = false;  // draws every frame and reports its time per scene
  uint64_t frames = 0;      // stops after this many frames (0: never)
  std::string dataDir = "/data";
  std::string assetDir = "/assets";
};

class WebApp {
 public:
  explicit WebApp(Options options);
  ~WebApp();
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  bool start();
  // An animation frame at `ms`: steps the frames due. True when a new frame is drawn.
  bool animationFrame(double ms);
  // Fast mode: steps up to `count` frames; true when a frame was drawn.
  bool stepFast(int count);
  bool ended() const { return ended_; }
  uint64_t frame() const { return frame_; }

  // The last frame as RGBA bytes for the canvas (768 x 1024), drawn now if needed.
  const uint8_t* framePixels();

  // A touch at design points (origin bottom left); phase 0 down, 1 move, 2 up, 3 cancel.
  void touch(int phase, int id, float x, float y);
  void backKey();
  void otherKey() { handBack(); }
  void setVisible(bool visible);

 private:
  struct Services;

  void step();
  void handBack();
  void end(const char* why);

  Options options_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<replay::TraceWriter> trace_;
  std::unique_ptr<replay::Player> player_;
  FramePacer pacer_;
  FrameTimes times_;
  std::vector<uint8_t> rgba_;
  uint64_t rgbaVersion_ = 0;
  uint64_t frame_ = 0;
  bool visible_ = true;
  bool ended_ = false;
};

}  // namespace web
