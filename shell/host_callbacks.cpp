/*
 * Handles notices from the host: sharing is logged, while the two advert notices open a message
 * box and then record true or false through storeAdFlag.
 */
#include "shell/host_callbacks.h"

#include "engine/base/log.h"
#include "engine/services/message_box.h"
#include "engine/services/platform.h"
#include "shell/host_bridge.h"

namespace {

void storeAdFlag(bool available) {
  auto* store = zr::platform().store;
  if (!store) {
    zr::logWarning("host call-back: no store, \"%s\" not written", kAdAvailableKey);
    return;
  }
  store->setBool(kAdAvailableKey, available);
  // The flag is flushed at once rather than left for a later save; a failure is logged and not
  // retried.
  if (!store->flush())
    zr::logError("host call-back: store flush failed for \"%s\"", kAdAvailableKey);
}

}  // namespace

void onShareDone() {
  zr::log("Sharing Done");
}

void onAdAvailable() {
  zr::showMessageBox("AdColony ad Available", "AdColony ad Available");
  storeAdFlag(true);
}

void onAdVideoShown() {
  zr::showMessageBox("AdColony Video Compelte", "AdColony Video Compelte");
  storeAdFlag(false);
}
