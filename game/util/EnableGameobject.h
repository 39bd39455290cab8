#pragma once
// Each time its object becomes active: waits `_time` seconds of game time, then switches `_Object`
// on (nothing when it is not set). Switching this object off first drops the wait.
#include "engine/core/GameObject.h"

namespace rw {

class EnableGameobject : public Component {
    RW_COMPONENT(EnableGameobject)
public:
    float _time = 0;  // seconds of game time
    Handle<GameObject> _Object;

    void OnEnable() override;
    void RemapReferences(const CloneMap& map) override { _Object = map.Remap(_Object); }

private:
    Routine waitThenShow();
};

}  // namespace rw
