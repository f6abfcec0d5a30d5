#pragma once
// The host services and the message box of a Java host: each call is a static Java
// method (java_methods.h) made on the engine thread through the running session.
#include <string>

#include "engine/services/host.h"
#include "engine/services/message_box.h"

namespace jni {

class JavaHost : public zr::HostServices {
 public:
  void saveImageToGallery(const std::string& fileName) override;
  void openShareSheet(const std::string& fileName) override;
  void showFullScreenAd() override;
  // Asks the activity for its instance; the host reacts to the call, the result is
  // not used.
  void titleBackKey() override;
};

class JavaMessageBox : public zr::MessageBoxService {
 public:
  void show(const std::string& title, const std::string& text) override;
};

}  // namespace jni
