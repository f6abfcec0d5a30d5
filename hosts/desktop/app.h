#pragma once
// The desktop app: builds the platform services, launches the game and runs the frame
// loop, in a window or headless, live or from a replay script, with optional recording
// and trace.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hosts/desktop/data_lock.h"
#include "hosts/desktop/options.h"
#include "hosts/replay/player.h"
#include "hosts/replay/trace.h"

namespace desktop {

class FrameTimes;
class Window;

class App {
 public:
  explicit App(Options options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs until the player quits (window closed, title back key, replay "quit", or
  // --quit-after). Returns the process exit code.
  int run();

 private:
  struct Services;

  bool setUp();
  bool loadReplay();
  // The folder a replay's shots are written into.
  std::string shotDir() const;
  // A real touch or key during the demo ends it: the player has the game.
  void handBack();
  bool checkRunFiles();
  bool openWindow();
  void showIcon();
  bool openOutputs();
  // Makes the data folder and takes its lock; false when another game holds it.
  bool lockDataFolder();
  void prepareFolders();
  void tearDown();
  void pollWindow();
  void record(const replay::InputEvent& event);
  void stepFrame();
  void writeShot(const std::string& path);

  Options options_;
  DataLock dataLock_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<replay::TraceWriter> trace_;
  std::unique_ptr<FrameTimes> frameTimes_;  // with --frame-times
  FILE* recordFile_ = nullptr;
  std::unique_ptr<replay::Player> player_;  // with --replay
  uint64_t frame_ = 0;
  bool quit_ = false;
  bool quitRecorded_ = false;
  bool screenshotTaken_ = false;
  int exitCode_ = 0;
};

}  // namespace desktop
