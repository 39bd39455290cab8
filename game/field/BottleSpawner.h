#pragma once
// Sends the practice bottles out: one bottle at a time, copied from a random template at the
// template's own pose and set travelling along a random path. It sends the first 5 s after it
// starts; every kill that does not complete the level, and every bottle that reaches its path's end
// unbroken, sends the next. The newest spawner of a scene is the one in Instance (an older one is
// removed). Main thread; delays in game seconds.
#include <vector>

#include "engine/core/GameObject.h"
#include "kits/waypoints/WaypointPath.h"

namespace rw {

class BottleSpawner : public Component {
    RW_COMPONENT(BottleSpawner)

public:
    static constexpr float kFirstBottleDelay = 5;  // seconds after start

    static inline Handle<BottleSpawner> Instance;

    std::vector<Handle<GameObject>> SpawningObject;  // bottle templates (WaypointMover, AddDestroyEvent, Breakable)
    std::vector<Handle<WaypointPath>> path;          // paths a bottle may travel
    float Speed = 2;                                 // metres per second, given to the bottle's mover

    // Sends one bottle. Logs a line and sends none when there is no template.
    void spawnObject();
    GameObject* lastSpawned() const { return temp.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Handle<GameObject> temp;  // the last bottle spawned
};

}  // namespace rw
