#pragma once
// A particle system as a node of the tree: an emitter loaded from a particle file,
// advanced by the node's per-frame update while it is in the running scene, and drawn
// as one picture per particle with the file's blend function.
//
// Particles live in the parent's space (the customary "free" position type): each is
// born where the system stands and stays there when the system moves later. The
// system's own scale and rotation apply to each particle about the point where it was
// born, so a system scaled by the layout factors draws its particles scaled.
//
// A missing or broken file gives an empty system (no particles, never active) and one
// log line. The picture is the file's textureFileName through the texture cache (its
// placeholder when that picture is missing) or, when the file names none, a soft
// white dot.
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/texture.h"
#include "engine/particles/particle_emitter.h"

namespace zr {

class ParticleSystem : public Node {
 public:
  // `file` is read from the asset directory unless it is an absolute path.
  static ParticleSystem* create(const std::string& file);
  static ParticleSystem* createWithConfig(const ParticleConfig& config);
  ~ParticleSystem() override;

  // Starts emitting again from the beginning (live particles are dropped).
  void resetSystem();
  // Stops emitting; live particles finish their lives.
  void stopSystem();
  bool isActive() const { return emitter_.isActive(); }
  size_t getParticleCount() const { return emitter_.particles().size(); }
  const ParticleEmitter& getEmitter() const { return emitter_; }

  void setBlendFunc(BlendFunc blend) { blend_ = blend; }
  BlendFunc getBlendFunc() const { return blend_; }
  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_; }
  // The picture each particle shows (the soft dot when there is no texture).
  const Image& particleImage() const;

  void update(float dt) override;
  void visit(Canvas& canvas, const Affine& parentToTarget) override;
  void draw(Canvas& canvas, const Affine& nodeToTarget) override;

 protected:
  explicit ParticleSystem(const ParticleConfig& config);

 private:
  ParticleEmitter emitter_;
  BlendFunc blend_;
  Texture2D* texture_ = nullptr;  // retained
  Affine parentToTarget_;         // of the visit under way
  std::vector<DrawItem> items_;   // reused from frame to frame
};

// The customary name of the same node.
using ParticleSystemQuad = ParticleSystem;

}  // namespace zr
