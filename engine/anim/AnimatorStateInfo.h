#pragma once
// A snapshot of the state an Animator is in, by value (it stays readable after the state changes).
#include <string>
#include <string_view>

namespace rw {

struct AnimatorStateInfo {
    std::string name;  // empty when the animator has no controller
    std::string tag;
    float length = 0;           // seconds of game time per play-through
    bool loop = false;
    float normalizedTime = 0;   // play-throughs so far: 0.5 halfway, 2.25 a quarter into the third loop

    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
    bool IsTag(std::string_view t) const { return !name.empty() && tag == t; }
};

}  // namespace rw
