#pragma once
// The host services of tests: each call kept, in order, with its argument.
#include <string>
#include <vector>

#include "engine/services/host.h"

namespace zr {

struct HostCall {
  std::string name;      // the member function: "saveImageToGallery", ...
  std::string argument;  // the file name, or empty
  bool operator==(const HostCall&) const = default;
};

class RecordingHost : public HostServices {
 public:
  void saveImageToGallery(const std::string& fileName) override {
    record("saveImageToGallery", fileName);
  }
  void openShareSheet(const std::string& fileName) override { record("openShareSheet", fileName); }
  void showFullScreenAd() override { record("showFullScreenAd"); }
  void titleBackKey() override { record("titleBackKey"); }

  const std::vector<HostCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  int count(const std::string& name) const;

 private:
  void record(std::string name, std::string argument = {}) {
    calls_.push_back({std::move(name), std::move(argument)});
  }
  std::vector<HostCall> calls_;
};

}  // namespace zr
