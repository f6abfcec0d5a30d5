#pragma once
// A frame animation as one action: shows each picture for `delay` seconds, in order;
// the last picture stays.
#include <string>
#include <vector>

#include "engine/core/action.h"

zr::FiniteTimeAction* frameAnimation(const std::vector<std::string>& pictures, float delay);
