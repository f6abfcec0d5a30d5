#pragma once
// The dress-up wardrobe. So far the scene is its common frame only (report, settings
// panel, celebration layer, start voice, touches and back key on their schedule, back key
// to the chooser); the wardrobe and the girl are still to be added.
#include "menus/activity_scene.h"

namespace zr {
class Scene;
}

class Dressup_View : public ActivityScene {
 public:
  ZR_CREATE_FUNC(Dressup_View)
  static zr::Scene* scene();
  bool init() override;

  static constexpr const char* kStartVoice = "TIME TO DRESS UP NOW.mp3";

 protected:
  // The photo shoot's camera flag is cleared when the touches come on (the settings
  // panel's previous button from the photo shoot set it).
  void onTouchesOn() override;
};
