// The spa's backdrop and the face layer with the girl's eyes, face, towel and brows.
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "spa/spa_view.h"

namespace {

struct EyeParts {
  const char* white;
  const char* red;
  const char* ball;
  zr::Vec2 whiteAt, ballAt;
};

// Left, then right: each eye's white, its red overlay, then the eyeball.
constexpr EyeParts kEyes[2] = {
    {"SpaV_EyeLeft_Back.png",
     "SpaV_RedLeft_Color.png",
     "SpaV_EyeLeftball.png",
     {293, 625},
     {295, 625}},
    {"SpaV_EyeRight_Back.png",
     "SpaV_RedRight_Color.png",
     "SpaV_EyeRightball.png",
     {475, 625},
     {475, 625}},
};

zr::Sprite* addStretched(zr::Node* parent, const char* file, int z, zr::Vec2 at) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(posX(), posY());
  sprite->setPosition(designPoint(at.x, at.y));
  parent->addChild(sprite, z);
  return sprite;
}

}  // namespace

zr::Sprite* SpaView::addFacePicture(const char* file, int z, zr::Vec2 at) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(meanScale());
  sprite->setPosition(designPoint(at.x, at.y));
  face_.layer->addChild(sprite, z);
  return sprite;
}

void SpaView::setFace() {
  addStretched(this, "SpaV_Background_i-pad.png", 0, {384, 512});
  addStretched(this, "SpaView_Panel_Base2.png", 52, {384, 152});

  face_.layer = zr::Layer::create();
  face_.layer->setPosition(designPoint(spa::kFaceLayerPosition.x, spa::kFaceLayerPosition.y));
  face_.layer->setScale(1.0f, spa::kFaceLayerScaleY);
  addChild(face_.layer, 0);

  for (int side = 0; side < 2; ++side) {
    const EyeParts& eye = kEyes[side];
    face_.eyeWhite[side] = addFacePicture(eye.white, 31, eye.whiteAt);
    face_.redEye[side] = addFacePicture(eye.red, 31, eye.whiteAt);
    face_.eyeBall[side] = addFacePicture(eye.ball, 31, eye.ballAt);
  }
  face_.face = addFacePicture("SpaV_Character_Back.png", 31, {383, 439});
  face_.hairTowel = addFacePicture("SpaV_Hair_Towel.png", 35, {374, 698});
  face_.belowEyes = addFacePicture("SpaV_Below_Eyes.png", 31, {390, 607});
  face_.eyelash = addFacePicture("SpaV_Eyelash.png", 35, {384, 637});
  face_.eyebrow = addFacePicture("SpaV_Eyebrow.png", 35, {385, 681});
  face_.closedEyes = addFacePicture("SpaV_Closed_Eyes.png", 35, {384, 646});
  for (int k = 0; k < spa::kHairCount; ++k) {
    const std::string n = std::to_string(k + 1);
    face_.leftHair[k] =
        addFacePicture(("SpaV_EyeBrow_Left" + n + ".png").c_str(), 50, spa::kLeftHairs[k]);
    face_.rightHair[k] =
        addFacePicture(("SpaV_EyeBrow_Right" + n + ".png").c_str(), 50, spa::kRightHairs[k]);
  }
}
