#pragma once
// On the cut-scene's skip button: the named control "Skip Cutscene" clicks the button, so a key, a
// gamepad or a driver script skips exactly as a finger does. Only while the button is on.
// Main thread.
#include "engine/core/GameObject.h"

namespace rw {

class CutSceneSkipInput : public Component {
    RW_COMPONENT(CutSceneSkipInput)
public:
    static constexpr const char* kControl = "Skip Cutscene";

    void Update() override;
};

}  // namespace rw
