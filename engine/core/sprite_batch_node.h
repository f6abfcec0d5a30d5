#pragma once
// A batch of sprites of one picture: a plain parent whose texture its children share
// (create them with Sprite::createWithTexture(batch->getTexture(), rect)). It draws like
// any node; the renderer sees consecutive items of one picture.
#include <string>

#include "engine/core/node.h"
#include "engine/core/texture.h"

namespace zr {

class SpriteBatchNode : public Node {
 public:
  static SpriteBatchNode* create(const std::string& file, int capacity = 29);
  static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = 29);
  ~SpriteBatchNode() override;

  Texture2D* getTexture() const { return texture_; }
  void setTexture(Texture2D* texture) { assignRetained(texture_, texture); }

 protected:
  SpriteBatchNode() = default;

 private:
  Texture2D* texture_ = nullptr;  // retained
};

}  // namespace zr
