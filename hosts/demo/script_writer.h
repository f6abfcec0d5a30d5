#pragma once
// Writes a replay script as a child's finger would make it: each touch event in a frame
// of its own (1/60 s), waits in seconds, points in design space (768 x 1024, y up), the
// finger as touch 0. Points are rounded as the recorder rounds them, so the script
// written out and read back plays the same.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "hosts/replay/replay.h"

namespace demo {

class ScriptWriter {
 public:
  void at(uint64_t frame);
  void wait(double seconds);
  void down(zr::Vec2 p) { put(replay::InputEvent::Kind::Down, p); }
  void move(zr::Vec2 p) { put(replay::InputEvent::Kind::Move, p); }
  void up(zr::Vec2 p) { put(replay::InputEvent::Kind::Up, p); }
  void tap(zr::Vec2 p) {
    down(p);
    up(p);
  }
  // Small moves about p (one point apart), so that every move counts and nothing drifts.
  void rub(zr::Vec2 p, int moves);
  // Down at the first point, a move to each further one, up at the last, then a pause.
  void stroke(const std::vector<zr::Vec2>& path, double pause);
  void quit();

  uint64_t frame() const { return frame_; }
  std::vector<replay::InputEvent> take() { return std::move(events_); }

 private:
  void put(replay::InputEvent::Kind kind, zr::Vec2 p);

  uint64_t frame_ = 0;
  std::vector<replay::InputEvent> events_;
};

}  // namespace demo
