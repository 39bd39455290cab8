#pragma once
// Each time its object becomes active: waits `delay` seconds of real time (runs on while paused),
// then removes its own object when `IsDestroy` is set; otherwise asks the menu controller to play
// this object's panel-exit animations. Without a menu controller in the scene nothing happens.
// Switching the object off drops the wait.
#include <functional>

#include "engine/core/GameObject.h"

namespace rw {

class DisableAfterDelay : public Component {
    RW_COMPONENT(DisableAfterDelay)
public:
    float delay = 3;  // seconds of real time
    bool IsDestroy = false;

    // Installed by the menu controller while it lives (its PlayOutAnim) and cleared when it goes;
    // empty means there is no menu controller.
    static std::function<void(GameObject& panel)> menuPlayOutAnim;

    void OnEnable() override;

private:
    Routine waitThenClose();
};

}  // namespace rw
