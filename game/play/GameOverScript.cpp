/*
 * Starts the level's failure as a routine on the GameManager, so it runs on that component, not
 * the zone.
 */
#include "game/play/GameOverScript.h"

#include "engine/physics/Collider.h"
#include "game/play/GameManager.h"

namespace rw {

void GameOverScript::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player") || isFailed) return;
    isFailed = true;
    if (GameManager* gm = GameManager::Instance.get()) gm->StartRoutine(gm->LevelFailed(0));
}

}  // namespace rw
