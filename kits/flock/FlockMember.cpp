/*
 * Handles joining and leaving the flock and the switches to landing and take-off, while the
 * controller's Step does the moving.
 */
#include "kits/flock/FlockMember.h"

#include "kits/flock/FlockController.h"
#include "kits/flock/LandingSpot.h"

namespace rw {

void FlockMember::Awake() {
    if (auto* f = gameObject()->GetComponentInParent<FlockController>()) {
        flock_ = f;
        position_ = transform().localPosition();
        f->add(this);
    }
}

void FlockMember::OnDestroy() {
    if (auto* f = flock_.get()) f->remove(this);
    // A spot that now holds another bird keeps it.
    if (auto* s = spot_.get(); s && s->bird_.get() == this) s->bird_.reset();
    flock_.reset();
}

void FlockMember::LandOn(LandingSpot* s) {
    spot_ = s;
    state_ = State::Approaching;
    stateTime_ = 0;
}

void FlockMember::TakeOff() {
    spot_.reset();
    state_ = State::TakingOff;
    stateTime_ = 0;
    // Up and forward in the bird's own frame: (0, 3.2, 4), about 5.1 m/s.
    velocity_ = transform().localRotation() * Vector3{0, 0.8f, 1.0f} * 4.0f;
}

}  // namespace rw
