/*
 * Runs the rigid-body simulation on Bullet and answers ray, sweep and closest-point queries. A
 * caller's id leads to a slot in the body table, and each Bullet object carries its slot and layer
 * in its user indices, so filters, hits and contacts can be traced back to a body. Setters write
 * to the Bullet body directly, and those that change what Bullet files or pairs a body by take it
 * out of the world and add it again. After each step the contact manifolds are compared with the
 * pairs kept from the step before, and the differences queue up as enter and exit events until
 * they are taken.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <mutex>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeGeometry.h"

namespace rw {

namespace {

// Points closer than this count as touching; Bullet keeps points a little apart (up to its breaking
// threshold) so a resting body does not flicker in and out of contact.
constexpr float kTouchDistance = 0.01f;

// Set by the constructor and cleared by the destructor; the world belongs to its creator, not to
// this pointer.
PhysicsWorld* gCurrent = nullptr;
// Counts up before use, so the first world gets epoch 1 and 0 is never handed out until the
// counter wraps.
uint64_t gLastEpoch = 0;

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's quaternion constructor also takes x, y, z, w, with w last.
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Orders the two slots first, so a pair has one key whichever way round Bullet reports it: slots 7
// and 3 give low half 7 and high half 3, the same as 3 and 7. Sorting by key therefore sorts by
// lower slot, then by higher slot.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(a) << 32) | b;
}
uint32_t KeyLo(uint64_t k) { return uint32_t(k >> 32); }
uint32_t KeyHi(uint64_t k) { return uint32_t(k & 0xFFFFFFFFu); }

// A mesh's tree of triangles, shared by every body (in any world) built from the same triangles.
struct MeshShape {
    // Members are destroyed last to first, which this order relies on: the shape reads the array
    // and the array reads the mesh's vertices and indices in place, so each must outlive the one
    // below it.
    std::shared_ptr<const TriangleMesh> mesh;  // what `array` reads
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;  // read only once built
};

// The trees of the last few meshes: the levels of one environment rebuild the same ground, and its
// tree is the dearest part of a level's physics set-up.
std::shared_ptr<MeshShape> SharedMeshShape(const std::shared_ptr<const TriangleMesh>& mesh) {
    constexpr size_t kKept = 4;
    static std::mutex mutex;
    static std::vector<std::shared_ptr<MeshShape>> kept;  // newest last
    // Held through a build as well as a lookup, so two callers with the same triangles cannot both
    // build a tree.
    std::lock_guard lock(mutex);
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        const TriangleMesh& m = *(*it)->mesh;
        // The pointer test is the cheap way out; comparing contents lets a mesh that was loaded or
        // generated again share the tree already built.
        if ((*it)->mesh == mesh || (m.vertices == mesh->vertices && m.indices == mesh->indices)) {
            // Moves the match to the newest end and keeps the rest in order: with A, B, C, D kept,
            // a hit on B leaves A, C, D, B, so A is the next to go.
            std::rotate(it, it + 1, kept.end());
            return kept.back();
        }
    }
    auto made = std::make_shared<MeshShape>();
    made->mesh = mesh;
    // Bullet does not copy these buffers; it keeps the addresses and strides. One index stride is
    // a whole triangle, three 32-bit indices or 12 bytes, and one vertex stride is a whole
    // Vector3.
    btIndexedMesh part;
    part.m_numTriangles = int(mesh->triangleCount());
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = int(mesh->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    made->array = std::make_unique<btTriangleIndexVertexArray>();
    made->array->addIndexedMesh(part, PHY_INTEGER);
    made->shape = std::make_unique<btBvhTriangleMeshShape>(made->array.get(), true);
    // Eviction drops just the list's own reference; bodies built on that tree hold theirs and keep
    // it alive.
    if (kept.size() == kKept) kept.erase(kept.begin());
    kept.push_back(made);
    return made;
}

bool IsTriggerObject(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Replaces Bullet's group/mask test with the pairing rule stated in the header.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        bool staticA = a->isStaticObject(), staticB = b->isStaticObject();
        // Must come before the trigger test, otherwise a static trigger would pair with every
        // static prop inside it.
        if (staticA && staticB) return false;
        if (IsTriggerObject(a) || IsTriggerObject(b)) return true;
        bool dynamicA = !a->isStaticOrKinematicObject(), dynamicB = !b->isStaticOrKinematicObject();
        // Two kinematic non-triggers end here as false, since neither can be pushed by the other.
        return dynamicA || dynamicB;
    }
};

// Keeps the nearest hit among the bodies it lets through. The override stands in for Bullet's own
// group and mask test, so the layer mask alone decides along with the trigger choice.
struct RayFilter : btCollisionWorld::ClosestRayResultCallback {
    RayFilter(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
        : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The user index holds the layer, which Add and SetLayer require to be 0..31 so the shift
        // stays in range. For layer 3 and mask 8, 8 >> 3 is 1 and the body is tested; with mask 4
        // the result is 0 and it is passed through.
        if (((layerMask >> o->getUserIndex()) & 1u) == 0) return false;
        return hitTriggers || !IsTriggerObject(o);
    }
    uint32_t layerMask;
    bool hitTriggers;
};

// The same rules as RayFilter for a moving shape, plus one body to pass through; a null `ignore`
// matches nothing.
struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback {
    SweepFilter(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers, const btCollisionObject* skip)
        : ClosestConvexResultCallback(from, to), layerMask(mask), hitTriggers(triggers), ignore(skip) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == ignore || ((layerMask >> o->getUserIndex()) & 1u) == 0) return false;
        return hitTriggers || !IsTriggerObject(o);
    }
    uint32_t layerMask;
    bool hitTriggers;
    const btCollisionObject* ignore;
};

// Two bodies in touch after a step. The vectors are seen from the lower slot: the normal points
// toward it, and the velocity is its own minus the other's.
struct Pair {
    uint64_t key;
    bool trigger;
    Vector3 point, normal, relativeVelocity;
};

}  // namespace

struct PhysicsWorld::Impl {
    struct Body {
        // Outlives the body: Remove leaves it in place and the next Add in this slot raises it,
        // which is what makes old ids stale.
        uint32_t generation = 0;
        bool live = false;
        PhysicsShape shape;
        Motion motion = Motion::Static;
        float mass = 1;
        bool freezeRotation = false;
        bool useGravity = true;
        void* owner = nullptr;
        std::shared_ptr<btCollisionShape> btShape;  // a mesh's is shared (see SharedMeshShape)
        std::unique_ptr<btDefaultMotionState> motionState;
        // Holds plain pointers to the motion state and the shape above, so it is declared last and
        // destroyed first.
        std::unique_ptr<btRigidBody> rigid;
    };

    static btDefaultCollisionConstructionInfo Pools() {
        // Bullet's default pools (4096 manifolds and algorithms) are megabytes touched up front; a
        // level has a few hundred touching pairs at most, and past the pool Bullet takes the heap.
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }
    // The world keeps pointers to the configuration, dispatcher, broadphase and solver, so they
    // are declared before it and destroyed after it.
    btDefaultCollisionConfiguration config{Pools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    // Indexed by slot and never shrunk. Growth moves the Body records but not the Bullet objects
    // they own, so Bullet's pointers stay good, while a Body reference must not be kept across an
    // Add.
    std::vector<Body> bodies;
    std::vector<uint32_t> freeSlots;
    std::vector<Pair> touching;  // sorted by key
    std::vector<PairEvent> events;
    uint64_t epoch = ++gLastEpoch;
    Runtime::HookId hook = 0;

    Impl() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Static bodies rarely move; the ones that do are refreshed one by one in SetPose.
        world.setForceUpdateAllAabbs(false);
        // Overlaps of moved bodies are found once per step, all together, not at each move.
        broadphase.m_deferedcollide = true;
    }

    // The body table is declared after the world and so is destroyed first; taking the bodies out
    // here keeps the world from being left with pointers to freed ones.
    ~Impl() {
        for (Body& b : bodies)
            if (b.live) world.removeRigidBody(b.rigid.get());
    }

    // Needs a live id. Callers that accept stale ids, such as Remove and Owner, test Live
    // themselves first.
    Body& Get(BodyId id) {
        assert(Live(id) && "physics: body id is stale or was never made");
        return bodies[id.slot];
    }
    const Body& Get(BodyId id) const {
        assert(Live(id) && "physics: body id is stale or was never made");
        return bodies[id.slot];
    }
    // The bounds test has to come before the slot is read. Generation 0 means no body, so a
    // default-made id fails at once.
    bool Live(BodyId id) const {
        return id.generation != 0 && id.slot < bodies.size() && bodies[id.slot].live &&
               bodies[id.slot].generation == id.generation;
    }
    BodyId IdOf(uint32_t slot) const { return {slot, bodies[slot].generation}; }
    // A query's answer in our terms; shared by ray casts and sweeps.
    void FillHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal, float distance,
                 RayHit& hit) const {
        // Add stored the slot in the second user index; this is the way back from a Bullet object
        // to its record.
        uint32_t slot = uint32_t(object->getUserIndex2());
        hit.body = IdOf(slot);
        hit.owner = bodies[slot].owner;
        hit.point = FromBt(point);
        hit.normal = FromBt(normal).normalized();
        hit.distance = distance;
    }

    // Bullet's body sits at the shape's centre, not at the object's origin. An object at (2, 5, 0)
    // turned 180 degrees about Z with center (0, 1, 0) puts the body at (2, 4, 0). GetPose undoes
    // this.
    static btTransform BodyTransform(const PhysicsShape& shape, Vector3 position, Quaternion rotation) {
        Quaternion r = rotation.normalized();
        return btTransform(ToBt(r), ToBt(position + r * shape.center));
    }

    void BuildShape(Body& b) {
        const PhysicsShape& s = b.shape;
        std::shared_ptr<btCollisionShape> shape;
        switch (s.kind) {
            case PhysicsShape::Kind::Box:
                assert(s.size.x > 0 && s.size.y > 0 && s.size.z > 0 && "physics: box size must be positive");
                // Bullet wants half extents, so a box of size 2 is given as 1 on each axis.
                shape = std::make_shared<btBoxShape>(ToBt(s.size * 0.5f));
                break;
            case PhysicsShape::Kind::Sphere:
                assert(s.radius > 0 && "physics: sphere radius must be positive");
                shape = std::make_shared<btSphereShape>(s.radius);
                break;
            case PhysicsShape::Kind::Capsule: {
                assert(s.radius > 0 && s.height >= 0 && "physics: capsule radius > 0 and height >= 0");
                assert(s.direction >= 0 && s.direction <= 2 && "physics: capsule direction is 0, 1 or 2");
                // Bullet's capsule height leaves out the round caps. Radius 0.5 and height 2 leave
                // a cylinder of 1; height 0.8 would leave -0.2, which is raised to 0 and makes a
                // sphere.
                float cylinder = std::max(0.0f, s.height - 2 * s.radius);
                if (s.direction == 0) shape = std::make_shared<btCapsuleShapeX>(s.radius, cylinder);
                else if (s.direction == 2)
                    shape = std::make_shared<btCapsuleShapeZ>(s.radius, cylinder);
                else
                    shape = std::make_shared<btCapsuleShape>(s.radius, cylinder);
                break;
            }
            case PhysicsShape::Kind::Mesh: {
                assert(s.mesh && s.mesh->valid() && "physics: mesh collider needs whole triangles");
                std::shared_ptr<MeshShape> shared = SharedMeshShape(s.mesh);
                // Read before `shared` is moved from. The pointer made next aims at the tree but
                // shares ownership of the whole MeshShape, so the triangles and the index array
                // live as long as the body's shape.
                btCollisionShape* tree = shared->shape.get();
                shape = std::shared_ptr<btCollisionShape>(std::move(shared), tree);
                break;
            }
        }
        // The body is pointed at the new shape before the assignment below lets go of the old one.
        // In Add there is no rigid body yet, so this is skipped.
        if (b.rigid) b.rigid->setCollisionShape(shape.get());
        b.btShape = std::move(shape);
    }

    // Flags, mass and sleep state for the body's motion; the body must be out of the world.
    void ApplyMotion(Body& b) {
        btRigidBody& r = *b.rigid;
        // Clears just the motion bits, so the trigger flag in the same word survives a change of
        // motion.
        int flags = r.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        float mass = 0;
        if (b.motion == Motion::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
        if (b.motion == Motion::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.motion == Motion::Dynamic) {
            mass = b.mass;
            // Inertia depends on the shape as well as the mass, so BuildShape must have run first.
            b.btShape->calculateLocalInertia(mass, inertia);
        }
        // setMassProps marks any massless body static, so the flags go on after it.
        r.setMassProps(mass, inertia);
        r.setCollisionFlags(flags);
        // Works out the world-space inertia from the new local inertia and the body's present
        // rotation, so the transform must already be set.
        r.updateInertiaTensor();
        r.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
        // addRigidBody gives a non-static body the world's gravity unless this flag is set, so
        // zeroing the gravity alone would not last past the next add.
        r.setFlags(b.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(b.useGravity && b.motion == Motion::Dynamic ? world.getGravity() : btVector3(0, 0, 0));
        if (b.motion != Motion::Dynamic) {
            r.setLinearVelocity(btVector3(0, 0, 0));
            r.setAngularVelocity(btVector3(0, 0, 0));
        }
        // A kinematic body must not fall asleep, or Bullet stops deriving its velocity from its
        // pose changes. The state is forced because the ordinary setter refuses to leave
        // DISABLE_DEACTIVATION, which would leave a body turned dynamic unable to sleep.
        if (b.motion == Motion::Kinematic) r.forceActivationState(DISABLE_DEACTIVATION);
        else
            r.forceActivationState(ACTIVE_TAG);
    }

    // Bullet sorts a body into its lists and forms its pairs when it is added, so a change of
    // motion or trigger state takes hold through removal and adding. `touching` is left alone: a
    // pair still in contact after the next step raises no event.
    void Readd(Body& b) {
        world.removeRigidBody(b.rigid.get());
        ApplyMotion(b);
        world.addRigidBody(b.rigid.get());
        b.rigid->activate(true);
    }

    // Wakes the bodies that were touching `slot`, so nothing rests on a body that has changed.
    void WakePartners(uint32_t slot) {
        for (const Pair& p : touching) {
            // Picks the other half of a pair that contains `slot`; for a pair that does not, it
            // yields `slot` itself, which the next line skips.
            uint32_t other = KeyLo(p.key) == slot ? KeyHi(p.key) : (KeyHi(p.key) == slot ? KeyLo(p.key) : slot);
            if (other != slot && bodies[other].live) bodies[other].rigid->activate(true);
        }
    }

    // Wakes the partners first, while the pairs that name them still exist. Pairs must go before a
    // slot is freed, because events look up the slot's generation when they are made and would
    // otherwise name its next tenant.
    void DropPairs(uint32_t slot) {
        WakePartners(slot);
        std::erase_if(touching, [slot](const Pair& p) { return KeyLo(p.key) == slot || KeyHi(p.key) == slot; });
    }

    // Rebuilds the list of touching pairs from Bullet's manifolds, then compares it with the last
    // step's list: keys only in the old one have ended, keys only in the new one have begun.
    void CollectPairs() {
        std::vector<Pair> now;
        int n = dispatcher.getNumManifolds();
        now.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            // Looks for the deepest contact; distance is negative when bodies overlap. With
            // distances 0.015, 0.004 and -0.002 the first is beyond the touch limit, the second is
            // taken and the third replaces it.
            int best = -1;
            float bestDistance = kTouchDistance;
            for (int c = 0; c < m->getNumContacts(); ++c) {
                float d = m->getContactPoint(c).getDistance();
                if (d <= bestDistance) {
                    bestDistance = d;
                    best = c;
                }
            }
            // A manifold can exist for bodies that are merely near each other; with no point close
            // enough the pair does not count as touching.
            if (best < 0) continue;
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            uint32_t s0 = uint32_t(o0->getUserIndex2()), s1 = uint32_t(o1->getUserIndex2());
            const btManifoldPoint& pt = m->getContactPoint(best);
            // Bullet's normal points from body 1 to body 0; events name the lower slot `a`.
            bool flip = s0 > s1;
            // If body 0 has slot 5 and body 1 has slot 2, then `a` is slot 2, so both the normal
            // and the velocity difference are turned round.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            // The casts hold because Add puts nothing but btRigidBody objects into the world.
            Vector3 v0 = FromBt(static_cast<const btRigidBody*>(o0)->getLinearVelocity());
            Vector3 v1 = FromBt(static_cast<const btRigidBody*>(o1)->getLinearVelocity());
            now.push_back({PairKey(s0, s1), IsTriggerObject(o0) || IsTriggerObject(o1),
                           FromBt(pt.getPositionWorldOnB()), flip ? -normal : normal, flip ? v1 - v0 : v0 - v1});
        }
        // set_difference needs both lists sorted by the same key, and unique removes only
        // neighbours. A pair with more than one manifold is thus reduced to a single entry.
        std::sort(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
        now.erase(std::unique(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                  now.end());

        auto less = [](const Pair& x, const Pair& y) { return x.key < y.key; };
        std::vector<Pair> ended, began;
        std::set_difference(touching.begin(), touching.end(), now.begin(), now.end(), std::back_inserter(ended), less);
        std::set_difference(now.begin(), now.end(), touching.begin(), touching.end(), std::back_inserter(began), less);
        // Exits go out before enters, each group in key order, so the event order does not hang on
        // Bullet's manifold order. An exit uses the trigger state recorded while the pair was
        // touching.
        for (const Pair& p : ended)
            events.push_back({p.trigger ? PairEvent::Kind::TriggerExit : PairEvent::Kind::ContactExit,
                              IdOf(KeyLo(p.key)),
                              IdOf(KeyHi(p.key)),
                              {},
                              {},
                              {}});
        for (const Pair& p : began)
            events.push_back({p.trigger ? PairEvent::Kind::TriggerEnter : PairEvent::Kind::ContactEnter,
                              IdOf(KeyLo(p.key)), IdOf(KeyHi(p.key)), p.point, p.normal, p.relativeVelocity});
        touching = std::move(now);
    }
};

// The hook captures `this`, so the world has to stay at one address; the deleted copy operations
// see to that.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    assert(gCurrent == nullptr && "physics: only one PhysicsWorld may exist at a time");
    gCurrent = this;
    impl_->hook = Runtime::AddHook(FramePhase::FixedStep, [this] { Physics::Simulate(*this, Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    // The hook goes first, so the frame loop holds no callback into a world that is being torn
    // down.
    Runtime::RemoveHook(impl_->hook);
    if (gCurrent == this) gCurrent = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return gCurrent; }

// Takes a slot, fills in its record, then builds the shape, the transform, the rigid body and its
// motion settings in that order, since each needs the one before. The body joins the Bullet world
// last, when everything the pair filter reads is set.
PhysicsWorld::BodyId PhysicsWorld::Add(const BodyDesc& desc) {
    assert(desc.layer >= 0 && desc.layer < kLayerCount && "physics: layer must be 0..31");
    assert((desc.motion != Motion::Dynamic || desc.mass > 0) && "physics: a dynamic body needs a mass > 0");
    uint32_t slot;
    // The slot freed last is reused first; the table grows only when none is free.
    if (!impl_->freeSlots.empty()) {
        slot = impl_->freeSlots.back();
        impl_->freeSlots.pop_back();
    } else {
        slot = uint32_t(impl_->bodies.size());
        impl_->bodies.emplace_back();
    }
    Impl::Body& b = impl_->bodies[slot];
    // Skips 0 on wrap-around because 0 means no body. If slot 3 was removed at generation 1, its
    // next body gets generation 2 and the old id {3, 1} no longer matches.
    b.generation = b.generation + 1 == 0 ? 1 : b.generation + 1;
    b.live = true;
    b.shape = desc.shape;
    b.motion = desc.motion;
    b.mass = desc.mass;
    b.freezeRotation = desc.freezeRotation;
    b.useGravity = desc.useGravity;
    b.owner = desc.owner;
    impl_->BuildShape(b);
    // Bullet's triangle-tree shape is for bodies that are not simulated dynamically and has no
    // usable inertia, so this has to be settled before ApplyMotion.
    if (b.shape.kind == PhysicsShape::Kind::Mesh && b.motion == Motion::Dynamic) {
        Log::Warning("physics: a mesh collider can't be dynamic; kept kinematic");
        b.motion = Motion::Kinematic;
    }
    btTransform t = Impl::BodyTransform(b.shape, desc.position, desc.rotation);
    b.motionState = std::make_unique<btDefaultMotionState>(t);
    // Made with mass 0; ApplyMotion below sets the real mass, inertia and flags.
    b.rigid = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(0, b.motionState.get(), b.btShape.get()));
    b.rigid->setUserIndex(desc.layer);
    b.rigid->setUserIndex2(int(slot));
    b.rigid->setUserPointer(desc.owner);
    if (desc.trigger)
        b.rigid->setCollisionFlags(b.rigid->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    impl_->ApplyMotion(b);
    impl_->world.addRigidBody(b.rigid.get());
    return {slot, b.generation};
}

// A stale or empty id is ignored, so removing twice does no harm. The rigid body leaves the world
// before it is freed, and is freed before the motion state and shape it points to.
void PhysicsWorld::Remove(BodyId id) {
    if (!impl_->Live(id)) return;
    Impl::Body& b = impl_->Get(id);
    impl_->DropPairs(id.slot);
    impl_->world.removeRigidBody(b.rigid.get());
    b.rigid.reset();
    b.motionState.reset();
    b.btShape.reset();
    b.shape = {};
    b.owner = nullptr;
    b.live = false;
    impl_->freeSlots.push_back(id.slot);
}

bool PhysicsWorld::Contains(BodyId id) const { return impl_->Live(id); }

void* PhysicsWorld::Owner(BodyId id) const { return impl_->Live(id) ? impl_->bodies[id.slot].owner : nullptr; }

// Keeps the object's pose, not the body's. The pose is read with the old center and written back
// with the new one: for an unrotated object at the origin, changing center from (0, 1, 0) to (0,
// 0.5, 0) moves the body from height 1 to 0.5.
void PhysicsWorld::SetShape(BodyId id, const PhysicsShape& shape) {
    Impl::Body& b = impl_->Get(id);
    Vector3 position;
    Quaternion rotation;
    GetPose(id, position, rotation);
    // Out of the world while the shape changes, so no cached pair keeps a pointer to the old one.
    impl_->world.removeRigidBody(b.rigid.get());
    b.shape = shape;
    impl_->BuildShape(b);
    if (b.shape.kind == PhysicsShape::Kind::Mesh && b.motion == Motion::Dynamic) b.motion = Motion::Kinematic;
    btTransform t = Impl::BodyTransform(b.shape, position, rotation);
    b.rigid->setWorldTransform(t);
    // Resets the previous pose too, so a kinematic body does not take the shift of its centre for
    // movement and gain velocity from it.
    b.rigid->setInterpolationWorldTransform(t);
    b.motionState->setWorldTransform(t);
    impl_->ApplyMotion(b);
    impl_->world.addRigidBody(b.rigid.get());
    impl_->WakePartners(id.slot);
}

const PhysicsShape& PhysicsWorld::GetShape(BodyId id) const { return impl_->Get(id).shape; }

void PhysicsWorld::SetPose(BodyId id, Vector3 position, Quaternion rotation) {
    Impl::Body& b = impl_->Get(id);
    btTransform t = Impl::BodyTransform(b.shape, position, rotation);
    b.rigid->setWorldTransform(t);
    // Bullet reads a kinematic body's pose from its motion state at each step, so without this the
    // body would go back to its old place.
    b.motionState->setWorldTransform(t);
    if (b.motion != Motion::Kinematic) {
        // A kinematic body keeps its previous pose here so Bullet can work out its velocity.
        b.rigid->setInterpolationWorldTransform(t);
    }
    if (b.motion == Motion::Dynamic) b.rigid->activate(true);
    // Sleeping and static bodies are not refreshed by the step, as the forced update is off; doing
    // it here also lets queries find the body in its new place at once.
    impl_->world.updateSingleAabb(b.rigid.get());
}

void PhysicsWorld::GetPose(BodyId id, Vector3& position, Quaternion& rotation) const {
    const Impl::Body& b = impl_->Get(id);
    const btTransform& t = b.rigid->getWorldTransform();
    rotation = FromBt(t.getRotation());
    // Takes the turned center off again: with the body at (2, 4, 0), a 180 degree turn about Z and
    // center (0, 1, 0), this gives 4 - (-1) = 5 in height, the pose passed to SetPose.
    position = FromBt(t.getOrigin()) - rotation * b.shape.center;
}

void PhysicsWorld::SetMotion(BodyId id, Motion motion, float mass) {
    Impl::Body& b = impl_->Get(id);
    assert((motion != Motion::Dynamic || mass > 0) && "physics: a dynamic body needs a mass > 0");
    if (b.shape.kind == PhysicsShape::Kind::Mesh && motion == Motion::Dynamic) {
        Log::Warning("physics: a mesh collider can't be dynamic; kept kinematic");
        motion = Motion::Kinematic;
    }
    // Compared after the mesh rule, so asking again for a dynamic mesh with the same mass changes
    // nothing more.
    if (b.motion == motion && b.mass == mass) return;
    b.motion = motion;
    b.mass = mass;
    impl_->Readd(b);
    impl_->WakePartners(id.slot);
}

PhysicsWorld::Motion PhysicsWorld::GetMotion(BodyId id) const { return impl_->Get(id).motion; }

void PhysicsWorld::SetTrigger(BodyId id, bool trigger) {
    Impl::Body& b = impl_->Get(id);
    if (IsTrigger(id) == trigger) return;
    // Recorded pairs carry the old kind. Dropping them means no exit is raised, and a body still
    // overlapping after the next step is reported as entering under the new kind.
    impl_->DropPairs(id.slot);
    int flags = b.rigid->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.rigid->setCollisionFlags(flags | (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    impl_->Readd(b);
}

bool PhysicsWorld::IsTrigger(BodyId id) const { return IsTriggerObject(impl_->Get(id).rigid.get()); }

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    assert(layer >= 0 && layer < kLayerCount && "physics: layer must be 0..31");
    // Pairing does not look at layers, only ray casts and sweeps do, so the body need not be added
    // again.
    impl_->Get(id).rigid->setUserIndex(layer);
}

int PhysicsWorld::GetLayer(BodyId id) const { return impl_->Get(id).rigid->getUserIndex(); }

void PhysicsWorld::SetFreezeRotation(BodyId id, bool freeze) {
    Impl::Body& b = impl_->Get(id);
    b.freezeRotation = freeze;
    b.rigid->setAngularFactor(freeze ? 0.0f : 1.0f);
    // A zero angular factor keeps the body from gaining spin but does not stop the spin it already
    // has.
    if (freeze) b.rigid->setAngularVelocity(btVector3(0, 0, 0));
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    Impl::Body& b = impl_->Get(id);
    if (b.useGravity == useGravity) return;
    b.useGravity = useGravity;
    // ApplyMotion, run from here, turns the stored choice into Bullet's flag and gravity; the body
    // is also woken, so one resting in mid-air starts to fall.
    impl_->Readd(b);
}

void PhysicsWorld::SetVelocity(BodyId id, Vector3 velocity) {
    Impl::Body& b = impl_->Get(id);
    if (b.motion != Motion::Dynamic) return;  // static and kinematic bodies move only by pose
    b.rigid->setLinearVelocity(ToBt(velocity));
    // A sleeping body is not moved by the step, so the new velocity would have no effect without
    // waking it.
    b.rigid->activate(true);
}

Vector3 PhysicsWorld::GetVelocity(BodyId id) const { return FromBt(impl_->Get(id).rigid->getLinearVelocity()); }

void PhysicsWorld::Step(float seconds) {
    assert(seconds > 0 && "physics: step must be positive");
    // No substeps: the frame loop already runs us at the fixed step.
    impl_->world.stepSimulation(seconds, 0, seconds);
    // Events add up over steps: two steps before one TakeEvents leave both steps' events in the
    // list, oldest first.
    impl_->CollectPairs();
}

std::vector<PhysicsWorld::PairEvent> PhysicsWorld::TakeEvents() {
    std::vector<PairEvent> out;
    // Swapping empties the list before the caller handles anything, so events recorded meanwhile
    // go into a fresh list and do not disturb the one being read.
    out.swap(impl_->events);
    return out;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, bool hitTriggers,
                           RayHit& hit) const {
    Vector3 dir = direction.normalized();
    // Written as a negated test so that a NaN distance is turned away along with zero and negative
    // ones.
    if (dir.sqrMagnitude() == 0 || !(maxDistance > 0) || layerMask == 0) return false;
    float length = std::min(maxDistance, kMaxRayDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayFilter cb(from, to, layerMask, hitTriggers);
    impl_->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    // Bullet reports the hit as a fraction of the segment from `from` to `to`, so it is scaled by
    // the shortened length: 0.25 of a 50 metre ray is 12.5 metres.
    impl_->FillHit(cb.m_collisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * length,
                   hit);
    return true;
}

bool PhysicsWorld::SweepCapsule(Vector3 p1, Vector3 p2, float radius, Vector3 direction, float maxDistance,
                                uint32_t layerMask, bool hitTriggers, BodyId ignore, RayHit& hit) const {
    assert(radius > 0 && "physics: sweep radius must be positive");
    Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0 || !(maxDistance > 0) || layerMask == 0) return false;
    float length = std::min(maxDistance, kMaxRayDistance);
    Vector3 axis = p2 - p1;
    // Bullet's capsule height is the distance between the sphere centres, lies along Y and is
    // centred on the origin. For p1 (0, 0.5, 0) and p2 (0, 1.5, 0) the height is 1 and the middle
    // (0, 1, 0), with no turn.
    btCapsuleShape shape(radius, axis.magnitude());
    // Centres closer than about a millionth of a metre give no usable axis; the shape is then in
    // effect a sphere and needs no turn.
    Quaternion turn = axis.sqrMagnitude() > 1e-12f ? Quaternion::FromToRotation(Vector3::up(), axis) : Quaternion{};
    Vector3 mid = (p1 + p2) * 0.5f;
    btTransform from(ToBt(turn), ToBt(mid)), to(ToBt(turn), ToBt(mid + dir * length));
    // An empty or stale id gives null, so nothing is skipped and a body that has since taken the
    // slot is not passed through by mistake.
    const btCollisionObject* skip = impl_->Live(ignore) ? impl_->bodies[ignore.slot].rigid.get() : nullptr;
    SweepFilter cb(from.getOrigin(), to.getOrigin(), layerMask, hitTriggers, skip);
    impl_->world.convexSweepTest(&shape, from, to, cb);
    if (!cb.hasHit()) return false;
    impl_->FillHit(cb.m_hitCollisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * length,
                   hit);
    return true;
}

Vector3 PhysicsWorld::ClosestPoint(BodyId id, Vector3 position) const {
    const Impl::Body& b = impl_->Get(id);
    const btTransform& t = b.rigid->getWorldTransform();
    Quaternion rotation = FromBt(t.getRotation());
    // The body's origin already includes the shape's center, so this position is measured from
    // there, in the shape's own axes; the result is turned and moved back the same way.
    Vector3 local = rotation.Inverse() * (position - FromBt(t.getOrigin()));
    return FromBt(t.getOrigin()) + rotation * ShapeGeometry::ClosestPoint(b.shape, local);
}

uint64_t PhysicsWorld::epoch() const { return impl_->epoch; }

// Every slot not on the free list holds a live body, so the difference is the live count.
size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size() - impl_->freeSlots.size(); }

// Cast the result back to btDiscreteDynamicsWorld*, the type it was made from; it is valid only
// while this world exists.
void* PhysicsWorld::nativeWorld() const { return &impl_->world; }

}  // namespace rw
