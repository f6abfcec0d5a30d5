#pragma once
// The desktop's message box: SDL's simple information box over the game window. It
// waits until the player closes it (the frame loop pauses meanwhile, as behind a
// modal dialog). When no box can be shown (no display), the message goes to the log.
#include "engine/services/message_box.h"

struct SDL_Window;

namespace zr {

class SdlMessageBox : public MessageBoxService {
 public:
  explicit SdlMessageBox(SDL_Window* parent = nullptr) : parent_(parent) {}
  void show(const std::string& title, const std::string& text) override;

 private:
  SDL_Window* parent_;
};

}  // namespace zr
