#include "hosts/desktop/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"

namespace desktop {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

std::unique_ptr<Window> Window::open(WindowInput input) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    zr::log("window: no display: %s", SDL_GetError());
    return nullptr;
  }
  SDL_Rect usable{0, 0, 768, 1024};
  SDL_GetDisplayUsableBounds(0, &usable);
  int h = std::min(1024, usable.h * 9 / 10);
  int w = h * 3 / 4;
  if (w > usable.w) {
    w = usable.w * 9 / 10;
    h = w * 4 / 3;
  }
  std::unique_ptr<Window> win(new Window());
  win->impl_ = std::make_unique<Impl>();
  win->input_ = std::move(input);
  auto& im = *win->impl_;
  im.window = SDL_CreateWindow("Zarimo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!im.window) {
    zr::log("window: cannot open: %s", SDL_GetError());
    return nullptr;
  }
  im.renderer = SDL_CreateRenderer(im.window, -1, 0);
  if (!im.renderer) im.renderer = SDL_CreateRenderer(im.window, -1, SDL_RENDERER_SOFTWARE);
  if (!im.renderer) {
    zr::log("window: no renderer: %s", SDL_GetError());
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  im.texture = SDL_CreateTexture(im.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 768, 1024);
  SDL_GetWindowSize(im.window, &win->width_, &win->height_);
  return win;
}

Window::~Window() {
  if (!impl_) return;
  if (impl_->texture) SDL_DestroyTexture(impl_->texture);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::poll() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (input_.quit) input_.quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
          mouseDown_ = true;
          input_.touch(0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (mouseDown_)
          input_.touch(1, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
          mouseDown_ = false;
          input_.touch(2, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        }
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat &&
            (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE))
          input_.back();
        break;
      case SDL_WINDOWEVENT: {
        bool wasActive = active_;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            active_ = false;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            active_ = true;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            width_ = e.window.data1;
            height_ = e.window.data2;
            if (input_.resized) input_.resized(width_, height_);
            break;
          default:
            break;
        }
        if (wasActive != active_ && input_.activity) input_.activity(active_);
        break;
      }
      default:
        break;
    }
  }
}

void Window::present(const zr::Image& frame) {
  auto& im = *impl_;
  if (!im.texture || frame.width != 768 || frame.height != 1024) return;
  SDL_UpdateTexture(im.texture, nullptr, frame.pixels.data(), frame.width * 4);
  SDL_RenderClear(im.renderer);
  // No destination rectangle: the frame fills the window, x and y stretched apart.
  SDL_RenderCopy(im.renderer, im.texture, nullptr, nullptr);
  SDL_RenderPresent(im.renderer);
}

}  // namespace desktop
