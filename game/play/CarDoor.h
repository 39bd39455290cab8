#pragma once
// A door of the car the player gets into on foot: a trigger volume beside it. While the player
// stands in one of the car's door volumes the shared `prompt` shows; the "Use" control or the
// prompt's own button (the scene builder binds it to GetIn) then puts them behind the wheel through
// the level controller, and every door of the car switches off. Nothing happens while the level takes
// no input (paused, a result panel up). Main thread.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class CarDoor : public Component {
    RW_COMPONENT(CarDoor)
public:
    static constexpr const char* kControl = "Use";

    Handle<GameObject> prompt;              // shown while the player is at a door
    std::vector<Handle<GameObject>> doors;  // every door of the car, this one included

    bool playerAtDoor() const { return playerInside_; }
    // Gets the player in when they stand at a door of this car; false otherwise.
    bool GetIn();

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void showPrompt();
    bool playerInside_ = false;
};

}  // namespace rw
