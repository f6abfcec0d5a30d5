#include "girl/made_up_face.h"

#include <cstdio>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/core/sprite.h"
#include "engine/services/platform.h"
#include "girl/face_layout.h"
#include "shell/design_scale.h"
#include "shell/game_state.h"

namespace {

std::string format(const char* fmt, int a, int b = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

// A sprite of the face at a design point, scaled as the face is.
zr::Sprite* addPart(zr::Node* into, const std::string& file, zr::Vec2 at, int z,
                    bool visible = true) {
  zr::Sprite* s = zr::Sprite::create(file);
  s->setPosition(designPoint(at.x, at.y));
  s->setScale(posX(), posY());
  s->setVisible(visible);
  into->addChild(s, z);
  return s;
}

// A saved picture is already at screen scale: it goes in unscaled.
zr::Sprite* addSaved(zr::Node* into, const char* file, zr::Vec2 at, int z) {
  zr::Sprite* s = zr::Sprite::create(file);
  s->setPosition(designPoint(at.x, at.y));
  into->addChild(s, z);
  return s;
}

// The saved picture when its choice is made and the file is there; otherwise the log
// says so and the caller shows the plain region.
bool useSaved(bool chosen, const char* file) {
  if (!chosen) return false;
  if (savedPictureExists(file)) return true;
  zr::log("made-up face: saved picture %s is missing; showing the plain region", file);
  return false;
}

}  // namespace

std::string lensPicture(int n) {
  return format("Phase2_CHAR_EYE-LENCE_OnChar_%d.png", n);
}
std::string lashPicture(int bottle, int brush) {
  return format("Phase2_CHAR_EYE-LASH_OnChar_%d_%d.png", bottle, brush);
}
std::string necklacePicture(int n) {
  return format("Phase2_CHAR_Necklace_OnChar_Necklace_%d.png", n);
}
std::string earringsPicture(int n) {
  return format("Phase2_CHAR_Necklace_OnChar_Earings_%d.png", n);
}
std::string bindiPicture(int n) {
  return format("Phase2_CHAR_BINDO_OnCHAR_%d.png", n);
}
std::string hairPicture(int n) {
  return n == 0 ? std::string(kDefaultHairPicture)
                : format("Phase2_CHAR_Hair_OnChar_Hair_%d.png", n);
}
std::string noseRingPicture(int n) {
  return format("Phase2_CHAR_NoseRing_OnChar_%d.png", n);
}
std::string lipsPicture(int n) {
  return n == 0 ? std::string(kPlainLipsPicture) : format("Phase2_CHAR_Lips_OnChar_%d.png", n);
}
std::string shadowPicture(int n) {
  return format("Phase2_CHAR_EYE-SHADOW_OnChar_%d.png", n);
}
std::string blushPicture(int set, int n) {
  return format(
      set == 2 ? "Phase2_CHAR_BLUSH_SET2_OnChar_%d.png" : "Phase2_CHAR_BLUSH_SET1_OnChar_%d.png",
      n);
}

bool savedPictureExists(const char* file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(zr::platform().writablePath(file), ec);
}

MadeUpFaceNodes buildMadeUpFace(zr::Node* into, FaceUse use) {
  using namespace girl;
  const bool show = use == FaceUse::Show;
  MadeUpFaceNodes n;

  // Eye whites and lenses lie under the face, which leaves openings for them.
  for (int side = 0; side < 2; ++side)
    n.eyeWhite[side] = addPart(
        into, side == 0 ? "Phase2_CHAR_LEFT_Eye_Back.png" : "Phase2_CHAR_RIGHT_Eye_Back.png",
        kEyeWhites[side], z::kEyeWhite);
  for (int side = 0; side < 2; ++side) {
    zr::Sprite* lens = addPart(into, lensPicture(eyeBallNoSet), kLenses[side], z::kLens);
    lens->setScale(meanScale());
    if (side == 1) lens->setFlippedX(true);
    n.lens[side] = lens;
    n.lensRest[side] = lens->getPosition();
  }
  n.body = addPart(into, "Phase2_CHAR_Character_Back.png", kBody, z::kBody);

  // The face: the saved blush picture holds the whole face with its blush (both blush
  // boxes paint the one picture).
  const bool savedBlush = useSaved(blushSet1No != 0 || blushSet2No != 0, "imageBlushSet1.png");
  const int faceZ = show ? z::kBlushCover : z::kFace;
  n.face = savedBlush ? addSaved(into, "imageBlushSet1.png", kSavedFace, faceZ)
                      : addPart(into, kFacePicture, kFace, faceZ);

  const bool savedShadow = useSaved(eyeShadowNoSet != 0, "imageMackUpEyeShadow.png");
  const int faceEyeZ = show ? z::kShadowCover : z::kFace;
  n.faceEye = savedShadow ? addSaved(into, "imageMackUpEyeShadow.png", kSavedFaceEye, faceEyeZ)
                          : addPart(into, kFaceEyePicture, kFaceEye, faceEyeZ);

  n.blush = addPart(into, blushPicture(1, 1), kBlush, z::kBlushReveal, !show);
  n.blushTwin = addPart(into, blushPicture(1, 1), kBlush, z::kFace, false);
  n.shadow = addPart(into, shadowPicture(1), kShadow, z::kShadowReveal, !show);
  n.shadowTwin = addPart(into, shadowPicture(1), kShadow, z::kFace, false);

  // The lash the make-up showed last: a brush put on with the first bottle is a lash of
  // its own (a winged liner), not the default one.
  n.lashBottle = appliedLashBottle;
  n.lashBrush = appliedLashBrush;
  n.eyelash = addPart(into, lashPicture(n.lashBottle, n.lashBrush), kLash, z::kLashAtFirst);
  n.lashTwin = addPart(into, kDefaultLashPicture, kOffScreen, z::kFace, false);
  n.closedEyes = addPart(into, kClosedEyesPicture, kClosedEyes, z::kClosedEyes, false);
  n.eyelash->setLocalZOrder(z::kLash);

  n.eyebrows = addPart(into, "Phase2_CHAR_Eyebrow.png", kEyebrows, z::kEyebrows);
  n.necklace = addPart(into, necklacePicture(necklaceNoSet == 0 ? 1 : necklaceNoSet), kNecklace,
                       z::kNecklace, necklaceNoSet != 0);
  n.bindi = addPart(into, bindiPicture(bindiNoSet == 0 ? 1 : bindiNoSet), kBindi, z::kBindi,
                    bindiNoSet != 0);
  n.hair = addPart(into, hairPicture(hairNoSet), kHair, z::kHair);
  n.noseRing = addPart(into, noseRingPicture(noseEarringNoSet == 0 ? 1 : noseEarringNoSet),
                       kNoseRing, z::kNoseRing, noseEarringNoSet != 0);
  n.earrings = addPart(into, earringsPicture(necklaceNoSet == 0 ? 1 : necklaceNoSet), kEarrings,
                       z::kEarrings, necklaceNoSet != 0);

  // Lips: the reveal sprite on top, the base (the same picture) as the cover's source.
  const bool savedLips = useSaved(lipstickNoSet != 0, "imageMackUpLipstic.png");
  auto addLips = [&](int z) {
    return savedLips ? addSaved(into, "imageMackUpLipstic.png", kSavedLips, z)
                     : addPart(into, kPlainLipsPicture, kLips, z);
  };
  n.lips = addLips(z::kLipsReveal);
  n.lipsBase = addLips(z::kFace);
  if (show) n.lipsBase->setVisible(false);
  return n;
}

zr::Node* placeMadeUpFace(float scale, zr::Vec2 faceCentre, MadeUpFaceNodes* nodes) {
  zr::Node* holder = zr::Node::create();
  const float sy = scale * girl::kLayerScaleY;
  holder->setScale(scale, sy);
  holder->setPosition(faceCentre.x - scale * girl::kSavedFace.x,
                      faceCentre.y - sy * girl::kSavedFace.y);
  MadeUpFaceNodes built = buildMadeUpFace(holder, FaceUse::Show);
  if (nodes) *nodes = built;
  return holder;
}
