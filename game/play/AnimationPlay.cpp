/*
 * Turns a move into its animator trigger through a switch over the enumerators; the returned views
 * point at string literals, so they outlive any caller.
 */
#include "game/play/AnimationPlay.h"

namespace rw {

std::string_view TriggerName(AnimationPlay move) {
    switch (move) {
        case AnimationPlay::Idle: return "Idle";
        case AnimationPlay::Walk: return "Walk";
        case AnimationPlay::Listen: return "Listen";
        case AnimationPlay::Talk: return "Talk";
        case AnimationPlay::ExcitedJump: return "ExcitedJump";
        case AnimationPlay::Driving: return "Driving";
        case AnimationPlay::Sit: return "Sit";
    }
    return {};
}

}  // namespace rw
