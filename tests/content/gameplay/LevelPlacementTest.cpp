// The level tables against the ground they are played on: deer stands see their drinking places, deer
// start and drink on the walkable mesh out of the water, and the boat's marker floats on the river.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "content/env/EnvironmentInfo.h"
#include "content/env/EnvironmentScenes.h"
#include "content/env/Terrain.h"
#include "content/gameplay/EnvironmentHookup.h"
#include "content/gameplay/GamePlayData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"

namespace rw {
namespace {

constexpr float kEye = 1.6f;    // the walker's standing eye, metres over the feet
constexpr float kChest = 0.9f;  // where a deer is aimed at, metres over the ground
constexpr int kDeer = 3, kBirds = 2;

struct Placement : ::testing::Test {
    std::unique_ptr<PhysicsWorld> physics = std::make_unique<PhysicsWorld>();
    GamePlayData data = GamePlayData::Load();
    EnvironmentInfo* env = nullptr;

    void SetUp() override { EnvironmentScenes::Register(); }
    void TearDown() override { Runtime::Reset(); }

    void Load(const std::string& name) {
        SceneManager::LoadScene(name);
        Runtime::Frame();
        Physics::SyncTransforms();
        env = EnvironmentInfo::Find();
        ASSERT_TRUE(env && env->terrain) << name;
    }
    // On the ground (markers below it are lifted, as the gameplay scene does).
    Vector3 Ground(Vector3 p) const { return {p.x, std::max(p.y, env->GroundHeight(p.x, p.z)), p.z}; }
};

TEST_F(Placement, EveryDeerStandSeesItsDrinkingPlacesAndEveryDeerCanWalkToThem) {
    ASSERT_NO_FATAL_FAILURE(Load("DeerHunting"));
    std::shared_ptr<NavMesh> mesh = NavMesh::Bake(*env->navGeometry, EnvironmentHookup::BakeSettings());
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(data.levels[kDeer].empty());
    float reach = 1e9f;  // the shortest sniper rifle's
    for (const WeaponStats& w : data.weapons)
        if (w.sniper) reach = std::min(reach, w.range);
    ASSERT_LT(reach, 1e9f);
    for (size_t level = 0; level < data.levels[kDeer].size(); ++level) {
        SCOPED_TRACE("Deer Hunting level " + std::to_string(level));
        const LevelDeer& deer = data.levels[kDeer][level].deer;
        // The walker stands on the ground whatever height the marker is given.
        const Vector3 stand = deer.player.position;
        const Vector3 eye{stand.x, env->GroundHeight(stand.x, stand.z) + kEye, stand.z};
        for (Vector3 e : deer.eatingPoints) {
            const Vector3 aim = Ground(e) + Vector3{0, kChest, 0};
            const float range = Vector3::Distance(eye, aim);
            EXPECT_LT(range, reach) << "drinking place (" << e.x << ", " << e.z << ") is out of a sniper's range";
            RaycastHit hit;
            const bool blocked = Physics::Raycast(eye, (aim - eye).normalized(), range - 0.5f, Physics::kAllLayers, hit);
            EXPECT_FALSE(blocked) << "the shot at (" << e.x << ", " << e.z << ") from the stand stops on "
                                  << (hit.gameObject ? hit.gameObject->name() : "?") << " at " << hit.distance
                                  << " m of " << range;
        }
        std::vector<Vector3> walkers;
        for (const LevelMarker& s : deer.starts) walkers.push_back(s.position);
        for (Vector3 p : walkers) {
            EXPECT_GT(env->terrain->WaterDistance(p.x, p.z), 1.0f) << "start (" << p.x << ", " << p.z << ") is in the water";
            for (Vector3 e : deer.eatingPoints) {
                EXPECT_GT(env->terrain->WaterDistance(e.x, e.z), 1.0f) << "drinking place (" << e.x << ", " << e.z << ") is in the water";
                ASSERT_TRUE(mesh->SamplePosition(Ground(e), 1.0f)) << "drinking place (" << e.x << ", " << e.z << ") is off the walkable mesh";
                ASSERT_TRUE(mesh->SamplePosition(Ground(p), 1.0f)) << "start (" << p.x << ", " << p.z << ") is off the walkable mesh";
                NavPath path = mesh->CalculatePath(Ground(p), Ground(e));
                EXPECT_EQ(path.status, NavPathStatus::Complete)
                    << "no way from (" << p.x << ", " << p.z << ") to (" << e.x << ", " << e.z << ")";
            }
        }
    }
}

TEST_F(Placement, BirdsHuntingBoatMarkersFloatOnTheRiver) {
    ASSERT_NO_FATAL_FAILURE(Load("BirdEnv"));
    ASSERT_FALSE(data.levels[kBirds].empty());
    for (size_t level = 0; level < data.levels[kBirds].size(); ++level) {
        const LevelRecord& r = data.levels[kBirds][level];
        SCOPED_TRACE("Birds Hunting level " + std::to_string(level));
        ASSERT_TRUE(r.hasBoat);
        EXPECT_LT(env->terrain->WaterDistance(r.boat.position.x, r.boat.position.z), -3.0f);
    }
}

}  // namespace
}  // namespace rw
