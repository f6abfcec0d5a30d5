#pragma once
// Engine events a host can follow (the desktop app's trace, tests): a scene started
// running, a file was written. Observers are added to the director and not owned by it.
#include <string>

namespace zr {

class EngineObserver {
 public:
  virtual ~EngineObserver() = default;
  // A scene (not a transition) became running: its class name, or the class name of its
  // first child when it is a plain Scene holding the screen's layer ("MainScreen").
  virtual void onSceneStarted(const std::string& /*name*/) {}
  // A file was written (render texture saves, frame saves): its full path.
  virtual void onFileWritten(const std::string& /*path*/) {}
};

}  // namespace zr
