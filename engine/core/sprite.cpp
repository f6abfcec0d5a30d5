/*
 * Shows a rectangle of a retained texture as a node. Changes of picture pass through
 * assignTexture(), which swaps the reference, and setTextureRect(), which also resets the content
 * size. draw() then combines rectangle, content size, flips, colour, opacity and blend function
 * into one DrawItem for the canvas.
 */
#include "engine/core/sprite.h"

#include "engine/core/director.h"
#include "engine/core/texture_cache.h"

namespace zr {
namespace {

Texture2D* loadTexture(const std::string& file) {
  return Director::getInstance()->getTextureCache()->addImage(file);
}

Rect wholeRect(const Texture2D* texture) {
  Size s = texture->getContentSize();
  return {0, 0, s.width, s.height};
}

}  // namespace

Sprite::Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() {
  assignTexture(nullptr);
}

Sprite* Sprite::create() {
  return autoreleased(new Sprite());
}

Sprite* Sprite::create(const std::string& file) {
  return createWithTexture(loadTexture(file));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  Sprite* s = create();
  s->setTexture(texture);
  return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
  Sprite* s = create();
  // Calling assignTexture() directly skips the whole-picture rectangle that setTexture() would
  // set, only to be replaced on the next step.
  s->assignTexture(texture);
  s->setTextureRect(rect);
  return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  Sprite* s = create();
  s->setSpriteFrame(frame);
  return s;
}

void Sprite::assignTexture(Texture2D* texture) {
  // The new texture is retained before the old one is released, so assigning the texture already
  // held cannot free it.
  assignRetained(texture_, texture);
}

void Sprite::setTexture(Texture2D* texture) {
  assignTexture(texture);
  setTextureRect(texture ? wholeRect(texture) : Rect());
}

void Sprite::setTexture(const std::string& file) {
  setTexture(loadTexture(file));
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  // A null frame leaves the current picture in place, unlike setTexture() with a null texture,
  // which removes it.
  if (!frame) return;
  assignTexture(frame->getTexture());
  setTextureRect(frame->getRect());
}

void Sprite::setSpriteFrame(const std::string& file) {
  setTexture(file);
}

SpriteFrame* Sprite::getSpriteFrame() const {
  if (!texture_) return nullptr;
  return SpriteFrame::createWithTexture(texture_, rect_);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  // Compares texture identity and rectangle rather than frame objects, because getSpriteFrame()
  // makes a new frame on each call.
  return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

const std::string& Sprite::getPictureName() const {
  // The return type is a reference, so the empty result needs a string that outlives the call.
  static const std::string kNone;
  return texture_ ? texture_->getName() : kNone;
}

void Sprite::draw(Canvas& canvas, const Affine& nodeToTarget) {
  if (!texture_ || getOpacity() == 0) return;
  Size content = getContentSize();
  // The rectangle's size is a divisor below, so zero must be ruled out before the scale is
  // computed.
  if (content.width <= 0 || content.height <= 0 || rect_.size.width <= 0 ||
      rect_.size.height <= 0) {
    return;
  }
  // A picture never draws into itself (a render texture visiting its own sprite).
  if (&texture_->image() == &canvas.target()) return;
  DrawItem item;
  item.image = &texture_->image();
  item.srcX = static_cast<int>(rect_.origin.x);
  item.srcY = static_cast<int>(rect_.origin.y);
  item.srcW = static_cast<int>(rect_.size.width);
  item.srcH = static_cast<int>(rect_.size.height);
  // Item space has one unit per source pixel; stretch it over the content size and
  // mirror it inside the content rectangle when flipped.
  float sx = content.width / rect_.size.width, sy = content.height / rect_.size.height;
  // A source 50 wide shown 100 wide gives sx = 2. Flipped, x maps to 100 - 2x: the left edge lands
  // at 100 and the right edge at 0, so the picture stays inside its content rectangle.
  Affine local{
      flippedX_ ? -sx : sx,          0, 0, flippedY_ ? -sy : sy, flippedX_ ? content.width : 0,
      flippedY_ ? content.height : 0};
  item.transform = nodeToTarget * local;
  item.color = getColor();
  item.opacity = getOpacity();
  item.blend = blend_;
  canvas.draw(item);
}

}  // namespace zr
