/*
 * Steps tweens through the frame loop and checks where the moved object ends up. The fixture
 * places a child under a parent at x = 100, so local and world positions differ. Tests start a
 * move on the child, run frames at 60 to the second and ask about the move through the id it
 * returned. The easing test at the end calls the curve function directly and needs no scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "kits/tween/Tween.h"
#include "tests/support/EngineTest.h"

namespace rw::test {
namespace {

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
        parent = GameObject::Create("timeline");
        parent->transform().SetPosition({100, 0, 0});
        bullet = GameObject::Create("EffectBullet", parent);
        bullet->transform().SetLocalPosition({0, 1, 0});
    }
    void TearDown() override { EngineTest::TearDown(); }
    GameObject* parent = nullptr;
    GameObject* bullet = nullptr;
};

// Five seconds are 300 frames: 150 give half of 40, 299 must still fall short, and the 300th must
// land exactly on the target.
TEST_F(TweenTest, MoveLocalReachesItsTargetExactlyAtItsDuration) {
    const Vector3 to{10, 1, 40};
    Tween::Id id = Tween::MoveLocal(bullet, to, 5);
    Runtime::Frames(150);
    EXPECT_NEAR(bullet->transform().localPosition().z, 20, 1e-3f) << "linear by default: halfway at half time";
    Runtime::Frames(149);
    EXPECT_TRUE(Tween::IsRunning(id));
    EXPECT_LT(bullet->transform().localPosition().z, to.z);
    Runtime::Frame();
    EXPECT_EQ(bullet->transform().localPosition(), to);
    EXPECT_EQ(bullet->transform().position(), (Vector3{110, 1, 40})) << "local, under the parent";
    EXPECT_FALSE(Tween::IsRunning(id));
    Runtime::Frames(10);
    EXPECT_EQ(bullet->transform().localPosition(), to);
}

TEST_F(TweenTest, GameTimeDrivesItAndInactiveObjectsMoveToo) {
    bullet->SetActive(false);
    Tween::MoveLocal(bullet, {0, 1, 10}, 1);
    // At scale 0 a second of frames adds no game time; at 0.5 each 60 frames add half a second, so
    // z goes 0, 5, 10.
    Time::SetTimeScale(0);
    Runtime::Frames(60);
    EXPECT_EQ(bullet->transform().localPosition(), (Vector3{0, 1, 0}));
    Time::SetTimeScale(0.5f);
    Runtime::Frames(60);
    EXPECT_NEAR(bullet->transform().localPosition().z, 5, 1e-3f);
    Runtime::Frames(60);
    EXPECT_EQ(bullet->transform().localPosition(), (Vector3{0, 1, 10}));
}

TEST_F(TweenTest, NewMoveReplacesTheRunningOneAndCancelHolds) {
    Tween::Id first = Tween::MoveLocal(bullet, {0, 1, 10}, 1);
    Runtime::Frames(30);
    // The new move starts from where the first left the object: from z = 5 towards -10, half the
    // time gives 5 - 7.5 = -2.5.
    Tween::Id second = Tween::MoveLocal(bullet, {0, 1, -10}, 1);
    EXPECT_FALSE(Tween::IsRunning(first));
    Runtime::Frames(30);
    EXPECT_NEAR(bullet->transform().localPosition().z, -2.5f, 1e-3f);
    Tween::Cancel(second);
    Runtime::Frames(30);
    EXPECT_NEAR(bullet->transform().localPosition().z, -2.5f, 1e-3f);
    EXPECT_FALSE(Tween::IsTweening(bullet));
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
    Tween::Id id = Tween::MoveLocal(bullet, {0, 0, 10}, 1);
    // The id outlives its target and can still be queried once the object is gone.
    GameObject::Destroy(bullet);
    Runtime::Frames(2);
    EXPECT_FALSE(Tween::IsRunning(id));
}

TEST(TweenEase, CurvesStartAtZeroEndAtOneAndStayMonotonic) {
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutQuad}) {
        EXPECT_FLOAT_EQ(Tween::Evaluate(e, 0), 0);
        EXPECT_FLOAT_EQ(Tween::Evaluate(e, 1), 1);
        // Progress past the end holds at 1 and does not extrapolate.
        EXPECT_FLOAT_EQ(Tween::Evaluate(e, 2), 1);
        float last = 0;
        for (int i = 1; i <= 20; ++i) {
            float v = Tween::Evaluate(e, i / 20.0f);
            EXPECT_GE(v, last);
            last = v;
        }
    }
    // OutQuad gives 1 - 0.5^2 = 0.75; the first half of InOutQuad gives 2 * 0.25^2 = 0.125.
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
}

}  // namespace
}  // namespace rw::test
