#pragma once
// kits/tween, the public face: moves an object's local position to a target over a duration.
// Tweens advance once a frame in the Animation phase by seconds of game time (a paused game holds
// them, slow motion slows them), move the object whether or not it is active, and end exactly on
// the target. A tween whose object is destroyed ends quietly. Main thread only.
#include <cstdint>

#include "engine/core/GameObject.h"

namespace rw {

enum class Ease { Linear, OutQuad, InOutQuad };

class Tween {
public:
    using Id = uint64_t;  // 0 is never a tween
    static constexpr Ease kDefaultEase = Ease::Linear;

    // From the object's local position now to `to` (local, metres) over `seconds` (>= 0; 0 jumps at
    // once) of game time. A move already running on the same object is replaced.
    static Id MoveLocal(GameObject* target, Vector3 to, float seconds, Ease ease = kDefaultEase);
    static void Cancel(Id id);
    static void Cancel(GameObject* target);
    static bool IsRunning(Id id);
    static bool IsTweening(const GameObject* target);
    // Progress along the curve for t in [0, 1] (clamped): 0 at the start, 1 at the end.
    static float Evaluate(Ease ease, float t);
};

}  // namespace rw
