#pragma once
// The hair salon. This file holds the scene class with its common frame (report,
// settings panel, start voice, back key); the salon's own content lives in the other
// files of this folder.
#include "menus/activity_scene.h"

namespace zr {
class Scene;
}

class HairSalon : public ActivityScene {
 public:
  ZR_CREATE_FUNC(HairSalon)
  static zr::Scene* scene();
  bool init() override;

  // Scheduled once at set-up: the start line, and touches on 1.1 s later.
  void startingVocal();
  void touchEnable();
  void setKeypadTouch();

  static constexpr const char* kStartVoice = "TIME TO FOR THE HAIR TREATMENT.mp3";
};
