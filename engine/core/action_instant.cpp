/*
 * Each class here makes one change to target_, the node the action runs on, in a single execute()
 * call. Objects come from create(), which hands them back autoreleased, and clone() goes through
 * create() with the stored arguments, so a copy carries no state from a run. Show and Hide reverse
 * into each other.
 */
#include "engine/core/action_instant.h"

#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace zr {

Show* Show::create() {
  return autoreleased(new Show());
}
Show* Show::clone() const {
  return create();
}
FiniteTimeAction* Show::reverse() const {
  return Hide::create();
}
void Show::execute() {
  target_->setVisible(true);
}

Hide* Hide::create() {
  return autoreleased(new Hide());
}
Hide* Hide::clone() const {
  return create();
}
FiniteTimeAction* Hide::reverse() const {
  return Show::create();
}
void Hide::execute() {
  target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
  return autoreleased(new ToggleVisibility());
}
ToggleVisibility* ToggleVisibility::clone() const {
  return create();
}
void ToggleVisibility::execute() {
  // The visibility is read when the action runs, not when it is created, so running it twice
  // brings the node back to where it was.
  target_->setVisible(!target_->isVisible());
}

Place* Place::create(Vec2 position) {
  return autoreleased(new Place(position));
}
Place* Place::clone() const {
  return create(position_);
}
void Place::execute() {
  target_->setPosition(position_);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
  return autoreleased(new CallFunc(std::move(fn)));
}
CallFunc* CallFunc::clone() const {
  return create(fn_);
}
void CallFunc::execute() {
  // An empty function is skipped, since calling an empty std::function throws.
  if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
  return autoreleased(new CallFuncN(std::move(fn)));
}
CallFuncN* CallFuncN::clone() const {
  return create(fn_);
}
void CallFuncN::execute() {
  if (fn_) fn_(target_);
}

SetOpacity* SetOpacity::create(uint8_t opacity) {
  return autoreleased(new SetOpacity(opacity));
}
SetOpacity* SetOpacity::clone() const {
  return create(opacity_);
}
void SetOpacity::execute() {
  target_->setOpacity(opacity_);
}

SetPicture* SetPicture::create(const std::string& file) {
  return autoreleased(new SetPicture(file));
}
SetPicture* SetPicture::clone() const {
  return create(file_);
}
void SetPicture::execute() {
  // The cast gives null for a node that is not a Sprite, and the action then does nothing.
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setTexture(file_);
}

RemoveSelf* RemoveSelf::create() {
  return autoreleased(new RemoveSelf());
}
RemoveSelf* RemoveSelf::clone() const {
  return create();
}
void RemoveSelf::execute() {
  target_->removeFromParent();
}

}  // namespace zr
