/*
 * Sets up a design-sized node and keeps its entry in the director's layer list in step with
 * entering and leaving the scene. The registered flag stops a double entry and tells the exit and
 * the destructor whether there is one to remove. The input handlers are empty defaults for
 * subclasses.
 */
#include "engine/core/layer.h"

#include "engine/core/director.h"

namespace zr {

Layer* Layer::create() {
  return autoreleased(new Layer());
}

Layer::Layer() {
  setContentSize({Director::kDesignWidth, Director::kDesignHeight});
  setAnchorPoint({0.5f, 0.5f});
  setIgnoreAnchorPointForPosition(true);
}

Layer::~Layer() {
  if (registered_) {
    if (Director* d = Director::current()) d->layerExited(this);
  }
}

void Layer::onTouchesBegan(const TouchList&) {}
void Layer::onTouchesMoved(const TouchList&) {}
void Layer::onTouchesEnded(const TouchList&) {}
void Layer::onTouchesCancelled(const TouchList&) {}
void Layer::onKeyBackClicked() {}

void Layer::onEnter() {
  if (!registered_) {
    Director::getInstance()->layerEntered(this);
    registered_ = true;
  }
  Node::onEnter();
}

void Layer::onExit() {
  Node::onExit();
  if (registered_) {
    if (Director* d = Director::current()) d->layerExited(this);
    registered_ = false;
  }
}

}  // namespace zr
