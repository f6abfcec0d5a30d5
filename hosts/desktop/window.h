#pragma once
// The SDL2 window: shows the 768 x 1024 frame stretched over the whole window (exact
// fit) and turns mouse and keys into the game's input.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/draw.h"
#include "engine/base/image.h"

namespace desktop {

struct WindowInput {
  // Left mouse button as touch 0, in window pixels (origin top-left).
  std::function<void(int phase, float x, float y)> touch;  // phase: 0 down, 1 move, 2 up
  std::function<void()> back;                              // Escape, Backspace
  std::function<void()> quit;                              // window closed
  std::function<void(bool active)> activity;               // minimised or focus lost: false
  std::function<void(int w, int h)> resized;
  std::function<void()> otherKey;  // any other key pressed
};

class Window {
 public:
  // Sized to fit the display at 3:4. Returns null with *why (one line) when there is no
  // display: SDL cannot start its video, or only an invisible (off-screen, dummy)
  // driver runs.
  static std::unique_ptr<Window> open(WindowInput input, std::string* why);
  ~Window();

  // The window's icon (the title bar, the task switcher): a picture from the icon theme.
  void setIcon(const zr::Image& picture);
  void poll();
  // Shows the frame, uploading only `changed` (the rows that differ from the frame last
  // shown). A frame whose version is the one on screen is neither uploaded nor
  // presented, unless the window was exposed or resized since (then all of it is).
  void present(const zr::Image& frame, zr::RowRange changed);
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  Window() = default;
  void presentOnSurface(const zr::Image& frame, zr::RowRange changed);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  WindowInput input_;
  int width_ = 0, height_ = 0;
  bool mouseDown_ = false;
  bool active_ = true;
};

}  // namespace desktop
