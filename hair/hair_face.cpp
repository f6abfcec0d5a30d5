/*
 * Builds the salon girl's face out of sprites on a layer and afterwards changes only their
 * pictures. build() must run before show() or blink(), which use the sprite pointers it stores;
 * show() swaps eyebrows and lips from one table row, and blink() plays both eyelids' frames.
 */
#include "hair/hair_face.h"

#include "effects/frame_animation.h"
#include "engine/core/sprite.h"
#include "hair/hair_layout.h"
#include "shell/design_scale.h"

namespace hair {
namespace {

struct Look {
  const char* eyebrows;
  const char* lips;
};

// Expression n at index n.
constexpr Look kLooks[] = {
    {"HS_eyebrow_normal.png", "HS_Normal_Lips.png"},
    {"HS_eyebrow_happy.png", "HS_Happy_Lips.png"},
    {"HS_eyebrow_engry.png", "HS_Angry_Lips.png"},
    {"HS_eyebrow_sad.png", "HS_Sad_Lips.png"},
};

// First index the side (0 left, 1 right), second the frame in playing order. The last frame is
// also the picture build() starts with, so a blink ends on the resting lid.
constexpr const char* kLidFrames[2][2] = {{"HS_eyeani_2_L.png", "HS_eyeani_1_L.png"},
                                          {"HS_eyeani_2_R.png", "HS_eyeani_1_R.png"}};

zr::Sprite* add(zr::Node* layer, const char* file, zr::Vec2 at, int z) {
  zr::Sprite* s = zr::Sprite::create(file);
  s->setPosition(designPoint(at.x, at.y));
  s->setScale(posX(), posY());
  layer->addChild(s, z);
  return s;
}

}  // namespace

void SalonFace::build(zr::Node* layer) {
  eyeBack_[0] = add(layer, "HS_LEye_Back.png", kLeftEyeBackAt, kEyeBackZ);
  eyeBack_[1] = add(layer, "HS_REye_Back.png", kRightEyeBackAt, kEyeBackZ);
  eyeball_[0] = add(layer, "HS_LEyeball.png", kLeftEyeballAt, kEyeballZ);
  eyeball_[1] = add(layer, "HS_REyeball.png", kRightEyeballAt, kEyeballZ);
  body_ = add(layer, "HS_body.png", kBodyAt, kFaceZ);
  face_ = add(layer, "HS_face.png", kFaceAt, kFaceZ);
  eyebrows_ = add(layer, kLooks[0].eyebrows, kEyebrowsAt, kFaceZ);
  lips_ = add(layer, kLooks[0].lips, kLipsAt, kFaceZ);
  eyelid_[0] = add(layer, kLidFrames[0][1], kLeftEyelidAt, kFaceZ);
  eyelid_[1] = add(layer, kLidFrames[1][1], kRightEyelidAt, kFaceZ);
}

void SalonFace::show(Expression expression) {
  // The enum's value is the row index, so Expression and kLooks must keep the same order: Sad is
  // 3, the fourth row.
  const Look& look = kLooks[static_cast<int>(expression)];
  eyebrows_->setTexture(look.eyebrows);
  lips_->setTexture(look.lips);
}

void SalonFace::blink() {
  for (int side = 0; side < 2; ++side)
    eyelid_[side]->runAction(frameAnimation({kLidFrames[side][0], kLidFrames[side][1]}, 0.15f));
}

}  // namespace hair
