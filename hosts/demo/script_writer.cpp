/*
 * Turns touches and waits into input events on a running frame count. put() advances the count
 * before stamping, so two touches never share a frame.
 */
#include "hosts/demo/script_writer.h"

#include <algorithm>
#include <cmath>

namespace demo {

// Only moves forward: at(100) when the count is already 130 leaves it at 130.
void ScriptWriter::at(uint64_t frame) {
  frame_ = std::max(frame_, frame);
}

void ScriptWriter::wait(double seconds) {
  frame_ += static_cast<uint64_t>(std::llround(seconds * 60));
}

void ScriptWriter::put(replay::InputEvent::Kind kind, zr::Vec2 p) {
  ++frame_;
  replay::InputEvent e;
  e.frame = frame_;
  e.kind = kind;
  e.x = replay::roundForRecording(p.x);
  e.y = replay::roundForRecording(p.y);
  events_.push_back(e);
}

void ScriptWriter::rub(zr::Vec2 p, int moves) {
  for (int i = 0; i < moves; ++i) move({p.x + static_cast<float>(i % 2), p.y});
}

void ScriptWriter::stroke(const std::vector<zr::Vec2>& path, double pause) {
  if (path.empty()) return;
  down(path.front());
  for (size_t i = 1; i < path.size(); ++i) move(path[i]);
  up(path.back());
  wait(pause);
}

// Takes the current frame without advancing it, unlike the touches.
void ScriptWriter::quit() {
  replay::InputEvent e;
  e.frame = frame_;
  e.kind = replay::InputEvent::Kind::Quit;
  events_.push_back(e);
}

}  // namespace demo
