#pragma once
// A deer's states. The names are also the animator triggers fired on entering them.
#include <string_view>

namespace rw {

enum class Ai_State { Idle = 0, Walking = 1, Runing = 2, Drinking = 3, Dead = 4, Dispersed = 5, Aimed = 6 };

constexpr std::string_view Ai_StateName(Ai_State s) {
    switch (s) {
        case Ai_State::Idle: return "Idle";
        case Ai_State::Walking: return "Walking";
        case Ai_State::Runing: return "Runing";
        case Ai_State::Drinking: return "Drinking";
        case Ai_State::Dead: return "Dead";
        case Ai_State::Dispersed: return "Dispersed";
        case Ai_State::Aimed: return "Aimed";
    }
    return "";
}

}  // namespace rw
