#pragma once
// The host services of the desktop app: the gallery is the user's pictures folder, the
// share sheet a share folder, the advert shows nothing, and the title screen's back key
// quits.
#include <functional>
#include <string>

#include "engine/services/host.h"

namespace desktop {

struct HostFolders {
  std::string writableDir;  // where the game writes "Image_Save.png"
  std::string galleryDir;   // copies of saved photos
  std::string shareDir;     // files handed to the share sheet
};

// Zarimo in the user's pictures folder (picturesFolder(); without HOME, gallery/ in the
// data folder); the share folder lives in the data folder.
HostFolders defaultHostFolders(const std::string& writableDir);

class DesktopHost : public zr::HostServices {
 public:
  // Removes the temporary copies that a run killed in mid-copy left (start-up).
  DesktopHost(HostFolders folders, std::function<void()> quit);

  void saveImageToGallery(const std::string& fileName) override;
  void openShareSheet(const std::string& fileName) override;
  void showFullScreenAd() override {}
  void titleBackKey() override { quit_(); }

 private:
  HostFolders folders_;
  std::function<void()> quit_;
};

// Copies `source` into `folder` as "<stem> N.png" with the first N that is free: the
// bytes go to a temporary file beside it ("<stem>.png.XXXXXX"), are synced, and the file
// is then linked to the name, which never replaces an earlier copy; a copy cut short
// leaves at most that temporary file. Returns the path written, or an empty string (with
// *error) on failure.
std::string copyToNewFile(const std::string& source, const std::string& folder,
                          const std::string& stem, std::string* error);

// Removes the temporary files of copies cut short from the gallery and share folders;
// returns how many.
int removeUnfinishedCopies(const HostFolders& folders);

// A file name the game hands over must be a plain name inside the writable directory.
bool isPlainFileName(const std::string& name);

}  // namespace desktop
