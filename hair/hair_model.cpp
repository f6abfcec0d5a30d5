/*
 * Keeps the salon's hair as plain data and works the tools' effects on it. create() must come
 * first, since applyDefaultLook() reaches only the strands it counted. Touch tests compare points
 * and boxes with the strands' placement, and the editing methods then change rotation, length,
 * kind or z. Cut pieces and sparkles are queued in flourishes_, while bubbles and drops age in two
 * pools through advance().
 */
#include "hair/hair_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "hair/hair_default_look.h"

namespace hair {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Picture space to layer space, as for a sprite at the root.
zr::Affine strandTransform(const Strand& st, zr::Vec2 anchor) {
  // The anchor is a fraction of the picture, so it is scaled to pixels first: (0.5, 0.05) of 32 by
  // 256 is (16, 12.8), the picture point that lands on the root.
  return zr::placement(st.root, st.rotation, st.scaleX, st.scaleY,
                       {anchor.x * kStrandSize.width, anchor.y * kStrandSize.height});
}

bool insidePicture(zr::Vec2 local) {
  return zr::Rect(0, 0, kStrandSize.width, kStrandSize.height).containsPoint(local);
}

zr::Rect centredBox(zr::Vec2 at, zr::Size size, float scaleX, float scaleY) {
  const float w = size.width * std::fabs(scaleX), h = size.height * std::fabs(scaleY);
  return {at.x - w / 2, at.y - h / 2, w, h};
}

float distance(zr::Vec2 a, zr::Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

const char* firstPicture(Kind kind) {
  switch (kind) {
    case Kind::Curl:
      return "Curl_Hair_1.png";
    case Kind::SoftCurl:
      return "Soft_Curl_Hair_1.png";
    case Kind::Straight:
      break;
  }
  return "Straight_Hair_1.png";
}

const char* secondPicture(Kind kind) {
  switch (kind) {
    case Kind::Curl:
      return "Curl_Hair_2.png";
    case Kind::SoftCurl:
      return "Soft_Curl_Hair_2.png";
    case Kind::Straight:
      break;
  }
  return "Straight_Hair_2.png";
}

float changingAngleAccordingToCoordinateSystem(zr::Vec2, zr::Vec2, float angle) {
  return angle + 270;
}

// --- Pools ----------------------------------------------------------------------------------

Pool::Pool(int firstTag, zr::Size picture, bool repeats)
    : nextTag_(firstTag), picture_(picture), repeats_(repeats) {
  items_.reserve(500);
}

void Pool::add(zr::Vec2 at, float d1, float d2, float endScale) {
  items_.push_back({nextTag_++, at, d1, d2, endScale, 0});
}

// Grows from 0 to 0.9 in d1, then moves to endScale in d2. The comparisons come before the
// divisions, so a phase of zero length is skipped. Repeating with d1 1, d2 2 and endScale 0.5, age
// 2 gives 0.7 on the way down and age 3.5 gives 0.7 on the way up.
float Pool::scaleOf(const PoolItem& it) const {
  constexpr float kTop = 0.9f;
  if (it.age < it.d1) return kTop * it.age / it.d1;
  float t = it.age - it.d1;
  if (!repeats_) return t < it.d2 ? kTop + (it.endScale - kTop) * t / it.d2 : it.endScale;
  // After the first growth the pulse goes down in d2 and up again in d1, for ever.
  t = std::fmod(t, it.d1 + it.d2);
  if (t < it.d2) return kTop + (it.endScale - kTop) * t / it.d2;
  return it.endScale + (kTop - it.endScale) * (t - it.d2) / it.d1;
}

int Pool::removeMeeting(const zr::Rect& box, float unit) {
  const auto before = items_.size();
  std::erase_if(items_, [&](const PoolItem& it) {
    // The present size counts, so an item added just now is still a box of size zero.
    const float s = scaleOf(it) * unit;
    return centredBox(it.at, picture_, s, s).intersectsRect(box);
  });
  return static_cast<int>(before - items_.size());
}

void Pool::advance(float dt) {
  for (PoolItem& it : items_) it.age += dt;
}

// --- The model ---------------------------------------------------------------------------------

HairModel::HairModel(Scales scales)
    : scales_(scales),
      bubbles_(5000, kBubbleSize, /*repeats=*/true),
      drops_(2000, kDropSize, /*repeats=*/false) {
  front_.anchor = kFrontAnchor;
  back_.anchor = kBackAnchor;
  flourishes_.reserve(2 * kMaxStrands);
  places_.hitDotScale = scales_.x;  // the hit dot starts at (POSX, POSY), one scale
}

void HairModel::create(const std::vector<zr::Vec2>& frontRoots,
                       const std::vector<zr::Vec2>& backRoots) {
  auto fill = [this](StrandSet& set, const std::vector<zr::Vec2>& roots, int z) {
    // Roots past kMaxStrands are ignored.
    set.count = std::min(static_cast<int>(roots.size()), kMaxStrands);
    for (int i = 0; i < set.count; ++i) {
      Strand& s = set.strands[i];
      s = Strand{};
      s.root = roots[i];
      s.scaleX = scales_.x;
      s.scaleY = scales_.y;
      s.z = z;
      s.zSerial = ++zSerial_;
    }
  };
  fill(front_, frontRoots, kFrontStrandZ);
  fill(back_, backRoots, kBackStrandZ);
}

void HairModel::applyDefaultLook() {
  auto apply = [this](StrandSet& set, const LookRow* rows, int n) {
    for (int i = 0; i < std::min(set.count, n); ++i) {
      set.strands[i].rotation = rows[i].rotation;
      set.strands[i].scaleY = rows[i].length * scales_.y;
      set.strands[i].kind = rows[i].kind;
    }
  };
  apply(front_, kFrontLook.data(), kFrontCount);
  apply(back_, kBackLook.data(), kBackCount);
  for (StrandSet* set : {&front_, &back_})
    for (int i = 0; i < set->count; ++i) setKind(set->strands[i], set->strands[i].kind);
  // drag() measures from this snapshot, so it is taken after the rotations above are set.
  setPreviousRotation();
}

void HairModel::setPreviousRotation() {
  for (StrandSet* set : {&front_, &back_})
    for (int i = 0; i < set->count; ++i) set->previousRotation[i] = set->strands[i].rotation;
}

void HairModel::setKind(Strand& s, Kind kind) {
  s.kind = kind;
  ++s.pictureSerial;
}

// Both sets share the counter, so of two strands with equal z the one set later has the higher
// zSerial.
void HairModel::setZ(Strand& s, int z) {
  s.z = z;
  s.zSerial = ++zSerial_;
}

bool HairModel::fingerOnStrand(Side side, int i, zr::Vec2 p) const {
  const StrandSet& set = this->set(side);
  // Taking the finger back into picture space tests a turned strand by its own rectangle, not by
  // an upright box around it.
  return insidePicture(strandTransform(set.strands[i], set.anchor).inverse().apply(p));
}

bool HairModel::rootUnderDot(Side side, int i) const {
  return hitDotBox().containsPoint(strand(side, i).root);
}

zr::Rect HairModel::strandBox(Side side, int i) const {
  const StrandSet& set = this->set(side);
  return strandTransform(set.strands[i], set.anchor)
      .apply(zr::Rect(0, 0, kStrandSize.width, kStrandSize.height));
}

bool HairModel::strandMeets(Side side, int i, const zr::Rect& box) const {
  return strandBox(side, i).intersectsRect(box);
}

bool HairModel::rootInsidePicture(Side side, int i) const {
  return insidePicture(strand(side, i).root);
}

zr::Rect HairModel::hitDotBox() const {
  return centredBox(places_.hitDot, kHitDotSize, places_.hitDotScale, places_.hitDotScale);
}

zr::Rect HairModel::towelBox() const {
  return centredBox(places_.towel, kTowelInUseSize, scales_.x, scales_.y);
}

float HairModel::cutFactor(const Strand& s, zr::Vec2 p) const {
  return std::floor(distance(s.root, p)) / kStrandSize.height;
}

// A strand at or below a fifth of full length stays as it is, and the new length must be under the
// present one, so a cut that passes only shortens.
bool HairModel::cuttable(const Strand& s, float cutFactor) const {
  return s.scaleY > 0.2f * scales_.y && s.scaleY > cutFactor * scales_.y;
}

void HairModel::dropPiece(const Strand& s, zr::Vec2 p, float cutFactor) {
  Flourish f;
  f.type = Flourish::Type::Piece;
  f.at = p;
  f.scaleX = s.scaleX;
  f.scaleY = s.scaleY - cutFactor * scales_.mean();
  f.picture = firstPicture(s.kind);
  f.tint = s.tint;
  f.z = s.z;
  f.spinTo = static_cast<float>(zr::rng().next() % 360);
  flourishes_.push_back(f);
}

void HairModel::cut(Strand& s, zr::Vec2 p, float cutFactor) {
  // The piece takes its length from scaleY, so it is made before the strand is shortened. A
  // dropped piece draws a second random number for its spin, so seeded runs depend on this order.
  if (zr::rng().next() % 2 == 1) dropPiece(s, p, cutFactor);
  s.scaleY = cutFactor * scales_.y;
}

void HairModel::drag(Side side, int i, zr::Vec2 start, zr::Vec2 p) {
  StrandSet& set = this->set(side);
  const float angle = std::atan2(p.x - start.x, p.y - start.y) * kDegrees;
  set.dragAngle[i] = angle;
  // With the snapshot current this lands on the drag angle itself: from rotation 20, a drag
  // straight right (90) adds 90 - 20 and gives 90.
  set.strands[i].rotation += angle - set.previousRotation[i];
  setPreviousRotation();
}

void HairModel::blow(Strand& s, zr::Vec2 p) {
  const float theta = std::atan2(p.y - s.root.y, p.x - s.root.x) * kDegrees;
  // The result is 270 - theta, which turns the strand away from p. With p straight above the root,
  // theta is 90 and the rotation 180, pointing down.
  s.rotation = changingAngleAccordingToCoordinateSystem(s.root, p, -theta);
}

float HairModel::orderFrom(Strand& s, zr::Vec2 p) {
  const float d = 1800 * scales_.y - distance(s.root, p);
  // Nearer strands get a higher z: with scales_.y 1, a distance of 300.5 gives 1499. Below 1 the
  // strand keeps its old z, though d is still returned.
  if (d >= 1.0f) setZ(s, static_cast<int>(d));
  if (logsOrder_) zr::log("%0.2f", d);
  return d;
}

void HairModel::addSparkle(const Strand& s, zr::Vec2 p) {
  Flourish f;
  f.type = Flourish::Type::Sparkle;
  f.at = p;
  f.scaleX = f.scaleY = scales_.mean();
  f.picture = "HairParticleImage.png";
  f.tint = s.tint;
  f.z = s.z + 1;
  flourishes_.push_back(f);
}

void HairModel::clearPools() {
  bubbles_.clear();
  drops_.clear();
}

void HairModel::parkTools() {
  places_.shampooHand = kShampooHandPark;
  places_.towel = kTowelPark;
  places_.showerHead = kShowerPark;
  places_.showerWater = kShowerWaterPark;
  places_.dryer = kShowerPark;
  places_.grower = kShowerPark;
}

void HairModel::parkHitDot() {
  // hitDotBox() reads this scale, so parking resizes the dot as well as moving it.
  places_.hitDotScale = scales_.mean();
  places_.hitDot = kHitDotPark;
}

void HairModel::advance(float dt) {
  bubbles_.advance(dt);
  drops_.advance(dt);
}

}  // namespace hair
