#pragma once
// The cover the ad manager raises in front of the game while a full-screen ad is on its way
// ("AdloadingPanel"): a dark screen that takes every touch, with a line saying an ad is coming and
// three dots. It sits on a canvas of its own above the game's and the consent form's.
#include "engine/core/GameObject.h"

namespace rw {

class AdCoverPanel {
public:
    static constexpr int kSortingOrder = 95;
    // The panel, inactive; the ad manager switches it.
    static GameObject* Build(GameObject* parent);
};

}  // namespace rw
