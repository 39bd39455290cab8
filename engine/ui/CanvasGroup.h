#pragma once
// Settings for an element and everything below it: an alpha the renderer multiplies in (0..1),
// whether pointers can hit it, and whether its controls respond. Panel fades write `alpha`.
#include "engine/core/GameObject.h"

namespace rw {

class CanvasGroup : public Component {
    RW_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

    // The product of the alphas of every enabled group at and above `object`.
    static float EffectiveAlpha(const GameObject& object);
    // False when an enabled group at or above `object` is not interactable.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace rw
