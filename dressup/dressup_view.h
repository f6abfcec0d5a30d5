#pragma once
// The dress-up wardrobe: the girl at full height with a small copy of her made-up face,
// six categories of items on paged thumbnail columns at the right and the category
// buttons at the left. A tap on a thumbnail puts the item on her and writes it to the
// game state; a tap on the item she wears takes it off. Once every category has been used
// the activity is complete.
//
// The scene builds the model (dressup_model.h: the girl from the game state, the
// controls) and hands the touches to the tool table (dressup_tools.h), which holds the
// whole behaviour of each tap. Data: wardrobe.h (the categories), positions in
// wardrobe.h; the controls' animations and paging in wardrobe_controls.h; the body in
// girl/dressed_figure.h and the face copy in girl/small_face.h, both shared with the photo shoot.
#include <memory>

#include "dressup/dressup_model.h"
#include "menus/activity_scene.h"

namespace zr {
class Scene;
class Sprite;
}  // namespace zr

class Dressup_View : public ActivityScene {
 public:
  ZR_CREATE_FUNC(Dressup_View)
  static zr::Scene* scene();
  bool init() override;

  // Timed steps of a pick (scheduled by the tool table).
  // Puts the item just picked on the girl, 0.5 s after the tap.
  void changeAllObjects();
  // 1 s after each category's first pick: completes the activity once all six
  // categories have been used.
  void levelDone();

  // --- For inspection --------------------------------------------------------------------
  const DressupModel& model() const { return model_; }
  const WardrobeControls& controls() const { return model_.controls; }
  const DressupModel::Slot& slot(int category) const { return model_.slot(category); }
  const DressedFigure& figure() const { return model_.figure; }
  const SmallFace& face() const { return model_.face; }
  zr::Sprite* hair() const { return model_.slot(wardrobe::kHair).worn; }
  int categoriesPicked() const { return model_.picked; }

  static constexpr const char* kStartVoice = "TIME TO DRESS UP NOW.mp3";
  static constexpr const char* kDressVoice = "TIME TO SELECT A BEAUTIFUL DRESS.mp3";
  static constexpr const char* kDoneVoice = "I LOVE THE LOOK AND DRESS UP THANK YOU .mp3";

 protected:
  // Items enabled; the photo shoot's camera flag is cleared here (the settings panel's
  // previous button from the photo shoot set it).
  void onTouchesOn() override;

 private:
  DressupModel model_;
  std::unique_ptr<ToolHand<DressupModel, WardrobeTap>> hand_;
};
