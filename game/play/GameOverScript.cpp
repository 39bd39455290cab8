#include "game/play/GameOverScript.h"

#include "engine/physics/Collider.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"

namespace rw {

void GameOverScript::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player") || isFailed) return;
    isFailed = true;
    GameManager* gm = GameManager::Instance.get();
    // Only the level's one ending says why: a level already won keeps its panel as it is.
    if (UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get(); ui && gm && !gm->LevelCompleted && !gm->failed)
        UI_MangerGamePlay::SetText(ui->FailedReason, reason);
    if (gm) gm->StartRoutine(gm->LevelFailed(0));
}

}  // namespace rw
