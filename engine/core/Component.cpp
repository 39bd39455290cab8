/*
 * Passes a component's enabling, routines and timed calls on to the single World, which keeps the
 * lists; the component itself holds only flags and a pointer to its owner. The pointer is set when
 * a GameObject attaches or clones the component, so most calls here make sense only after that.
 * SetEnabled and StartRoutine test it and cope with null, while transform() needs it set.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace rw {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyQueued_;
}

void Component::SetEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    // On an inactive object or a template only the flag is stored; World hears of the component
    // when refreshActive later turns the object on.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || gameObject_->isTemplate()) return;
    if (e) World::get().activate(this);
    else
        World::get().deactivate(this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning(std::string("routine not started: ") + typeName() + " on \"" +
                     (gameObject_ ? gameObject_->name() : std::string("?")) + "\" is inactive");
        return 0;
    }
    return World::get().startRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { World::get().stopRoutine(id); }
void Component::StopAllRoutines() { World::get().stopRoutinesOf(this); }
bool Component::IsRoutineRunning(RoutineId id) const { return World::get().routineRunning(id); }

void Component::Schedule(const std::string& name, float delay, std::function<void()> fn) {
    // The repeat of -1 marks a call that runs once.
    ScheduleRepeating(name, delay, -1, std::move(fn));
}

void Component::ScheduleRepeating(const std::string& name, float delay, float repeatRate, std::function<void()> fn) {
    ScheduledCall call;
    call.owner = this;
    // The token outlives the component and turns false in its destructor, so the owner's death
    // shows without touching the raw pointer.
    call.ownerAlive = lifeToken();
    call.name = name;
    // A negative delay counts as zero.
    call.due = Time::timeAsDouble() + std::max(0.0f, delay);
    call.repeat = repeatRate;
    call.fn = std::move(fn);
    World::get().schedule(std::move(call));
}

void Component::CancelScheduled(const std::string& name) { World::get().cancelScheduled(this, &name); }
// A null name stands for all names.
void Component::CancelAllScheduled() { World::get().cancelScheduled(this, nullptr); }
bool Component::IsScheduled(const std::string& name) const { return World::get().isScheduled(this, name); }

}  // namespace rw
