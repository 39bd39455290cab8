#pragma once
// On a level object that owns bird flocks: hands its landing controller and flock spawner to the
// level controller when it starts. Main thread.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class levelBirdPos : public Component {
    RW_COMPONENT(levelBirdPos)

public:
    Handle<GameObject> BirdsPos;      // optional: root of the landing spots, with the landing controller
    Handle<GameObject> BirdSpawner;   // optional: carries the flock controller
    bool SpawnOnStart = false;        // switch the spawner on at once (else a trigger or cut-scene does)

    void Start() override { ActivePos(); }
    void ActivePos();
};

}  // namespace rw
