#pragma once
// The face spa: a close-up of the girl's face, cleaned and treated in nine stations with
// tools from a nine-page strip at the bottom.
//
// This class is the scene only: it builds the spa's model (spa/spa_model.h) and its
// pictures, blinks, runs the final check, and hands the touches of one finger to the
// spa's tool table (spa/spa_tools.cpp). What each tool does is in the file of that tool;
// spa/README.md lists them.
#include "menus/activity_scene.h"
#include "spa/spa_model.h"

namespace zr {
class MenuItem;
class Scene;
}  // namespace zr

class SpaView : public ActivityScene {
 public:
  ZR_CREATE_FUNC(SpaView)
  static zr::Scene* scene();
  bool init() override;

  // --- Scheduled and called by name ---------------------------------------------------
  // One blink now, the next in 5 s (the timer is an action on this layer).
  void setEyeBlink();
  // Eyes shut, no timer.
  void stopEyeBlink();
  // A random compliment, cutting off the previous one.
  void randomAppreciation();
  // Ends the rubbing sound.
  void setIsSFX();
  // The two strip arrows.
  void onClickNextPrevious(zr::MenuItem* item);
  // One wash step of the shower (the shower's repeaters call it).
  void setShower();
  // The steam and the nose strip complete.
  void steamComplete();
  void noseComplete();

  void update(float dt) override;

  // The hint hand must not appear in a shared picture.
  void setHiddenForShare(bool hidden) override;

  // --- For inspection --------------------------------------------------------------------
  const SpaState& state() const { return model_.st; }
  const SpaFaceNodes& faceNodes() const { return model_.face; }
  const SpaHandNodes& handNodes() const { return model_.hand; }
  const SpaStripNodes& stripNodes() const { return model_.strip; }
  // The tool in the hand (SpaTool::None when empty) and its row's number.
  SpaTool heldTool() const { return tools_.heldKind(); }
  int heldNumber() const { return tools_.held() ? tools_.held()->number : 0; }
  // Stamps drawn into the canvas since the scene was made.
  long stampCount() const { return model_.stamps; }

  static constexpr const char* kStartVoice = "WISH TO LOOK GORGEOUS AND BEAUTIFUL.mp3";
  static constexpr const char* kGlowVoice = "MY FACE IS GLOWING NOW .mp3";

 private:
  SpaModel model_;
  SpaToolHand tools_{model_, spa::toolSet()};
};
