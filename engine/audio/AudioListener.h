#pragma once
// The one listener of a run: the global volume that scales every source except those that ignore
// it (music, typically), and where the ears are for sources heard from where they are. The pose is
// asked of a function (the main camera, as the boot wires it) each time the mixer takes the
// sources' settings, so it follows scene changes without anyone telling it. Main thread only.
#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace rw {

class AudioListener {
public:
    struct Pose {
        Vector3 position;  // world, metres
        Vector3 right;     // world unit vector pointing out of the right ear
    };

    // [0, 1]; values outside are clamped, NaN reads as 0. Default 1.
    static float volume() { return volume_; }
    static void SetVolume(float volume);

    // Nothing (or no function) means no ears in the world: positioned sources play as plain ones.
    static void SetPoseSource(std::function<std::optional<Pose>()> source) { poseSource_ = std::move(source); }
    static std::optional<Pose> pose() { return poseSource_ ? poseSource_() : std::nullopt; }

private:
    static inline float volume_ = 1.0f;
    static inline std::function<std::optional<Pose>()> poseSource_;
};

}  // namespace rw
