/*
 * Makes a node that holds one reference to a texture, passed in directly or loaded through the
 * texture cache. The capacity is accepted but has no effect.
 */
#include "engine/core/sprite_batch_node.h"

#include "engine/core/director.h"
#include "engine/core/texture_cache.h"

namespace zr {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
  return createWithTexture(Director::getInstance()->getTextureCache()->addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int /*capacity*/) {
  SpriteBatchNode* batch = autoreleased(new SpriteBatchNode());
  batch->setTexture(texture);
  return batch;
}

SpriteBatchNode::~SpriteBatchNode() {
  setTexture(nullptr);
}

}  // namespace zr
