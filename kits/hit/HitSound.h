#pragma once
// A clip played once from a point: a short-lived object named "HitSound" at the point carries the
// source and removes itself once the clip has had its length in game seconds (longer when the game
// is slowed or paused, which only keeps a silent object around a while).
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace rw {

class HitSound {
public:
    // `point` in world metres; `volume` in [0, 1]. Returns the object made, or null when `clip` is null.
    static GameObject* PlayAtPoint(const AudioClipPtr& clip, Vector3 point, float volume = 1.0f);
};

}  // namespace rw
