// The spa's backdrop and the face layer with the girl's eyes, face, towel and brows.
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "spa/spa_view.h"

namespace {

zr::Sprite* addStretched(zr::Node* parent, const char* file, int z, zr::Vec2 at) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(posX(), posY());
  sprite->setPosition(designPoint(at.x, at.y));
  parent->addChild(sprite, z);
  return sprite;
}

}  // namespace

zr::Sprite* SpaView::addFacePicture(const spa::FacePicture& picture) {
  return addFacePicture(picture.file, picture.z, picture.at);
}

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

  // Left, then right: each eye's white, its red overlay, then the eyeball.
  for (int side = 0; side < 2; ++side) {
    face_.eyeWhite[side] = addFacePicture(spa::kEyeWhites[side]);
    face_.redEye[side] = addFacePicture(spa::kRedEyes[side]);
    face_.eyeBall[side] = addFacePicture(spa::kEyeBalls[side]);
  }
  face_.face = addFacePicture(spa::kFace);
  face_.hairTowel = addFacePicture(spa::kHairTowel);
  face_.belowEyes = addFacePicture(spa::kBelowEyes);
  face_.eyelash = addFacePicture(spa::kEyelash);
  face_.eyebrow = addFacePicture(spa::kEyebrow);
  face_.closedEyes = addFacePicture(spa::kClosedEyes);
  for (int k = 0; k < spa::kHairCount; ++k) {
    const std::string n = std::to_string(k + 1);
    face_.leftHair[k] =
        addFacePicture(("SpaV_EyeBrow_Left" + n + ".png").c_str(), 50, spa::kLeftHairs[k]);
    face_.rightHair[k] =
        addFacePicture(("SpaV_EyeBrow_Right" + n + ".png").c_str(), 50, spa::kRightHairs[k]);
  }
}
