/*
 * Decides each frame whether the aim mark and the hit marker are on, from the controls and scopes
 * active in the hierarchy and a countdown that ShowHit starts. Shape and colour are copied each
 * time, so a changed setting shows at the next update.
 */
#include "game/play/Crosshair.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace rw {
namespace {
bool On(const Handle<GameObject>& g) { return g && g->activeInHierarchy(); }
}  // namespace

std::string Crosshair::SpriteOf(Shape s) {
    switch (s) {
        case Shape::Dot: return "reticle_dot";
        case Shape::Circle: return "reticle_circle";
        case Shape::Cross: break;
    }
    return "reticle_cross";
}

Color Crosshair::PaletteColor(int index) {
    switch (index) {
        case 1: return {1, 0.88f, 0.1f, 0.95f};
        case 2: return {0.15f, 0.9f, 1, 0.95f};
        case 3: return {1, 0.3f, 0.95f, 0.95f};
        default: return {1, 1, 1, 0.9f};
    }
}

void Crosshair::Awake() { Instance = this; }

void Crosshair::OnDestroy() {
    // A newer crosshair that has taken over `Instance` keeps it.
    if (Instance.get() == this) Instance.reset();
}

// Restarts the countdown instead of adding to it, so quick hits don't pile up.
void Crosshair::ShowHit() { hitLeft_ = hitMarkerSeconds; }

void Crosshair::Update() {
    // With 0.3 s set and 0.25 s frames, 0.05 is left after one frame and 0 after two.
    hitLeft_ = std::max(0.0f, hitLeft_ - Time::deltaTime());
    const bool aiming = std::any_of(showWith.begin(), showWith.end(), On) &&
                        std::none_of(hideWith.begin(), hideWith.end(), On);
    if (GameObject* r = reticle.get()) {
        if (auto* img = r->GetComponent<Image>()) {
            img->sprite = SpriteOf(shape);
            img->color = color;
        }
        if (r->activeSelf() != aiming) r->SetActive(aiming);
    }
    if (GameObject* m = hitMarker.get()) {
        // `hideWith` is not asked here, so hits also show through a scope.
        const bool shown = hitLeft_ > 0 && std::any_of(showWith.begin(), showWith.end(), On);
        if (m->activeSelf() != shown) m->SetActive(shown);
    }
}

}  // namespace rw
