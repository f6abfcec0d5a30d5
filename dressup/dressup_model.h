#pragma once
// The dress-up's model: what the wardrobe's taps work on. The scene builds it (the girl
// from the game state, the controls) and owns it; the tool table (dressup_tools.h) and the
// scene's timed steps change it.
#include <array>
#include <memory>

#include "dressup/wardrobe.h"
#include "dressup/wardrobe_controls.h"
#include "girl/dressed_figure.h"
#include "girl/small_face.h"
#include "menus/tool_table.h"

class Dressup_View;

namespace zr {
class Layer;
class Sprite;
}  // namespace zr

// The wardrobe's taps, in the order they are tested.
enum class WardrobeTap { None, Up, Down, Category, Thumbnail };

struct DressupModel {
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

  Dressup_View* scene = nullptr;  // schedules the timed steps, switches touches
  ToolHand<DressupModel, WardrobeTap>* hand = nullptr;
  WardrobeControls controls;
  DressedFigure figure;
  SmallFace face;
  zr::Layer* body = nullptr;
  std::array<Slot, wardrobe::kCategoryCount> slots{};
  int picked = 0;  // categories picked at least once
  // The category of the last item worn: the item lands there half a second later, even
  // when another tab was opened meanwhile.
  int wearing = 0;
  bool itemsEnabled = false;
  ComplimentGuard compliments;
  bool dressVoicePlayed = false;
  bool completed = false;

  Slot& slot(int category) { return slots[static_cast<size_t>(category - 1)]; }
  const Slot& slot(int category) const { return slots[static_cast<size_t>(category - 1)]; }
};

// Builds the girl under `layer` from the game state: the body layer with the figure, the
// dress-up hair and the necklace over it, the flying copies and the small face; each
// category restored from its game-state value.
void buildDressedGirl(DressupModel& m, zr::Node* layer);
