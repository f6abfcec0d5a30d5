#pragma once
// Four ready-made jelly animations that squash, stretch or hop a sprite for a moment to
// draw the eye to it. Each builds one sequence and starts it on the sprite at once,
// alongside whatever else runs there; every one ends at the resting scale.
namespace zr {
class Node;
}

class MyEffect {
 public:
  MyEffect() = delete;
  // Waits d, then stretches, squeezes, hops in place (2t) and rests: d + 5t in all.
  static void bouncingJelly(zr::Node* sprite, float t, float d);
  // Flattens to 40 % height in d, then springs back (back ease-out) in t: d + t.
  static void smartJelly(zr::Node* sprite, float t, float d);
  // Widens, grows tall, widens, grows tall, rests: five steps of t (d is not used).
  static void simpleJelly(zr::Node* sprite, float t, float d);
  // Grows, grows tall, widens, grows tall, rests: five steps of t (d is not used).
  static void shakingJelly(zr::Node* sprite, float t, float d);
};
