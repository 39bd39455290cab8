#pragma once
// A place where one bird sits. Catching picks the nearest flying bird of the controller's flock after
// a delay; release sends it back up.
#include <functional>

#include "engine/core/GameObject.h"

namespace rw {

class FlockMember;
class LandingSpotController;

class LandingSpot : public Component {
    RW_COMPONENT(LandingSpot)
public:
    Handle<LandingSpotController> controller;
    // Installed by the game: the controller a spot should use, or null to keep its own.
    static inline std::function<LandingSpotController*()> controllerProvider;

    // Catches a bird after `delay` seconds of game time.
    void StartCatching(float delay);
    // Catches a bird after a delay drawn between min and max seconds.
    void StartCatching(float minDelay, float maxDelay);
    // Puts the nearest free bird on the spot at once.
    void LandInstantly();
    void ReleaseAfter(float delay);
    void ReleaseBird();
    FlockMember* bird() const { return bird_.get(); }
    bool hasBird() const { return static_cast<bool>(bird_); }

    void Start() override;

private:
    friend class FlockMember;
    Routine catchAfter(float delay, bool instant);
    bool tryCatch(bool instant);
    Handle<FlockMember> bird_;
};

}  // namespace rw
