// Colliders and bodies on scene objects, stepped by the frame loop (1/60 s frames, 0.02 s fixed step).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// Writes every physics message its object receives, and can act on the first enter.
class Recorder : public Component {
    RW_COMPONENT(Recorder)

public:
    // Whole vectors are compared in the tests, so a doubled, missing or misordered message fails
    // just as a wrong name does.
    std::vector<std::string> log;
    // Left empty, the recorder only writes. When set, it runs after the line is stored, so a
    // handler that switches its own object off still leaves that enter in the log. Exits do not
    // call it.
    std::function<void()> onEnter;

    void OnTriggerEnter(Collider& other) override { note("trigger enter " + other.gameObject()->name()); }
    void OnTriggerExit(Collider& other) override { log.push_back("trigger exit " + other.gameObject()->name()); }
    // The tag is written for contact enters alone, which is why the expected strings read "contact
    // enter ground Ground" but "contact exit ground".
    void OnCollisionEnter(const Collision& c) override {
        note("contact enter " + c.gameObject->name() + " " + c.gameObject->tag());
    }
    void OnCollisionExit(const Collision& c) override { log.push_back("contact exit " + c.gameObject->name()); }

private:
    // Shared by both enter messages. The push must come before the callback, since the callback
    // may deactivate or destroy the object that owns this recorder.
    void note(std::string line) {
        log.push_back(std::move(line));
        if (onEnter) onEnter();
    }
};

// Gives each test a scene and one physics world. The world is built after the base set-up and the
// scene, and released after the base teardown, so it is still present while the base class cleans
// up. Tests that call Runtime::Reset in a loop keep this same world and only make a new scene.
class PhysicsScene : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("PhysicsTest");
        world_ = std::make_unique<PhysicsWorld>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        world_.reset();
    }

    // Position, layer and tag are set before the component is added, so the collider starts in the
    // right place and a ray cast straight after Make finds it without a step. Moving the object
    // later is different: queries see that only after a fixed step or SyncTransforms.
    template <class C>
    static C* Make(const std::string& name, Vector3 position, int layer = 0, const std::string& tag = "Untagged") {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(position);
        g->SetLayer(layer);
        g->SetTag(tag);
        return g->AddComponent<C>();
    }
    // The box is 1 m thick and centred at y -0.5, so its top face lies at y 0 and a resting
    // shape's centre height equals its half height or radius.
    static BoxCollider* Ground() {
        auto* ground = Make<BoxCollider>("ground", {0, -0.5f, 0}, 0, "Ground");
        ground->SetSize({20, 1, 20});
        return ground;
    }
    // Reaches 100 m down, so a start at y 10 covers all the heights used here. Triggers are passed
    // through, as the default trigger mode is left in place.
    static bool RayDown(Vector3 from, RaycastHit& hit, uint32_t mask = Physics::kAllLayers) {
        return Physics::Raycast(from, Vector3::down(), 100, mask, hit);
    }

    // Held by pointer so that a test can drop the world and build another halfway through.
    std::unique_ptr<PhysicsWorld> world_;
};

