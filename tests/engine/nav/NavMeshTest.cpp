#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/nav/NavTestWorld.h"

namespace rw {
namespace {

using navtest::WallWorld;

// Baking once and sharing the mesh keeps the suite quick, and the tests only query it. A failed
// bake leaves the pointer null, so each test asserts it before use.
class WallMesh : public ::testing::Test {
protected:
    static void SetUpTestSuite() { mesh_ = NavMesh::Bake(WallWorld::Make()); }
    static void TearDownTestSuite() { mesh_.reset(); }
    static inline std::shared_ptr<NavMesh> mesh_;
};

TEST_F(WallMesh, PathAroundWallIsLongerAndNeverCrossesIt) {
    ASSERT_NE(mesh_, nullptr);
    // The straight line crosses x = 0 at z = 0, the middle of the wall. Past either end the way is
    // about 6.40 + 7.81 = 14.21 m, against 10.2 m direct.
    const Vector3 start{-5, 0, 1}, end{5, 0, -1};
    NavPath path = mesh_->CalculatePath(start, end);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would go through the wall";
    EXPECT_NEAR(path.corners.front().x, start.x, 0.05f);
    EXPECT_NEAR(path.corners.back().z, end.z, 0.05f);
    // Around the 10 m wall, the shortest way passes its end: at least 2 * sqrt(5^2 + 5^2) m.
    EXPECT_GT(path.Length(), Vector3::Distance(start, end) + 3.0f);
    EXPECT_GE(path.Length(), 2 * std::sqrt(50.0f) - 0.1f);
    // The agent's body (radius 0.4 m) stays off the wall; voxels round the corners by a few cm.
    const Vector2 lo{-WallWorld::kWallHalf.x, -WallWorld::kWallHalf.z},
        hi{WallWorld::kWallHalf.x, WallWorld::kWallHalf.z};
    // Samples whole segments, not only corners, so a path cutting across the wall between two good
    // corners still fails.
    EXPECT_GT(navtest::ClearanceXZ(path.corners, lo, hi), 0.3f);
}

TEST_F(WallMesh, OpenSightLineIsOneStraightSegment) {
    ASSERT_NE(mesh_, nullptr);
    // z = 8 is 3 m beyond the wall's end at z = 5, so the two corners are just the start and the
    // end.
    NavPath path = mesh_->CalculatePath({-5, 0, 8}, {5, 0, 8});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.Length(), 10.0f, 0.05f);
}

struct OffMeshCase {
    const char* name;
    Vector3 end;
    Vector3 expected;  // nearest walkable point to `end`
    float tolerance;
};

TEST_F(WallMesh, EndOffTheMeshStopsAtNearestWalkablePoint) {
    ASSERT_NE(mesh_, nullptr);
    // The edges are eroded by the agent radius: walkable ground ends ~0.4 m inside the 15 m border
    // and ~0.4 m off the wall's faces.
    const OffMeshCase cases[] = {
        {"beyond the ground edge", {18, 0, 3}, {14.6f, 0, 3}, 0.25f},
        {"high above the ground", {6, 4, 6}, {6, 0, 6}, 0.15f},
        {"inside the wall", {0.1f, 0, 2}, {0.65f, 0, 2}, 0.25f},
    };
    for (const OffMeshCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavPath path = mesh_->CalculatePath({8, 0, 8}, c.end);
        // Complete and Partial are both accepted here, but an invalid path has no corners and
        // back() would then be undefined.
        ASSERT_NE(path.status, NavPathStatus::Invalid);
        EXPECT_LT(Vector3::Distance(path.corners.back(), c.expected), c.tolerance)
            << path.corners.back().x << "," << path.corners.back().y << "," << path.corners.back().z;
    }
}

TEST_F(WallMesh, EndFarFromAnyMeshHasNoPath) {
    ASSERT_NE(mesh_, nullptr);
    // The end is 45 m outside the border on both axes; the 3 m overshoot in the previous test
    // still snaps to the ground.
    NavPath path = mesh_->CalculatePath({8, 0, 8}, {60, 0, 60});
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(WallMesh, SamplePositionFindsGroundWithinRange) {
    ASSERT_NE(mesh_, nullptr);
    // 1.5 m above the ground is inside the 2 m range, while the 5 m height below is not.
    std::optional<Vector3> hit = mesh_->SamplePosition({3, 1.5f, 4}, 2);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->x, 3, 1e-3f);
    EXPECT_NEAR(hit->y, 0, 0.15f);
    EXPECT_NEAR(hit->z, 4, 1e-3f);
    EXPECT_FALSE(mesh_->SamplePosition({3, 5, 4}, 2).has_value());
}

TEST(NavMeshBake, UnreachableEnclosureGivesPartialPathToItsNearestPoint) {
    NavGeometry g = WallWorld::Make();
    // A closed pen of four walls around (8, 8): its inside is walkable but cut off.
    g.AddObstacleBox({8, 1, 5.5f}, {3, 1, 0.25f});
    // Each wall spans 5..11 along its length, so neighbours overlap at the corners and leave no
    // gap.
    g.AddObstacleBox({8, 1, 10.5f}, {3, 1, 0.25f});
    g.AddObstacleBox({5.5f, 1, 8}, {0.25f, 1, 3});
    g.AddObstacleBox({10.5f, 1, 8}, {0.25f, 1, 3});
    auto mesh = NavMesh::Bake(g);
    ASSERT_NE(mesh, nullptr);
    NavPath path = mesh->CalculatePath({-8, 0, -8}, {8, 0, 8});
    ASSERT_EQ(path.status, NavPathStatus::Partial);
    // Outside the pen (5.25..10.75 on both axes), against the middle of one of its walls: the inside
    // centre is 2.75 m from each wall's outer face, plus the agent radius.
    const Vector3 end = path.corners.back();
    EXPECT_GT(navtest::ClearanceXZ({end}, {5.25f, 5.25f}, {10.75f, 10.75f}), 0.3f) << end.x << "," << end.z;
    // 2.75 + 0.4 = 3.15 m is the ideal. A stop at a corner of the pen would be over 3.8 m away and
    // fail.
    EXPECT_LT(Vector3::Distance(end, {8, 0, 8}), 3.4f);
}

TEST(NavMeshBake, TheSameGroundAgainReusesTheLastMeshAndAChangeBakesAnew) {
    const NavGeometry ground = WallWorld::Make();
    auto first = NavMesh::Bake(ground);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(NavMesh::Bake(ground), first);
    NavGeometry moved = ground;
    moved.AddObstacleBox({8, 1, 8}, {1, 1, 1});
    auto other = NavMesh::Bake(moved);
    ASSERT_NE(other, nullptr);
    // The first mesh is still held, so the new one cannot share its address and comparing pointers
    // is meaningful.
    EXPECT_NE(other, first);
    EXPECT_NE(other->serial(), first->serial());
    NavBakeSettings finer;
    finer.cellSize = 0.1f;
    // The geometry equals that of the last bake, so only the cell size can cause the new mesh.
    EXPECT_NE(NavMesh::Bake(moved, finer), other);
}

TEST(NavMeshBake, GoingBackToAnEarlierGroundReusesItsMeshUntilTheBakesAreForgotten) {
    const NavGeometry ground = WallWorld::Make();
    NavGeometry moved = ground;
    moved.AddObstacleBox({8, 1, 8}, {1, 1, 1});
    auto first = NavMesh::Bake(ground);
    auto other = NavMesh::Bake(moved);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(NavMesh::Bake(ground), first);
    EXPECT_EQ(NavMesh::Bake(moved), other);
    NavMesh::ForgetBakes();
    auto again = NavMesh::Bake(ground);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->polygonCount(), first->polygonCount());
}

