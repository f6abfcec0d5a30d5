#pragma once
// The face spa. This file holds the scene class with its common frame (report, settings
// panel, celebration layer, hint hand, start voice, back key); the spa's own content
// lives in the other files of this folder.
#include "menus/activity_scene.h"

namespace zr {
class Scene;
}

class SpaView : public ActivityScene {
 public:
  ZR_CREATE_FUNC(SpaView)
  static zr::Scene* scene();
  bool init() override;

  // Scheduled once at set-up: the start line; touches are already on.
  void StartingVocal();
  // Scheduled once at set-up: turns back-key delivery on.
  void keyPadTouchOnOff();

  // The hint hand must not appear in a shared picture.
  void setHiddenForShare(bool hidden) override;

  static constexpr const char* kStartVoice = "WISH TO LOOK GORGEOUS AND BEAUTIFUL.mp3";
};
