/*
 * Passes device requests to the host object and reads the advert flag from the store. Both are
 * fetched from the platform at each call and tested for null, so no pointer is kept here.
 */
#include "shell/host_bridge.h"

#include "engine/services/platform.h"

void demoClass::saveToGallery(std::string fileName) {
  if (auto* host = zr::platform().host) host->saveImageToGallery(fileName);
}

void demoClass::openShareSheet() {
  if (auto* host = zr::platform().host) host->openShareSheet(kSharedPictureFile);
}

void demoClass::showFullScreenAd() {
  if (auto* host = zr::platform().host) host->showFullScreenAd();
}

void demoClass::titleBackKey() {
  if (auto* host = zr::platform().host) host->titleBackKey();
}

bool demoClass::isAdColonyAdAvailable() {
  auto* store = zr::platform().store;
  return store ? store->getBool(kAdAvailableKey, false) : false;
}

void demoClass::initializeAdmobBanner() {}

void loadVantuPromotion() {}

void showVantuPromotionPopup(bool) {}
