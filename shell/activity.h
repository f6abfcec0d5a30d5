#pragma once
// The five activities, in the fixed order the settings panel walks them (previous and
// next). The chooser's vignettes are numbered the same way, from 1.
#include <optional>

enum class Activity { Spa = 1, HairSalon, MakeUp, DressUp, PhotoShoot };

inline constexpr Activity kFirstActivity = Activity::Spa;
inline constexpr Activity kLastActivity = Activity::PhotoShoot;
inline constexpr int kActivityCount = 5;

// The chooser's vignette `n` (1 to 5); none for other numbers.
constexpr std::optional<Activity> activityNumbered(int n) {
  if (n < 1 || n > kActivityCount) return std::nullopt;
  return static_cast<Activity>(n);
}
constexpr int activityNumber(Activity a) {
  return static_cast<int>(a);
}
// The activity before and after `a` in the walk; none before the first or after the last.
constexpr std::optional<Activity> activityBefore(Activity a) {
  return activityNumbered(activityNumber(a) - 1);
}
constexpr std::optional<Activity> activityAfter(Activity a) {
  return activityNumbered(activityNumber(a) + 1);
}
