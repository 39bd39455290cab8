/*
 * Puts one dark backdrop with its texts and dots on a separate canvas and returns the backdrop,
 * not the canvas, so switching the returned object shows or hides the whole cover.
 */
#include "content/services/AdCoverPanel.h"

#include "content/services/ServiceUi.h"

namespace rw {

GameObject* AdCoverPanel::Build(GameObject* parent) {
    GameObject* root = ServiceUi::CanvasRoot("AdCover", parent, kSortingOrder);
    GameObject* panel = ServiceUi::Backdrop("AdloadingPanel", root, {0.03f, 0.04f, 0.05f, 0.92f});
    const Vector2 centre{0.5f, 0.5f};
    ServiceUi::Label("AdloadingText", panel, "An ad is on its way...", centre, {0, 60}, {1200, 90}, 52);
    ServiceUi::Label("AdloadingHint", panel, "The game goes on right after it.", centre, {0, -10}, {1200, 60}, 32)
        ->color = {0.75f, 0.78f, 0.8f, 1};
    // Dots stand at x -60, 0 and 60, their green falling from 0.75 through 0.55 to 0.35.
    for (int i = 0; i < 3; ++i)
        ServiceUi::Box("AdloadingDot" + std::to_string(i), panel, centre, {-60.0f + 60.0f * i, -100}, {28, 28},
                       {0.95f, 0.75f - 0.2f * i, 0.2f, 1}, "Circle");
    panel->SetActive(false);
    return panel;
}

}  // namespace rw
