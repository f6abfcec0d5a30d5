#pragma once
// The hair salon. So far the scene is its common frame only (report, settings panel,
// start voice, touches and back key on their schedule, back key to the chooser); the
// salon's hair, tools and panel are still to be added.
#include "menus/activity_scene.h"

namespace zr {
class Scene;
}

class HairSalon : public ActivityScene {
 public:
  ZR_CREATE_FUNC(HairSalon)
  static zr::Scene* scene();
  bool init() override;

  static constexpr const char* kStartVoice = "TIME TO FOR THE HAIR TREATMENT.mp3";
};
