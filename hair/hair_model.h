#pragma once
// The salon's hair as plain data: two strand sets (front and back), the foam bubbles and
// water drops, the places of the tools that follow the finger and the invisible hit dot.
// The tools (hair_tools.h) change it; the scene's sprites follow it (hair_view.h). Nothing
// here touches a node, so every rule can be tested and measured on its own.
//
// A strand is drawn as its picture (hair::kStrandSize) placed like a sprite: root at its
// position, rotated clockwise by its rotation (0 points up from the root), scaled by
// (scaleX, scaleY) about the anchor. Lengths are scale factors of that picture.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "hair/hair_layout.h"

namespace hair {

// A strand's picture kind: the values are the game's own (1 straight, 2 curl, 3 soft curl).
enum class Kind : int { Straight = 1, Curl = 2, SoftCurl = 3 };
// The kind's first picture, and the second frame of its flutter.
const char* firstPicture(Kind kind);
const char* secondPicture(Kind kind);

inline constexpr zr::Color3B kNaturalTint{236, 188, 147};
// A set holds at most this many strands (the rotation and angle arrays' size).
inline constexpr int kMaxStrands = 300;
inline constexpr int kFrontCount = 122, kBackCount = 60;

enum class Side { Front, Back };

struct Strand {
  zr::Vec2 root;
  float rotation = 0;
  float scaleX = 1, scaleY = 1;
  Kind kind = Kind::Straight;
  zr::Color3B tint = kNaturalTint;
  bool visible = true;
  int z = 0;
  // Counters the sprites follow: a new z-order (each assignment draws the strand after its
  // equals, as a node's re-ordering does) and a new first picture of the kind.
  uint32_t zSerial = 0;
  uint32_t pictureSerial = 0;
};

struct StrandSet {
  std::array<Strand, kMaxStrands> strands{};
  std::array<float, kMaxStrands> previousRotation{};
  std::array<float, kMaxStrands> dragAngle{};
  int count = 0;
  zr::Vec2 anchor;
};

// The layout factors of the design (POSX, POSY and their mean).
struct Scales {
  float x = 1, y = 1;
  float mean() const { return (x + y) / 2; }
};

// A bubble or a drop: it grows from nothing to 0.9 in d1, then goes to `endScale` in d2
// (bubbles: 0.7, then back to 0.9 and so on for ever; drops once, then stay).
struct PoolItem {
  int tag = 0;
  zr::Vec2 at;
  float d1 = 0, d2 = 0, endScale = 0;
  float age = 0;
};

class Pool {
 public:
  Pool(int firstTag, zr::Size picture, bool repeats);
  void add(zr::Vec2 at, float d1, float d2, float endScale);
  // Removes every item whose box (at its current scale, times `unit`) meets `box`.
  int removeMeeting(const zr::Rect& box, float unit);
  void clear() { items_.clear(); }
  void advance(float dt);
  // The scale factor of an item now (times the unit scale for the sprite).
  float scaleOf(const PoolItem& item) const;
  const std::vector<PoolItem>& items() const { return items_; }
  int nextTag() const { return nextTag_; }
  zr::Size picture() const { return picture_; }

 private:
  std::vector<PoolItem> items_;  // in tag order
  int nextTag_;
  zr::Size picture_;
  bool repeats_;
};

// A falling cut piece or a colour sparkle for the scene to show and let go.
struct Flourish {
  enum class Type { Piece, Sparkle } type = Type::Piece;
  zr::Vec2 at;
  float scaleX = 1, scaleY = 1;
  const char* picture = nullptr;
  zr::Color3B tint;
  int z = 0;
  float spinTo = 0;  // pieces: the angle they turn to while falling
};

// Where the tools that follow the finger are, and the hit dot.
struct ToolPlaces {
  zr::Vec2 shampooHand = kShampooHandPark;
  zr::Vec2 towel = kTowelPark;
  int towelZ = kTowelZ;
  zr::Vec2 showerHead = kShowerPark;
  int showerZ = kShowerZ;
  zr::Vec2 showerWater = kShowerWaterPark;
  zr::Vec2 dryer = kShowerPark;
  float dryerRotation = 0;
  zr::Vec2 grower = kShowerPark;
  zr::Vec2 hitDot = kHitDotAt;
  float hitDotScale = 1;
};

class HairModel {
 public:
  explicit HairModel(Scales scales = {});