// Boxes keep their default 1 m size, so the face towards the ray is half a metre before the
// centre: 5 - 0.5 = 4.5 for the near one and 9 - 0.5 = 8.5 for the far one.
TEST_F(PhysicsScene, RayHonoursLayerMaskAndReportsNearest) {
    auto* nearBox = Make<BoxCollider>("near", {0, 0, 5}, 2);
    auto* farBox = Make<BoxCollider>("far", {0, 0, 9}, 13);
    struct Case {
        uint32_t mask;
        const char* expected;  // null: no hit
        float distance;
    };
    // Covers all layers, one layer only, all but the near box's layer, and a layer that neither
    // box is on. The far box is reported only when the mask hides the near one.
    const Case cases[] = {
        {Physics::kAllLayers, "near", 4.5f},
        {1u << 13, "far", 8.5f},
        {~(1u << 2), "far", 8.5f},
        {1u << 2, "near", 4.5f},
        {1u << 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool struck = Physics::Raycast({0, 0, 0}, Vector3::forward(), 50, c.mask, hit);
        ASSERT_EQ(struck, c.expected != nullptr) << std::hex << c.mask;
        // After a miss there is nothing in the hit to compare, so the case ends here.
        if (!struck) continue;
        EXPECT_EQ(hit.gameObject->name(), c.expected);
        EXPECT_EQ(hit.collider.get(),
                  c.expected == std::string("near") ? static_cast<Collider*>(nearBox) : static_cast<Collider*>(farBox));
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at the origin and runs along +Z, so the z of the struck point equals the
        // distance, and the normal faces back along the ray.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
}

// The trigger sphere stands in front of the solid one, so the default ray has to go through it to
// reach the wall, while TriggerHits::Collide stops at it.
TEST_F(PhysicsScene, RayPassesTriggersUnlessAskedAndStopsAtMaxDistance) {
    Make<SphereCollider>("volume", {0, 0, 3})->SetTrigger(true);
    Make<SphereCollider>("wall", {0, 0, 8});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 50, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.gameObject->name(), "wall");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 50, Physics::kAllLayers, hit, TriggerHits::Collide));
    EXPECT_EQ(hit.gameObject->name(), "volume");
    // Ends 0.6 m before the wall's centre at z 8, which is short of the sphere's surface. The
    // trigger at z 3 is within reach but does not count.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 7.4f, Physics::kAllLayers, hit));
}

TEST_F(PhysicsScene, TriggerReportsEnterOnceAndExitOnceForAPasser) {
    // A walker-style body (kinematic, moved by its transform) and a thrown one (dynamic, no gravity).
    for (bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        // Both rounds use the same object names and positions, so the second has to start from a
        // fresh scene.
        Runtime::Reset();
        SceneManager::CreateScene("PhysicsTest");
        auto* zone = Make<BoxCollider>("zone", {0, 0, 0});
        zone->SetSize({2, 2, 2});
        zone->SetTrigger(true);
        auto* zoneLog = zone->gameObject()->AddComponent<Recorder>();
        auto* passer = Make<SphereCollider>("passer", {-5, 0, 0});
        passer->SetRadius(0.3f);
        auto* rb = passer->gameObject()->AddComponent<Rigidbody>();
        rb->SetIsKinematic(kinematic);
        rb->SetUseGravity(false);
        auto* passerLog = passer->gameObject()->AddComponent<Recorder>();
        if (!kinematic) rb->SetVelocity({5, 0, 0});
        for (int frame = 0; frame < 120; ++frame) {
            // 5/60 m a frame over 120 frames is 10 m, from x -5 to 5, the same path as the thrown
            // body's 5 m/s over 2 s.
            if (kinematic) passer->transform().Translate({5.0f / 60.0f, 0, 0}, Space::World);
            Runtime::Frame();
        }
        // Proves that the passer really crossed. The zone reaches x 1 and the sphere's radius is
        // 0.3, so the overlap ends at x 1.3, well before 4.
        EXPECT_GT(passer->transform().position().x, 4.0f);
        EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"trigger enter passer", "trigger exit passer"}));
        EXPECT_EQ(passerLog->log, (std::vector<std::string>{"trigger enter zone", "trigger exit zone"}));
    }
}

// The zone spans y -0.5 to 0.5 and the ground y -1 to 0, so they overlap by half a metre. Neither
// has a Rigidbody, and a pair without any body sends no messages, even when one is a trigger.
TEST_F(PhysicsScene, StaticCollidersNeverMeetEvenWhenOverlapping) {
    auto* zone = Make<BoxCollider>("zone", {0, 0, 0});
    zone->SetTrigger(true);
    auto* zoneLog = zone->gameObject()->AddComponent<Recorder>();
    Ground();
    Runtime::Frames(10);
    EXPECT_TRUE(zoneLog->log.empty());
}

