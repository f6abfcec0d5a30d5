#include "hosts/desktop/user_dirs.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The value after '=': double-quoted with backslash escapes (as xdg-user-dirs-update
// writes it), or bare up to the first blank.
std::optional<std::string> unquote(const std::string& s) {
  if (s.empty() || s[0] != '"') {
    const size_t end = s.find_first_of(" \t");
    std::string bare = s.substr(0, end);
    if (bare.find_first_of("\"'\\`") != std::string::npos) return std::nullopt;
    return bare;
  }
  std::string out;
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i] == '"') return out;
    if (s[i] == '\\' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return std::nullopt;  // no closing quote
}

}  // namespace

std::optional<std::string> userDirFromText(const std::string& text, const std::string& key,
                                           const std::string& home) {
  std::optional<std::string> found;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    if (line.compare(start, key.size() + 1, key + "=") != 0) continue;
    auto value = unquote(line.substr(start + key.size() + 1));
    if (!value) continue;
    if (*value == "$HOME" || value->rfind("$HOME/", 0) == 0) {
      if (home.empty()) continue;
      found = home + value->substr(5);
    } else if (!value->empty() && (*value)[0] == '/') {
      found = *value;
    }
  }
  return found;
}

std::string picturesFolder() {
  if (std::string pictures = env("XDG_PICTURES_DIR"); !pictures.empty()) return pictures;
  const std::string home = env("HOME");
  std::string config = env("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) config = home + "/.config";
  if (!config.empty()) {
    std::ifstream file(config + "/user-dirs.dirs");
    std::stringstream text;
    text << file.rdbuf();
    if (auto dir = userDirFromText(text.str(), "XDG_PICTURES_DIR", home); dir && !dir->empty())
      return *dir;
  }
  return home.empty() ? "" : home + "/Pictures";
}

}  // namespace desktop
