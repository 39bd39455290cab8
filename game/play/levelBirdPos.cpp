/*
 * Switches the landing spots on and passes both flock controllers to GameManager; the spawner's
 * controller is registered even when SpawnOnStart is false and the spawner is not switched on
 * here.
 */
#include "game/play/levelBirdPos.h"

#include "game/play/GameManager.h"
#include "kits/flock/FlockController.h"
#include "kits/flock/LandingSpotController.h"

namespace rw {

void levelBirdPos::ActivePos() {
    GameManager* gm = GameManager::Instance.get();
    if (BirdsPos) {
        BirdsPos->SetActive(true);
        if (gm) gm->_landingSpotController = BirdsPos->GetComponent<LandingSpotController>();
    }
    if (BirdSpawner) {
        if (SpawnOnStart) BirdSpawner->SetActive(true);
        if (gm) gm->DuckFlockController = BirdSpawner->GetComponent<FlockController>();
    }
}

}  // namespace rw
