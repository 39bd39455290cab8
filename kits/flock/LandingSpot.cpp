/*
 * Holds at most one bird of the controller's flock. Timed and instant catches both end in
 * tryCatch, which asks the flock for the nearest flying bird and tells it to land; release tells
 * it to take off and frees the spot. A failed catch is not retried.
 */
#include "kits/flock/LandingSpot.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "kits/flock/FlockController.h"
#include "kits/flock/FlockMember.h"
#include "kits/flock/LandingSpotController.h"

namespace rw {

namespace {

// The constant exists so that its initialiser registers the hook, which clears the game's callback
// on a runtime reset.
const bool providerResetWithRuntime = Runtime::OnReset([] { LandingSpot::controllerProvider = nullptr; });

}  // namespace

void LandingSpot::Start() {
    if (controllerProvider)
        if (LandingSpotController* c = controllerProvider()) controller = c;
    LandingSpotController* c = controller.get();
    if (c && c->autoCatchDelayMin > 0) StartCatching(c->autoCatchDelayMin, c->autoCatchDelayMax);
    GameObject* parent = gameObject()->parent();
    Log::Trace("StartParent" + (parent ? parent->name() : std::string()));
    Log::Trace("StartController" + (c ? c->gameObject()->name() : std::string()));
}

void LandingSpot::StartCatching(float delay) {
    if (gameObject()->activeInHierarchy()) StartRoutine(catchAfter(delay, false));
}

void LandingSpot::StartCatching(float minDelay, float maxDelay) { StartCatching(Random::Range(minDelay, maxDelay)); }

void LandingSpot::LandInstantly() { tryCatch(true); }

Routine LandingSpot::catchAfter(float delay, bool instant) {
    co_await WaitForSeconds(delay);
    tryCatch(instant);
}

bool LandingSpot::tryCatch(bool instant) {
    // Overlapping catch timers are harmless: the first to succeed fills the spot and later ones
    // stop here.
    if (bird_) return false;
    LandingSpotController* c = controller.get();
    FlockController* flock = c ? c->_flock.get() : nullptr;
    if (!flock) return false;
    FlockMember* m = flock->NearestFlying(transform().position());
    if (!m) return false;
    bird_ = m;
    m->LandOn(this);
    if (instant) {
        // Overrides the approach begun by LandOn. The bird's stored position is flock-local, so
        // the spot's world position is converted, while the transform takes it directly.
        m->position_ = flock->transform().InverseTransformPoint(transform().position());
        m->velocity_ = {};
        m->state_ = FlockMember::State::Landed;
        m->transform().SetPosition(transform().position());
    }
    return true;
}

void LandingSpot::ReleaseAfter(float delay) {
    Schedule("release", delay, [this] { ReleaseBird(); });
}

void LandingSpot::ReleaseBird() {
    if (FlockMember* m = bird_.get()) m->TakeOff();
    bird_.reset();
}

}  // namespace rw
