#pragma once
// A legacy clip: a named motion of a known length that the renderer poses by name and time.
#include <string>

namespace rw {

enum class WrapMode { Once, Loop };

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds of game time [> 0]
    WrapMode wrapMode = WrapMode::Once;
};

}  // namespace rw
