#pragma once
// The moves a cut-scene figure can be told to make. Each value's name is also the animator trigger
// that starts the move, so the names are kept exactly as the figures' controllers spell them.
#include <string_view>

namespace rw {

// The father's and the player's figures.
enum class AnimationPlay { Idle = 0, Walk = 1, Listen = 2, Talk = 3, ExcitedJump = 4, Driving = 5, Sit = 6 };

// The trigger name of a move; empty for a value outside the enumeration.
std::string_view TriggerName(AnimationPlay move);

}  // namespace rw
