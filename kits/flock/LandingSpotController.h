#pragma once
// Commands the landing spots among its children: land all, scare all, optional automatic catching.
#include <functional>

#include "engine/core/GameObject.h"

namespace rw {

class FlockController;

class LandingSpotController : public Component {
    RW_COMPONENT(LandingSpotController)
public:
    Handle<FlockController> _flock;
    bool landOnStart = false;
    float autoCatchDelayMin = 0, autoCatchDelayMax = 0;  // seconds; min > 0 turns automatic catching on

    // Installed by the game: the flock to use when none is assigned.
    static inline std::function<FlockController*()> defaultFlock;
    // Installed by the game: runs at the start of every ScareAll, before any bird is released.
    static inline std::function<void(LandingSpotController&)> onScare;

    // Every spot starts catching a bird after a delay drawn between 0 and 2 s.
    void LandAll();
    // Every spot releases its bird after a delay drawn between 0 and 3 s.
    void ScareAll();
    int landedCount() const;

    void Start() override;

private:
    Routine instantLand(float delay);
};

}  // namespace rw
