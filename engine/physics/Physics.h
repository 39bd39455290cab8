#pragma once
// The physics layer's face for game code: ray casts and sweeps against the colliders, and the
// per-step work the frame loop runs. Include this one header for colliders and bodies too.
//
// Queries see colliders where the last fixed step (or SyncTransforms) put them; shape, trigger and
// enable changes are seen at once. Layer masks: bit n set = layer n is hit. Metres throughout.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace rw {

enum class TriggerHits { Ignore, Collide };

class Physics {
public:
    static constexpr uint32_t kAllLayers = PhysicsWorld::kAllLayers;
    static constexpr float kInfinity = PhysicsWorld::kMaxRayDistance;

    // Nearest collider along the ray within maxDistance (>= 0) whose layer is in layerMask. Triggers
    // are passed through unless asked for. False (hit untouched) when nothing is struck or there is no
    // world.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                        TriggerHits triggers = TriggerHits::Ignore);

    // Sweeps a capsule (sphere centres point1 and point2, radius metres) along `direction` and reports
    // the first collider it would touch; hit.distance is how far it can travel. `ignore` (the mover's
    // own collider) is passed through, and triggers unless asked for.
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                            uint32_t layerMask, RaycastHit& hit, const Collider* ignore = nullptr,
                            TriggerHits triggers = TriggerHits::Ignore);

    // One fixed step of `world`: colliders take their transforms, the world steps, dynamic bodies write
    // their poses back, then trigger and contact messages go out. The world's frame-loop hook calls it.
    static void Simulate(PhysicsWorld& world, float seconds = PhysicsWorld::kFixedStep);
    // Brings every collider to its transform now, for a query right after moving things.
    static void SyncTransforms();

private:
    friend class Collider;
    static void Register(Collider* c);
    static void Unregister(Collider* c);
    static void Dispatch(PhysicsWorld& world, const PhysicsWorld::PairEvent& e);
};

}  // namespace rw
