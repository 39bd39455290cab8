/*
 * Sets a tile's marks from its flags, skipping parts that are not set.
 */
#include "game/economy/DailyRewardUI.h"

namespace rw {

namespace {

void show(const Handle<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

void DailyRewardUI::Refresh() {
    if (isAvailable) {
        show(ActiveSprite, true);
        show(Shine, true);
        if (Claimbtn) Claimbtn->interactable = true;
        if (availableEffect) availableEffect->SetEnabled(true);
    }
    // Runs second, so claimed wins when both flags are set. The hidden button is not shown again
    // by a later Refresh.
    if (isClaimed) {
        show(claimedSprit, true);
        if (Claimbtn) Claimbtn->gameObject()->SetActive(false);
        show(ActiveSprite, false);
        show(Shine, false);
        if (availableEffect) availableEffect->SetEnabled(false);
    }
}

}  // namespace rw
