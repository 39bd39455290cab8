/*
 * Swaps the on-foot rig and controls for the car's on the player's entry. It goes off first, so it
 * does not fire again while inactive; the level controller and the interface are handled
 * independently, either may be absent.
 */
#include "game/play/CarIn_Trigger.h"

#include "engine/physics/Collider.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"

namespace rw {

void CarIn_Trigger::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    gameObject()->SetActive(false);
    if (GameManager* gm = GameManager::Instance.get()) {
        SetActive(gm->PlayerRoot, false);
        SetActive(gm->CarCamera, true);
        SetActive(gm->Dog, false);
    }
    if (UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get()) {
        SetActive(ui->playerCanvas, false);
        SetActive(ui->RccCanvas, true);
    }
}

}  // namespace rw
