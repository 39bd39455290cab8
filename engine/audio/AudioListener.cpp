/*
 * Stores the listener gain, testing for NaN first because clamping would let it through.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace rw {

void AudioListener::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace rw
