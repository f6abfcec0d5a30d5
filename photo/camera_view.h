#pragma once
// The photo shoot. So far the scene is its common frame only (report, settings panel,
// start voice, touches and back key on their schedule, back key to the chooser); the
// photo scene, the girl and the camera are still to be added.
#include "menus/activity_scene.h"

namespace zr {
class Scene;
}

class Camera_View : public ActivityScene {
 public:
  ZR_CREATE_FUNC(Camera_View)
  static zr::Scene* scene();
  bool init() override;

  static constexpr const char* kStartVoice = "TIME TO FOR THE PHOTO SHOOT .mp3";
};
