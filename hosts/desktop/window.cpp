#include "hosts/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "hosts/desktop/surface_scaler.h"

namespace desktop {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // No GPU renderer: the frame is stretched straight into the window's own surface,
  // only the rows that changed, and only those go to the display.
  bool onSurface = false;
  uint64_t shownSerial = 0, shownVersion = 0;  // the frame on screen
  bool stale = true;                           // the window needs drawing whatever the frame holds
};

namespace {

// SDL's drivers that draw into memory nobody sees: with them there is no display.
bool isInvisibleDriver(const char* name) {
  return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

// True when an OpenGL renderer runs on a software rasteriser (llvmpipe, softpipe,
// swrast): stretching through it costs far more than SDL's own software renderer.
bool drawsGlInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (std::strstr(name, soft)) return true;
  return false;
}

}  // namespace

std::unique_ptr<Window> Window::open(WindowInput input, std::string* why) {
  // A press on a window that is not focused yet is a touch too: by default SDL drops a
  // click that comes within a few milliseconds of the window gaining focus, and a child's
  // first tap would be lost.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *why = std::string("no display (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (isInvisibleDriver(SDL_GetCurrentVideoDriver())) {
    *why = std::string("no display (SDL's video driver is \"") + SDL_GetCurrentVideoDriver() +
           "\", which shows nothing)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
    *why = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Presents at the display's pace where the driver can; a GL renderer that is itself
  // a software rasteriser gives way to the window's own surface.
  im.renderer = SDL_CreateRenderer(im.window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (im.renderer && drawsGlInSoftware(im.renderer)) {
    SDL_DestroyRenderer(im.renderer);
    im.renderer = nullptr;
    // The window's own surface then goes straight to the display (X shared memory),
    // not through the same software GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!im.renderer) {
    SDL_Surface* s = SDL_GetWindowSurface(im.window);
    im.onSurface = s && s->format->BytesPerPixel == 4 && s->format->Rmask == 0xff0000 &&
                   s->format->Gmask == 0xff00 && s->format->Bmask == 0xff;
    if (im.onSurface) {
      SDL_GetWindowSize(im.window, &win->width_, &win->height_);
      return win;
    }
    im.renderer = SDL_CreateRenderer(im.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!im.renderer) {
    *why = std::string("no renderer for the window (") + SDL_GetError() + ")";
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

void Window::setIcon(const zr::Image& picture) {
  // SDL wants straight alpha; the picture holds it premultiplied.
  std::vector<uint32_t> straight(picture.pixels.size());
  for (size_t i = 0; i < straight.size(); ++i) {
    const uint32_t p = picture.pixels[i], a = zr::alphaOf(p);
    auto un = [a](uint32_t c) { return a ? std::min(255u, (c * 255 + a / 2) / a) : 0u; };
    straight[i] = zr::packArgb(a, un(zr::redOf(p)), un(zr::greenOf(p)), un(zr::blueOf(p)));
  }
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), picture.width, picture.height, 32,
                                         picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(impl_->window, icon);  // SDL copies the pixels
  SDL_FreeSurface(icon);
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
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE)
          input_.back();
        else if (input_.otherKey)
          input_.otherKey();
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
          case SDL_WINDOWEVENT_EXPOSED:
            impl_->stale = true;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            impl_->stale = true;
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

void Window::present(const zr::Image& frame, zr::RowRange changed) {
  auto& im = *impl_;
  if (!im.texture || frame.width != 768 || frame.height != 1024) return;
  const bool sameFrame = frame.serial == im.shownSerial;
  // The frame on screen (a still screen): neither uploaded nor presented.
  if (!im.stale && sameFrame && frame.version == im.shownVersion) return;
  // Another picture, or the window lost what it showed: every row.
  if (im.stale || !sameFrame) changed = {0, frame.height};
  changed.y0 = std::max(changed.y0, 0);
  changed.y1 = std::min(changed.y1, frame.height);
  im.shownSerial = frame.serial;
  im.shownVersion = frame.version;
  im.stale = false;
  if (im.onSurface) {
    presentOnSurface(frame, changed);
    return;
  }
  if (!changed.empty()) {
    const SDL_Rect rows{0, changed.y0, frame.width, changed.y1 - changed.y0};
    SDL_UpdateTexture(im.texture, &rows,
                      frame.pixels.data() + static_cast<size_t>(changed.y0) * frame.width,
                      frame.width * 4);
  }
  // No destination rectangle: the frame fills the window, x and y stretched apart (so
  // nothing needs clearing first).
  SDL_RenderCopy(im.renderer, im.texture, nullptr, nullptr);
  SDL_RenderPresent(im.renderer);
}

void Window::presentOnSurface(const zr::Image& frame, zr::RowRange changed) {
  auto& im = *impl_;
  // The surface is made anew when the window's size changes.
  SDL_Surface* s = SDL_GetWindowSurface(im.window);
  if (!s || s->format->BytesPerPixel != 4) return;
  const zr::RowRange rows = surfaceRowsFor(changed, frame.height, s->h);
  if (rows.empty()) return;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  stretchRows(frame, static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch, rows);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  const SDL_Rect band{0, rows.y0, s->w, rows.y1 - rows.y0};
  SDL_UpdateWindowSurfaceRects(im.window, &band, 1);
}

}  // namespace desktop
