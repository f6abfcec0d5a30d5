#pragma once
// The photo shoot. This file holds the scene class with its common frame (report,
// settings panel, start voice, back key); the photo scene's own content lives in the
// other files of this folder.
#include "menus/activity_scene.h"

namespace zr {
class Scene;
}

class Camera_View : public ActivityScene {
 public:
  ZR_CREATE_FUNC(Camera_View)
  static zr::Scene* scene();
  bool init() override;

  // Scheduled once at set-up: the start line, and touches on 1.1 s later.
  void startingVocal();
  void touchEnable();
  void setKeypadTouch();

  static constexpr const char* kStartVoice = "TIME TO FOR THE PHOTO SHOOT .mp3";
};
