#pragma once
// The activity chooser: a village street in which five animated vignettes stand for the
// five activities. A tap on a vignette sets whichLevel and opens that activity 0.7 s
// later; the home button returns to the title screen.
#include <array>
#include <vector>

#include "engine/core/layer.h"

namespace zr {
class Scene;
class Sprite;
}  // namespace zr
class ParticleSetup;

class LevelScreen : public zr::Layer {
 public:
  ZR_CREATE_FUNC(LevelScreen)
  static zr::Scene* scene();
  bool init() override;

  void addDisplay();
  void setKeypadTouch();
  void toolEffect();
  void funOpacity();
  void funOpacity1();
  void openView();

  void onTouchesBegan(const zr::TouchList& touches) override;
  void onTouchesMoved(const zr::TouchList& touches) override;
  void onTouchesEnded(const zr::TouchList& touches) override;
  void onKeyBackClicked() override;

  // Picture k (1-based, in table order) of vignette n (1 to 5).
  zr::Sprite* vignettePicture(int n, int k) const;
  zr::Sprite* homeButton() const { return home_; }
  zr::Sprite* background() const { return background_; }

  static constexpr const char* kMusic = "LEVEL  SCRREN.mp3";
  static constexpr const char* kClickSound = "Other button.mp3";

 private:
  void buildScenery();
  void buildVignettes();
  zr::Sprite* addPicture(const std::string& file, float x, float y, int z);
  void fadeStep(int& counter, int vignette);
  void tapVignette(int n);
  void tapHome();

  zr::Sprite* background_ = nullptr;
  zr::Sprite* home_ = nullptr;
  ParticleSetup* particles_ = nullptr;
  std::array<std::vector<zr::Sprite*>, 5> vignettes_;
  zr::Vec2 lastTouch_;
  int fadeCount1_ = 0;
  int fadeCount3_ = 0;
};
