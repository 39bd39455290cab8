// Breakable objects struck by the player's weapon.
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"
#include "tests/kits/fps/FpsTestRig.h"

namespace rw {
namespace {

class Breaking : public FpsScene {
protected:
    // Builds and wires the whole scene inside one DeferActivation scope, which ends when Build
    // returns and so before the first frame.
    void Build(int bottleLayer) {
        DeferActivation defer;
        Ground();
        rig_ = MakeRig();
        gun_ = rig_.AddWeapon(1, true);
        gun_->damage = 100;
        gun_->fireRate = 0.1f;
        // The camera stands at 0.05 + 1.6 = 1.65 m and looks along +Z, so the bottle is straight
        // ahead and shots hit it without aiming.
        bottle_ = Box("Bottle", {0, 1.65f, 6}, {0.3f, 0.5f, 0.3f}, bottleLayer, "Glass");
        GameObject::Create("Mesh", bottle_)->AddComponent<MeshRenderer>();
        fx_ = bottle_->AddComponent<ParticleSystem>();
        fx_->emissionRate = 12.4f;
        fx_->lifetime = 0.5f;
        breakable_ = bottle_->AddComponent<Breakable>();
        breakable_->breakEffect = fx_;
        breakable_->onBreak.push_back([this] { ++breaks_; });
    }
    void Shoot() {
        // Ten frames are about 0.17 s, longer than the 0.1 set as fireRate, so a second Shoot is
        // not held back by the first.
        Runtime::Frames(10);
        gun_->Fire();
    }
    TestRig rig_;
    FpsWeapon* gun_ = nullptr;
    GameObject* bottle_ = nullptr;
    ParticleSystem* fx_ = nullptr;
    Breakable* breakable_ = nullptr;
    // SetUp does not reset this, so it would add up across cases in a test that rebuilds the scene
    // in a loop.
    int breaks_ = 0;
};

TEST_F(Breaking, BreaksOnTheSecondHundredDamageHitAndFiresOnce) {
    Build(0);
    EXPECT_FLOAT_EQ(breakable_->hitPoints, 150);
    Shoot();
    EXPECT_FALSE(breakable_->isBroken());
    // 150 - 100 leaves 50, so the next hit of 100 breaks it.
    EXPECT_FLOAT_EQ(breakable_->hitPoints, 50);
    Shoot();
    EXPECT_TRUE(breakable_->isBroken());
    EXPECT_EQ(breaks_, 1);
    EXPECT_EQ(fx_->particles().size(), 12u);  // the emission rate, rounded
    EXPECT_FALSE(bottle_->transform().Find("Mesh")->gameObject()->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(bottle_->GetComponent<BoxCollider>()->enabled());
    // A second break through direct damage reports nothing more.
    breakable_->ApplyDamage(100);
    EXPECT_EQ(breaks_, 1);
    // The object goes away during the next frames, so from here on only the handle may be asked
    // about it.
    Handle<GameObject> h(bottle_);
    Runtime::Frames(60);  // the burst fades in 0.5 s
    EXPECT_FALSE(h);
}

TEST_F(Breaking, TheKitDamagesOnlyOnItsDamageLayers) {
    struct Case {
        int layer;
        bool damaged;
    };
    for (Case c : {Case{0, true}, Case{1, true}, Case{13, false}}) {
        SCOPED_TRACE(c.layer);
        // Gives each case a fresh world. The pair stays balanced, since gtest has already called
        // SetUp once and calls TearDown at the end.
        TearDown();
        SetUp();
        Build(c.layer);
        Shoot();
        EXPECT_EQ(breakable_->hitPoints < 150, c.damaged);
    }
}

TEST_F(Breaking, BreakSoundPitchFollowsTheTimeScale) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        TearDown();
        SetUp();
        Build(0);
        auto* src = bottle_->AddComponent<AudioSource>();
        src->playOnAwake = false;
        Time::SetTimeScale(scale);
        // Equal to the full hit points, so one call breaks the bottle without a shot. At scale 0.5
        // the pitch must lie between 0.475 and 0.5.
        breakable_->ApplyDamage(150);
        EXPECT_GE(src->pitch, 0.95f * scale);
        EXPECT_LE(src->pitch, 1.0f * scale);
    }
}

}  // namespace
}  // namespace rw
