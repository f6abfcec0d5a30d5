#pragma once
// How the girl's face comes alive, the same in every activity that shows her made-up face:
// the eyes follow the finger by the activity's factor (one table) and go home when the
// finger lifts or the touch is cancelled; the eyes blink; a compliment guard keeps two
// compliments from overlapping.
#include <array>
#include <limits>

#include "engine/base/geometry.h"
#include "shell/activity.h"

namespace zr {
class Node;
class Sprite;
}  // namespace zr

// The two lenses (left, right) and where each rests.
struct GirlEyes {
  std::array<zr::Sprite*, 2> lens{};
  std::array<zr::Vec2, 2> home{};
};

// How the eyes follow the finger in one activity: each lens moves from its home towards the
// touch point by `factor` (no clamping: the factor is small), only for touches above
// design y `above`.
struct EyeFollow {
  Activity activity;
  float factor;
  float above = -std::numeric_limits<float>::infinity();
};

// One row per activity whose girl has following eyes.
inline constexpr EyeFollow kEyeFollows[] = {
    {.activity = Activity::MakeUp, .factor = 0.009f, .above = 180},  // not over the panel
    {.activity = Activity::DressUp, .factor = 0.017f},
    {.activity = Activity::PhotoShoot, .factor = 0.009f},
};
static_assert(std::size(kEyeFollows) == 3, "one row per activity with following eyes");

// The row of `activity` (an activity without one is a programmer's error).
const EyeFollow& eyeFollowOf(Activity activity);

// Moves the eyes towards `t` (the scene layer's space, used as it is although the homes
// are in the eyes' parent's space) when `t` is above the row's bound.
void lookTowards(const GirlEyes& eyes, zr::Vec2 t, const EyeFollow& follow);
// Puts both eyes back at their homes exactly.
void lookHome(const GirlEyes& eyes);

// The endless blink of the made-up face: eyes closed for 0.3 s in every 3.3 s, from 3.0 s
// on. `lash` hides while `closedEyes` shows.
void startBlinking(zr::Sprite* lash, zr::Sprite* closedEyes);

// Keeps compliments apart: closed, no compliment starts until the guard opens again, by a
// timer on the scene that owns it (one timer: setting it while it runs keeps its elapsed
// time and takes the new delay; it is dropped with the scene's other timers).
class ComplimentGuard {
 public:
  bool busy() const { return busy_; }
  // Closed until opened (a first line whose own timer opens it later).
  void close() { busy_ = true; }
  // Closed now, open `seconds` from now.
  void closeFor(zr::Node* owner, float seconds);
  // Opens `seconds` from now.
  void openIn(zr::Node* owner, float seconds);
  void open() { busy_ = false; }

  static constexpr const char* kTimer = "compliment guard";

 private:
  bool busy_ = false;
};
