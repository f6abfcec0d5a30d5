#pragma once
// Sprites: nodes that show a picture (a texture, or a rectangle of one). The content size
// is the picture's size in pixels (one point per pixel). A sprite is drawn as its picture
// times its colour times its opacity, with its blend function.
#include <string>

#include "engine/base/draw.h"
#include "engine/core/node.h"
#include "engine/core/texture.h"

namespace zr {

class Sprite : public Node {
 public:
  // A sprite with no picture (draws nothing; content size 0 x 0).
  static Sprite* create();
  // A sprite of a picture file (through the texture cache; a placeholder if missing).
  static Sprite* create(const std::string& file);
  static Sprite* createWithTexture(Texture2D* texture);
  // `rect` in pixels of the texture, origin at its top-left.
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  ~Sprite() override;

  // Swaps the picture: the whole new picture shows and sets the content size.
  void setTexture(Texture2D* texture);
  void setTexture(const std::string& file);
  Texture2D* getTexture() const { return texture_; }
  // The part of the texture shown (pixels, origin top-left); sets the content size.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }
  // Shows a frame (its texture and rectangle).
  void setSpriteFrame(SpriteFrame* frame);
  void setSpriteFrame(const std::string& file);
  void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
  // A new frame of what the sprite shows now.
  SpriteFrame* getSpriteFrame() const;
  bool isFrameDisplayed(const SpriteFrame* frame) const;
  // The file name of the picture shown ("" for made textures).
  const std::string& getPictureName() const;

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void setBlendFunc(BlendFunc blend) { blend_ = blend; }
  BlendFunc getBlendFunc() const { return blend_; }

  void draw(Canvas& canvas, const Affine& nodeToTarget) override;

 protected:
  Sprite();
  void assignTexture(Texture2D* texture);

 private:
  Texture2D* texture_ = nullptr;  // retained
  Rect rect_;
  bool flippedX_ = false, flippedY_ = false;
  BlendFunc blend_ = BlendFunc::Normal;
};

}  // namespace zr
