#pragma once
// Writes the desktop icon at every size into an icon theme tree:
// OUT/hicolor/NxN/apps/zarimo.png.
#include <string>

namespace zrgen {

bool writeAppIcons(const std::string& outDir, std::string* error);

}  // namespace zrgen
