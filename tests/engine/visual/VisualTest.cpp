/*
 * Tests which camera counts as the main one and how long particles and their effects last. Each
 * test builds its objects in a fresh scene and steps time with Runtime frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/visual/Visual.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

class VisualTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
    }
    void TearDown() override { EngineTest::TearDown(); }
};

TEST_F(VisualTest, MainCameraPrefersTheTaggedOneAndForgetsDisabledCameras) {
    auto* a = GameObject::Create("a")->AddComponent<Camera>();
    // A depth is set on the untagged camera so that the tag, not the depth, has to decide.
    a->depth = 5;
    GameObject* mg = GameObject::Create("m");
    mg->SetTag("MainCamera");
    auto* m = mg->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), m);
    mg->SetActive(false);
    EXPECT_EQ(Camera::main(), a);
    GameObject::Destroy(a->gameObject());
    Runtime::Frame();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(VisualTest, BurstParticlesLiveTheirLifetimeThenTheEffectIsDone) {
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->lifetime = 0.5f;
    ps->Emit(12);
    EXPECT_EQ(ps->particles().size(), 12u);
    EXPECT_TRUE(ps->isAlive());
    Runtime::Frames(31);  // just past the longest lifetime
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(VisualTest, ContinuousEmissionFollowsTheRateForItsDuration) {
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->emissionRate = 60;
    ps->duration = 0.5f;
    // Outlasts the 60 frames run below, so no particle expires before the count: 60 a second for
    // 0.5 s gives about 30.
    ps->lifetime = 10;
    ps->Play();
    Runtime::Frames(60);
    EXPECT_NEAR(static_cast<int>(ps->particles().size()), 30, 2);
    EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
}  // namespace rw
