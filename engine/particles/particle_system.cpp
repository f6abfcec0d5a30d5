/*
 * Joins a ParticleEmitter to the node tree. update() advances it at the node's current position,
 * and draw() turns each visible particle into a DrawItem and sends them to the canvas as one
 * batch. visit() has to come before draw(), because it stores the parent's transform that draw()
 * builds on.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "engine/core/texture_cache.h"
#include "engine/services/platform.h"

namespace zr {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180;

// A 32 x 32 white dot, opaque in the middle and fading to nothing at the rim.
const Image& softDot() {
  // Built on first use and shared by the systems without a texture; being static, it outlives the
  // references that particleImage() hands out.
  static const Image dot = [] {
    constexpr int kSize = 32;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // The half samples the centre of a pixel: column 0 maps to -0.96875 and column 31 to
        // 0.96875, so the dot is symmetric.
        float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        // Squaring softens the fall-off: halfway to the rim, a is 0.5 and v is 64, not 128.
        auto v = static_cast<uint32_t>(a * a * 255 + 0.5f);
        // White with premultiplied alpha has the same value in all four channels.
        img.at(x, y) = packArgb(v, v, v, v);
      }
    }
    return img;
  }();
  return dot;
}

std::string assetPathOf(const std::string& file) {
  return !file.empty() && file[0] == '/' ? file : platform().assetPath(file);
}

uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
  ParticleConfig config;
  // The result can be ignored, since a failed load leaves a configuration that emits nothing.
  loadParticleConfig(assetPathOf(file), config);
  return createWithConfig(config);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
  auto* system = autoreleased(new ParticleSystem(config));
  if (!config.textureFileName.empty()) {
    system->setTexture(
        Director::getInstance()->getTextureCache()->addImage(config.textureFileName));
  }
  return system;
}

ParticleSystem::ParticleSystem(const ParticleConfig& config)
    : emitter_(config, particleRandom().next()), blend_(config.blend) {
  scheduleUpdate();
}

ParticleSystem::~ParticleSystem() {
  if (texture_) texture_->release();
}

void ParticleSystem::setTexture(Texture2D* texture) {
  assignRetained(texture_, texture);
}

const Image& ParticleSystem::particleImage() const {
  return texture_ ? texture_->image() : softDot();
}

void ParticleSystem::resetSystem() {
  emitter_.reset();
}

void ParticleSystem::stopSystem() {
  emitter_.stop();
}

void ParticleSystem::update(float dt) {
  emitter_.update(dt, getPosition());
}

void ParticleSystem::visit(Canvas& canvas, const Affine& parentToTarget) {
  parentToTarget_ = parentToTarget;
  Node::visit(canvas, parentToTarget);
}

void ParticleSystem::draw(Canvas& canvas, const Affine&) {
  const auto& particles = emitter_.particles();
  const Image& image = particleImage();
  // An image without width or height would divide by zero in the scaling below.
  if (particles.empty() || getOpacity() == 0 || image.width <= 0 || image.height <= 0) return;
  // A picture cannot be read and drawn into at once, so nothing is drawn onto itself.
  if (&image == &canvas.target()) return;
  // The system's scale and rotation, without its position: particles carry their own.
  Affine linear = getNodeToParentTransform();
  linear.tx = linear.ty = 0;
  const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  const Affine centre = Affine::translation(-w / 2, -h / 2);
  const Color3B tint = getColor();
  items_.clear();
  for (const auto& p : particles) {
    uint8_t alpha = toByte(p.color.a * getOpacity() / 255.0f);
    if (p.size <= 0 || alpha == 0) continue;
    DrawItem item;
    item.image = &image;
    // Read from right to left: centre the picture, scale it to p.size on both sides, spin it, move
    // it to its place, apply the system's scale and rotation, then shift to the birth point in the
    // parent. The angle is negated because p.rotation counts clockwise.
    item.transform = parentToTarget_ * Affine::translation(p.origin.x, p.origin.y) * linear *
                     Affine::translation(p.pos.x, p.pos.y) *
                     Affine::rotation(-p.rotation * kDegrees) *
                     Affine::scaling(p.size / w, p.size / h) * centre;
    item.color = {static_cast<uint8_t>(toByte(p.color.r) * tint.r / 255),
                  static_cast<uint8_t>(toByte(p.color.g) * tint.g / 255),
                  static_cast<uint8_t>(toByte(p.color.b) * tint.b / 255)};
    item.opacity = alpha;
    item.blend = blend_;
    items_.push_back(item);
  }
  if (!items_.empty()) canvas.drawBatch(items_.data(), items_.size());
}

}  // namespace zr
