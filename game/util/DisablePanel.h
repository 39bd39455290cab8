#pragma once
// Each time its object becomes active: waits `disableTime` seconds of game time (held while paused),
// then switches its own object off. Switching the object off first drops the wait.
#include "engine/core/GameObject.h"

namespace rw {

class DisablePanel : public Component {
    RW_COMPONENT(DisablePanel)
public:
    float disableTime = 2;  // seconds of game time

    void OnEnable() override;

private:
    Routine waitThenHide();
};

}  // namespace rw
