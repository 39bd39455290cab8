#pragma once
// Animated showing and hiding of panels.
//   PlayIn(panel)   activates the panel, then plays the entry motion of every PanelAnimation on the
//                   panel and on its active descendants; returns those elements.
//   PlayOut(panel)  plays the exit motion of the same elements. When the last exit ends, the panel is
//                   deactivated if any of them has deactivatePanelOnExit; a panel with no elements
//                   is deactivated at once, so a panel closed this way always ends inactive.
// A PlayIn during a play-out cancels the pending deactivation.
#include <vector>

#include "engine/core/GameObject.h"

namespace rw {

class PanelAnimation;

class PanelAnimator {
public:
    PanelAnimator() = delete;
    static std::vector<PanelAnimation*> PlayIn(GameObject* panel);
    static std::vector<PanelAnimation*> PlayOut(GameObject* panel);
    // The elements PlayIn and PlayOut work on.
    static std::vector<PanelAnimation*> Collect(GameObject* panel);
};

}  // namespace rw
