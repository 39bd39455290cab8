/*
 * Walks agents over a baked mesh, frame by frame, and checks where they go, how fast, and what
 * interrupts them. The suite bakes one walled world and each test makes it active in a fresh
 * scene; a test that needs other ground, or none, swaps the active mesh for itself. Most tests
 * place an agent, give it a destination and step frames until it rests. The active mesh, the time
 * scale and the log echo are shared state, so whatever changes them has to be undone.
 */
#include "engine/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavTestWorld.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

using navtest::WallWorld;

// The wall's footprint seen from above: the second component of these vectors holds world z, not
// height.
constexpr Vector2 kWallLo{-WallWorld::kWallHalf.x, -WallWorld::kWallHalf.z};
constexpr Vector2 kWallHi{WallWorld::kWallHalf.x, WallWorld::kWallHalf.z};

class AgentTest : public test::EngineTest {
protected:
    // One bake serves the whole suite. Tests may replace the active mesh but must not alter this
    // one, since later tests walk on it too.
    static void SetUpTestSuite() { wallMesh_ = NavMesh::Bake(WallWorld::Make()); }
    static void TearDownTestSuite() { wallMesh_.reset(); }

    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure here makes the framework skip the test body, so no test runs without the
        // mesh.
        ASSERT_NE(wallMesh_, nullptr);
        SceneManager::CreateScene("NavTest");
        NavMesh::SetActive(wallMesh_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        NavMesh::SetActive(nullptr);
    }

