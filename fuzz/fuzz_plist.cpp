// Feeds arbitrary bytes to the particle-file reader and runs what it accepts for a
// second of frames: no crash, no sanitizer report, and bounded work whatever the
// numbers in the file.
#include <cstddef>
#include <cstdint>

#include "engine/particles/particle_config.h"
#include "engine/particles/particle_emitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zr::ParticleConfig config;
  std::string error;
  if (!zr::parseParticleConfig(data, size, config, &error)) return 0;
  zr::ParticleEmitter emitter(config, 1);
  for (int frame = 0; frame < 60; ++frame) {
    emitter.update(1.0f / 60, {static_cast<float>(frame), 0});
    if (frame == 30) emitter.stop();
  }
  return 0;
}
