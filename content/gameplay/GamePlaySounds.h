#pragma once
// Stand-in clips for the sounds content/art does not make yet (the praise and miss voices, the scope,
// a body hit). Each is a short soft tone with a fade, so mixing stays clean.
#include <string>

#include "engine/audio/AudioClip.h"

namespace rw {

class GamePlaySounds {
public:
    // `seconds` of real time at pitch 1, > 0; `hz` the tone, > 0.
    static AudioClipPtr Clip(const std::string& name, float seconds, float hz);
};

}  // namespace rw
