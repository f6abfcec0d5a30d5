#pragma once
// Instant actions: they happen in the frame in which they are reached.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/core/action.h"

namespace zr {

class Node;
class Texture2D;

class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override;
  FiniteTimeAction* reverse() const override;

 protected:
  Show() = default;
  void execute() override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* clone() const override;
  FiniteTimeAction* reverse() const override;

 protected:
  Hide() = default;
  void execute() override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  ToggleVisibility* clone() const override;

 protected:
  ToggleVisibility() = default;
  void execute() override;
};

class Place : public ActionInstant {
 public:
  static Place* create(Vec2 position);
  Place* clone() const override;

 protected:
  explicit Place(Vec2 p) : position_(p) {}
  void execute() override;
  Vec2 position_;
};

// Runs a function. The function must not outlive what it captures: actions run on a
// node die with it, so capturing that node (or an ancestor) is safe.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> fn);
  template <class T>
  static CallFunc* create(T* target, void (T::*fn)()) {
    return create([target, fn] { (target->*fn)(); });
  }
  CallFunc* clone() const override;

 protected:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  void execute() override;
  std::function<void()> fn_;
};

// Runs a function with the node the action runs on.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> fn);
  CallFuncN* clone() const override;

 protected:
  explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
  void execute() override;
  std::function<void(Node*)> fn_;
};

class SetOpacity : public ActionInstant {
 public:
  static SetOpacity* create(uint8_t opacity);
  SetOpacity* clone() const override;

 protected:
  explicit SetOpacity(uint8_t o) : opacity_(o) {}
  void execute() override;
  uint8_t opacity_;
};

// Swaps the picture of a sprite (by file name, through the texture cache).
class SetPicture : public ActionInstant {
 public:
  static SetPicture* create(const std::string& file);
  SetPicture* clone() const override;

 protected:
  explicit SetPicture(std::string file) : file_(std::move(file)) {}
  void execute() override;
  std::string file_;
};

// Removes the node from its parent (stopping its actions and timers).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create();
  RemoveSelf* clone() const override;

 protected:
  RemoveSelf() = default;
  void execute() override;
};

}  // namespace zr