TEST_F(PhysicsScene, BodyAddedAtRunTimeFallsAndTouchesGroundOnce) {
    Ground()->gameObject()->AddComponent<Recorder>();
    auto* bird = Make<SphereCollider>("bird", {0, 5, 0}, 13);
    bird->SetRadius(0.25f);
    auto* birdLog = bird->gameObject()->AddComponent<Recorder>();
    // Half a second with a collider alone; the height must not change until a Rigidbody is added.
    Runtime::Frames(30);
    EXPECT_FLOAT_EQ(bird->transform().position().y, 5.0f) << "without a body nothing falls";

    bird->gameObject()->AddComponent<Rigidbody>();
    // Under ordinary gravity half a second of falling covers about 1.2 m, from 5 to roughly 3.8,
    // hence the limit of 4.
    Runtime::Frames(30);
    EXPECT_LT(bird->transform().position().y, 4.0f);
    EXPECT_LT(bird->gameObject()->GetComponent<Rigidbody>()->velocity().y, -1.0f);
    // Three more seconds are ample for the landing and for settling. A bounce that reported a
    // second contact would show up in the exact logs below.
    Runtime::Frames(180);
    EXPECT_NEAR(bird->transform().position().y, 0.25f, 0.05f) << "comes to rest on the ground";
    EXPECT_EQ(birdLog->log, (std::vector<std::string>{"contact enter ground Ground"}));
    auto* groundLog = GameObject::Find("ground")->GetComponent<Recorder>();
    EXPECT_EQ(groundLog->log, (std::vector<std::string>{"contact enter bird Untagged"}));
}

TEST_F(PhysicsScene, ContactEndsWhenTheBodyIsLifted) {
    Ground();
    auto* box = Make<BoxCollider>("crate", {0, 2, 0});
    box->gameObject()->AddComponent<Rigidbody>();
    auto* log = box->gameObject()->AddComponent<Recorder>();
    // Two seconds, enough for the crate to drop 1.5 m from y 2 to its resting height of 0.5 and
    // report the contact.
    Runtime::Frames(120);
    box->transform().SetPosition({0, 6, 0});
    // Two frames last about 0.033 s, so at least one 0.02 s step sees the new place and ends the
    // contact. The crate has no time to fall back and touch again.
    Runtime::Frames(2);
    EXPECT_EQ(log->log, (std::vector<std::string>{"contact enter ground Ground", "contact exit ground"}));
}

TEST_F(PhysicsScene, KinematicBodyStopsMoving) {
    auto* body = Make<BoxCollider>("car", {0, 20, 0});
    auto* rb = body->gameObject()->AddComponent<Rigidbody>();
    Runtime::Frames(30);
    // The body must be falling first, or standing still afterwards would prove nothing.
    ASSERT_LT(body->transform().position().y, 19.0f);
    rb->SetIsKinematic(true);
    Vector3 stopped = body->transform().position();
    Runtime::Frames(60);
    // Compared exactly, without tolerance: a kinematic body must not drift at all, and its
    // leftover falling speed must be gone too.
    EXPECT_EQ(body->transform().position(), stopped);
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    // It still goes where its transform is put, and rays find it there.
    body->transform().SetPosition({3, 1, 0});
    // Lets a fixed step carry the new transform into the physics world before the ray looks for
    // it.
    Runtime::Frames(2);
    RaycastHit hit;
    ASSERT_TRUE(RayDown({3, 10, 0}, hit));
    EXPECT_EQ(hit.gameObject->name(), "car");
}

// The free round is the control: it shows that this slope does turn the crate within a second, so
// the upright result in the frozen round comes from the setting.
TEST_F(PhysicsScene, FrozenRotationKeepsABodyUprightOnASlope) {
    for (bool frozen : {true, false}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        Runtime::Reset();
        SceneManager::CreateScene("PhysicsTest");
        auto* slope = Make<BoxCollider>("slope", {0, 0, 0});
        slope->SetSize({10, 1, 10});
        slope->transform().SetRotation(Quaternion::AngleAxis(30, Vector3::forward()));
        auto* box = Make<BoxCollider>("crate", {0, 2, 0});
        auto* rb = box->gameObject()->AddComponent<Rigidbody>();
        rb->SetFreezeRotation(frozen);
        Runtime::Frames(60);
        float turned = Quaternion::Angle(box->transform().rotation(), Quaternion::identity());
        if (frozen) {
            EXPECT_LT(turned, 0.01f);
        } else {
            EXPECT_GT(turned, 5.0f);
        }
    }
}

