/*
 * Enabling sets a flag, the next LateUpdate uses it up to fill the card from the current hunt, and
 * disabling drops the flag and hides the card.
 */
#include "content/gameplay/KillCameraCard.h"

#include "game/progress/HuntLog.h"

namespace rw {

void KillCameraCard::LateUpdate() {
    if (!pending_) return;
    pending_ = false;
    ShotPlacement* c = card.get();
    if (!c) return;
    const HitZone zone = ShotPlacement::DeerZone(HuntLog::current().shots);
    c->Show(zone);
    // Shots that give no zone leave the card hidden.
    c->gameObject()->SetActive(zone != HitZone::None);
}

void KillCameraCard::OnDisable() {
    pending_ = false;
    if (ShotPlacement* c = card.get()) c->gameObject()->SetActive(false);
}

}  // namespace rw
