/*
 * Creates textures and sprite frames as auto-released objects. A texture shares ownership of its
 * image and a frame retains its texture, so the pixels stay alive while a frame needs them, even
 * after the cache lets go.
 */
#include "engine/core/texture.h"

#include "engine/core/director.h"
#include "engine/core/texture_cache.h"

namespace zr {

Texture2D* Texture2D::createWithImage(ImagePtr image, const std::string& name) {
  // The accessors dereference the image unchecked, so null is replaced with an empty image here.
  if (!image) image = std::make_shared<Image>();
  return autoreleased(new Texture2D(std::move(image), name));
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect) : rect_(rect) {
  assignRetained(texture_, texture);
}

SpriteFrame::~SpriteFrame() {
  // The cast is needed because the template cannot deduce its type from a bare nullptr.
  assignRetained(texture_, static_cast<Texture2D*>(nullptr));
}

SpriteFrame* SpriteFrame::create(const std::string& file) {
  return createWithTexture(Director::getInstance()->getTextureCache()->addImage(file));
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rectInPixels) {
  return createWithTexture(Director::getInstance()->getTextureCache()->addImage(file),
                           rectInPixels);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
  // The texture must not be null. A 64 x 32 picture gives Rect(0, 0, 64, 32).
  Size s = texture->getContentSize();
  return createWithTexture(texture, Rect(0, 0, s.width, s.height));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
  return autoreleased(new SpriteFrame(texture, rectInPixels));
}

const std::string& SpriteFrame::getName() const {
  return texture_->getName();
}

}  // namespace zr
