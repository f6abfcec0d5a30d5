#pragma once
// The per-user writable folder of the desktop: the XDG data directory of the app,
// unless a setting overrides it. Tests use a fresh temporary folder instead.
#include <string>

namespace zr {

// `override` when not empty; else $XDG_DATA_HOME/<app> when that variable holds an
// absolute path (relative ones are ignored, as the XDG rules say); else
// $HOME/.local/share/<app>; else ./<app>. Never ends with a slash.
std::string writableDirFor(const std::string& appName, const std::string& override = "");

// Creates the folder and any missing parents; false with *why when that fails or the
// path is not a folder.
bool makeWritableDir(const std::string& path, std::string* why);

}  // namespace zr
