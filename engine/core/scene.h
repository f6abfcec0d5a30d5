#pragma once
// A scene: the root of one screen's node tree, 768 x 1024 at the origin.
#include "engine/core/node.h"

namespace zr {

class Scene : public Node {
 public:
  static Scene* create();
  // True for scene transitions (see transition.h).
  virtual bool isTransition() const { return false; }

 protected:
  Scene();
};

}  // namespace zr
