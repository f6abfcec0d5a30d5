#pragma once
// An off-screen picture of w x h points (one pixel per point) that nodes can be drawn
// into. In the tree it is a sprite of size w x h showing that picture.
//
//   rt->begin();
//   rt->visit(node);      // or node->visit(): the node and its subtree
//   rt->end();
//
// visit(node) takes the node's own node-to-parent transform as the texture's space (the
// parent's transform is not applied): a node at (x, y) lands at texture point (x, y),
// texture point (0, 0) being the bottom-left pixel. Drawing goes through the director's
// renderer; without one nothing is drawn.
#include <memory>
#include <string>

#include "engine/base/draw.h"
#include "engine/core/sprite.h"

namespace zr {

class RenderTexture : public Sprite {
 public:
  static RenderTexture* create(int width, int height);
  ~RenderTexture() override;

  // Starts drawing into the picture (nests; node->visit() draws into the innermost).
  void begin();
  void beginWithClear(float r, float g, float b, float a);
  void end();
  bool isDrawing() const { return depth_ > 0; }
  // Sets every pixel to the colour (straight r, g, b and alpha in 0..1).
  void clear(float r, float g, float b, float a);
  // Draws the node and its subtree into the picture (begins and ends by itself when
  // called outside begin() and end()).
  void visit(Node* node);
  using Sprite::visit;

  const Image& image() const { return getTexture()->image(); }
  // A copy of the picture.
  ImagePtr newImage() const;
  // The sprite showing the picture: the render texture itself.
  Sprite* getSprite() { return this; }

  // Writes the picture as a PNG (un-premultiplied RGBA, or opaque RGB when !withAlpha)
  // into the writable folder (or to an absolute path), through a temporary file and a
  // rename. A failure logs why and leaves the previous file in place.
  bool saveToFile(const std::string& name, bool withAlpha = true);

 protected:
  RenderTexture() = default;

 private:
  Canvas* canvas();
  void touched();

  int depth_ = 0;
  std::unique_ptr<Canvas> canvas_;
  Renderer* canvasRenderer_ = nullptr;
};

}  // namespace zr