  // Creation: every strand straight, natural tint, full width, unit length, at z 2 (front)
  // or 0 (back). Sets keep at most kMaxStrands roots.
  void create(const std::vector<zr::Vec2>& frontRoots, const std::vector<zr::Vec2>& backRoots);
  // The default look (hair_default_look.h), then every strand on its kind's first picture
  // and the previous rotations taken.
  void applyDefaultLook();
  void setPreviousRotation();

  StrandSet& set(Side side) { return side == Side::Front ? front_ : back_; }
  const StrandSet& set(Side side) const { return side == Side::Front ? front_ : back_; }
  Strand& strand(Side side, int i) { return set(side).strands[i]; }
  const Strand& strand(Side side, int i) const { return set(side).strands[i]; }
  int count(Side side) const { return set(side).count; }
  const Scales& scales() const { return scales_; }

  // --- Strand states and changes ---------------------------------------------------
  bool present(const Strand& s) const { return s.scaleX > 0.05f * scales_.mean(); }
  void setKind(Strand& s, Kind kind);
  void setZ(Strand& s, int z);

  // --- Hit tests -------------------------------------------------------------------------
  // The point, in the strand picture's own space, lies inside the picture.
  bool fingerOnStrand(Side side, int i, zr::Vec2 p) const;
  // The hit dot's box holds the strand's root.
  bool rootUnderDot(Side side, int i) const;
  // The strand's box (after rotation and scale) meets `box`.
  bool strandMeets(Side side, int i, const zr::Rect& box) const;
  // The root, taken as a point of the strand picture's own space, lies inside it.
  bool rootInsidePicture(Side side, int i) const;
  zr::Rect strandBox(Side side, int i) const;
  zr::Rect hitDotBox() const;
  zr::Rect towelBox() const;

  // --- Rules -------------------------------------------------------------------------------
  // The finger's distance from the root, truncated, over the picture height.
  float cutFactor(const Strand& s, zr::Vec2 p) const;
  // Longer than 0.2 and than the cut: a cut would shorten the strand.
  bool cuttable(const Strand& s, float cutFactor) const;
  // A falling piece of what is cut off (before the strand's new length is set).
  void dropPiece(const Strand& s, zr::Vec2 p, float cutFactor);
  // The scissors' cut: a piece on an odd random draw, then the new length.
  void cut(Strand& s, zr::Vec2 p, float cutFactor);
  // Drag rule: the strand turns by the drag angle since the touch began less its previous
  // rotation; the previous rotations are taken again after each strand.
  void drag(Side side, int i, zr::Vec2 start, zr::Vec2 p);
  // Blow rule: the strand points away from p.
  void blow(Strand& s, zr::Vec2 p);
  // The dryer's draw order: d = 1800 POSY - distance; z = floor(d) when d >= 1.
  // Returns d.
  float orderFrom(Strand& s, zr::Vec2 p);
  void addSparkle(const Strand& s, zr::Vec2 p);

  // --- Pools and what follows the finger ---------------------------------------------
  Pool& bubbles() { return bubbles_; }
  Pool& drops() { return drops_; }
  const Pool& bubbles() const { return bubbles_; }
  const Pool& drops() const { return drops_; }
  void clearPools();
  ToolPlaces& places() { return places_; }
  const ToolPlaces& places() const { return places_; }
  // Every tool that follows the finger parked, the hit dot parked at unit scale.
  void parkTools();
  void parkHitDot();

  // Pieces and sparkles made since the scene last took them.
  std::vector<Flourish>& flourishes() { return flourishes_; }
  // The colour the spray paints with (the chosen bottle's tint).
  zr::Color3B hairColour;
  // The dryer writes each d to the log (the game's diagnostics); off for measurements.
  void setLogsOrder(bool on) { logsOrder_ = on; }

  // Advances the pools' pulses.
  void advance(float dt);

 private:
  Scales scales_;
  StrandSet front_, back_;
  Pool bubbles_, drops_;
  ToolPlaces places_;
  std::vector<Flourish> flourishes_;
  uint32_t zSerial_ = 0;
  bool logsOrder_ = true;
};

// Degrees: the angle + 270 (the two points are not used).
float changingAngleAccordingToCoordinateSystem(zr::Vec2 from, zr::Vec2 to, float angle);

}  // namespace hair
