#pragma once
// One finger on the screen. The director keeps a Touch for as long as the finger is down
// and hands the same object to every handler of that touch.
#include "engine/base/geometry.h"

namespace zr {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Touch {
 public:
  Touch(int id, Vec2 designPoint)
      : id_(id), start_(designPoint), prev_(designPoint), now_(designPoint) {}

  int getId() const { return id_; }
  // Design space: points, origin bottom-left, y up.
  Vec2 getLocation() const { return now_; }
  Vec2 getPreviousLocation() const { return prev_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return now_ - prev_; }
  // View space: design points with the origin top-left, y down (what a view reports;
  // Director::convertToGL brings it back to design space).
  Vec2 getLocationInView() const { return {now_.x, kViewHeight - now_.y}; }
  Vec2 getPreviousLocationInView() const { return {prev_.x, kViewHeight - prev_.y}; }

  void moveTo(Vec2 designPoint) {
    prev_ = now_;
    now_ = designPoint;
  }

 private:
  static constexpr float kViewHeight = 1024;
  int id_;
  Vec2 start_, prev_, now_;
};

}  // namespace zr
