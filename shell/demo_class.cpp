/*
 * Forwards static calls to the platform's host object, looked up at each call, and skips them when
 * there is none.
 */
#include "shell/demo_class.h"

#include "engine/services/platform.h"

void demoClass::saveToGallry(std::string fileName) {
  if (auto* host = zr::platform().host) host->saveImageToGallery(fileName);
}

void demoClass::Open_Share_Sheet() {
  if (auto* host = zr::platform().host) host->openShareSheet(kSharedPictureFile);
}

void demoClass::ShowFullScreenAd() {
  if (auto* host = zr::platform().host) host->showFullScreenAd();
}

void demoClass::TitleBackKey() {
  if (auto* host = zr::platform().host) host->titleBackKey();
}

bool demoClass::isAdcolonyAdAvailable() {
  auto* store = zr::platform().store;
  // False is the answer without a store, and also the default passed to getBool.
  return store ? store->getBool(kAdAvailableKey, false) : false;
}

void demoClass::Initialize_AdmobBanner() {}

void LoadVantuPromotion() {}

void VantuPromotion_ShowHomeScreenPopup(bool) {}
