// Shots, hooks, melee, ammunition and zoom of a weapon in the player's hands.
#include <cmath>
#include <string>
#include <vector>

#include "tests/kits/fps/FpsTestRig.h"

namespace rw {
namespace {

// The hooks append to events_ in the order they are called, so tests can check the sequence as
// well as the counts.
class WeaponShots : public FpsScene {
protected:
    // A player looking along +Z at a narrow target 10 m away, with a wide backstop at 40 m.
    void Build(int pellets, float spread, bool withTarget = true, bool withBackstop = true) {
        DeferActivation defer;
        Ground();
        rig_ = MakeRig();
        gun_ = rig_.AddWeapon(1, true, "Shotgun");
        gun_->projectileCount = pellets;
        gun_->spread = spread;
        gun_->damage = 30;
        gun_->range = 100;
        rig_.weapons->onHit = [this](const RaycastHit& hit, FpsWeapon& w) {
            events_.push_back("hit " + hit.gameObject->name());
            EXPECT_EQ(&w, gun_);
        };
        rig_.weapons->onScare = [this] { events_.push_back("scare"); };
        // Height 1.65 is the camera's: feet at 0.05 plus 1.6. Half the width, 0.3 m at 10 m,
        // covers about 1.7 degrees either side of the aim line.
        if (withTarget) target_ = Box("Target", {0, 1.65f, 10}, {0.6f, 0.6f, 0.2f}, 13);
        if (withBackstop) Box("Backstop", {0, 1.65f, 40}, {60, 60, 1});
    }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events_.begin(), events_.end(), e)); }

    TestRig rig_;
    FpsWeapon* gun_ = nullptr;
    GameObject* target_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(WeaponShots, EveryPelletThatStrikesRunsTheHitHandlingOnce) {
    Build(8, 6);
    Runtime::Frame();
    auto r = gun_->Fire();
    ASSERT_EQ(r.status, FpsWeapon::FireStatus::Fired);
    EXPECT_EQ(r.rays, 8);
    EXPECT_EQ(r.hits, 8);  // each pellet strikes the target or the backstop
    // How the pellets split depends on the random sequence, which the fixture's fixed seed keeps
    // the same on each run.
    int onTarget = Count("hit Target"), onBackstop = Count("hit Backstop");
    EXPECT_EQ(onTarget + onBackstop, 8);
    // The cone is wider than the target, so the pellets split between the two.
    EXPECT_GT(onTarget, 0);
    EXPECT_GT(onBackstop, 0);
}

TEST_F(WeaponShots, AllPelletsOnATargetThatFillsTheCone) {
    Build(8, 1);
    Runtime::Frame();
    gun_->Fire();
    EXPECT_EQ(Count("hit Target"), 8);
}

TEST_F(WeaponShots, AShotIntoTheSkyRunsNoHitHandling) {
    Build(8, 6, false, false);
    Runtime::Frame();
    rig_.camera->transform().SetRotation(Quaternion::Euler(-30, 0, 0));  // well above the horizon
    auto r = gun_->Fire();
    EXPECT_EQ(r.status, FpsWeapon::FireStatus::Fired);
    EXPECT_EQ(r.rays, 8);
    EXPECT_EQ(r.hits, 0);
    // The scare runs for each ray even when it strikes nothing, while rays that miss add no hit
    // event.
    EXPECT_EQ(Count("scare"), 8);
    EXPECT_EQ(events_.size(), 8u);
}

TEST_F(WeaponShots, TheScareRunsBeforeEachRayIsCast) {
    Build(1, 0, true, false);
    // If the scare came after the cast, the target would already have been struck.
    rig_.weapons->onScare = [this] {
        events_.push_back("scare");
        // Deactivating the target takes it out of ray casts at once, with no frame in between.
        target_->SetActive(false);
    };
    Runtime::Frame();
    auto r = gun_->Fire();
    EXPECT_EQ(r.hits, 0);
    EXPECT_EQ(events_, std::vector<std::string>{"scare"});
}

