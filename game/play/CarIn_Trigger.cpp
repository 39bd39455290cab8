#include "game/play/CarIn_Trigger.h"

#include "engine/physics/Collider.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"

namespace rw {

void CarIn_Trigger::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    gameObject()->SetActive(false);
    if (GameManager* gm = GameManager::Instance.get()) {
        UI_MangerGamePlay::SetActive(gm->PlayerRoot, false);
        UI_MangerGamePlay::SetActive(gm->CarCamera, true);
        UI_MangerGamePlay::SetActive(gm->Dog, false);
    }
    if (UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get()) {
        UI_MangerGamePlay::SetActive(ui->playerCanvas, false);
        UI_MangerGamePlay::SetActive(ui->RccCanvas, true);
    }
}

}  // namespace rw
