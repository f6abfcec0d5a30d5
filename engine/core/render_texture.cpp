#include "engine/core/render_texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/png.h"
#include "engine/core/director.h"
#include "engine/services/platform.h"

namespace zr {

RenderTexture* RenderTexture::create(int width, int height) {
  RenderTexture* rt = autoreleased(new RenderTexture());
  // Negative sizes become 0, so create(-5, 10) makes an image 0 wide and 10 high.
  auto image = std::make_shared<Image>(std::max(0, width), std::max(0, height));
  rt->setTexture(Texture2D::createWithImage(std::move(image)));
  return rt;
}

RenderTexture::~RenderTexture() {
  // An object destroyed between begin() and end() is withdrawn from the director, which was given
  // a plain pointer to it.
  if (depth_ > 0) {
    if (Director* d = Director::current()) d->popRenderTarget(this);
  }
}

Canvas* RenderTexture::canvas() {
  Director* d = Director::current();
  Renderer* renderer = d ? d->getRenderer() : nullptr;
  // A canvas belongs to the renderer that made it, so a change of renderer discards it. With no
  // renderer the result is null, which callers must check.
  if (renderer != canvasRenderer_) {
    canvas_.reset();
    canvasRenderer_ = renderer;
    if (renderer) canvas_ = renderer->canvasFor(getTexture()->mutableImage());
  }
  return canvas_.get();
}

// The canvas notes what each draw and clear changed; this bump adds nothing to that.
void RenderTexture::touched() {
  getTexture()->mutableImage().markChanged({});
}

void RenderTexture::begin() {
  if (depth_++ == 0) Director::getInstance()->pushRenderTarget(this);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  clear(r, g, b, a);
}

void RenderTexture::end() {
  if (depth_ == 0) return;
  if (--depth_ == 0) {
    Director::getInstance()->popRenderTarget(this);
    touched();
  }
}

void RenderTexture::clear(float r, float g, float b, float a) {
  auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  a = unit(a);
  Color4F premultiplied{unit(r) * a, unit(g) * a, unit(b) * a, a};
  if (Canvas* c = canvas()) {
    c->clear(premultiplied);
  } else {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(v * 255)); };
    uint32_t p = packArgb(byte(premultiplied.a), byte(premultiplied.r), byte(premultiplied.g),
                          byte(premultiplied.b));
    Image& image = getTexture()->mutableImage();
    std::fill(image.pixels.begin(), image.pixels.end(), p);
    image.markAllChanged();
  }
  touched();
}

void RenderTexture::visit(Node* node) {
  if (!node) return;
  bool own = depth_ == 0;
  if (own) begin();
  if (Canvas* c = canvas()) node->visit(*c, Affine::identity());
  if (own) {
    end();
  } else {
    touched();
  }
}

ImagePtr RenderTexture::newImage() const {
  return std::make_shared<Image>(image());
}

bool RenderTexture::saveToFile(const std::string& name, bool withAlpha) {
  std::string path;
  if (!name.empty() && name.front() == '/') {
    path = name;
  } else if (!platform().writableDir.empty()) {
    path = platform().writablePath(name);
  } else {
    logError("render texture: cannot save \"%s\": no writable folder", name.c_str());
    return false;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  // Encoding completes in memory before any file is written, so a picture that cannot be encoded
  // never reaches the disk. Observers are told only after both steps succeed.
  if (!encodePng(image(), withAlpha, bytes, &error) ||
      !writeFileAtomic(path, bytes.data(), bytes.size(), &error)) {
    logError("render texture: cannot save \"%s\": %s", path.c_str(), error.c_str());
    return false;
  }
  if (Director* d = Director::current()) d->notifyFileWritten(path);
  return true;
}

}  // namespace zr
