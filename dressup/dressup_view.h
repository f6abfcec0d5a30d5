#pragma once
// The dress-up wardrobe: the girl at full height with a small copy of her made-up face,
// six categories of items on paged thumbnail columns at the right (wardrobe_controls.h),
// and the category buttons at the left. A tap on a thumbnail puts the item on her and
// writes it to the game state; a tap on the item she wears takes it off. Once every
// category has been used the activity is complete.
//
// Files: dressup_view.cpp (set-up, taps, picks and removals, voices, completion),
// wardrobe.cpp (the categories' data), wardrobe_controls.cpp (buttons, panels, paging),
// dressed_figure.cpp (the body from the game state, shared with the photo shoot),
// small_face.cpp (the make-up face copy, its blink and eyes).
#include <array>

#include "dressup/dressed_figure.h"
#include "dressup/small_face.h"
#include "dressup/wardrobe.h"
#include "dressup/wardrobe_controls.h"
#include "menus/activity_scene.h"

namespace zr {
class Layer;
class Scene;
class Sprite;
}  // namespace zr

class Dressup_View : public ActivityScene {
 public:
  ZR_CREATE_FUNC(Dressup_View)
  static zr::Scene* scene();
  bool init() override;

  // Puts the item just picked on the girl, 0.5 s after the tap.
  void changeAllObjects();
  // Scheduled 1 s after each category's first pick: completes the activity once all six
  // categories have been used.
  void levelDone();
  void randomEnable();
  // A compliment drawn from 14 lines.
  void randomAppreciation();

  void onTouchesBegan(const zr::TouchList& touches) override;
  void onTouchesMoved(const zr::TouchList& touches) override;
  void onTouchesEnded(const zr::TouchList& touches) override;

  // Per category: what is worn and how the next tap on it acts.
  struct Slot {
    zr::Sprite* worn = nullptr;   // the picture on the girl (the hidden one for a necklace)
    zr::Sprite* copy = nullptr;   // flies from the thumbnail to the girl
    zr::Sprite* worn2 = nullptr;  // the necklace's earrings
    zr::Sprite* copy2 = nullptr;
    int lastTapped = 0;
    int wornNumber = 0;
    bool removes = false;  // the next tap on the worn item takes it off
    bool picked = false;   // picked at least once in this visit
  };

  // --- For inspection --------------------------------------------------------------------
  const WardrobeControls& controls() const { return controls_; }
  const Slot& slot(int category) const { return slots_[static_cast<size_t>(category - 1)]; }
  const DressedFigure& figure() const { return figure_; }
  const SmallFace& face() const { return face_; }
  zr::Sprite* hair() const { return slots_[0].worn; }
  int categoriesPicked() const { return picked_; }
  bool itemsEnabled() const { return itemsEnabled_; }

  static constexpr const char* kStartVoice = "TIME TO DRESS UP NOW.mp3";
  static constexpr const char* kDressVoice = "TIME TO SELECT A BEAUTIFUL DRESS.mp3";
  static constexpr const char* kDoneVoice = "I LOVE THE LOOK AND DRESS UP THANK YOU .mp3";

 protected:
  // Items enabled; the photo shoot's camera flag is cleared here (the settings panel's
  // previous button from the photo shoot set it).
  void onTouchesOn() override;

 private:
  Slot& slotOf(int category) { return slots_[static_cast<size_t>(category - 1)]; }
  void buildGirl();
  void tapThumbnail(int category, int k);
  void pickOrRemove(int category);
  void wear(int category, int n);
  void takeOff(int category);
  void fly(zr::Sprite* copy, const std::string& picture, zr::Sprite* to, bool small);
  zr::Vec2 hairPosition(int n) const;

  WardrobeControls controls_;
  DressedFigure figure_;
  SmallFace face_;
  zr::Layer* body_ = nullptr;
  zr::Sprite* background_ = nullptr;
  std::array<Slot, wardrobe::kCategoryCount> slots_{};
  int picked_ = 0;  // categories picked at least once
  bool itemsEnabled_ = false;
  bool appreciationBusy_ = false;
  bool dressVoicePlayed_ = false;
  bool completed_ = false;
};
