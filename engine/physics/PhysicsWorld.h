#pragma once
// The one physics world of a run: Bullet bodies behind small generation-counted ids. While it exists
// it hooks the frame loop's fixed step (Physics::Simulate at 0.02 s of game time), so creating it is
// all a run needs. Knows nothing of scene objects; the collider components translate.
// Owned by whoever creates it (the app, a test, a benchmark); colliders made before it join it at
// its first step.
//
// Units: metres, kilograms, seconds of game time. Gravity -9.81 m/s^2 on Y.
// Which pairs are looked at: a trigger and anything that is not static (no body), or two
// non-triggers of which at least one is dynamic. Two static colliders never meet, so level props
// overlapping a trigger volume report nothing; a character moved by hand needs a kinematic body.
// Single-threaded: every call on the main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsShape.h"

namespace rw {

class PhysicsWorld {
public:
    static constexpr float kFixedStep = 0.02f;          // seconds of game time per Step
    static constexpr float kMaxRayDistance = 100000.0f;  // metres; longer rays are cut to this
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kLayerCount = 32;

    // Names a body; reads as gone once the body is removed, even if its slot is reused.
    struct BodyId {
        uint32_t slot = 0;
        uint32_t generation = 0;  // 0: no body
        explicit operator bool() const { return generation != 0; }
        bool operator==(const BodyId&) const = default;
    };

    enum class Motion { Static, Kinematic, Dynamic };

    struct BodyDesc {
        PhysicsShape shape;
        Vector3 position;            // pose of the owning object (the shape's center is added)
        Quaternion rotation;
        Motion motion = Motion::Static;
        float mass = 1.0f;           // kilograms, > 0; used when Dynamic
        bool trigger = false;
        int layer = 0;               // 0..31
        bool freezeRotation = false;
        bool useGravity = true;
        void* owner = nullptr;       // not read by the world; handed back with hits and events
    };

    struct RayHit {
        BodyId body;
        void* owner = nullptr;
        Vector3 point;               // world space, metres
        Vector3 normal;              // unit, facing the ray
        float distance = 0;          // metres from the origin
    };

    struct PairEvent {
        enum class Kind { TriggerEnter, TriggerExit, ContactEnter, ContactExit };
        Kind kind;
        BodyId a, b;
        Vector3 point;               // a contact point, world space (enter only)
        Vector3 normal;              // unit, from b toward a (enter only)
        Vector3 relativeVelocity;    // velocity of a minus velocity of b, m/s (enter only)
    };

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The live world, or null. Only one may exist at a time.
    static PhysicsWorld* Current();

    BodyId Add(const BodyDesc& desc);
    // Forgets the body and every pair it was in; neither side hears an exit.
    void Remove(BodyId id);
    bool Contains(BodyId id) const;
    void* Owner(BodyId id) const;  // null for a removed body

    // Changes take effect at once for ray casts; pairs are brought up to date by the next Step.
    void SetShape(BodyId id, const PhysicsShape& shape);
    const PhysicsShape& GetShape(BodyId id) const;
    void SetPose(BodyId id, Vector3 position, Quaternion rotation);  // the owning object's pose
    void GetPose(BodyId id, Vector3& position, Quaternion& rotation) const;
    void SetMotion(BodyId id, Motion motion, float mass);  // a mesh can't be dynamic: kept kinematic
    Motion GetMotion(BodyId id) const;
    void SetTrigger(BodyId id, bool trigger);  // drops the body's pairs, as if it had left
    bool IsTrigger(BodyId id) const;
    void SetLayer(BodyId id, int layer);
    int GetLayer(BodyId id) const;
    void SetFreezeRotation(BodyId id, bool freeze);
    void SetUseGravity(BodyId id, bool useGravity);
    void SetVelocity(BodyId id, Vector3 velocity);  // m/s; dynamic bodies only
    Vector3 GetVelocity(BodyId id) const;

    // Advances the simulation by `seconds` (> 0; the frame loop passes kFixedStep) and records the
    // pairs that began or stopped touching during it.
    void Step(float seconds = kFixedStep);
    // Events recorded since the last call, in a fixed order; the list is emptied.
    std::vector<PairEvent> TakeEvents();

    // Nearest body along the ray whose layer bit is set in layerMask. `direction` need not be unit
    // (zero: no hit). maxDistance metres, >= 0.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, bool hitTriggers,
                 RayHit& hit) const;
    // Sweeps a capsule (sphere centres p1 and p2, radius metres > 0) along `direction` up to
    // maxDistance and reports the first body it would touch; `ignore` (e.g. the mover's own body) and,
    // unless asked for, triggers are passed through. hit.distance is how far the capsule can travel.
    bool SweepCapsule(Vector3 p1, Vector3 p2, float radius, Vector3 direction, float maxDistance, uint32_t layerMask,
                      bool hitTriggers, BodyId ignore, RayHit& hit) const;
    // Point on the body's surface or inside it nearest to `position` (the position itself if inside).
    Vector3 ClosestPoint(BodyId id, Vector3 position) const;

    // Differs between any two worlds of a run, so an id kept from an earlier world is never mistaken.
    uint64_t epoch() const;
    size_t bodyCount() const;
    // The library's own world (btDiscreteDynamicsWorld*), for the benchmark that compares against it.
    void* nativeWorld() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rw
