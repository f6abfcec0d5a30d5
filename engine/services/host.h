#pragma once
// Device services of the host app (a mobile activity on phones, the desktop app here).
#include <string>

namespace zr {

class HostServices {
 public:
  virtual ~HostServices() = default;
  // Adds the named file of the writable directory to the picture gallery.
  virtual void saveImageToGallery(const std::string& fileName) = 0;
  // Offers the named file of the writable directory to the share sheet.
  virtual void openShareSheet(const std::string& fileName) = 0;
  virtual void showFullScreenAd() = 0;
  // The title screen's back key: the host decides (the desktop app quits).
  virtual void titleBackKey() = 0;
};

}  // namespace zr
