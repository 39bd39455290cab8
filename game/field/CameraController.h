#pragma once
// A simple follow camera: eases toward the followed object's x and z plus an offset, never
// changing its height. Metres, seconds of game time.
#include "engine/core/GameObject.h"

namespace rw {

class CameraController : public Component {
    RW_COMPONENT(CameraController)

public:
    Handle<GameObject> player;
    float offsetX = -5;         // metres, world x from the followed object
    float offsetZ = 0;          // metres, world z from the followed object
    float maximumDistance = 2;  // metres over which the ease runs at full speed, > 0
    float playerVelocity = 10;  // per second: the share of the gap closed each second is this / maximumDistance

    void Update() override;
    void RemapReferences(const CloneMap& map) override { player = map.Remap(player); }

private:
    float movementX = 0, movementZ = 0;
};

}  // namespace rw
