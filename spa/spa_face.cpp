// The spa's backdrop and the face layer with the girl's eyes, face, towel and brows.
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "spa/spa_view.h"

namespace {

// Scales width and height separately, so the picture follows the screen's proportions;
// addFacePicture uses one mean scale instead, which keeps the shape of what it draws.
zr::Sprite* addStretched(zr::Node* parent, const char* file, int z, zr::Vec2 at) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(posX(), posY());
  sprite->setPosition(designPoint(at.x, at.y));
  parent->addChild(sprite, z);
  return sprite;
}

}  // namespace

zr::Sprite* spa::addFacePicture(SpaModel& m, const FacePicture& picture) {
  return addFacePicture(m, picture.file, picture.z, picture.at);
}

// Adds to the face layer, so setFace must have created that layer first. The position is in design
// units within the layer, and the layer's own offset and vertical scale come on top.
zr::Sprite* spa::addFacePicture(SpaModel& m, const char* file, int z, zr::Vec2 at) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(meanScale());
  sprite->setPosition(designPoint(at.x, at.y));
  m.face.layer->addChild(sprite, z);
  return sprite;
}

void spa::setFace(SpaModel& m) {
  addStretched(m.view, "SpaV_Background_i-pad.png", 0, {384, 512});
  addStretched(m.view, "SpaView_Panel_Base2.png", 52, {384, 152});

  m.face.layer = zr::Layer::create();
  m.face.layer->setPosition(designPoint(spa::kFaceLayerPosition.x, spa::kFaceLayerPosition.y));
  m.face.layer->setScale(1.0f, spa::kFaceLayerScaleY);
  // The layer shares z 0 with the background and is added after it, so it is drawn over it; the
  // panel at 52 covers both.
  m.view->addChild(m.face.layer, 0);

  // Left, then right: each eye's white, its red overlay, then the eyeball.
  for (int side = 0; side < 2; ++side) {
    m.face.eyeWhite[side] = addFacePicture(m, spa::kEyeWhites[side]);
    m.face.redEye[side] = addFacePicture(m, spa::kRedEyes[side]);
    m.face.eyeBall[side] = addFacePicture(m, spa::kEyeBalls[side]);
  }
  m.face.face = addFacePicture(m, spa::kFace);
  m.face.hairTowel = addFacePicture(m, spa::kHairTowel);
  m.face.belowEyes = addFacePicture(m, spa::kBelowEyes);
  m.face.eyelash = addFacePicture(m, spa::kEyelash);
  m.face.eyebrow = addFacePicture(m, spa::kEyebrow);
  m.face.closedEyes = addFacePicture(m, spa::kClosedEyes);
  for (int k = 0; k < spa::kHairCount; ++k) {
    // File numbers start at 1 while the arrays start at 0: k = 0 loads "SpaV_EyeBrow_Left1.png"
    // into leftHair[0]. The hairs keep a scale above 0 until the tweezers pluck them.
    const std::string n = std::to_string(k + 1);
    m.face.leftHair[k] =
        addFacePicture(m, ("SpaV_EyeBrow_Left" + n + ".png").c_str(), 50, spa::kLeftHairs[k]);
    m.face.rightHair[k] =
        addFacePicture(m, ("SpaV_EyeBrow_Right" + n + ".png").c_str(), 50, spa::kRightHairs[k]);
  }
}
