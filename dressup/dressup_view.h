#pragma once
// The dress-up wardrobe. This file holds the scene class with its common frame (report,
// settings panel, celebration layer, start voice, back key); the wardrobe's own content
// lives in the other files of this folder.
#include "menus/activity_scene.h"

namespace zr {
class Scene;
}

class Dressup_View : public ActivityScene {
 public:
  ZR_CREATE_FUNC(Dressup_View)
  static zr::Scene* scene();
  bool init() override;

  // Scheduled once at set-up: the start line, and touches on 1.1 s later.
  void startingVocal();
  // Touches on; the photo shoot's camera flag is cleared here (the settings panel's
  // previous button from the photo shoot set it).
  void touchEnable();
  void setKeypadTouch();

  static constexpr const char* kStartVoice = "TIME TO DRESS UP NOW.mp3";
};