TEST_F(PhysicsScene, EnlargingACapsuleMakesAMissedRayHit) {
    // The deer's capsule doubled in radius and height for the slow-motion shot.
    auto* deer = Make<CapsuleCollider>("deer", {0, 1, 0}, 13);
    deer->SetRadius(0.4f);
    deer->SetHeight(1.6f);
    RaycastHit hit;
    const Vector3 beside{0.7f, 10, 0}, above{0, 2.2f, -5};
    EXPECT_FALSE(RayDown(beside, hit));
    EXPECT_FALSE(Physics::Raycast(above, Vector3::forward(), 10, 1u << 13, hit));
    deer->SetRadius(deer->radius() * 2);
    deer->SetHeight(deer->height() * 2);
    ASSERT_TRUE(RayDown(beside, hit));
    EXPECT_EQ(hit.collider.get(), deer);
    ASSERT_TRUE(Physics::Raycast(above, Vector3::forward(), 10, 1u << 13, hit));
    EXPECT_NEAR(hit.point.y, 2.2f, 1e-3f);
}

// Each round checks that the ray hits, removes the collider in one way, checks that it misses and,
// where there is a way back, that the same collider is found again.
TEST_F(PhysicsScene, DisabledOrRemovedColliderCannotBeStruck) {
    struct Case {
        const char* name;
        // A null restore marks a removal that cannot be undone; the loop then skips the second
        // half.
        std::function<void(Collider*)> remove, restore;
    };
    const Case cases[] = {
        {"collider disabled", [](Collider* c) { c->SetEnabled(false); }, [](Collider* c) { c->SetEnabled(true); }},
        {"object deactivated", [](Collider* c) { c->gameObject()->SetActive(false); },
         [](Collider* c) { c->gameObject()->SetActive(true); }},
        {"parent deactivated", [](Collider* c) { c->gameObject()->parent()->SetActive(false); },
         [](Collider* c) { c->gameObject()->parent()->SetActive(true); }},
        {"collider destroyed", [](Collider* c) { GameObject::Destroy(c); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("rack");
        GameObject* g = GameObject::Create("bottle", parent);
        g->transform().SetPosition({0, 1, 0});
        auto* collider = g->AddComponent<SphereCollider>();
        RaycastHit hit;
        ASSERT_TRUE(RayDown({0, 10, 0}, hit));
        c.remove(collider);
        Runtime::Frame();  // destruction happens at the end of the frame
        EXPECT_FALSE(RayDown({0, 10, 0}, hit));
        if (c.restore) {
            // No frame follows the restore, so a collider switched on again must be visible to
            // queries immediately.
            c.restore(collider);
            ASSERT_TRUE(RayDown({0, 10, 0}, hit));
            EXPECT_EQ(hit.collider.get(), collider);
        }
        // The next round puts another bottle at the same spot, so this one has to be gone first,
        // and destruction needs a frame to take effect.
        GameObject::Destroy(parent);
        Runtime::Frame();
    }
}

// The passer moves 0.1 m a frame for 90 frames, from x -3 to 6, so it goes right through the zone.
// Without the switch-off an exit would follow, which makes the single-line logs a real check.
TEST_F(PhysicsScene, SwitchingOffInsideAHandlerEndsTheOverlapQuietly) {
    struct Case {
        const char* name;
        bool destroy;
        bool zoneActs;  // the trigger's own handler acts (else the passer's)
    };
    const Case cases[] = {
        {"zone deactivates itself", false, true},
        {"zone destroys itself", true, true},
        {"passer deactivates itself", false, false},
        {"passer destroys itself", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        SceneManager::CreateScene("PhysicsTest");
        auto* zone = Make<BoxCollider>("zone", {0, 0, 0});
        zone->SetTrigger(true);
        auto* zoneLog = zone->gameObject()->AddComponent<Recorder>();
        auto* passer = Make<SphereCollider>("passer", {-3, 0, 0}, 0, "Player");
        passer->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* passerLog = passer->gameObject()->AddComponent<Recorder>();
        // Shows whether a message already being handed out still reaches later components after an
        // earlier one has switched the object off.
        auto* second = passer->gameObject()->AddComponent<Recorder>();  // after the one that acts
        GameObject* actor = c.zoneActs ? zone->gameObject() : passer->gameObject();
        Recorder* acting = c.zoneActs ? zoneLog : passerLog;
        // Handles turn empty once their object is destroyed, while the raw pointers above do not,
        // so the handles decide below what may still be touched.
        Handle<GameObject> zoneHandle(zone->gameObject()), passerHandle(passer->gameObject());
        // Takes the actor and the flag by value, because the handler runs later, inside
        // Runtime::Frame.
        acting->onEnter = [actor, destroy = c.destroy] {
            if (destroy) GameObject::Destroy(actor);
            else
                actor->SetActive(false);
        };
        for (int frame = 0; frame < 90; ++frame) {
            if (passerHandle) passer->transform().Translate({0.1f, 0, 0}, Space::World);
            Runtime::Frame();
        }
        // Each side heard the enter once; the side switched off heard nothing more, and nobody heard
        // an exit, neither the switched-off side's components nor the one left behind.
        if (zoneHandle) {
            EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"trigger enter passer"}));
        }
        if (passerHandle) {
            EXPECT_EQ(passerLog->log, (std::vector<std::string>{"trigger enter zone"}));
            // When the zone acts, the passer stays on and its second recorder hears the enter.
            // When the passer deactivates itself, the second recorder stays empty.
            EXPECT_EQ(second->log.empty(), !c.zoneActs) << "a switched-off object's later components hear nothing";
        }
        EXPECT_EQ(zoneHandle.get() == nullptr, c.destroy && c.zoneActs);
    }
}

