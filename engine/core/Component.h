#pragma once
// Behaviour attached to a GameObject. Lifecycle, driven by the frame loop:
//   Awake      once, when its object is first active in the hierarchy
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update (the next frame if it was created mid-frame)
//   FixedUpdate / Update / LateUpdate   only while active and enabled
//   OnDisable  on deactivation or disabling;  OnDestroy on destruction (if it was awoken)
// Disabling a component does not stop its routines; deactivating or destroying its object does.
#include <functional>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace rw {

class GameObject;
class Transform;
class Collider;    // defined by engine/physics
struct Collision;  // defined by engine/physics
class CloneMap;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const;

    // Lifecycle hooks; all optional.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that leaves a per-frame hook out runs these once; the frame loop then skips it.
    virtual void Update() { emptyHooks_ |= kNoUpdate; }
    virtual void LateUpdate() { emptyHooks_ |= kNoLateUpdate; }
    virtual void FixedUpdate() { emptyHooks_ |= kNoFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics messages, sent to every component of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Routines owned by this component. Start runs the routine at once up to its first wait.
    // Starting on an inactive object does nothing and returns 0.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Calls `fn` after `delay` seconds of game time, under `name` so that it can be cancelled.
    // Scheduled calls run while the object is inactive and end with its destruction.
    void Schedule(const std::string& name, float delay, std::function<void()> fn);
    // Calls `fn` after `delay`, then every `repeatRate` seconds (game time) until cancelled.
    void ScheduleRepeating(const std::string& name, float delay, float repeatRate, std::function<void()> fn);
    void CancelScheduled(const std::string& name);
    void CancelAllScheduled();
    bool IsScheduled(const std::string& name) const;

    // Copy for creation from a template; RW_COMPONENT(T) defines it. Components that hold handles to
    // objects inside their own template override RemapReferences to point at the copies.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    // Readable class name, for logs and the driver.
    virtual const char* typeName() const = 0;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run and OnDisable not since
    bool destroyQueued_ = false;
    bool inStartList_ = false;
    static constexpr uint8_t kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4;
    uint8_t emptyHooks_ = 0;
    int registryIndex_ = -1;
};

// Put in the body of every concrete component class.
#define RW_COMPONENT(T)                                                                            \
public:                                                                                            \
    std::unique_ptr<::rw::Component> Clone() const override { return std::make_unique<T>(*this); } \
    const char* typeName() const override { return #T; }                                           \
                                                                                                   \
private:

}  // namespace rw
