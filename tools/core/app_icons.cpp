#include "tools/core/app_icons.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/file.h"
#include "engine/base/png.h"
#include "tools/art/app_icon.h"

namespace zrgen {

bool writeAppIcons(const std::string& outDir, std::string* error) {
  for (int size : art::appIconSizes()) {
    const std::string dir =
        outDir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      *error = "cannot create " + dir + ": " + ec.message();
      return false;
    }
    // Canvas units per pixel: the drawing spans kIconUnits at each size, so it needs no size of
    // its own.
    const double scale = art::kIconUnits / size;
    art::Canvas canvas(size, size, scale, scale);
    art::drawAppIcon(canvas);
    std::vector<uint8_t> png;
    if (!zr::encodePng(canvas.image(), true, png, error) ||
        !zr::writeFileAtomic(dir + "/zarimo.png", png.data(), png.size(), error))
      return false;
  }
  return true;
}

}  // namespace zrgen
