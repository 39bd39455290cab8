/*
 * Passes group commands to the landing spots among its children, which do the catching and
 * releasing themselves. Start settles which flock is used, since spots reach their birds through
 * this controller.
 */
#include "kits/flock/LandingSpotController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "kits/flock/FlockController.h"
#include "kits/flock/FlockMember.h"
#include "kits/flock/LandingSpot.h"

namespace rw {

namespace {

const bool hooksResetWithRuntime = Runtime::OnReset([] {
    LandingSpotController::defaultFlock = nullptr;
    LandingSpotController::onScare = nullptr;
});

}  // namespace

void LandingSpotController::Start() {
    // An assigned flock wins; the game's callback is asked only when there is none.
    if (!_flock && defaultFlock) {
        if (FlockController* f = defaultFlock()) {
            _flock = f;
            Log::Trace(gameObject()->name() + ": no flock assigned, using the level's flock");
        }
    }
    // The short wait gives the flock time to spawn its birds at start; a spot that finds none does
    // not try again.
    if (landOnStart) StartRoutine(instantLand(0.1f));
}

Routine LandingSpotController::instantLand(float delay) {
    co_await WaitForSeconds(delay);
    for (auto& child : gameObject()->children())
        if (auto* spot = child->GetComponent<LandingSpot>()) {
            // Without a controller a spot has no flock and catches nothing; one already set is
            // kept.
            if (!spot->controller) spot->controller = this;
            spot->LandInstantly();
        }
}

void LandingSpotController::LandAll() {
    for (auto& child : gameObject()->children())
        if (auto* spot = child->GetComponent<LandingSpot>()) {
            if (!spot->controller) spot->controller = this;
            spot->StartCatching(0.0f, 2.0f);
        }
}

void LandingSpotController::ScareAll() {
    if (onScare) onScare(*this);
    for (auto& child : gameObject()->children())
        if (auto* spot = child->GetComponent<LandingSpot>()) spot->ReleaseAfter(Random::Range(0.0f, 3.0f));
}

int LandingSpotController::landedCount() const {
    int n = 0;
    // Birds still approaching occupy a spot but are not counted.
    for (auto& child : gameObject()->children())
        if (auto* spot = child->GetComponent<LandingSpot>())
            if (auto* b = spot->bird(); b && b->state() == FlockMember::State::Landed) ++n;
    return n;
}

}  // namespace rw
