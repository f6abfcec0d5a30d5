/*
 * Forwards each service call to callJava with a constant method and one string per Java parameter;
 * nothing comes back, so callers never learn whether the Java method ran.
 */
#include "hosts/jni/java_host.h"

#include "hosts/jni/java_methods.h"
#include "hosts/jni/session.h"

namespace jni {

void JavaHost::saveImageToGallery(const std::string& fileName) {
  callJava(kSaveImageToGallery, {fileName});
}

void JavaHost::openShareSheet(const std::string& fileName) {
  callJava(kOpenShareSheet, {fileName});
}

void JavaHost::showFullScreenAd() {
  callJava(kShowInterstitialAd, {});
}

void JavaHost::titleBackKey() {
  callJava(kGetInstance, {});
}

void JavaMessageBox::show(const std::string& title, const std::string& text) {
  callJava(kShowMessageBox, {title, text});
}

}  // namespace jni