    // The object is put in place before the agent is added, so the component never exists at the
    // default position.
    NavMeshAgent* MakeAgent(Vector3 at) {
        GameObject* go = GameObject::Create("Walker");
        go->transform().SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    // Steps frames until the agent comes to rest with its path walked, or `maxFrames` pass.
    // Returns the frames taken; checks the wall is never touched on the way.
    int WalkToRest(NavMeshAgent* agent, int maxFrames = 60 * 30) {
        for (int f = 1; f <= maxFrames; ++f) {
            Runtime::Frame();
            const Vector3 p = agent->transform().position();
            EXPECT_GT(navtest::ClearanceXZ({p}, kWallLo, kWallHi), 0.3f) << "frame " << f;
            // Both conditions are needed: a stopped agent has no velocity though path remains, and
            // one nearing its goal may still be moving. The 0.01 absorbs rounding.
            if (agent->velocity().sqrMagnitude() == 0 &&
                agent->remainingDistance() <= agent->stoppingDistance() + 0.01f)
                return f;
        }
        // Running out of frames is not reported as a failure here, so callers must check where the
        // agent ended up.
        return maxFrames;
    }

    static inline std::shared_ptr<NavMesh> wallMesh_;
};

struct StopCase {
    float stoppingDistance;
};

TEST_F(AgentTest, WalksAroundTheWallAndStopsAtThePoint) {
    const Vector3 start{-5, 0, 1}, goal{5, 0, -1};
    for (StopCase c : {StopCase{0.0f}, StopCase{2.0f}}) {
        SCOPED_TRACE(c.stoppingDistance);
        NavMeshAgent* agent = MakeAgent(start);
        agent->SetStoppingDistance(c.stoppingDistance);
        ASSERT_TRUE(agent->SetDestination(goal));
        EXPECT_TRUE(agent->hasPath());
        // Read before the first frame, while the remaining distance is still the whole path. The
        // straight line is about 10.2 m, so the path must exceed 13.2 m.
        const float pathLength = agent->remainingDistance();
        EXPECT_GT(pathLength, Vector3::Distance(start, goal) + 3.0f);  // the way round the wall

        const int frames = WalkToRest(agent);
        const Vector3 end = agent->transform().position();
        if (c.stoppingDistance == 0) {
            EXPECT_LT(Vector3::Distance(end, goal), 0.1f);
            // Tighter than the check against the goal, because destination() is the point on the
            // mesh that the agent actually walks to.
            EXPECT_LT(Vector3::Distance(end, agent->destination()), 0.01f);
        } else {
            // Stopping distance is measured along the path left, so 2 m of it should remain.
            EXPECT_NEAR(agent->remainingDistance(), c.stoppingDistance, 0.05f);
        }
        // Never faster than its speed: the walk takes at least length / speed.
        EXPECT_GE(frames * (1.0f / 60), (pathLength - c.stoppingDistance) / agent->speed());
        // Ten seconds of frames, well under the limit of WalkToRest, so a walk that timed out
        // fails here.
        EXPECT_LT(frames, 60 * 10);
        GameObject::Destroy(agent->gameObject());
        Runtime::Frame();
    }
}

TEST_F(AgentTest, SpeedsUpAtItsAccelerationAndFacesItsMotion) {
    NavMeshAgent* agent = MakeAgent({-12, 0, 10});
    agent->SetSpeed(3.5f);
    agent->SetAcceleration(8);
    ASSERT_TRUE(agent->SetDestination({12, 0, 10}));
    Runtime::Frames(60);
    // From rest: 3.5 m/s is reached after 0.4375 s, covering 0.766 m; then 3.5 m/s for the rest.
    EXPECT_NEAR(agent->velocity().magnitude(), 3.5f, 1e-3f);
    // Speeding up costs v * v / (2 * a) = 12.25 / 16 = 0.766 m against a full-speed start, so one
    // second covers 3.5 - 0.766 = 2.734 m.
    EXPECT_NEAR(agent->transform().position().x - -12, 3.5f - 3.5f * 3.5f / 16, 0.06f);
    EXPECT_NEAR(agent->velocity().x, 3.5f, 1e-3f);
    // 120 degrees per second turns it from +Z to +X within a second.
    EXPECT_GT(Vector3::Dot(agent->transform().forward(), Vector3::right()), 0.999f);
}

TEST_F(AgentTest, DestinationOffTheMeshGoesToTheNearestReachablePoint) {
    NavMeshAgent* agent = MakeAgent({8, 0, 2});
    ASSERT_TRUE(agent->SetDestination({0.1f, 0, 2}));  // inside the wall
    const Vector3 reached{0.65f, 0, 2};                // its face, plus the agent's radius
    // The requested point is swapped for one on the mesh; the slack allows for the mesh edge being
    // only as exact as its voxels.
    EXPECT_LT(Vector3::Distance(agent->destination(), reached), 0.25f);
    WalkToRest(agent);
    EXPECT_LT(Vector3::Distance(agent->transform().position(), agent->destination()), 0.01f);
}

TEST_F(AgentTest, StopHaltsAtOnceAndResumeWalksOn) {
    NavMeshAgent* agent = MakeAgent({-10, 0, 10});
    ASSERT_TRUE(agent->SetDestination({10, 0, 10}));
    Runtime::Frames(30);
    agent->Stop();
    // Taken with no frame after Stop, so the exact comparison below fails if the agent coasts at
    // all.
    const Vector3 held = agent->transform().position();
    Runtime::Frames(60);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_EQ(agent->transform().position(), held);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    // Stopping keeps the path, which is why Resume needs no new destination.
    EXPECT_TRUE(agent->hasPath());

    agent->Resume();
    WalkToRest(agent);
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {10, 0, 10}), 0.1f);
}

TEST_F(AgentTest, HoldsWhileTimeScaleIsZero) {
    NavMeshAgent* agent = MakeAgent({-10, 0, 10});
    ASSERT_TRUE(agent->SetDestination({10, 0, 10}));
    Runtime::Frames(20);
    const Vector3 held = agent->transform().position();
    Time::SetTimeScale(0);
    Runtime::Frames(60);
    EXPECT_EQ(agent->transform().position(), held);
    // Restoring the scale is enough to set it walking again, as the path outlives the pause.
    Time::SetTimeScale(1);
    Runtime::Frames(10);
    EXPECT_GT(agent->transform().position().x, held.x);
}

