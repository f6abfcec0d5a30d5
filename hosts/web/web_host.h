#pragma once
// The host services of a browser page: the gallery is a download and the share sheet the
// browser's own, both behind the page's grown-up gate; the advert shows nothing; the
// title's back key stays on the page. The settings store tells the page to keep the
// writable folder whenever it is flushed.
#include <string>

#include "engine/services/file_store.h"
#include "engine/services/host.h"

namespace web {

class WebHost : public zr::HostServices {
 public:
  explicit WebHost(std::string writableDir) : writableDir_(std::move(writableDir)) {}
  void saveImageToGallery(const std::string& fileName) override;
  void openShareSheet(const std::string& fileName) override;
  void showFullScreenAd() override {}
  void titleBackKey() override;

 private:
  void offer(int kind, const char* what, const std::string& fileName);

  std::string writableDir_;
};

class WebStore : public zr::FileStore {
 public:
  using FileStore::FileStore;
  bool flush() override;
};

}  // namespace web
