#pragma once
// The player: ties the rig together (its walker, its camera) and carries what the level tells it:
// whether the level is restarting (input is then ignored) and teleports to markers.
#include "engine/core/GameObject.h"

namespace rw {

class FpsWalker;

class FpsPlayer : public Component {
    RW_COMPONENT(FpsPlayer)

public:
    Handle<GameObject> cameraObject;  // the camera with the look script; a child of the player

    bool isRestarting() const { return restarting_; }
    void SetRestarting(bool restarting) { restarting_ = restarting; }

    // Places the player's feet at `position` (metres) at once, stops its motion, and tells the look
    // script so that it snaps instead of smoothing across the jump.
    void Teleport(Vector3 position);
    void Teleport(const Transform& marker) { Teleport(marker.position()); }

    void RemapReferences(const CloneMap& map) override { cameraObject = map.Remap(cameraObject); }

private:
    bool restarting_ = false;
};

}  // namespace rw
