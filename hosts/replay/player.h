#pragma once
// Plays a replay script into the running engine, frame by frame, on the engine thread.
// Every host that replays (the desktop app, the JVM host) drives its frame loop the same
// way:
//
//   replay::Player player(script);
//   for (uint64_t f = 0; !player.finished(); ++f) {
//     if (player.beforeFrame(f)) break;  // the script asked to quit
//     director->step(1.0 / 60);
//     player.afterFrame(f);
//   }
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hosts/replay/replay.h"

namespace replay {

// Reads (regular files only) and parses a replay file. On failure returns nullopt with
// *error naming the file or the line.
std::optional<std::vector<InputEvent>> loadScript(const std::string& path, std::string* error);

// Puts a touch (at design points) or the back key into the director's input queue; the
// next frame delivers it. Quit and shot events are the caller's.
void queueInput(const InputEvent& event);

// Writes the frame as a PNG (drawn now when the director does not draw every frame). A
// failure is logged and returns false.
bool saveShot(const std::string& path);

// Where a replay's shots go when no folder is named: next to the trace when there is
// one, else next to the replay script; never simply the current folder.
std::string shotFolder(const std::string& traceFile, const std::string& replayFile);

class Player {
 public:
  // Shots (plain file names) are written into `shotDir`.
  Player(std::vector<InputEvent> script, std::string shotDir)
      : script_(std::move(script)), shotDir_(std::move(shotDir)) {}

  // Before `frame` runs: queues the input of every event whose frame has come, handing
  // each (shots excepted) to `played`. Returns true when one of them is a quit; the
  // events after it stay unplayed. Shots wait for afterFrame.
  bool beforeFrame(uint64_t frame, const std::function<void(const InputEvent&)>& played = {});
  // After `frame` is drawn: writes the shots due by then into the shot folder.
  // False when one of them could not be written.
  bool afterFrame(uint64_t frame);
  bool finished() const { return next_ >= script_.size(); }
  const std::vector<InputEvent>& script() const { return script_; }
  // The file a shot of this script is written to.
  std::string shotPath(const std::string& shotName) const;

 private:
  std::vector<InputEvent> script_;
  std::string shotDir_;
  size_t next_ = 0;
};

}  // namespace replay
