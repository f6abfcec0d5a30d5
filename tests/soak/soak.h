#pragma once
// The soak: the real game, headless, played by a random child for a span of virtual
// time. Taps, drags, two and more fingers at once, touches cancelled, the back key, the
// app sent to the background and brought back; frames drawn as it goes, so the renderer
// works too. Random touches rarely leave the title screen, so the player also taps the
// buttons on screen and now and then jumps to the scene it has seen least (through the
// scene registry), which takes it through every registered scene.
//
// Same seed, same span: the same run. After each pass through every scene the game is
// put back on the title screen and the heap is measured, so growth from pass to pass
// shows up; the log is checked for error lines as it goes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace soak {

struct Options {
  uint32_t seed = 1;
  double minutes = 20;  // virtual time
  int drawEvery = 4;    // draw every n-th frame (1: every frame)
  bool echoLog = false;
};

struct Report {
  uint64_t frames = 0;
  uint64_t framesDrawn = 0;
  std::map<std::string, int> scenesVisited;  // scene class name: times started
  std::vector<std::string> scenesNeverVisited;
  std::vector<std::string> errorLines;
  std::vector<size_t> heapAfterPass;  // bytes in use on the title screen after each pass
  size_t peakRssKb = 0;
  // Empty when the run passed; otherwise why not.
  std::vector<std::string> failures;
};

// The heap may grow this much from the first two passes to the last (the audio keeps
// the names of its newest effects; allocators keep a little).
inline constexpr size_t kHeapGrowthAllowed = 256 * 1024;

Report run(const Options& options);
// A human-readable summary, ending with the command that replays the run.
std::string describe(const Options& options, const Report& report);

}  // namespace soak
