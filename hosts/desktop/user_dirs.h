#pragma once
// The user's pictures folder, found as the desktop's user folders are:
// XDG_PICTURES_DIR from the environment, else the one set in user-dirs.dirs
// ($XDG_CONFIG_HOME, else ~/.config), else ~/Pictures.
#include <optional>
#include <string>

namespace desktop {

// The value user-dirs.dirs text gives `key` (the last assignment wins, as when the
// shell reads the file): "$HOME/..." with `home` put in, or an absolute path; a
// relative value, a malformed line or a comment counts as unset.
std::optional<std::string> userDirFromText(const std::string& text, const std::string& key,
                                           const std::string& home);

// The pictures folder from the environment and the user's user-dirs.dirs; empty
// without XDG_PICTURES_DIR and without HOME.
std::string picturesFolder();

}  // namespace desktop
