/*
 * Shows a blocking information box over the parent window; a nonzero result from SDL sends title
 * and text to the log.
 */
#include "engine/sdl/sdl_message_box.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace zr {

void SdlMessageBox::show(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), parent_) !=
      0) {
    logWarning("message box not shown (%s): %s | %s", SDL_GetError(), title.c_str(), text.c_str());
  }
}

}  // namespace zr
