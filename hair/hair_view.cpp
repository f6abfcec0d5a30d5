/*
 * Puts the hair model on screen and keeps the sprites in step with it. The build methods create
 * the nodes once; after that sync compares each sprite with the model and writes only what
 * differs. Bubbles and drops are matched to their sprites by tag, while cut pieces and sparkles
 * become short-lived sprites that remove themselves. The flutter runs as actions on the strand
 * sprites, so buildStrands has to come before startFlutter.
 */
#include "hair/hair_view.h"

#include "effects/frame_animation.h"
#include "engine/base/random.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/sprite.h"
#include "engine/core/sprite_batch_node.h"
#include "engine/particles/particle_system.h"

namespace hair {
namespace {

zr::Sprite* addSprite(zr::Node* layer, const char* file, int z) {
  zr::Sprite* s = zr::Sprite::create(file);
  layer->addChild(s, z);
  return s;
}

zr::ParticleSystem* addParticles(zr::Node* layer, const char* file, int z, zr::Vec2 at) {
  zr::ParticleSystem* p = zr::ParticleSystem::create(file);
  p->setPosition(at);
  layer->addChild(p, z);
  return p;
}

void place(zr::Node* node, zr::Vec2 at) {
  if (node->getPosition() != at) node->setPosition(at);
}

void placeZ(zr::Node* node, int z) {
  // Reordering goes through the parent, so a node without one is left alone.
  if (node->getLocalZOrder() != z && node->getParent()) node->getParent()->reorderChild(node, z);
}

}  // namespace

void HairView::buildTools(zr::Node* layer, const HairModel& model) {
  layer_ = layer;
  const ToolPlaces& at = model.places();
  const Scales& k = model.scales();
  hitDot_ = addSprite(layer, "Black_Dot.png", kHitDotZ);
  hitDot_->setPosition(at.hitDot);
  hitDot_->setScale(k.x, k.y);
  shampooHand_ = addSprite(layer, "ShampooHand.png", kShampooHandZ);
  shampooHand_->setPosition(at.shampooHand);
  towel_ = addSprite(layer, "HS_Towel_on_Use.png", kTowelZ);
  towel_->setPosition(at.towel);
  towel_->setScale(k.x, k.y);
  showerHead_ = addSprite(layer, "HS_Shower.png", kShowerZ);
  showerHead_->setAnchorPoint(kShowerAnchor);
  showerHead_->setPosition(at.showerHead);
  showerWater_ = addParticles(layer, "Shower2New.plist", kShowerWaterZ, at.showerWater);
  dryer_ = addParticles(layer, "DrierNew.plist", kDryerZ, at.dryer);
  grower_ = addParticles(layer, "HairOilParticalNew.plist", kGrowerZ, at.grower);
}

void HairView::buildPools(zr::Node* layer) {
  drops_ = zr::SpriteBatchNode::create("sprywater.png", 500);
  layer->addChild(drops_, kPoolZ);
  bubbles_ = zr::SpriteBatchNode::create("ShampooBubble.png", 500);
  layer->addChild(bubbles_, kPoolZ);
  // The scratch list is reserved too, because syncPool swaps it with the list it has just updated.
  for (auto* list : {&bubbleSprites_, &dropSprites_, &scratch_}) list->reserve(500);
}

void HairView::buildStrands(zr::Node* layer, const HairModel& model) {
  layer_ = layer;
  for (Side side : {Side::Front, Side::Back}) {
    const StrandSet& set = model.set(side);
    auto& sprites = side == Side::Front ? front_ : back_;
    auto& shown = side == Side::Front ? frontShown_ : backShown_;
    for (int i = 0; i < set.count; ++i) {
      const Strand& st = set.strands[i];
      // Every sprite starts with the Straight picture, and the strand's current serial is stored
      // as already shown. A kind set before this call therefore stays unseen until pictureSerial
      // changes again.
      zr::Sprite* s = zr::Sprite::create(firstPicture(Kind::Straight));
      s->setPosition(st.root);
      s->setScale(st.scaleX, st.scaleY);
      s->setAnchorPoint(set.anchor);
      s->setColor(st.tint);
      layer->addChild(s, st.z);
      sprites[i] = s;
      shown[i] = {st.zSerial, st.pictureSerial};
    }
  }
}

void HairView::syncStrands(const HairModel& model, Side side) {
  const StrandSet& set = model.set(side);
  auto& sprites = side == Side::Front ? front_ : back_;
  auto& shown = side == Side::Front ? frontShown_ : backShown_;
  for (int i = 0; i < set.count; ++i) {
    const Strand& st = set.strands[i];
    zr::Sprite* s = sprites[i];
    if (!s) continue;
    if (s->getRotation() != st.rotation) s->setRotation(st.rotation);
    if (s->getScaleX() != st.scaleX || s->getScaleY() != st.scaleY)
      s->setScale(st.scaleX, st.scaleY);
    if (s->getColor() != st.tint) s->setColor(st.tint);
    if (s->isVisible() != st.visible) s->setVisible(st.visible);
    // Serials are compared instead of z values, so a new request carrying the same z still
    // reorders the sprite.
    if (shown[i].zSerial != st.zSerial) {
      layer_->reorderChild(s, st.z);
      shown[i].zSerial = st.zSerial;
    }
    // The texture is replaced only on a new serial, so syncing during a flutter does not disturb
    // the frame being shown.
    if (shown[i].pictureSerial != st.pictureSerial) {
      s->setTexture(firstPicture(st.kind));
      shown[i].pictureSerial = st.pictureSerial;
    }
  }
}

// Both lists are in tag order: sprites of items that are gone go, new items get sprites.
void HairView::syncPool(const Pool& pool, zr::SpriteBatchNode* batch,
                        std::vector<zr::Sprite*>& shown, float unit) {
  // Walks the pool and the shown sprites together, which works only while both are in ascending
  // tag order. With sprites 3, 5, 8 and items 5, 8, 9, sprite 3 is removed, 5 and 8 are kept, and
  // 9 is created; sprites left over after the last item are removed at the end.
  scratch_.clear();
  std::size_t s = 0;
  for (const PoolItem& item : pool.items()) {
    while (s < shown.size() && shown[s]->getTag() < item.tag) batch->removeChild(shown[s++], false);
    zr::Sprite* sprite;
    if (s < shown.size() && shown[s]->getTag() == item.tag) {
      sprite = shown[s++];
    } else {
      // Children of a batch node must use the batch's own texture. The position is set only here,
      // so a later change to an item's place would not show.
      sprite = zr::Sprite::createWithTexture(batch->getTexture());
      sprite->setPosition(item.at);
      batch->addChild(sprite, 0, item.tag);
    }
    const float scale = pool.scaleOf(item) * unit;
    if (sprite->getScaleX() != scale) sprite->setScale(scale);
    scratch_.push_back(sprite);
  }
  while (s < shown.size()) batch->removeChild(shown[s++], false);
  // The scratch list now holds the old pointers, some to removed sprites; it is cleared at the
  // start of the next call before anything reads it.
  shown.swap(scratch_);
}

void HairView::showFlourishes(HairModel& model) {
  const float fall = 100 * model.scales().y;
  for (const Flourish& f : model.flourishes()) {
    zr::Sprite* s = zr::Sprite::create(f.picture);
    s->setPosition(f.at);
    s->setScale(f.scaleX, f.scaleY);
    s->setColor(f.tint);
    layer_->addChild(s, f.z);
    // A piece falls, turns and fades together for 0.5 s; with a y scale of 1, one starting at
    // height 600 ends at 500. The delay in the parallel sequence matches the fade, so the sprite
    // is removed only once it is invisible.
    if (f.type == Flourish::Type::Piece) {
      s->setAnchorPoint(kFrontAnchor);
      s->runAction(zr::Spawn::create(
          zr::FadeOut::create(0.5f), zr::MoveTo::create(0.5f, {f.at.x, f.at.y - fall}),
          zr::RotateTo::create(0.5f, f.spinTo),
          zr::Sequence::create(zr::DelayTime::create(0.5f), zr::RemoveSelf::create())));
    } else {
      s->runAction(zr::Spawn::create(
          zr::FadeOut::create(0.15f),
          zr::Sequence::create(zr::DelayTime::create(0.15f), zr::RemoveSelf::create())));
    }
  }
  // Without this the next sync would show the same pieces and sparkles again.
  model.flourishes().clear();
}

void HairView::sync(HairModel& model) {
  syncStrands(model, Side::Front);
  syncStrands(model, Side::Back);
  const float unit = model.scales().mean();
  if (bubbles_) syncPool(model.bubbles(), bubbles_, bubbleSprites_, unit);
  if (drops_) syncPool(model.drops(), drops_, dropSprites_, unit);
  if (layer_) showFlourishes(model);
  // buildTools creates the dot together with all the other tool nodes, so this one test covers
  // them all and lets sync run before the tools exist.
  if (!hitDot_) return;
  const ToolPlaces& at = model.places();
  place(hitDot_, at.hitDot);
  if (hitDot_->getScaleX() != at.hitDotScale) hitDot_->setScale(at.hitDotScale);
  place(shampooHand_, at.shampooHand);
  place(towel_, at.towel);
  placeZ(towel_, at.towelZ);
  place(showerHead_, at.showerHead);
  placeZ(showerHead_, at.showerZ);
  place(showerWater_, at.showerWater);
  place(dryer_, at.dryer);
  if (dryer_->getRotation() != at.dryerRotation) dryer_->setRotation(at.dryerRotation);
  place(grower_, at.grower);
}

void HairView::startFlutter(const HairModel& model) {
  for (Side side : {Side::Front, Side::Back}) {
    for (int i = 0; i < model.count(side); ++i) {
      const Strand& st = model.strand(side, i);
      // Visibility is not checked, so a present but hidden strand flutters too and is already
      // moving if it is shown again.
      if (!model.present(st)) continue;
      // Each strand draws its own frame time between 0.05 and 0.2 s, which keeps the strands from
      // flipping in unison. The loop has no end of its own and runs until stopStrandActions.
      const float delay = 0.05f + static_cast<float>(zr::rng().nextUnit()) * 0.15f;
      strandSprite(side, i)->runAction(zr::RepeatForever::create(
          frameAnimation({firstPicture(st.kind), secondPicture(st.kind)}, delay)));
    }
  }
}

// Walks every slot of both arrays, not just the strands in use, hence the null test. A strand
// stopped on its second picture keeps it until its pictureSerial changes.
void HairView::stopStrandActions() {
  for (auto* sprites : {&front_, &back_})
    for (zr::Sprite* s : *sprites)
      if (s) s->stopAllActions();
}

}  // namespace hair
