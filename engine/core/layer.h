#pragma once
// Layers: full-screen nodes (768 x 1024) that receive touches and the back key.
//
// A layer's position names its bottom-left corner; it scales and turns about its centre,
// (384, 512) in its own space. With touch delivery on, a layer receives every touch of
// the running scene that no menu took (layers observe, they never swallow), in the order
// the layers entered the running scene. With back-key delivery on it receives the back
// key. Nothing is delivered while a scene transition runs.
#include <vector>

#include "engine/core/node.h"
#include "engine/core/touch.h"

namespace zr {

using TouchList = std::vector<Touch*>;

class Layer : public Node {
 public:
  static Layer* create();
  ~Layer() override;

  void setTouchEnabled(bool on) { touchEnabled_ = on; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setKeypadEnabled(bool on) { keypadEnabled_ = on; }
  bool isKeypadEnabled() const { return keypadEnabled_; }

  // The touches that changed (one per event), each with its id and location.
  virtual void onTouchesBegan(const TouchList& touches);
  virtual void onTouchesMoved(const TouchList& touches);
  virtual void onTouchesEnded(const TouchList& touches);
  virtual void onTouchesCancelled(const TouchList& touches);
  virtual void onKeyBackClicked();

  void onEnter() override;
  void onExit() override;

 protected:
  Layer();

 private:
  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
  bool registered_ = false;
};

}  // namespace zr
