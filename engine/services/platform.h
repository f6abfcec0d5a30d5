#pragma once
// The services the game reaches through the engine. The host (desktop app or test
// fixture) plugs real or recording implementations in before the first scene runs.
#include <string>

#include "engine/services/host.h"
#include "engine/services/http.h"
#include "engine/services/message_box.h"
#include "engine/services/store.h"
#include "engine/sound/audio.h"

namespace zr {

struct Platform {
  AudioEngine* audio = nullptr;
  HostServices* host = nullptr;
  HttpClient* http = nullptr;
  KeyValueStore* store = nullptr;
  MessageBoxService* messageBox = nullptr;
  std::string writableDir;  // ends without a slash
  std::string assetDir;     // where pictures, sounds and particle files are read
  // The host has reported the asset folder as unusable (one log line): loaders still
  // fall back to placeholders and silence, but without a line per file.
  bool assetsReported = false;
  // Path of a data file the game names ("MainScreen_Bg1ipad.png").
  std::string assetPath(const std::string& name) const { return assetDir + "/" + name; }
  std::string writablePath(const std::string& name) const { return writableDir + "/" + name; }
};

Platform& platform();

}  // namespace zr