// Whichever asks first, the ground is baked once: the other waits for that bake.
TEST(NavMeshBake, ABakeAheadIsWaitedForNotRepeated) {
    const NavGeometry ground = WallWorld::Make();
    NavGeometry moved = ground;
    moved.AddObstacleBox({8, 1, 8}, {1, 1, 1});
    for (int round = 0; round < 3; ++round) {
        NavMesh::ForgetBakes();
        NavMesh::BakeAhead([&ground] { return ground; });
        auto mesh = NavMesh::Bake(ground);
        ASSERT_NE(mesh, nullptr);
        NavMesh::ForgetBakes();  // waits for the thread
        // No other mesh was made in between: the next one made has the next serial.
        auto next = NavMesh::Bake(moved);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->serial(), mesh->serial() + 1) << "round " << round;
    }
    NavMesh::ForgetBakes();
    NavMesh::BakeAhead([&ground] { return ground; });
    NavMesh::ForgetBakes();
    auto kept = NavMesh::Bake(ground);
    EXPECT_EQ(NavMesh::Bake(ground), kept);
}

TEST(NavMeshBake, ClosedObstaclesHaveNoWalkableHollow) {
    // A 6 m cube standing on the ground: its inside is 3 m tall, room enough for an agent if the
    // cube were only its faces.
    struct Case {
        const char* name;
        void (*add)(NavGeometry&);
    };
    const Case cases[] = {
        {"box",
         [](NavGeometry& g) {
             g.AddObstacleBox({5, 2.5f, 5}, {3, 3, 3});
         }},
        {"triangle mesh",
         [](NavGeometry& g) {
             std::vector<Vector3> v;
             // The bits of i pick the corner: bit 0 for x, bit 1 for y, bit 2 for z. For example i
             // = 5 gives (8, -0.5, 8).
             for (int i = 0; i < 8; ++i)
                 v.push_back({(i & 1) ? 8.0f : 2.0f, (i & 2) ? 5.5f : -0.5f, (i & 4) ? 8.0f : 2.0f});
             const int idx[] = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
             g.AddObstacle(v, idx);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavGeometry g;
        navtest::AddFlatGround(g, 15);
        c.add(g);
        auto mesh = NavMesh::Bake(g);
        ASSERT_NE(mesh, nullptr);
        // The nearest ground outside is at least 3 m from the centre, so a hit within 1.5 m could
        // only be inside the cube.
        EXPECT_FALSE(mesh->SamplePosition({5, 0, 5}, 1.5f).has_value());
        NavPath path = mesh->CalculatePath({-8, 0, -8}, {5, 0, 5});
        ASSERT_NE(path.status, NavPathStatus::Invalid);
        EXPECT_GT(navtest::ClearanceXZ({path.corners.back()}, {2, 2}, {8, 8}), 0.3f);
        EXPECT_GT(navtest::ClearanceXZ(path.corners, {2, 2}, {8, 8}), 0.3f);
    }
}

TEST(NavMeshBake, NothingWalkableFailsWithALine) {
    Log::SetEcho(false);
    // Clearing first keeps a line from an earlier test from satisfying the checks below.
    Log::Clear();
    NavGeometry empty;
    empty.AddObstacleBox({0, 1, 0}, {2, 1, 2});
    EXPECT_EQ(NavMesh::Bake(empty), nullptr);
    EXPECT_TRUE(Log::Contains("NavMesh: bake failed: no ground triangles"));

    NavGeometry steep;  // a 60 degree ramp
    const Vector3 v[] = {{0, 0, 0}, {10, 0, 0}, {0, 17.3f, 10}, {10, 17.3f, 10}};
    // Same winding as the flat ground, so the steepness is what leaves nothing walkable.
    const int idx[] = {0, 2, 1, 1, 2, 3};
    steep.AddGround(v, idx);
    EXPECT_EQ(NavMesh::Bake(steep), nullptr);
    EXPECT_TRUE(Log::Contains("NavMesh: bake failed: nothing walkable"));
    Log::SetEcho(true);
}

TEST(NavMeshBake, ManyTilesJoinIntoOneWalkableArea) {
    NavGeometry g;
    navtest::AddFlatGround(g, 50, 0, 20);
    NavBakeSettings s;
    s.tileSize = 16;
    auto mesh = NavMesh::Bake(g, s);
    ASSERT_NE(mesh, nullptr);
    EXPECT_GE(mesh->tileCount(), 36);
    NavPath path = mesh->CalculatePath({-45, 0, -45}, {45, 0, 45});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // The direct diagonal is about 127.3 m; a missing or crooked join between tiles would lengthen
    // the path or break it.
    EXPECT_NEAR(path.Length(), std::sqrt(2.0f) * 90, 0.5f);
}

}  // namespace
}  // namespace rw
