/*
 * Watches the level controller's kill counter and, after a kill, waits for the fallen birds to
 * settle before it asks the dog's finder for the nearest one. Update holds the wait in a flag and
 * a time stamp; birdsAtRest supplies the settling test.
 */
#include "content/gameplay/RetrieverCue.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/DeadDuck.h"
#include "game/field/Dog_DuckFinder.h"
#include "game/play/GameManager.h"

namespace rw {

void RetrieverCue::Update() {
    if (GameManager* gm = GameManager::Instance.get(); gm && gm->EnemiesKilledCounter != killsSeen_) {
        // A further kill during the wait restarts the half second, and both are then covered by
        // one search.
        killsSeen_ = gm->EnemiesKilledCounter;
        pending_ = true;
        killedAt_ = Time::time();
    }
    if (!pending_ || Time::time() - killedAt_ < kMinFallSeconds || !birdsAtRest()) return;
    pending_ = false;
    auto* finder = gameObject()->GetComponent<Dog_DuckFinder>();
    if (!finder) return;
    finder->FindNearestDuck();
    // Barks only if the search really set the dog fetching.
    if (auto* voice = gameObject()->GetComponent<AudioSource>(); voice && finder->state() == Dog_State::Fetching)
        voice->PlayOneShot(Bark);
}

// True when no bird is down; one without a Rigidbody counts as lying still.
bool RetrieverCue::birdsAtRest() const {
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->rootObjects())
            for (DeadDuck* d : root->GetComponentsInChildren<DeadDuck>())
                if (auto* body = d->gameObject()->GetComponent<Rigidbody>();
                    body && body->velocity().magnitude() > kSettleSpeed)
                    return false;
    return true;
}

}  // namespace rw
