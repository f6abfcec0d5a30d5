#pragma once
// The girl's made-up face: the stack of sprites the make-up table paints on, built from
// the look in the game state and the three saved make-up pictures. The make-up scene,
// the dress-up and the photo shoot all build it here, so they show the same face.
//
// The sprites are children of the node given, at the character layer's design points
// and z-orders (girl/face_layout.h). The pictures are drawn for the make-up layer's
// vertical squeeze of 0.8: show the node with y scale 0.8 times its x scale (see
// placeMadeUpFace).
//
// Two uses:
// - MakeUp: the make-up scene's own stack. The face, the face with eyes and the lips
//   base are the sources the scene draws into its covers; they are left at z 0 and the
//   scene hides them once drawn.
// - Show: a finished face for another scene. The face (or the saved blush picture) sits
//   where the blush cover would, the face with eyes (or the saved eye-shadow picture)
//   where the eye-shadow cover would, the saved lips picture (or the plain lips) on top;
//   the painting twins and reveal sprites are hidden.
//
// A saved picture that is missing although its choice is not 0 (the app's data was
// cleared while the process kept its state) shows the plain region and logs it.
#include <array>
#include <string>

#include "engine/base/geometry.h"
#include "girl/face_behaviour.h"

namespace zr {
class Node;
class Sprite;
}  // namespace zr

enum class FaceUse { MakeUp, Show };

struct MadeUpFaceNodes {
  zr::Sprite* face = nullptr;        // the face (or the saved blush picture)
  zr::Sprite* faceEye = nullptr;     // the eye area (or the saved eye-shadow picture)
  zr::Sprite* blushTwin = nullptr;   // the previous blush, for recomposing the cover
  zr::Sprite* shadowTwin = nullptr;  // the previous eye shadow
  zr::Sprite* lashTwin = nullptr;
  zr::Sprite* lipsBase = nullptr;  // the lips as last painted, drawn into the lips cover
  std::array<zr::Sprite*, 2> eyeWhite{};
  std::array<zr::Sprite*, 2> lens{};  // left, right (the right one mirrored)
  std::array<zr::Vec2, 2> lensRest{};
  zr::Sprite* body = nullptr;
  zr::Sprite* blush = nullptr;   // blush reveal sprite
  zr::Sprite* shadow = nullptr;  // eye-shadow reveal sprite
  zr::Sprite* closedEyes = nullptr;
  zr::Sprite* eyelash = nullptr;
  zr::Sprite* eyebrows = nullptr;
  zr::Sprite* necklace = nullptr;
  zr::Sprite* bindi = nullptr;
  zr::Sprite* hair = nullptr;
  zr::Sprite* noseRing = nullptr;
  zr::Sprite* earrings = nullptr;
  zr::Sprite* lips = nullptr;  // lips reveal sprite (Show: the lips as saved)
  GirlEyes eyes() const { return {lens, lensRest}; }
  // The lash the eyelash sprite shows (bottle, brush); (1, 1) is the default lash.
  int lashBottle = 1, lashBrush = 1;
};

// The pictures a look gives, by number ("Phase2_CHAR_...").
std::string lensPicture(int n);
std::string lashPicture(int bottle, int brush);
std::string necklacePicture(int n);
std::string earringsPicture(int n);
std::string bindiPicture(int n);
std::string hairPicture(int n);  // 0: the default hair
std::string noseRingPicture(int n);
std::string lipsPicture(int n);  // 0: the plain lips
std::string shadowPicture(int n);
std::string blushPicture(int set, int n);  // set 1 or 2

inline constexpr const char* kFacePicture = "Phase2_CHAR_Character_Face.png";
inline constexpr const char* kFaceEyePicture = "Phase2_CHAR_Character_FaceEye.png";
inline constexpr const char* kPlainLipsPicture = "Phase2_CHAR_Lips_OnCharDefaultpng.png";
inline constexpr const char* kDefaultHairPicture = "Phase2_CHAR_Hair_OnChar_HairDefault.png";
inline constexpr const char* kDefaultLashPicture = "Phase2_CHAR_EYE-LASH_OnChar_1_1.png";
inline constexpr const char* kClosedEyesPicture = "Phase2_CHAR_Closed_Eyes.png";

// Builds the face into `into` from the game state and the saved pictures.
MadeUpFaceNodes buildMadeUpFace(zr::Node* into, FaceUse use);

// A plain node holding a Show face at `scale`, its face centre (design point (385, 639))
// at `faceCentre` in the parent's space, squeezed to 0.8 of its height as drawn.
zr::Node* placeMadeUpFace(float scale, zr::Vec2 faceCentre, MadeUpFaceNodes* nodes);

// True when the saved picture exists in the writable directory (the make-up wrote it).
bool savedPictureExists(const char* file);
