#pragma once
// Each time its object becomes active: waits `time` seconds of real time (runs on while paused), then
// switches `obj` off (nothing when it is not set). Switching this object off first drops the wait.
#include "engine/core/GameObject.h"

namespace rw {

class hideGameObjectCustom : public Component {
    RW_COMPONENT(hideGameObjectCustom)
public:
    Handle<GameObject> obj;
    float time = 0;  // seconds of real time

    void OnEnable() override;
    void RemapReferences(const CloneMap& map) override { obj = map.Remap(obj); }

private:
    Routine waitThenHide();
};

}  // namespace rw
