#pragma once
// Command line of the desktop app.
#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

struct Options {
  bool headless = false;         // no window, silent sound, no display needed
  std::optional<uint32_t> seed;  // fixes the random source
  std::string dataDir;           // writable directory (default: XDG data directory)
  std::string assetDir;          // where pictures, sounds and particle files are read
  std::string recordFile;        // --record FILE
  std::string replayFile;        // --replay FILE
  std::string traceFile;         // --trace FILE
  double screenshotAfter = -1;   // --screenshot-after SECONDS (with --screenshot FILE)
  std::string screenshotFile = "zarimo.png";
  double quitAfter = -1;  // --quit-after SECONDS
  bool help = false;
};

// Parses argv; returns nullopt and fills *error on a bad command line.
std::optional<Options> parseOptions(int argc, char** argv, std::string* error);
const char* usageText();

}  // namespace desktop
