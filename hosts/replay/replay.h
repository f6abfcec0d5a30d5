#pragma once
// Player input as plain text, one event a line, each starting with its frame number
// (whole frames of 1/60 s from the first scene's start):
//   F down ID X Y | F move ID X Y | F up ID X Y | F cancel ID X Y   (design points)
//   F back | F quit | F shot NAME.png
// Lines starting with '#' and blank lines are ignored. The recorder writes the same
// format, so a recording can be replayed as it is.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace replay {

// The longest run a replay frame (or a desktop time option) may ask for: ten hours.
constexpr uint64_t kFramesPerSecond = 60;
constexpr uint64_t kMaxFrame = 10 * 3600 * kFramesPerSecond;

struct InputEvent {
  enum class Kind { Down, Move, Up, Cancel, Back, Quit, Shot };
  uint64_t frame = 0;
  Kind kind = Kind::Quit;
  int touchId = 0;
  float x = 0, y = 0;
  std::string shotName;
};

// Parses a whole script. On a malformed line returns nullopt with *error naming the
// line number ("line 3: ...") and showing the line with unprintable bytes escaped.
// Frames must not go backwards nor pass kMaxFrame.
std::optional<std::vector<InputEvent>> parseReplay(const std::string& text, std::string* error);

// One line (without newline) for an event, as the recorder writes it.
std::string formatEvent(const InputEvent& event);

// Recorded points are rounded to what the text keeps, so a live run and its replay see
// exactly the same coordinates.
float roundForRecording(float v);

}  // namespace replay
