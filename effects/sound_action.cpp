/*
 * Ties a sound effect to the life of an action: starting the action plays the file once, and
 * stopping it stops that sound.
 */
#include "effects/sound_action.h"

#include "shell/game_audio.h"

SoundAction::SoundAction(std::string fileName, float duration)
    : zr::ActionInterval(duration), fileName_(std::move(fileName)) {}

SoundAction* SoundAction::create(const std::string& fileName, float duration) {
  auto* action = new SoundAction(fileName, duration);
  action->autorelease();
  return action;
}

void SoundAction::startWithTarget(zr::Node* target) {
  zr::ActionInterval::startWithTarget(target);
  id_ = gameAudio().playEffect(fileName_, false);
}

void SoundAction::stop() {
  zr::ActionInterval::stop();
  // An id of 0 means there is no sound to stop.
  if (id_ != 0) gameAudio().stopEffect(id_);
}

SoundAction* SoundAction::reverse() const {
  return create(fileName_, getDuration());
}

// The copy starts with id 0, so it cannot stop this action's sound.
SoundAction* SoundAction::clone() const {
  return create(fileName_, getDuration());
}
