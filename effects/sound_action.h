#pragma once
// An interval action that plays a sound when it starts and stops that sound when it
// ends, after its duration or earlier when its sequence is stopped, so a sound can sit
// in an action sequence beside moves and fades. A longer sound is cut off.
#include <string>

#include "engine/core/action.h"
#include "engine/sound/audio.h"

class SoundAction : public zr::ActionInterval {
 public:
  static SoundAction* create(const std::string& fileName, float duration);

  void startWithTarget(zr::Node* target) override;
  void stop() override;
  SoundAction* reverse() const override;
  SoundAction* clone() const override;

  const std::string& getFileName() const { return fileName_; }
  zr::EffectId getID() const { return id_; }

 private:
  SoundAction(std::string fileName, float duration);

  std::string fileName_;
  zr::EffectId id_ = 0;
};
