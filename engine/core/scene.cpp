/*
 * Gives a scene the design size and a centred anchor, which positioning ignores so that the scene
 * sits at the origin.
 */
#include "engine/core/scene.h"

#include "engine/core/director.h"

namespace zr {

Scene* Scene::create() {
  return autoreleased(new Scene());
}

Scene::Scene() {
  setContentSize({Director::kDesignWidth, Director::kDesignHeight});
  setAnchorPoint({0.5f, 0.5f});
  setIgnoreAnchorPointForPosition(true);
}

}  // namespace zr