TEST_F(PhysicsScene, ColliderFollowsItsObjectAndItsParent) {
    GameObject* rig = GameObject::Create("rig");
    GameObject* target = GameObject::Create("target", rig);
    target->transform().SetLocalPosition({0, 0, 2});
    target->AddComponent<BoxCollider>();
    // Moves the parent after the collider was made: the target's world place becomes (10, 0, 2),
    // but the physics world does not know it yet.
    rig->transform().SetPosition({10, 0, 0});
    RaycastHit hit;
    EXPECT_FALSE(RayDown({10, 10, 2}, hit)) << "queries see the last fixed step";
    Runtime::Frames(2);
    ASSERT_TRUE(RayDown({10, 10, 2}, hit));
    EXPECT_EQ(hit.gameObject->name(), "target");
    // A 1 m box scaled by 3 spans x 8.5 to 11.5, so a ray at 11.4 hits only if the scale was
    // applied; before, the edge was at 10.5.
    rig->transform().SetLocalScale({3, 1, 1});
    Physics::SyncTransforms();
    ASSERT_TRUE(RayDown({11.4f, 10, 2}, hit)) << "scale widens the box to 3 m";
    EXPECT_EQ(target->GetComponent<BoxCollider>()->ClosestPoint({20, 0, 2}).x, 11.5f);
}

// With no world a ray simply misses. The rock, made in that gap, has to be picked up by the new
// world once a fixed step has run.
TEST_F(PhysicsScene, CollidersMadeBeforeTheWorldJoinItAtItsFirstStep) {
    world_.reset();
    Make<BoxCollider>("rock", {0, 1, 0});
    RaycastHit hit;
    EXPECT_FALSE(RayDown({0, 10, 0}, hit));
    world_ = std::make_unique<PhysicsWorld>();
    Runtime::Frames(2);
    ASSERT_TRUE(RayDown({0, 10, 0}, hit));
    EXPECT_EQ(hit.gameObject->name(), "rock");
}

TEST_F(PhysicsScene, CopiesOfATemplateCollideOnTheirOwn) {
    GameObject* bottle = GameObject::CreateTemplate("bottle");
    bottle->SetTag("Glass");
    auto* shape = bottle->AddComponent<SphereCollider>();
    shape->SetRadius(0.2f);
    RaycastHit hit;
    EXPECT_FALSE(RayDown({0, 10, 0}, hit)) << "a template is never in the world";
    GameObject* first = GameObject::CreateFrom(*bottle, {0, 1, 0}, Quaternion::identity());
    GameObject* second = GameObject::CreateFrom(*bottle, {3, 1, 0}, Quaternion::identity());
    // Both spheres are centred at y 1 with the template's radius of 0.2, so the ray meets them at
    // y 1.2. The tag must have been copied as well.
    for (auto [x, copy] : {std::pair{0.0f, first}, std::pair{3.0f, second}}) {
        ASSERT_TRUE(RayDown({x, 10, 0}, hit));
        EXPECT_EQ(hit.gameObject.get(), copy);
        EXPECT_EQ(hit.gameObject->tag(), "Glass");
        EXPECT_NEAR(hit.point.y, 1.2f, 1e-3f);
    }
    // Switching off one copy's collider must leave the other's alone, so the two share no enabled
    // state.
    first->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_FALSE(RayDown({0, 10, 0}, hit));
    EXPECT_TRUE(RayDown({3, 10, 0}, hit));
}

