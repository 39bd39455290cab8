#pragma once
// On a bottle template. As a copy is made it wires the bottle (at Awake, not Start: the pellets of the
// shot whose kill sent it off may strike it before its first frame): its event gets the listener that sends the
// next bottle and removes this one, the bottle's WaypointMover raises that event at its path's end
// (an unshot bottle is replaced), and the bottle's Breakable, when it breaks, stops the mover,
// switches the outline off and reports the kill to the level controller.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"

namespace rw {

class AddDestroyEvent : public Component {
    RW_COMPONENT(AddDestroyEvent)

public:
    AddDestroyEvent() = default;
    // A copy starts with an empty event, as a new component does.
    AddDestroyEvent(const AddDestroyEvent& other) : Component(other) {}

    // Sends the next bottle through BottleSpawner::Instance (when there is one), then removes this
    // bottle's object.
    void SpwanOtherObject();

    void Awake() override;

private:
    void raise();
    std::vector<std::function<void()>> spawnOtherObject;
};

}  // namespace rw
