/*
 * Both queries walk from an object up to its root and skip disabled groups. Alphas multiply, each
 * clamped first, so 0.5 inside 0.5 gives 0.25; a single non-interactable group refuses
 * interaction.
 */
#include "engine/ui/CanvasGroup.h"

namespace rw {

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    for (const GameObject* g = &object; g; g = g->parent())
        for (auto* cg : g->GetComponents<CanvasGroup>())
            if (cg->enabled()) a *= Mathf::Clamp01(cg->alpha);
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* g = &object; g; g = g->parent())
        for (auto* cg : g->GetComponents<CanvasGroup>())
            if (cg->enabled() && !cg->interactable) return false;
    return true;
}

}  // namespace rw
