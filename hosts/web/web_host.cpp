#include "hosts/web/web_host.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/base/png.h"
#include "hosts/web/page.h"

namespace web {

void WebHost::offer(int kind, const char* what, const std::string& fileName) {
  if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." ||
      fileName == "..") {
    zr::logWarning("%s: refused file name \"%s\"", what, fileName.c_str());
    return;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  if (!zr::readFile(writableDir_ + "/" + fileName, bytes, &error)) {
    zr::logError("%s: nothing to offer: %s", what, error.c_str());
    return;
  }
  zr::log("%s: %s waits for a grown-up", what, fileName.c_str());
  zarimo_page_offer(kind, bytes.data(), bytes.size());
}

void WebHost::saveImageToGallery(const std::string& fileName) {
  offer(0, "gallery", fileName);
}

void WebHost::openShareSheet(const std::string& fileName) {
  offer(1, "share", fileName);
}

void WebHost::titleBackKey() {
  zarimo_page_title_back();
}

bool WebStore::flush() {
  bool ok = FileStore::flush();
  zarimo_page_persist();
  return ok;
}

}  // namespace web
