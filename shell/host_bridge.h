#pragma once
// The game's side of the host bridge: calls into the host app's device services
// (gallery, share sheet, full-screen advert, the title screen's back key). Each call
// goes through zr::platform().host; with no host plugged in the call is skipped, as a
// host method that does not exist would be.
#include <string>

class demoClass {
 public:
  // Adds the named file of the writable directory to the gallery ("Image_Save.png").
  static void saveToGallery(std::string fileName);
  // Offers "Image_Save.png" to the share sheet.
  static void openShareSheet();
  // The host may show a full-screen advert; nothing comes back.
  static void showFullScreenAd();
  // The title screen's back key, handed to the host (the desktop app quits).
  static void titleBackKey();
  // The advert flag the host's call-backs keep in the store (no screen asks for it).
  static bool isAdColonyAdAvailable();
  // Banner advert hook, called at launch; there is no banner.
  static void initializeAdmobBanner();
};

// Promotion hooks: called at launch and when a screen is set up; there is no promotion.
void loadVantuPromotion();
void showVantuPromotionPopup(bool show);

// The store key the advert call-backs write.
inline constexpr const char* kAdAvailableKey = "isAdColonyAdAvailable";
// The picture that both the photo shoot and the share button write.
inline constexpr const char* kSharedPictureFile = "Image_Save.png";
