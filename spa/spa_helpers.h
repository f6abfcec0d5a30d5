#pragma once
// Small node helpers the spa's files share.
#include "engine/core/node.h"
#include "spa/spa_layout.h"

namespace zr {
class ParticleSystem;
}

namespace spa {

// A picture no longer in use goes far off-screen rather than away.
inline void park(zr::Node* node) {
  node->setPosition(kOffScreen);
}

inline void hideAndPark(zr::Node* node) {
  node->setVisible(false);
  park(node);
}

// Scale to 1.1 in 0.5 s, back to 1.0 in 0.5 s, forever.
void pulse(zr::Node* node);

// A little burst where a pimple or a hair was, at its own position cut to whole numbers,
// added to `parent` at z 10.
void addBurst(zr::Node* parent, const char* file, zr::Vec2 at);

// A particle system from its file, off-screen, added to `parent` at z; stopped unless
// `running`.
zr::ParticleSystem* addParticles(zr::Node* parent, const char* file, int z, bool running = false);

}  // namespace spa
