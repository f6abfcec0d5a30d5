#pragma once
// Command line of the desktop app: parsed strictly (decimal seeds in the random
// source's range, finite times within the replay limit), then checked as a whole
// (a screenshot needs a time before the quit time).
#include <cstdint>
#include <optional>
#include <string>

#include "hosts/replay/replay.h"

namespace desktop {

// The longest run a time may ask for: as long as a replay may be.
using replay::kFramesPerSecond;
using replay::kMaxFrame;
constexpr const char* kDefaultScreenshot = "zarimo.png";

struct Options {
  bool headless = false;                  // no window, silent sound, no display needed
  bool verbose = false;                   // every log line on standard error, not only warnings
  bool demo = false;                      // --demo: the game plays itself (attract mode)
  std::optional<uint32_t> seed;           // fixes the random source
  std::string dataDir;                    // writable directory (default: XDG data directory)
  std::string assetDir;                   // where pictures, sounds and particle files are read
  std::string recordFile;                 // --record FILE
  std::string replayFile;                 // --replay FILE
  std::string traceFile;                  // --trace FILE
  std::string shotDir;                    // --shots DIR: a replay's shots (default: by the trace)
  std::string frameTimesFile;             // --frame-times FILE
  std::optional<double> screenshotAfter;  // --screenshot-after SECONDS
  std::string screenshotFile;             // --screenshot FILE (default kDefaultScreenshot)
  std::optional<double> quitAfter;        // --quit-after SECONDS
  bool help = false;
  // Not from the command line: the build's asset folder relative to the program, set by
  // the program built to run in the build folder (null in the installed program).
  const char* buildTreeAssets = nullptr;

  // The frame (1/60 s from the first scene's start) of a time given in seconds.
  static uint64_t frameOf(double seconds);
};

// Parses argv; returns nullopt and fills *error (one line) on a bad command line.
std::optional<Options> parseOptions(int argc, char** argv, std::string* error);

}  // namespace desktop
