/*
 * Creates the sprites of the tool panel and moves them between resting, selected and hidden.
 * Callers count tools, bottles and stages from 1, while the arrays start at 0. Selecting an item
 * starts an endless wiggle, and that running action is what marks it as selected for the shadows
 * and for the tap rules. So putBack has to run before a new selection, to end the old wiggle, and
 * checkShadow after it, because it reads which items are moving.
 */
#include "hair/hair_panel.h"

#include "engine/core/action_composite.h"
#include "engine/core/action_interval.h"
#include "engine/core/sprite.h"
#include "hair/hair_tool_table.h"
#include "shell/design_scale.h"

namespace hair {
namespace {

constexpr int kShowerTool = 3;

zr::Sprite* add(zr::Node* layer, const char* file, zr::Vec2 at, int z, float scale = 1) {
  zr::Sprite* s = zr::Sprite::create(file);
  s->setPosition(designPoint(at.x, at.y));
  s->setScale(scale * posX(), scale * posY());
  layer->addChild(s, z);
  return s;
}

// The offset is the cap's unscaled picture height over 3.5: a cap 70 high has its shadow 20 below
// its position.
zr::Vec2 bottleShadowAt(const zr::Sprite* cap) {
  return {cap->getPositionX(), cap->getPositionY() - cap->getContentSize().height / 3.5f};
}

// Never finishes by itself, so the sprite counts as moving until putBack stops its actions.
void wiggle(zr::Sprite* s) {
  s->runAction(zr::RepeatForever::create(
      zr::Sequence::create(zr::RotateTo::create(1.0f, -10), zr::RotateTo::create(1.0f, 10))));
}

void lift(zr::Sprite* s, float by) {
  s->runAction(zr::MoveTo::create(0.3f, {s->getPositionX(), s->getPositionY() + by * posY()}));
}

}  // namespace

void HairPanel::buildArrows(zr::Node* layer) {
  right_ = add(layer, "HS_Right_Arrow.png", kRightArrowAt, kArrowZ);
  left_ = add(layer, "HS_Left_Arrow.png", kLeftArrowAt, kArrowZ);
}

void HairPanel::buildTools(zr::Node* layer) {
  for (int k = 1; k <= kPanelToolCount; ++k)
    toolShadows_[k - 1] =
        add(layer, "HS_shadow.png", {kToolPlaces[k - 1].x, kToolShadowY}, kPanelZ);
  for (int k = 1; k <= kPanelToolCount; ++k) {
    tools_[k - 1] = add(layer, panelToolUse(k)->panelPicture, kToolPlaces[k - 1], kPanelToolZ);
    // HairSalon::init does not call showStage, so this line decides which tools the opening stage
    // shows.
    tools_[k - 1]->setVisible(k <= 3);
  }
}

void HairPanel::buildBottles(zr::Node* layer) {
  for (int b = 1; b <= kBottleCount; ++b) {
    const zr::Vec2 at = bottlePlace(b);
    bottleShadows_[b - 1] = add(layer, "HS_shadow.png", {at.x, at.y - kBottleSize.height / 3.5f},
                                kPanelZ, kBottleShadowScale);
    bottleShadows_[b - 1]->setVisible(false);
  }
  // The cap is added after its bottle at the same z, so it draws on top.
  for (int b = 1; b <= kBottleCount; ++b) {
    bottles_[b - 1] = add(layer, "HS_colour_bottle.png", bottlePlace(b), kPanelToolZ, kBottleScale);
    caps_[b - 1] =
        add(layer, "HS_colour_bottle_cap.png", bottlePlace(b), kPanelToolZ, kBottleScale);
    bottles_[b - 1]->setVisible(false);
    caps_[b - 1]->setVisible(false);
  }
  for (int b = 1; b <= kBottleCount; ++b) bottles_[b - 1]->setColor(kBottleColours[b - 1]);
}

// Actions stop first, since a lift still running would pull its item away from the restored place.
void HairPanel::putBack() {
  for (zr::Sprite* t : tools_) {
    t->stopAllActions();
    t->setRotation(0);
  }
  for (int b = 0; b < kBottleCount; ++b) {
    bottles_[b]->stopAllActions();
    caps_[b]->stopAllActions();
  }
  for (int k = 1; k <= kPanelToolCount; ++k) {
    const zr::Vec2 at = kToolPlaces[k - 1];
    tools_[k - 1]->setPosition(designPoint(at.x, at.y));
  }
  for (int b = 1; b <= kBottleCount; ++b) {
    const zr::Vec2 at = bottlePlace(b);
    bottles_[b - 1]->setPosition(designPoint(at.x, at.y));
    caps_[b - 1]->setPosition(designPoint(at.x, at.y));
  }
  for (int k = 1; k <= kPanelToolCount; ++k) {
    if (k == kShowerTool) continue;
    tools_[k - 1]->setRotation(0);
    tools_[k - 1]->setAnchorPoint({0.5f, 0.5f});
  }
  for (int b = 0; b < kBottleCount; ++b) {
    for (zr::Sprite* s : {bottles_[b], caps_[b]}) {
      s->setAnchorPoint({0.5f, 0.5f});
      s->setRotation(0);
    }
  }
  // Shadows come last because they are placed from the restored items. Their visibility is left to
  // checkShadow.
  for (int k = 1; k <= kPanelToolCount; ++k)
    toolShadows_[k - 1]->setPosition({tools_[k - 1]->getPositionX(), kToolShadowY * posY()});
  for (int b = 0; b < kBottleCount; ++b) bottleShadows_[b]->setPosition(bottleShadowAt(caps_[b]));
}

void HairPanel::checkShadow() {
  auto still = [](const zr::Sprite* s) {
    return s->isVisible() && s->numberOfRunningActions() == 0;
  };
  for (int i = 0; i < kPanelToolCount; ++i) toolShadows_[i]->setVisible(still(tools_[i]));
  for (int i = 0; i < kBottleCount; ++i) bottleShadows_[i]->setVisible(still(bottles_[i]));
}

void HairPanel::showStage(int stage) {
  const StageRow& row = kStages[stage - 1];
  for (int k = 1; k <= kPanelToolCount; ++k) {
    bool shown = false;
    for (int t : row.panelTools) shown = shown || t == k;
    tools_[k - 1]->setVisible(shown);
  }
  for (int b = 1; b <= kBottleCount; ++b) {
    // A firstBottle of 0 means a stage without bottles; 7 shows bottles 7 to 12.
    const bool shown = row.firstBottle != 0 && b >= row.firstBottle && b < row.firstBottle + 6;
    bottles_[b - 1]->setVisible(shown);
    caps_[b - 1]->setVisible(shown);
  }
}

void HairPanel::selectTool(int k, bool tapped) {
  zr::Sprite* t = tools_[k - 1];
  wiggle(t);
  lift(t, 1);
  if (tapped) t->setRotation(0);
  toolShadows_[k - 1]->setVisible(false);
  if (k == kShowerTool)
    lift(t, 35);
  else
    t->setAnchorPoint({0.5f, 0.3f});
}

void HairPanel::selectBottle(int b, bool tapped) {
  // Bottle and cap are separate sprites and stay together only because both get the same actions
  // and anchor.
  for (zr::Sprite* s : {bottles_[b - 1], caps_[b - 1]}) {
    wiggle(s);
    if (tapped)
      s->setRotation(0);
    else
      lift(s, 1);
    s->setAnchorPoint({0.5f, 0.3f});
  }
  bottleShadows_[b - 1]->setVisible(false);
}

// For these 0.3 s the arrow has a running action, so idleItemAt turns down a second tap.
void HairPanel::bounce(zr::Sprite* arrow) {
  arrow->runAction(zr::Sequence::create(zr::ScaleTo::create(0.15f, 0.9f * meanScale()),
                                        zr::ScaleTo::create(0.15f, meanScale())));
}

}  // namespace hair
