/*
 * A flag set on enable and cleared in the update starts both animations once.
 */
#include "game/play/PlayOutCheck.h"

#include "engine/ui/PanelAnimator.h"

namespace rw {

void PlayOutCheck::Update() {
    if (!pending_) return;
    pending_ = false;
    PanelAnimator::PlayIn(gameObject());
    PanelAnimator::PlayOut(gameObject());
}

}  // namespace rw