TEST_F(AgentTest, WarpAndOutsideMovesKeepItOnTheMeshAndOnItsWay) {
    NavMeshAgent* agent = MakeAgent({-10, 1.2f, -10});  // placed above the ground: snapped down
    Runtime::Frame();
    EXPECT_NEAR(agent->transform().position().y, 0, 0.15f);
    ASSERT_TRUE(agent->SetDestination({10, 0, 10}));

    ASSERT_TRUE(agent->Warp({8, 0.5f, 8}));
    EXPECT_NEAR(agent->transform().position().x, 8, 1e-3f);
    EXPECT_NEAR(agent->transform().position().y, 0, 0.15f);
    // The destination survives the warp and the path is measured anew: from (8, 8) to (10, 10) is
    // sqrt(4 + 4), about 2.83 m.
    EXPECT_NEAR(agent->remainingDistance(), std::sqrt(8.0f), 0.05f);

    EXPECT_FALSE(agent->Warp({40, 0, 40}));  // nowhere near the mesh: stays put
    EXPECT_NEAR(agent->transform().position().x, 8, 1e-3f);

    // Writing the transform directly bypasses Warp, so the agent has to notice the jump and find
    // its way to the same destination from there.
    agent->transform().SetPosition({9, 0, -9});  // moved by someone else
    WalkToRest(agent);
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {10, 0, 10}), 0.1f);
}

TEST_F(AgentTest, FollowsUnevenGroundHeight) {
    // A 20 m ramp rising 3 m (8.5 degrees) along +X.
    NavGeometry g;
    const Vector3 v[] = {{0, 0, -5}, {20, 3, -5}, {0, 0, 5}, {20, 3, 5}};
    // Both triangles are wound so that (b - a) x (c - a) points up; keep that order when changing
    // the corners.
    const int idx[] = {0, 2, 1, 1, 2, 3};
    g.AddGround(v, idx);
    // Only the active mesh changes; the suite's own mesh is untouched and the next SetUp brings it
    // back.
    NavMesh::SetActive(NavMesh::Bake(g));
    ASSERT_NE(NavMesh::Active(), nullptr);
    NavMeshAgent* agent = MakeAgent({2, 0.3f, 0});
    ASSERT_TRUE(agent->SetDestination({18, 2.7f, 0}));
    for (int f = 0; f < 60 * 6; ++f) {
        Runtime::Frame();
        const Vector3 p = agent->transform().position();
        // The ramp climbs 3 m over 20 m, so height is 0.15 * x: at x = 10 the agent should stand
        // near 1.5.
        ASSERT_NEAR(p.y, p.x * 0.15f, 0.12f) << "frame " << f;
    }
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {18, 2.7f, 0}), 0.1f);
}

TEST_F(AgentTest, WithoutAMeshSetDestinationFailsWithALine) {
    NavMesh::SetActive(nullptr);
    Log::SetEcho(false);
    // Drops earlier lines, so the match below can only come from this test. Muting the echo does
    // not stop lines from being captured.
    Log::Clear();
    NavMeshAgent* agent = MakeAgent({0, 0, 8});
    EXPECT_FALSE(agent->SetDestination({5, 0, 8}));
    EXPECT_FALSE(agent->hasPath());
    // The line carries the object's name, so it depends on the "Walker" given in MakeAgent.
    EXPECT_TRUE(
        Log::Contains("NavMeshAgent: Walker: no path to (5.00, 0.00, 8.00): the agent is not on a navigation mesh"));
    Runtime::Frames(10);
    EXPECT_EQ(agent->transform().position(), Vector3(0, 0, 8));
    Log::SetEcho(true);
}

TEST_F(AgentTest, CopyFromTemplateTakesSettingsNotThePath) {
    GameObject* tmpl = GameObject::CreateTemplate("Deer");
    NavMeshAgent* proto = tmpl->AddComponent<NavMeshAgent>();
    proto->SetSpeed(6);
    proto->SetStoppingDistance(0.5f);
    GameObject* copy = GameObject::CreateFrom(*tmpl, {-10, 0, 10}, Quaternion::identity());
    NavMeshAgent* agent = copy->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed(), 6);
    EXPECT_EQ(agent->stoppingDistance(), 0.5f);
    EXPECT_FALSE(agent->hasPath());
    ASSERT_TRUE(agent->SetDestination({10, 0, 10}));
    WalkToRest(agent);
    // The copied stopping distance is in force, not just stored: the agent halts 0.5 m short of x
    // = 10.
    EXPECT_NEAR(agent->transform().position().x, 9.5f, 0.05f);
}

}  // namespace
}  // namespace rw
