#pragma once
// Makes its object swell and shrink gently (scale 1 to 1 + `amount`, `period` seconds of game time per
// beat) to draw the eye; back at scale 1 when disabled.
#include "engine/core/Component.h"

namespace rw {

class Pulse : public Component {
    RW_COMPONENT(Pulse)

public:
    float amount = 0.08f;  // scale added at the top of a beat, >= 0 (0.08: 8 % larger)
    float period = 1.2f;   // seconds, > 0

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float t_ = 0;
};

}  // namespace rw
