#pragma once
// Applies the player's control settings to the look and input beside it: look sensitivity (a
// factor on the look's own sensitivity), the zoomed factor, inverted vertical look, the sticks'
// dead zone, hold or toggle zoom and the unzoomed field of view. Re-applies whenever a setting
// changes. On the player camera, next to SmoothMouseLook and FpsCameraControl.
#include "engine/core/GameObject.h"
#include "game/progress/SettingsWatch.h"

namespace rw {

class ControlSettings : public Component {
    RW_COMPONENT(ControlSettings)

public:
    void Start() override;
    void Update() override;

private:
    void apply();
    float baseSensitivity_ = -1;  // the look's sensitivity as the scene set it; < 0 until Start
    SettingsWatch settings_;
};

}  // namespace rw
