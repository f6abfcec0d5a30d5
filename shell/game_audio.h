#pragma once
// The audio engine the game plays through: the platform's, or a silent one when the
// host plugged none in, so that no screen has to test for it.
#include "engine/sound/audio.h"

zr::AudioEngine& gameAudio();
