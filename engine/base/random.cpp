#include "engine/base/random.h"

namespace zr {

void Random::seed(uint32_t seed) {
  state_ = 0x9E3779B97F4A7C15ull ^ seed;
  fed_.clear();
}

void Random::feed(const std::vector<uint32_t>& values) {
  fed_.insert(fed_.end(), values.begin(), values.end());
}

uint32_t Random::next() {
  if (!fed_.empty()) {
    uint32_t v = fed_.front();
    fed_.pop_front();
    return v;
  }
  // splitmix64: small, fast and well distributed; the high half is returned.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<uint32_t>(z >> 32);
}

Random& rng() {
  static Random r;
  return r;
}

}  // namespace zr
