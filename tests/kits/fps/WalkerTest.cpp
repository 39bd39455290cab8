// The capsule walker on colliders, stepped by the frame loop at 1/60 s.
#include "tests/kits/fps/FpsTestRig.h"

namespace rw {
namespace {

class Walker : public FpsScene {
protected:
    // MakeRig finishes wiring before the scope ends, so the objects activate with their references
    // already set.
    TestRig Build() {
        DeferActivation defer;
        Ground();
        return MakeRig();
    }
};

TEST_F(Walker, WalksForwardAtItsSpeedAndSprintsFaster) {
    struct Case {
        bool sprint;
        float speed;
    };
    for (Case c : {Case{false, 4}, Case{true, 7}}) {
        SCOPED_TRACE(c.sprint);
        // The test framework runs SetUp once per test, not per loop turn, so each case tears down
        // and rebuilds the scene itself. The last case is torn down by the framework.
        TearDown();
        SetUp();
        TestRig r = Build();
        Runtime::Frames(10);  // settle on the ground
        ASSERT_TRUE(r.walker->isGrounded());
        float z0 = r.player->transform().position().z;
        r.input->moveY = 1;
        r.input->sprintHold = c.sprint;
        // Sixty frames are one second, so the distance covered in metres equals the speed. z0 is
        // taken after settling so that only the walk counts.
        Runtime::Frames(60);
        EXPECT_NEAR(r.player->transform().position().z - z0, c.speed, 0.2f);
        EXPECT_NEAR(r.player->transform().position().y, 0, 0.05f);
    }
}

TEST_F(Walker, CannotPassAWall) {
    // Declared outside the block so that it outlives the scope, which has to close before the
    // first frame is run.
    TestRig r;
    {
        DeferActivation defer;
        Ground();
        Box("Wall", {0, 1.5f, 3}, {10, 3, 0.4f});
        r = MakeRig();
    }
    r.input->moveY = 1;
    r.input->sprintHold = true;
    // Three seconds at sprint speed would cover about 21 m, far beyond the wall.
    Runtime::Frames(180);
    // Wall face at z = 2.8; the capsule's radius keeps it 0.35 m short of it.
    EXPECT_LE(r.player->transform().position().z, 2.8f - 0.35f + 0.001f);
    // A lower bound as well, so that a walker which never moved or stopped early fails too.
    EXPECT_GT(r.player->transform().position().z, 2.3f);
}

TEST_F(Walker, SlidesAlongAWallItMeetsAtAnAngle) {
    TestRig r;
    {
        DeferActivation defer;
        Ground();
        Box("Wall", {0, 1.5f, 3}, {20, 3, 0.4f});
        r = MakeRig();
    }
    r.input->moveY = 1;
    r.input->moveX = 1;
    Runtime::Frames(120);
    Vector3 p = r.player->transform().position();
    EXPECT_LE(p.z, 2.8f - 0.35f + 0.001f);
    // Stopping dead at the wall would leave x near 2.45, the same as z on a 45 degree path, so 4 m
    // proves the slide.
    EXPECT_GT(p.x, 4.0f);  // kept going sideways
}

TEST_F(Walker, ClimbsWalkableSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{25, true}, Case{60, false}}) {
        SCOPED_TRACE(c.degrees);
        TearDown();
        SetUp();
        TestRig r;
        {
            DeferActivation defer;
            Ground();
            // A long ramp rising toward +Z, its lower edge 2 m ahead.
            GameObject* ramp = Box("Ramp", {0, 0, 0}, {6, 0.2f, 20});
            float a = c.degrees * kDeg2Rad;
            // A negative pitch raises the +Z end.
            ramp->transform().SetRotation(Quaternion::Euler(-c.degrees, 0, 0));
            // The box turns about its centre, which lies 10 m up the slope from the lower edge. At
            // 25 degrees that gives y = 4.23 - 0.1 and z = 2 + 9.06. The 0.1 is half the thickness
            // and brings the top surface level with the ground at the edge, so no lip stops the
            // walker.
            ramp->transform().SetPosition({0, 10 * std::sin(a) - 0.1f, 2 + 10 * std::cos(a)});
            r = MakeRig();
        }
        r.input->moveY = 1;
        Runtime::Frames(120);
        float y = r.player->transform().position().y;
        if (c.climbs) EXPECT_GT(y, 1.5f);
        else
            EXPECT_LT(y, 0.3f);
    }
}

