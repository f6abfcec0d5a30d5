#pragma once
// An activity's tools, listed once. Each row of the table says how a touch picks the tool
// (its hit test and any other condition), what picking does, what every move does while
// the tool is held, what lifting the finger does, and the sound of the pick. The table's
// order is the order of the checks: the first row whose rule passes wins the pick.
//
// A ToolHand keeps the one tool held (Kind::None when the hand is empty) and runs the
// touch phases on it; the activity frame (ActivityScene::useTools) feeds it the touches
// of the one finger it follows. Nothing else keeps "which tool is in the hand", so two
// tools can never be held at once.
//
// How long a picked tool stays held is the row's ToolHold: until the finger lifts (the
// spa's tools, the make-up's painting tools), not at all (a tap on an item or an arrow
// does its whole job in the pick), or until another row is picked (the hair salon's
// active tool, which every drag applies). A stage (the panel page or group shown) selects
// which rows are offered; rows of kEveryStage are always offered.
//
// menus/README.md shows how an activity declares its tools.
#include <span>

#include "engine/base/geometry.h"

enum class ToolHold {
  UntilLift,      // held from the pick until the finger lifts or the tool puts itself away
  Tap,            // the pick does the whole job; what the hand holds does not change
  UntilNextPick,  // held across touches until another row is picked
};

// When a touch picks: when it starts, or when it ends without having used the held tool
// (a tap; the hair salon's panel).
enum class PickAt { TouchBegan, TouchEnded };

inline constexpr int kEveryStage = 0;

template <class Model, class Kind>
struct ToolRow {
  // Rule: does a touch at p (in the activity layer's space) pick this row?
  using Rule = bool (*)(const Model&, const ToolRow&, zr::Vec2 p);
  using Step = void (*)(Model&, const ToolRow&, zr::Vec2 p);

  Kind kind;
  int number = 0;           // the activity's own number of the row: a tool id, a slot, an item
  int stage = kEveryStage;  // the stage that offers the row
  Rule picks = nullptr;
  Step pick = nullptr;          // the row was picked
  Step press = nullptr;         // a new touch starts while the row is held (UntilNextPick)
  Step move = nullptr;          // every move while held
  Step lift = nullptr;          // the finger lifts while held
  const char* sound = nullptr;  // played after the pick step
  ToolHold hold = ToolHold::UntilLift;
};

// What an activity declares: its rows, when touches pick, and the steps that run on every
// touch phase before the held tool's own (null: none).
template <class Model, class Kind>
struct ToolSet {
  std::span<const ToolRow<Model, Kind>> rows;
  PickAt pickAt = PickAt::TouchBegan;
  void (*onBegan)(Model&, zr::Vec2 p) = nullptr;
  bool (*onMove)(Model&, zr::Vec2 p) = nullptr;  // false: this move is not handed to the tool
  void (*onLift)(Model&, zr::Vec2 p) = nullptr;
};

// The touch phases as the activity frame hands them on.
class ToolTouches {
 public:
  virtual ~ToolTouches() = default;
  virtual void touchBegan(zr::Vec2 p) = 0;
  virtual void touchMoved(zr::Vec2 p) = 0;
  virtual void touchEnded(zr::Vec2 p) = 0;
};

// Plays a pick sound (a sound effect, once).
void playToolSound(const char* file);

template <class Model, class Kind>
class ToolHand final : public ToolTouches {
 public:
  using Row = ToolRow<Model, Kind>;

  ToolHand(Model& model, ToolSet<Model, Kind> set) : model_(&model), set_(set) {}

  void touchBegan(zr::Vec2 p) override {
    used_ = false;
    if (set_.onBegan) set_.onBegan(*model_, p);
    if (held_ && held_->hold == ToolHold::UntilLift) return;  // one tool in the hand
    if (held_ && held_->press) held_->press(*model_, *held_, p);
    if (set_.pickAt == PickAt::TouchBegan) pickAt(p);
  }

  void touchMoved(zr::Vec2 p) override {
    if (set_.onMove && !set_.onMove(*model_, p)) return;
    if (!held_) return;
    used_ = true;
    if (held_->move) held_->move(*model_, *held_, p);
  }

  void touchEnded(zr::Vec2 p) override {
    if (set_.onLift) set_.onLift(*model_, p);
    const bool used = used_;
    used_ = false;
    if (set_.pickAt == PickAt::TouchEnded && !used && pickAt(p)) return;
    const Row* row = held_;
    if (!row) return;
    if (row->hold == ToolHold::UntilLift) held_ = nullptr;
    if (row->lift) row->lift(*model_, *row, p);
  }

  const Row* held() const { return held_; }
  Kind heldKind() const { return held_ ? held_->kind : Kind::None; }
  bool holds(Kind kind) const { return held_ && held_->kind == kind; }
  // The held tool finished its job during a move and put itself away: the hand is empty
  // and no lift step runs for it.
  void putAway() { held_ = nullptr; }
  // Holds `row` without a touch (a stage change makes its first tool the active one).
  void hold(const Row& row) { held_ = &row; }

  int stage() const { return stage_; }
  void setStage(int stage) { stage_ = stage; }
  // True once the held tool has had a move in the current touch.
  bool usedThisTouch() const { return used_; }

  // The first row offered on the current stage whose rule picks at p, or null.
  const Row* rowAt(zr::Vec2 p) const {
    for (const Row& row : set_.rows) {
      if (row.stage != kEveryStage && row.stage != stage_) continue;
      if (row.picks && row.picks(*model_, row, p)) return &row;
    }
    return nullptr;
  }

 private:
  bool pickAt(zr::Vec2 p) {
    const Row* row = rowAt(p);
    if (!row) return false;
    if (row->hold != ToolHold::Tap) held_ = row;
    if (row->pick) row->pick(*model_, *row, p);
    if (row->sound) playToolSound(row->sound);
    return true;
  }

  Model* model_;
  ToolSet<Model, Kind> set_;
  const Row* held_ = nullptr;
  int stage_ = kEveryStage;
  bool used_ = false;
};
