/*
 * Switches on the flock and landing-spot objects named by the level's GameManager, each only if
 * present, then turns its own object off so the release happens once.
 */
#include "game/field/ActivateBirdsTrigger.h"

#include "game/play/GameManager.h"
#include "kits/flock/FlockController.h"
#include "kits/flock/LandingSpotController.h"

namespace rw {

void ActivateBirdsTrigger::OnTriggerEnter(Collider& /*other*/) {
    if (GameManager* gm = GameManager::Instance.get()) {
        if (FlockController* flock = gm->DuckFlockController.get()) flock->gameObject()->SetActive(true);
        if (LandingSpotController* spots = gm->_landingSpotController.get()) spots->gameObject()->SetActive(true);
    }
    gameObject()->SetActive(false);
}

}  // namespace rw
