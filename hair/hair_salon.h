#pragma once
// The hair salon: the girl with 182 hair strands, a tool panel of six stages paged with
// two arrows, and the hint hand. The hair is a model of plain data (hair_model.h) that the
// tools (hair_tool_table.h) change and the sprites (hair_view.h) follow; the touches go
// through the activity kit's tool table (hair_salon_tools.h). This class is the scene:
// set-up, the face and hint timers, and what the tool rows ask of it.
#include <memory>

#include "hair/hair_face.h"
#include "hair/hair_model.h"
#include "hair/hair_panel.h"
#include "hair/hair_salon_tools.h"
#include "hair/hair_view.h"
#include "menus/activity_scene.h"

namespace zr {
class Scene;
class Sprite;
}  // namespace zr

class HairSalon : public ActivityScene {
 public:
  ZR_CREATE_FUNC(HairSalon)
  static zr::Scene* scene();
  bool init() override;

  // --- Scheduled -------------------------------------------------------------------------
  // Every 3 s: a blink or, now and then, an expression for 1 s.
  void randomAnimation();
  void normalAnimation();
  // Every 6 s while armed: the hand shows where to rub.
  void showHint();
  void particleOnHint();
  void update(float dt) override;

  // --- What the tool rows ask of the scene ------------------------------------------------
  // Every tool back in the panel and the hint re-armed (the tap that follows picks the
  // new active tool).
  void resetAllFlag();
  void playLine(const char* file) { playVoice(file); }
  // One of the twelve compliments.
  void randomAppreciation();
  // No compliment for the next 5 s.
  void holdCompliments();
  void hideSettings();
  void showSettings();
  void hideHint();

  // The hint hand must not appear in a shared picture.
  void setHiddenForShare(bool hidden) override;

  // --- For inspection ---------------------------------------------------------------------
  const hair::HairModel& model() const { return model_; }
  hair::HairModel& model() { return model_; }
  const hair::HairView& view() const { return view_; }
  const hair::HairPanel& panel() const { return panel_; }
  const hair::SalonFace& face() const { return face_; }
  const hair::Salon& salon() const { return salon_; }
  zr::Sprite* hintHandSprite() const { return hintHand_; }
  int toolStage() const { return salon_.toolStage; }
  hair::Tool activeTool() const { return hand_->heldKind(); }

  static constexpr const char* kStartVoice = "TIME TO FOR THE HAIR TREATMENT.mp3";

 private:
  void expression(hair::Expression e);

  hair::HairModel model_;
  hair::HairView view_;
  hair::HairPanel panel_;
  hair::SalonFace face_;
  zr::Sprite* hintHand_ = nullptr;
  hair::Salon salon_;
  std::unique_ptr<ToolHand<hair::Salon, hair::Tool>> hand_;
};
