#pragma once
// Whether the engine's sound backend can decode a file: the asset checks ask this of
// every sound the game names. It decodes the whole file the way effects are decoded,
// with the mixer open on SDL's dummy driver (no device needed) unless it is open
// already. A file that decodes to no audio at all counts as broken.
#include <string>

namespace zr {

bool canDecodeSound(const std::string& path, std::string* why);

}  // namespace zr
