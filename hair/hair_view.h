#pragma once
// The salon's hair on screen: one sprite per strand, the bubble and drop batches, the
// tools that follow the finger and the hit dot. Each frame (and after each tool move) the
// sprites take the model's state; the view keeps no state of its own beyond what it last
// showed.
#include <array>
#include <vector>

#include "hair/hair_model.h"

namespace zr {
class Node;
class ParticleSystem;
class Sprite;
class SpriteBatchNode;
}  // namespace zr

namespace hair {

class HairView {
 public:
  // Creates what follows the finger and the hit dot in the scene's order (hit dot, shampoo
  // hand, towel, shower head, shower water, dryer particle, grower particle).
  void buildTools(zr::Node* layer, const HairModel& model);
  // The two pools (drops first) at their z-order.
  void buildPools(zr::Node* layer);
  // One sprite per strand, front strands first.
  void buildStrands(zr::Node* layer, const HairModel& model);

  // Sprites take the model's strands, pools and tool places; new pieces and sparkles
  // are shown (and the model's list of them emptied).
  void sync(HairModel& model);

  // Every present strand alternates the two pictures of its kind, each at its own pace.
  void startFlutter(const HairModel& model);
  // Stops every strand's actions (the picture stays on the frame it shows).
  void stopStrandActions();

  zr::Sprite* strandSprite(Side side, int i) const {
    return side == Side::Front ? front_[i] : back_[i];
  }
  zr::Sprite* hitDot() const { return hitDot_; }
  zr::Sprite* shampooHand() const { return shampooHand_; }
  zr::Sprite* towel() const { return towel_; }
  zr::Sprite* showerHead() const { return showerHead_; }
  zr::ParticleSystem* showerWater() const { return showerWater_; }
  zr::ParticleSystem* dryer() const { return dryer_; }
  zr::ParticleSystem* grower() const { return grower_; }
  zr::SpriteBatchNode* bubblePool() const { return bubbles_; }
  zr::SpriteBatchNode* dropPool() const { return drops_; }

 private:
  struct Shown {
    uint32_t zSerial = 0;
    uint32_t pictureSerial = 0;
  };
  void syncStrands(const HairModel& model, Side side);
  void syncPool(const Pool& pool, zr::SpriteBatchNode* batch, std::vector<zr::Sprite*>& shown,
                float unit);
  void showFlourishes(HairModel& model);

  zr::Node* layer_ = nullptr;
  std::array<zr::Sprite*, kMaxStrands> front_{}, back_{};
  std::array<Shown, kMaxStrands> frontShown_{}, backShown_{};
  zr::SpriteBatchNode* bubbles_ = nullptr;
  zr::SpriteBatchNode* drops_ = nullptr;
  std::vector<zr::Sprite*> bubbleSprites_, dropSprites_;  // in tag order
  std::vector<zr::Sprite*> scratch_;                      // the next list while syncing
  zr::Sprite* hitDot_ = nullptr;
  zr::Sprite* shampooHand_ = nullptr;
  zr::Sprite* towel_ = nullptr;
  zr::Sprite* showerHead_ = nullptr;
  zr::ParticleSystem* showerWater_ = nullptr;
  zr::ParticleSystem* dryer_ = nullptr;
  zr::ParticleSystem* grower_ = nullptr;
};

}  // namespace hair
