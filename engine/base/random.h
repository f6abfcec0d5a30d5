#pragma once
// The game's one source of randomness: uniform unsigned 32-bit values. Tests seed it or
// feed it a fixed sequence (fed values are used first, in order, then the generator
// continues from its seed), so every random branch can be forced.
#include <cstdint>
#include <deque>
#include <vector>

namespace zr {

class Random {
 public:
  explicit Random(uint32_t seed = 1) { this->seed(seed); }
  void seed(uint32_t seed);
  void feed(const std::vector<uint32_t>& values);
  uint32_t next();
  // A value in [0, 1]: next() / 4294967295, the reduction the game uses for durations.
  double nextUnit() { return next() / 4294967295.0; }

 private:
  uint64_t state_ = 0;
  std::deque<uint32_t> fed_;
};

// The process-wide source the game draws from.
Random& rng();

}  // namespace zr