TEST_F(PhysicsScene, CapsuleSweepStopsAtAWallPastItsOwnColliderAndTriggers) {
    auto* walker = Make<CapsuleCollider>("walker", {0, 1, 0}, 0, "Player");
    walker->SetRadius(0.4f);
    walker->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Make<BoxCollider>("zone", {0, 1, 2})->SetTrigger(true);
    auto* wall = Make<BoxCollider>("wall", {0, 1, 5});
    wall->SetSize({4, 2, 1});
    // These are the centres of the capsule's end spheres, not its tips: with radius 0.4 the sweep
    // covers y 0.2 to 1.8, the walker's own height range.
    const Vector3 feet{0, 0.6f, 0}, head{0, 1.4f, 0};
    RaycastHit hit;
    ASSERT_TRUE(Physics::CapsuleCast(feet, head, 0.4f, Vector3::forward(), 10, Physics::kAllLayers, hit, walker));
    EXPECT_EQ(hit.gameObject->name(), "wall");
    EXPECT_NEAR(hit.distance, 4.5f - 0.4f, 0.02f);  // the wall's face at z 4.5, less the radius
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // Contact comes after about 4.1 m, so a 3 m sweep ends before the wall, and the zone it
    // crosses is a trigger and is ignored.
    EXPECT_FALSE(Physics::CapsuleCast(feet, head, 0.4f, Vector3::forward(), 3, Physics::kAllLayers, hit, walker));
    ASSERT_TRUE(Physics::CapsuleCast(feet, head, 0.4f, Vector3::forward(), 10, Physics::kAllLayers, hit, walker,
                                     TriggerHits::Collide));
    EXPECT_EQ(hit.gameObject->name(), "zone");
    ASSERT_TRUE(Physics::CapsuleCast(feet, head, 0.4f, Vector3::forward(), 10, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.gameObject->name(), "walker") << "without `ignore` the mover strikes itself";
}

TEST_F(PhysicsScene, BodyLandsOnATerrainMesh) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 2, 10}, {-10, 2, 10}};  // rises 2 m toward +Z
    mesh->indices = {0, 1, 2, 0, 2, 3};
    auto* terrain = Make<MeshCollider>("terrain", {0, 0, 0}, 0, "Ground");
    terrain->SetMesh(mesh);
    RaycastHit hit;
    ASSERT_TRUE(RayDown({0, 10, 5}, hit));
    // The mesh climbs 2 m over 20 m of z, so at z 5, 15 m from the low edge, its height is 2 * 15
    // / 20 = 1.5.
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
    EXPECT_GT(hit.normal.y, 0.9f);

    auto* stone = Make<SphereCollider>("stone", {0, 4, 0});
    auto* log = stone->gameObject()->AddComponent<Recorder>();
    stone->gameObject()->AddComponent<Rigidbody>();
    Runtime::Frames(60);
    EXPECT_LT(stone->transform().position().y, 2.0f);
    // The height check alone would also pass for a stone that fell through; the contact line shows
    // that it met the mesh.
    EXPECT_EQ(log->log, (std::vector<std::string>{"contact enter terrain Ground"}));

    // Has one vertex but indices up to 2, so the triangle points outside the vertex list.
    auto broken = std::make_shared<TriangleMesh>();
    broken->vertices = {{0, 0, 0}};
    broken->indices = {0, 1, 2};
    Log::SetEcho(false);
    terrain->SetMesh(broken);
    Log::SetEcho(true);
    EXPECT_TRUE(Log::Contains("MeshCollider on \"terrain\": mesh refused"));
    // A refused mesh changes nothing: the collider keeps the one it had.
    EXPECT_EQ(terrain->mesh(), mesh);
}

}  // namespace
}  // namespace rw