TEST_F(Walker, StepsOverALipUnderItsFeetButNotOverAKerb) {
    struct Case {
        float height;  // metres
        bool crosses;
    };
    for (Case c : {Case{0.04f, true}, Case{0.2f, false}}) {
        SCOPED_TRACE(c.height);
        TearDown();
        SetUp();
        TestRig r;
        {
            DeferActivation defer;
            Ground();
            // A flat step across the way, 2 m ahead, 4 m deep.
            Box("Step", {0, c.height * 0.5f, 4}, {10, c.height, 4});
            r = MakeRig();
        }
        Runtime::Frames(10);
        r.input->moveY = 1;
        // At 4 m/s, 1.5 s reaches at most about z = 6, the step's far edge, so a walker that got
        // over is still on top when its height is checked.
        Runtime::Frames(90);
        const Vector3 at = r.player->transform().position();
        if (c.crosses) {
            EXPECT_GT(at.z, 4.5f);
            EXPECT_NEAR(at.y, c.height, 0.03f);
        } else {
            // The step's near face is at z = 2, so a stopped walker's centre stays short of it.
            EXPECT_LT(at.z, 2.0f);
            EXPECT_NEAR(at.y, 0, 0.03f);
        }
        EXPECT_TRUE(r.walker->isGrounded());
    }
}

TEST_F(Walker, JumpsAndLandsAndCrouchesLower) {
    TestRig r = Build();
    Runtime::Frames(10);
    r.input->jumpPress = true;
    Runtime::Frames(2);
    r.input->jumpPress = false;
    Runtime::Frames(10);
    // Only 0.2 s have passed since the press, so the walker is still in the air; the next second
    // is long enough to land.
    EXPECT_FALSE(r.walker->isGrounded());
    EXPECT_GT(r.player->transform().position().y, 0.3f);
    Runtime::Frames(60);
    EXPECT_TRUE(r.walker->isGrounded());
    r.input->crouchHold = true;
    Runtime::Frames(2);
    EXPECT_TRUE(r.walker->isCrouched());
    // The rig mounts the camera at 1.6, so crouching lowers the view by 0.7 m within two frames.
    EXPECT_FLOAT_EQ(r.camera->transform().localPosition().y, 0.9f);
}

TEST_F(Walker, KeepsOutOfDeepWater) {
    struct Case {
        bool trigger;
        float depth;
        bool entersWater;
    };
    // Only shallow water with a trigger collider lets the walker in: 2 m is too deep, and a solid
    // collider blocks at any depth tried here.
    for (Case c : {Case{true, 0.3f, true}, Case{true, 2.0f, false}, Case{false, 0.3f, false}}) {
        SCOPED_TRACE(testing::Message() << c.trigger << " " << c.depth);
        TearDown();
        SetUp();
        TestRig r;
        {
            DeferActivation defer;
            // The shore ends at z = 4 with its top at y = 0. The lake bed starts there with its
            // top at -depth, and the water's surface is level with the shore.
            Box("Shore", {0, -0.5f, 0}, {20, 1, 8});
            Box("LakeBed", {0, -0.5f - c.depth, 14}, {20, 1, 20});
            GameObject* water = Box("Lake", {0, -0.05f, 14}, {20, 0.1f, 20}, 4, "Water");
            water->GetComponent<BoxCollider>()->SetTrigger(c.trigger);
            r = MakeRig();
        }
        r.input->moveY = 1;
        Runtime::Frames(180);
        float z = r.player->transform().position().z;
        if (c.entersWater) EXPECT_GT(z, 6.0f);
        else
            EXPECT_LT(z, 4.1f);
    }
}

TEST_F(Walker, TeleportPlacesAtOnceAndTellsTheLook) {
    TestRig r = Build();
    Runtime::Frames(30);
    auto* player = r.player->GetComponent<FpsPlayer>();
    player->Teleport({5, 0.05f, -7});
    // No frame runs between the call and this check, so the move cannot wait for the walker's next
    // step.
    EXPECT_EQ(r.player->transform().position(), (Vector3{5, 0.05f, -7}));
    EXPECT_FLOAT_EQ(r.look->playerMovedTime, Time::time());
}

TEST_F(Walker, IgnoresInputWhileTheLevelRestarts) {
    TestRig r = Build();
    Runtime::Frames(10);
    r.player->GetComponent<FpsPlayer>()->SetRestarting(true);
    r.input->moveY = 1;
    // Half a second of walking would cover about 2 m, so staying at zero shows the input was
    // dropped.
    Runtime::Frames(30);
    EXPECT_NEAR(r.player->transform().position().z, 0, 1e-4f);
}

}  // namespace
}  // namespace rw
