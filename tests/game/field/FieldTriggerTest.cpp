// The scare trigger and the trigger that lets the flocks loose.
#include "tests/game/field/FieldScene.h"

#include "game/field/ActivateBirdsTrigger.h"
#include "game/field/ScareTrigger.h"
#include "kits/flock/Flock.h"

namespace rw::test {
namespace {

// Drives the two trigger components by moving bodies in and out of box volumes and letting
// simulated time pass, so that entry is noticed during the run and not by a direct call. SetUp
// builds a level, then a flock and a landing-spot controller on inactive objects, and hands both
// to gm, where the tests read the outcome. A body has to be placed outside the volume and given
// some time there before it is moved in.
class FieldTriggers : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        MakeLevel(1, 10);
        gm->LevelInitialize();
        // The guard lives until SetUp returns, so the links between flock, spots and gm are
        // assigned while it is still in force.
        DeferActivation defer;
        GameObject* flockObject = Obj("Flock", nullptr, false);
        auto* flock = flockObject->AddComponent<FlockController>();
        // A flock of no birds is enough, since the tests look at the active flags and the scare
        // count only.
        flock->childAmount = 0;
        GameObject* spotsObject = Obj("LandingSpots", nullptr, false);
        auto* spots = spotsObject->AddComponent<LandingSpotController>();
        spots->_flock = flock;
        gm->DuckFlockController = flock;
        gm->_landingSpotController = spots;
    }

    GameObject* Volume(const std::string& name, Vector3 at) {
        GameObject* v = Obj(name);
        v->transform().SetPosition(at);
        auto* box = v->AddComponent<BoxCollider>();
        // With z = 20 as the centre, a depth of 4 covers 18 to 22; the starting places at 30 and
        // 40 lie well outside.
        box->SetSize({4, 4, 4});
        box->SetTrigger(true);
        return v;
    }

    // A moving body (kinematic, as the player's and the boat's are) placed at `at`.
    GameObject* Mover(const std::string& name, const std::string& tag, Vector3 at) {
        GameObject* m = Obj(name);
        m->SetTag(tag);
        m->transform().SetPosition(at);
        m->AddComponent<CapsuleCollider>();
        // Kinematic, so the body stays exactly where SetPosition puts it.
        m->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return m;
    }

    // Counts landing-controller frights, keeping the level controller's own reaction.
    void CountScares() {
        // The current handler is copied before it is replaced, and the new one calls it after
        // counting. Calling this twice in one test would nest the counters and count each fright
        // twice.
        auto inner = LandingSpotController::onScare;
        LandingSpotController::onScare = [this, inner](LandingSpotController& c) {
            ++scares;
            // The earlier handler may be unset, and calling an empty function would throw.
            if (inner) inner(c);
        };
    }

    int scares = 0;
};

TEST_F(FieldTriggers, OnlyThePlayerWalkingInFrightensTheBirds) {
    Volume("ScareZone", {0, 1, 20})->AddComponent<ScareTrigger>();
    // SetUp leaves the controller's object inactive, so this test switches it on by hand.
    gm->_landingSpotController->gameObject()->SetActive(true);
    CountScares();
    GameObject* deer = Mover("Stranger", "Untagged", {0, 1, 30});
    GameObject* player = Mover("PlayerBody", "Player", {0, 1, 40});
    Seconds(0.2f);
    deer->transform().SetPosition({0, 1, 20});
    Seconds(0.2f);
    EXPECT_EQ(scares, 0);
    // Half a unit off the centre: still inside the volume, but not on the very spot where the
    // stranger is standing.
    player->transform().SetPosition({0, 1, 20.5f});
    Seconds(0.2f);
    EXPECT_EQ(scares, 1);
    // Not the level controller's ScareAll: its re-arm wait is left alone.
    EXPECT_TRUE(gm->CaScare);
}

TEST_F(FieldTriggers, TheFirstColliderInReleasesTheFlocksOnce) {
    GameObject* gate = Volume("BirdGate", {0, 1, 20});
    gate->AddComponent<ActivateBirdsTrigger>();
    GameObject* boat = Mover("Boat", "Untagged", {0, 1, 40});
    Seconds(0.2f);
    // Checked after the boat has waited outside, so the flags seen later come from the entry
    // alone.
    EXPECT_FALSE(gm->DuckFlockController->gameObject()->activeSelf());
    boat->transform().SetPosition({0, 1, 20});
    Seconds(0.2f);
    EXPECT_TRUE(gm->DuckFlockController->gameObject()->activeSelf());
    EXPECT_TRUE(gm->_landingSpotController->gameObject()->activeSelf());
    EXPECT_FALSE(gate->activeSelf());

    // Switched off again, they stay off: the gate is spent.
    gm->DuckFlockController->gameObject()->SetActive(false);
    // Out and in again with the same body, to show that a second entry does nothing.
    boat->transform().SetPosition({0, 1, 40});
    Seconds(0.2f);
    boat->transform().SetPosition({0, 1, 20});
    Seconds(0.2f);
    EXPECT_FALSE(gm->DuckFlockController->gameObject()->activeSelf());
}

}  // namespace
}  // namespace rw::test
