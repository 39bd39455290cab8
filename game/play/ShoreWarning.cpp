#include "game/play/ShoreWarning.h"

#include "engine/physics/Collider.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"

namespace rw {

void ShoreWarning::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->CompareTag("Player")) ++inside_;
}

void ShoreWarning::OnTriggerExit(Collider& other) {
    if (other.gameObject()->CompareTag("Player") && inside_ > 0) --inside_;
}

void ShoreWarning::OnDisable() {
    inside_ = 0;
    if (UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get()) SetActive(ui->WaterWarning, false);
}

void ShoreWarning::Update() {
    UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get();
    if (!ui) return;
    // Not over a panel, nor once the level has ended; a rig switched off (a ride) is not standing here.
    const GameManager* gm = GameManager::Instance.get();
    const bool standing = gm && gm->PlayerRoot && gm->PlayerRoot->activeInHierarchy();
    const bool show = inside_ > 0 && standing && ui->ControlsGate() == UI_MangerGamePlay::Gate::Open;
    if (ui->WaterWarning && ui->WaterWarning->activeSelf() != show) ui->WaterWarning->SetActive(show);
}

}  // namespace rw
