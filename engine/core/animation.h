#pragma once
// Frame animations: a list of pictures shown one after another on a sprite.
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/texture.h"

namespace zr {

class Animation : public Ref {
 public:
  static Animation* create();
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                           float delayPerUnit, unsigned int loops = 1);
  ~Animation() override;

  void addSpriteFrame(SpriteFrame* frame);
  // The whole picture of a file (through the texture cache).
  void addSpriteFrameWithFile(const std::string& file);
  void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);
  const std::vector<SpriteFrame*>& getFrames() const { return frames_; }

  // Seconds each frame shows.
  void setDelayPerUnit(float seconds) { delay_ = seconds < 0 ? 0 : seconds; }
  float getDelayPerUnit() const { return delay_; }
  void setLoops(unsigned int loops) { loops_ = loops; }
  unsigned int getLoops() const { return loops_; }
  // When set, the sprite gets back the picture it had when the animation started.
  void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
  bool getRestoreOriginalFrame() const { return restore_; }
  // frames x delay x loops.
  float getDuration() const;
  Animation* clone() const;

 protected:
  Animation() = default;

 private:
  std::vector<SpriteFrame*> frames_;  // retained
  float delay_ = 0;
  unsigned int loops_ = 1;
  bool restore_ = false;
};

// Shows an animation's frames on a sprite: frame i from i x delay on. The last frame stays
// unless the animation restores the original one.
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  ~Animate() override;

  Animate* clone() const override;
  Animate* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;
  void stop() override;
  Animation* getAnimation() const { return animation_; }

 protected:
  explicit Animate(Animation* animation);

 private:
  Animation* animation_ = nullptr;   // retained
  SpriteFrame* original_ = nullptr;  // retained while running
  int shown_ = -1;
};

}  // namespace zr