TEST_F(WeaponShots, ScareAndHitAlternatePerPellet) {
    Build(3, 0.5f);
    Runtime::Frame();
    gun_->Fire();
    // Each pellet is finished, from scare through cast to hit, before the next begins; the rays
    // are not cast as a batch.
    EXPECT_EQ(events_, (std::vector<std::string>{"scare", "hit Target", "scare", "hit Target", "scare", "hit Target"}));
}

TEST_F(WeaponShots, HitHandlingRunsBeforeTheKitsOwnDamage) {
    Build(1, 0);
    auto* b = target_->AddComponent<Breakable>();
    target_->SetLayer(0);
    // Fewer than the gun's 30 damage, so one shot breaks it and the hook can tell whether it ran
    // before or after.
    b->hitPoints = 10;
    // Silenced so that events_ holds only what the hit hook records.
    rig_.weapons->onScare = nullptr;
    rig_.weapons->onHit = [&](const RaycastHit&, FpsWeapon&) { events_.push_back(b->isBroken() ? "after" : "before"); };
    Runtime::Frame();
    gun_->Fire();
    EXPECT_EQ(events_, std::vector<std::string>{"before"});
    EXPECT_TRUE(b->isBroken());
}

TEST_F(WeaponShots, MeleeScaresThenStrikesWithMeleeDamage) {
    Build(1, 0, false, false);
    Box("Post", {0, 1.65f, 1.5f}, {1, 1, 0.2f});
    gun_->meleeDamage = 75;
    float damageSeen = -1;
    rig_.weapons->onHit = [&](const RaycastHit&, FpsWeapon& w) {
        events_.push_back("hit");
        // During a swing HitDamage reports the melee damage, so a hook need not know which kind of
        // attack struck. It returns to the gun's 30 once the swing is over.
        damageSeen = w.HitDamage();
    };
    Runtime::Frame();
    EXPECT_TRUE(gun_->Melee());
    EXPECT_FALSE(gun_->Melee());  // still swinging
    EXPECT_EQ(events_, (std::vector<std::string>{"scare", "hit"}));
    EXPECT_FLOAT_EQ(damageSeen, 75);
    Runtime::Frames(40);
    EXPECT_FLOAT_EQ(gun_->HitDamage(), 30);
}

TEST_F(WeaponShots, FireRateMagazineAndReload) {
    Build(1, 0);
    gun_->fireRate = 0.5f;
    gun_->bulletsPerMag = 2;
    gun_->bulletsLeft = 2;
    gun_->ammo = 3;
    gun_->reloadTime = 1;
    Runtime::Frame();
    EXPECT_EQ(gun_->Fire().status, FpsWeapon::FireStatus::Fired);
    EXPECT_EQ(gun_->Fire().status, FpsWeapon::FireStatus::NotReady);  // within the fire rate
    // fireRate is the wait in seconds between shots, and 31 frames are just over 0.5 s.
    Runtime::Frames(31);
    EXPECT_EQ(gun_->Fire().status, FpsWeapon::FireStatus::Fired);
    // The last round starts the reload on its own.
    EXPECT_TRUE(gun_->isReloading());
    // The fire-rate wait is also still running here, so a reload takes precedence in the reported
    // status.
    EXPECT_EQ(gun_->Fire().status, FpsWeapon::FireStatus::Reloading);
    Runtime::Frames(61);
    EXPECT_FALSE(gun_->isReloading());
    EXPECT_EQ(gun_->bulletsLeft, 2);
    // The reload moves two of the three spare rounds into the empty magazine and leaves one.
    EXPECT_EQ(gun_->ammo, 1);
}

TEST_F(WeaponShots, RecoilGoesToTheLookAndSettles) {
    Build(1, 0);
    gun_->recoil = 3;
    Runtime::Frame();
    gun_->Fire();
    // The kick reaches the look during Fire itself, before another frame runs.
    EXPECT_FLOAT_EQ(rig_.look->recoilY, 3);
    Runtime::Frames(120);
    EXPECT_FLOAT_EQ(rig_.look->recoilY, 0);
}

