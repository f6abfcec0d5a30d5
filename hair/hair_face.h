#pragma once
// The salon girl's face: eye backs, eyeballs, body, face, eyebrows, lips and eyelids, and
// the expressions the face timer draws.
#include <array>

namespace zr {
class Node;
class Sprite;
}  // namespace zr

namespace hair {

enum class Expression { Normal, Happy, Angry, Sad };

class SalonFace {
 public:
  // Adds the pictures to the layer in the scene's order.
  void build(zr::Node* layer);
  // The eyebrows' and lips' pictures of the expression.
  void show(Expression expression);
  // Both eyelids close for 0.15 s and open again.
  void blink();

  zr::Sprite* eyebrows() const { return eyebrows_; }
  zr::Sprite* lips() const { return lips_; }
  zr::Sprite* eyelid(int side) const { return eyelid_[side]; }  // 0 left, 1 right
  zr::Sprite* eyeball(int side) const { return eyeball_[side]; }

 private:
  std::array<zr::Sprite*, 2> eyeBack_{}, eyeball_{}, eyelid_{};
  zr::Sprite* body_ = nullptr;
  zr::Sprite* face_ = nullptr;
  zr::Sprite* eyebrows_ = nullptr;
  zr::Sprite* lips_ = nullptr;
};

}  // namespace hair
