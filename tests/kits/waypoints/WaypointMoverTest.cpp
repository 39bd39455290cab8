/*
 * Walks an object along a three-point path and checks its position, its next point and how often
 * the end event fires. The fixture gives the mover the path, a speed of 6 m/s and a listener that
 * counts ends. At 60 frames to the second this makes 0.1 m a frame, so frame counts translate
 * directly into distance. Each test then changes a setting, starts the mover and steps the frame
 * loop.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "kits/waypoints/WaypointMover.h"
#include "tests/support/EngineTest.h"

namespace rw::test {
namespace {

class WaypointMoverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
        GameObject* pathObject = GameObject::Create("path");
        pathObject->transform().SetPosition({0, 2, 0});
        path = pathObject->AddComponent<WaypointPath>();
        // Points are relative to the path object, which stands at y = 2, so the bottle is expected
        // at that height in the world.
        path->points = {{0, 0, 0}, {6, 0, 0}, {6, 0, 6}};  // two 6 m legs, 2 m up
        bottle = GameObject::Create("bottle");
        mover = bottle->AddComponent<WaypointMover>();
        mover->SetPath(path);
        mover->speed = 6;
        // The listener writes to the fixture, which outlives the mover's use of it because
        // TearDown runs before the fixture is destroyed.
        mover->AddPathEndListener([this] { ++ends; });
    }
    void TearDown() override { EngineTest::TearDown(); }
    WaypointPath* path = nullptr;
    GameObject* bottle = nullptr;
    WaypointMover* mover = nullptr;
    int ends = 0;
};

TEST_F(WaypointMoverTest, MovesAtItsSpeedAndFiresTheEndEventOnceWithoutLoop) {
    mover->StartMoving();
    // Starting puts the bottle on the first point at once, before any frame has run.
    EXPECT_EQ(bottle->transform().position(), (Vector3{0, 2, 0}));
    Runtime::Frames(30);
    EXPECT_NEAR(bottle->transform().position().x, 3, 1e-3f);
    Runtime::Frames(60);  // around the corner: 3 m more along x, then 3 m along z
    EXPECT_NEAR(bottle->transform().position().x, 6, 1e-3f);
    EXPECT_NEAR(bottle->transform().position().z, 3, 1e-3f);
    EXPECT_EQ(ends, 0);
    // The 12 m take 120 frames in all; the 121st is spare, in case rounding leaves a sliver of
    // path.
    Runtime::Frames(31);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bottle->transform().position(), (Vector3{6, 2, 6}));
    EXPECT_FALSE(mover->isMoving());
    Runtime::Frames(120);
    EXPECT_EQ(ends, 1);
}

TEST_F(WaypointMoverTest, LoopGoesBackToTheFirstPointAndNeverEnds) {
    mover->loop = true;
    mover->StartMoving();
    Runtime::Frames(120 + 30);  // 12 m of legs, then part of the 8.49 m closing leg
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(mover->isMoving());
    EXPECT_EQ(mover->nextPoint(), 0);
    // 210 frames make 21 m, just past the full round of 20.49 m, so the mover is heading for point
    // 1 again.
    Runtime::Frames(60);
    EXPECT_EQ(mover->nextPoint(), 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(WaypointMoverTest, SpeedChangedMidRunAppliesAtOnceAndDisablingHolds) {
    mover->StartMoving();
    Runtime::Frames(30);
    mover->speed = 12;
    Runtime::Frames(15);
    EXPECT_NEAR(bottle->transform().position().x, 6, 1e-3f);
    mover->SetEnabled(false);
    Runtime::Frames(60);
    EXPECT_NEAR(bottle->transform().position().x, 6, 1e-3f);
    EXPECT_NEAR(bottle->transform().position().z, 0, 1e-3f);
    mover->SetEnabled(true);
    // The remaining 6 m take 30 frames: 29 are too few and 31 enough. This also shows that the
    // disabled second was not caught up and the path not restarted.
    Runtime::Frames(29);
    EXPECT_EQ(ends, 0);
    Runtime::Frames(2);  // 6 m at 12 m/s
    EXPECT_EQ(ends, 1);
}

TEST_F(WaypointMoverTest, NoPathWarnsAndStaysPut) {
    mover->SetPath(nullptr);
    // The warning is expected, so echo is off while it is raised; the log still records it for the
    // check below.
    Log::SetEcho(false);
    mover->StartMoving();
    Log::SetEcho(true);
    EXPECT_TRUE(Log::Contains("no path to move along"));
    EXPECT_FALSE(mover->isMoving());
}

TEST_F(WaypointMoverTest, CopyFromTemplateKeepsSettingsButNotListeners) {
    GameObject* tmpl = GameObject::CreateTemplate("bottleTemplate");
    auto* m = tmpl->AddComponent<WaypointMover>();
    m->speed = 3;
    int templateEnds = 0;
    m->AddPathEndListener([&templateEnds] { ++templateEnds; });
    GameObject* copy = GameObject::CreateFrom(*tmpl, {}, {});
    auto* cm = copy->GetComponent<WaypointMover>();
    EXPECT_FLOAT_EQ(cm->speed, 3);
    path->points = {{0, 0, 0}};
    // The template had no path, so the copy is given one here before it starts.
    cm->SetPath(path);
    cm->StartMoving();
    EXPECT_EQ(templateEnds, 0);
}

}  // namespace
}  // namespace rw::test
