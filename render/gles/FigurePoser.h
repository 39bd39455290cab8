#pragma once
// Which pose a figure is drawn in, read from what its object is doing: a shot bird's clips (falling,
// then lying), a flock bird's flight, the state of an Animator on the figure or above it (deer, dog,
// the cut-scene people), how fast its walker goes (a deer trots between its walk and its flight; a
// dog with a bird in its mouth carries it); failing all of these, the renderer's own hint.
// Loops run on game time (slow motion slows the legs), offset per object so a herd does not step in
// lockstep.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/visual/MeshRenderer.h"

namespace rw {

class FigurePoser {
public:
    struct Pose {
        std::string_view name;  // "" for the figure's default look
        float time = 0;         // seconds into the pose
    };
    // `r` draws the figure on `g`; the search looks at `g` and two objects above it.
    static Pose Of(const MeshRenderer& r, const GameObject& g);
    // The art pose an animator state stands for ("Walking" -> "walk"); empty when it names none.
    static std::string_view ForState(std::string_view state);
    // Walker speeds (metres per second) from which a figure walks and runs.
    static constexpr float kWalkSpeed = 0.2f, kRunSpeed = 2.5f;
    // A deer between these speeds trots; faster it bounds away.
    static constexpr float kTrotSpeed = 2.5f, kBoundSpeed = 4.5f;
    // Metres from its landing spot within which a bird brakes to land.
    static constexpr float kLandingDistance = 4.0f;
};

}  // namespace rw
