#pragma once
// Pictures in memory: textures (one picture) and sprite frames (a rectangle of one).
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/image.h"
#include "engine/core/ref.h"

namespace zr {

class Texture2D : public Ref {
 public:
  // A texture over a picture; `name` is the file name it came from ("" for made ones).
  static Texture2D* createWithImage(ImagePtr image, const std::string& name = "");

  const Image& image() const { return *image_; }
  // For code that draws into the picture (render textures); bump image().version after.
  Image& mutableImage() { return *image_; }
  const ImagePtr& imagePtr() const { return image_; }
  int getPixelsWide() const { return image_->width; }
  int getPixelsHigh() const { return image_->height; }
  // One point per pixel.
  Size getContentSize() const {
    return {static_cast<float>(image_->width), static_cast<float>(image_->height)};
  }
  const std::string& getName() const { return name_; }
  // True for the stand-in of a missing or unreadable file.
  bool isPlaceholder() const { return placeholder_; }

 private:
  friend class TextureCache;
  Texture2D(ImagePtr image, std::string name) : image_(std::move(image)), name_(std::move(name)) {}

  ImagePtr image_;
  std::string name_;
  bool placeholder_ = false;
};

// A rectangle of a texture, in pixels with the origin at the picture's top-left corner.
class SpriteFrame : public Ref {
 public:
  // The whole picture of a file (through the texture cache).
  static SpriteFrame* create(const std::string& file);
  static SpriteFrame* create(const std::string& file, const Rect& rectInPixels);
  static SpriteFrame* createWithTexture(Texture2D* texture);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return texture_; }
  const Rect& getRect() const { return rect_; }
  // The picture's file name.
  const std::string& getName() const;

 private:
  SpriteFrame(Texture2D* texture, const Rect& rect);

  Texture2D* texture_ = nullptr;  // retained
  Rect rect_;
};

}  // namespace zr
