#pragma once
// A frame animation of picture files as one action (the engine's Animate): shows each
// picture for `delay` seconds, in order; the last picture stays.
#include <string>
#include <vector>

#include "engine/core/action.h"

zr::FiniteTimeAction* frameAnimation(const std::vector<std::string>& pictures, float delay);
