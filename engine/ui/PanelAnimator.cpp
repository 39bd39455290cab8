/*
 * Starts the motions of a whole panel: gathers its animated elements, then hands them to
 * PanelAnimation, which runs them from its own Update. Nothing is kept here between calls.
 */
#include "engine/ui/PanelAnimator.h"

#include "engine/ui/PanelAnimation.h"

namespace rw {

std::vector<PanelAnimation*> PanelAnimator::Collect(GameObject* panel) {
    if (!panel) return {};
    std::vector<PanelAnimation*> out = panel->GetComponentsInChildren<PanelAnimation>(false);
    // Disabled components neither play nor count towards the end of a play-out.
    std::erase_if(out, [](const PanelAnimation* e) { return !e->enabled(); });
    return out;
}

std::vector<PanelAnimation*> PanelAnimator::PlayIn(GameObject* panel) {
    if (!panel) return {};
    // Must come before Collect, which looks only at active objects.
    panel->SetActive(true);
    std::vector<PanelAnimation*> elements = Collect(panel);
    for (PanelAnimation* e : elements) e->playEntry();
    return elements;
}

std::vector<PanelAnimation*> PanelAnimator::PlayOut(GameObject* panel) {
    if (!panel) return {};
    std::vector<PanelAnimation*> elements = Collect(panel);
    // With no exits to finish, nothing would ever count down to the deactivation, so it happens
    // here.
    if (elements.empty()) {
        panel->SetActive(false);
        return elements;
    }
    PanelAnimation::playExitTogether(panel, elements);
    return elements;
}

}  // namespace rw
