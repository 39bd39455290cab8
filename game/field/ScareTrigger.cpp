/*
 * Passes a touch by an object tagged Player on to the level's bird controller; without a manager
 * or controller nothing happens.
 */
#include "game/field/ScareTrigger.h"

#include "engine/physics/Collider.h"
#include "game/play/GameManager.h"
#include "kits/flock/LandingSpotController.h"

namespace rw {

void ScareTrigger::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->_landingSpotController) gm->_landingSpotController->ScareAll();
}

}  // namespace rw
