#pragma once
// On an animated panel: each time the panel is switched on it plays its entry animations and at
// once its exit animations, so it shows briefly and hides itself.
#include "engine/core/GameObject.h"

namespace rw {

class PlayOutCheck : public Component {
    RW_COMPONENT(PlayOutCheck)

public:
    void OnEnable() override { pending_ = true; }
    void Update() override;

private:
    // The panel's children are switched on after its own OnEnable, so the animations are started
    // from the first Update instead, when the whole panel is up.
    bool pending_ = false;
};

}  // namespace rw