TEST_F(WeaponShots, FireHoldDrivesOnlyAutomaticWeapons) {
    struct Case {
        bool automatic;
        int expectedShots;
    };
    for (Case c : {Case{false, 0}, Case{true, 3}}) {
        SCOPED_TRACE(c.automatic);
        TearDown();
        SetUp();
        // The fixture object is the same for both cases, and its own SetUp and TearDown do not
        // clear the events, so the first case's would be counted again.
        events_.clear();
        Build(1, 0);
        gun_->automatic = c.automatic;
        gun_->fireRate = 0.25f;
        // Ten rounds keep a reload from interrupting the three shots.
        gun_->bulletsLeft = gun_->bulletsPerMag = 10;
        Runtime::Frame();
        rig_.input->fireHold = true;
        Runtime::Frames(40);  // 0.66 s: shots at 0, 0.25, 0.5
        // With one pellet and no spread each shot strikes the target once, so hits count shots.
        EXPECT_EQ(Count("hit Target"), c.expectedShots);
    }
}

TEST(WeaponBallistics, DamageHalvesEveryHalfDamageRange) {
    struct Case {
        float damage, halfRange, distance, expected;
    };
    // Damage is multiplied by 0.5 to the power of distance over half range. At 30 m with a half
    // range of 10 that is 100 / 8 = 12.5; at 20 m with 40 it is 100 x 0.7071. A half range of 0
    // turns the loss off, so 500 m still gives 100.
    for (Case c : {Case{100, 10, 0, 100}, Case{100, 10, 10, 50}, Case{100, 10, 30, 12.5f}, Case{100, 40, 20, 70.7107f},
                   Case{100, 0, 500, 100}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(FpsWeapon::DamageAt(c.damage, c.halfRange, c.distance), c.expected, 1e-3f);
    }
}

TEST(WeaponBallistics, TighterChokesThrowNarrowerPatterns) {
    // Cylinder, improved cylinder, modified, full: each tighter than the last.
    float last = 1e9f;
    for (float choke : {40.0f, 50.0f, 60.0f, 70.0f}) {
        // The result is an angle in degrees, which the last check converts to radians. Its 0.9 m
        // at 30 m corresponds to a sigma of about 0.43 degrees.
        const float sigma = FpsWeapon::PatternSigma(choke);
        EXPECT_LT(sigma, last) << choke;
        last = sigma;
    }
    // A modified choke spreads some 90 cm at 30 m (taking two standard deviations each side), as the
    // spread tables hunters use say.
    EXPECT_NEAR(4 * 30 * std::tan(FpsWeapon::PatternSigma(60) * kDeg2Rad), 0.9f, 0.1f);
}

TEST_F(WeaponShots, AChokedPatternPutsItsShareInTheHuntersCircle) {
    // The board at 40 yards, where a hunter patterns a gun with a 30 inch circle.
    const float board = 36.576f;
    {
        DeferActivation defer;
        Ground();
        rig_ = MakeRig();
        gun_ = rig_.AddWeapon(1, true, "Shotgun");
        gun_->projectileCount = 64;
        // The choke is the percentage of pellets expected inside the circle, hence the share of
        // 0.6 checked at the end.
        gun_->choke = 60;
        gun_->range = 100;
        // Twenty rounds let all ten shots go without a reload.
        gun_->bulletsPerMag = gun_->bulletsLeft = 20;
        // The box is 1 m deep, so moving its centre back by 0.5 puts the near face exactly at the
        // measured distance.
        Box("Board", {0, 1.65f, board + 0.5f}, {20, 20, 1});
    }
    int inside = 0, pellets = 0;
    const Vector3 centre{0, 1.65f, board};
    rig_.weapons->onHit = [&](const RaycastHit& hit, FpsWeapon&) {
        ++pellets;
        // 0.381 m is 15 inches, the circle's radius. The comparison adds 1 for a pellet inside and
        // 0 otherwise.
        inside += Vector3::Distance(hit.point, centre) <= 0.381f;
    };
    Runtime::Frame();
    for (int shot = 0; shot < 10; ++shot) {
        ASSERT_EQ(gun_->Fire().status, FpsWeapon::FireStatus::Fired);
        // A second between shots lets the fire rate pass, so each Fire is accepted.
        Runtime::Frames(60);
    }
    // Ten shots of 64 pellets; every one has to strike the board, or the share would be taken from
    // a partial pattern.
    ASSERT_EQ(pellets, 640);
    EXPECT_NEAR(static_cast<float>(inside) / pellets, 0.6f, 0.05f);
}

TEST_F(WeaponShots, PelletsStrikeWithTheDamageLeftAtTheirDistance) {
    Build(1, 0);  // the target stands 10 m off
    gun_->halfDamageRange = 10;
    auto* b = target_->AddComponent<Breakable>();
    target_->SetLayer(0);
    // Between the reduced damage of about 15 and the full 30: the target survives with about 5
    // only if the kit's own damage falls off with distance as well.
    b->hitPoints = 20;
    float seen = -1;
    rig_.weapons->onHit = [&](const RaycastHit& hit, FpsWeapon& w) { seen = w.HitDamage(hit.distance); };
    Runtime::Frame();
    gun_->Fire();
    // 30 at the muzzle, half of it 10 m on (less the target's half thickness).
    EXPECT_NEAR(seen, 15, 0.2f);
    EXPECT_NEAR(b->hitPoints, 5, 0.2f);
    EXPECT_FALSE(b->isBroken());
}

class WeaponZoom : public FpsScene {
protected:
    void Build(bool sniper) {
        DeferActivation defer;
        rig_ = MakeRig();
        gun_ = rig_.AddWeapon(8, true, "Rifle");
        gun_->sniper = sniper;
        gun_->zoomFov = 10;
        gun_->zoomSensitivity = 0.25f;
        // Slot 8 holds the only weapon, so the set has to start there for the zoom input to reach
        // it.
        rig_.weapons->startSlot = 8;
        rig_.weapons->onScopeIn = [this](FpsWeapon&) { ++scopeIn_; };
        rig_.weapons->onScopeOut = [this](FpsWeapon&) { ++scopeOut_; };
    }
    TestRig rig_;
    FpsWeapon* gun_ = nullptr;
    int scopeIn_ = 0, scopeOut_ = 0;
};

TEST_F(WeaponZoom, HoldingZoomNarrowsTheViewAndTheSensitivity) {
    Build(false);
    Runtime::Frame();
    rig_.input->zoomHold = true;
    Runtime::Frame();
    auto* cam = rig_.camera->GetComponent<Camera>();
    EXPECT_TRUE(gun_->isZoomed());
    EXPECT_FLOAT_EQ(cam->fieldOfView, 10);
    EXPECT_FLOAT_EQ(rig_.look->sensitivityAmt, 1);  // 4 x 0.25
    // Releasing the control ends the zoom on the next frame and brings back the unzoomed field of
    // view and sensitivity.
    rig_.input->zoomHold = false;
    Runtime::Frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
    EXPECT_FLOAT_EQ(rig_.look->sensitivityAmt, 4);
    EXPECT_EQ(scopeIn_, 0);  // no scope on a plain gun
}

TEST_F(WeaponZoom, SniperHidesTheModelAndScopesOutOncePerZoomOut) {
    Build(true);
    Runtime::Frame();
    // ZoomIn and ZoomOut act at once, so the checks need no frame between them.
    gun_->ZoomIn();
    EXPECT_FALSE(gun_->model->activeSelf());
    EXPECT_EQ(scopeIn_, 1);
    gun_->ZoomOut();
    // Zooming out while not zoomed must not run the hook again. The second round below shows that
    // it still runs after a new zoom in.
    gun_->ZoomOut();
    gun_->ZoomOut();
    EXPECT_TRUE(gun_->model->activeSelf());
    EXPECT_EQ(scopeOut_, 1);
    gun_->ZoomIn();
    gun_->ZoomOut();
    EXPECT_EQ(scopeIn_, 2);
    EXPECT_EQ(scopeOut_, 2);
}

}  // namespace
}  // namespace rw
