// The journal's shot records of a hunt played through the weapon and the level controller.
#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "game/field/Antlers.h"
#include "game/field/HitZones.h"
#include "game/progress/HuntJournal.h"
#include "game/progress/HuntLog.h"
#include "tests/game/field/FieldScene.h"

namespace rw::test {
namespace {

// Plays hunts in a field scene and compares the shot records that come out of them. A shot goes
// from the fixture's Shoot through the gun into the running record held by HuntLog; the end
// routines of the level controller then close that record, and the journal is read back from
// Prefs. The level has to be initialized before a shot counts, and the log is shared state that
// has to be cleared between tests. The hit zone arithmetic is checked apart from the scene, on
// plain local points.
class ShotRecords : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        MakeLevel(GameMode::DuckHunting, 10);
        gun.weapon->name = "Rifle";
        gun.weapon->damage = 60;  // a deer takes two hits, a duck one
        gm->LevelInitialize();
        Runtime::Frame();
    }
    void TearDown() override {
        // The log is reached without an instance, so a hunt left open by one test would still be
        // under way in the next.
        HuntLog::Clear();
        FieldScene::TearDown();
    }

    // A deer standing at `at` that faces the shooter (who stands at the origin's -Z side).
    GameObject* FacingDeer(Vector3 at) {
        GameObject* d = Obj("Deer");
        d->transform().SetPosition(at);
        // A yaw of 180 turns the deer's front from +Z to -Z, so points nearer the shooter lie in
        // the front half of its body.
        d->transform().SetRotation(Quaternion::Euler(0, 180, 0));
        DressDeer(d, &triggers);
        // The destination is the spot it already stands on, which keeps it in place for the fixed
        // aim points of the shots.
        d->GetComponent<DeerCustomAi_Script>()->Init_Destination = at;
        return d;
    }

    // DressDeer gets its address, so it is a member and lasts as long as the deer in the scene.
    std::vector<std::string> triggers;
};

TEST_F(ShotRecords, EveryShotOfAHuntIsKeptWithItsDistanceAndWhereItStruck) {
    const Vector3 eye{0, 1.6f, -10};
    // 50 is below the gun's damage of 60, so one hit brings a duck down. It is set before the
    // frame below, in which health starts from it.
    for (Vector3 at : {Vector3{0, 1.6f, 10}, Vector3{4, 1.6f, 10}})
        Bird(at)->GetComponent<DuckHealthDamge>()->MaxHealth = 50;
    FacingDeer({-4, 0, 20})->AddComponent<Antlers>()->points = 8;  // a buck
    Runtime::Frame();                                              // their health starts

    struct Fired {
        const char* what;
        Vector3 aim;
        bool hit;
        const char* species;
        HitZone zone;
        // Animals this one shot brought down, not a running total.
        int taken;
        float distance;  // metres, to a tenth; 0: struck nothing
    };
    // The order matters for the deer: the head shot leaves it standing (taken 0) and the chest
    // shot after it brings it down (taken 1). The first duck's centre is 20 m from the eye and its
    // surface about 0.3 nearer, hence 19.7. The ground shot works out as the root of 1.6² + 15²,
    // about 15.1.
    const Fired fired[] = {
        {"the first duck's middle", {0, 1.6f, 10}, true, "Duck", HitZone::Body, 1, 19.7f},
        {"the second duck's side", {4.25f, 1.6f, 10}, true, "Duck", HitZone::Wing, 1, 0},
        {"the ground short of them", {0, 0, 5}, false, "", HitZone::None, 0, Vector3::Distance(eye, {0, 0, 5})},
        {"the sky", {0, 60, 200}, false, "", HitZone::None, 0, 0},
        {"the deer's head", {-4, 1.65f, 19.6f}, true, "Deer", HitZone::Head, 0, 0},
        {"the deer's chest", {-4, 0.9f, 19.6f}, true, "Deer", HitZone::HeartLungs, 1, 0},
    };
    for (const Fired& f : fired) Shoot(f.aim);

    // A copy, taken while the hunt is still open; completing the level ends the log, and the
    // stored shots are compared with this later.
    const HuntRecord under = HuntLog::current();
    // Stops the test here on a wrong count, since the loop indexes the shots by the positions in
    // the table.
    ASSERT_EQ(under.shots.size(), std::size(fired));
    for (size_t i = 0; i < std::size(fired); ++i) {
        SCOPED_TRACE(fired[i].what);
        const ShotRecord& s = under.shots[i];
        EXPECT_EQ(s.weapon, "Rifle");
        EXPECT_EQ(s.hit, fired[i].hit);
        EXPECT_EQ(s.species, fired[i].species);
        EXPECT_EQ(s.zone, fired[i].zone);
        EXPECT_EQ(s.taken, fired[i].taken);
        EXPECT_EQ(s.points, s.species == "Deer" ? 8 : 0);  // the buck's antlers, nothing else's
        // A hit with 0 in the table has no exact distance to compare and gets just the lower bound
        // below. A miss is compared even at 0, so the sky shot must record a distance of 0.
        if (fired[i].distance > 0 || !fired[i].hit) {
            EXPECT_NEAR(s.distance, fired[i].distance, 0.1f);
        }
        if (fired[i].hit) {
            EXPECT_GT(s.distance, 15);
        }
    }

    // The end is a routine, so it needs StartRoutine and a frame to run before the log is closed
    // and the record written.
    gm->StartRoutine(gm->LevelComplete(0));
    Runtime::Frame();
    EXPECT_FALSE(HuntLog::active());
    EXPECT_TRUE(gm->lastHunt.written);
    const auto recent = HuntJournal::Recent(Prefs::Store(), 20);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].mode, GameMode::DuckHunting);
    EXPECT_TRUE(recent[0].completed);
    // Totals of the table: six shots, four of them hits, and 1 + 1 + 0 + 1 = 3 animals taken.
    EXPECT_EQ(recent[0].shots, 6);
    EXPECT_EQ(recent[0].hits, 4);
    EXPECT_EQ(recent[0].taken, 3);
    // The buck that fell to the chest shot is the deer's trophy, with its points.
    const auto trophies = HuntJournal::Trophies(Prefs::Store());
    const auto deer = std::find_if(trophies.begin(), trophies.end(),
                                   [](const Trophy& t) { return t.species == "Deer"; });
    ASSERT_NE(deer, trophies.end());
    EXPECT_EQ(deer->points, 8);
    // The zone of the shot that killed, not of the head shot that struck first.
    EXPECT_EQ(deer->zone, HitZone::HeartLungs);
    // Read back by the hunt's id and compared by index, so the order of firing must survive
    // storage.
    const auto stored = HuntJournal::Shots(Prefs::Store(), recent[0].id);
    ASSERT_EQ(stored.size(), under.shots.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].zone, fired[i].zone) << fired[i].what;
        EXPECT_EQ(stored[i].hit, fired[i].hit) << fired[i].what;
    }
}

TEST_F(ShotRecords, AFailedHuntIsKeptAndNoShotIsKeptOutsideOne) {
    Shoot({0, 0, 5});
    gm->StartRoutine(gm->LevelFailed(0));
    Runtime::Frame();
    Shoot({0, 0, 5});  // after the end: no hunt under way
    const auto recent = HuntJournal::Recent(Prefs::Store(), 20);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_FALSE(recent[0].completed);
    // One of the two shots: the one fired before the failure.
    EXPECT_EQ(recent[0].shots, 1);
    // A failed hunt appears among the recent ones but leaves no result for its level.
    EXPECT_FALSE(HuntJournal::Level(Prefs::Store(), GameMode::DuckHunting, 0));
}

TEST_F(ShotRecords, TheCompletionPanelTellsOfANewRecordOnlyWhenOneIsSet) {
    for (bool beatenBefore : {false, true}) {
        SCOPED_TRACE(beatenBefore ? "a faster clean hunt stands" : "the first completion");
        // Rebuilds the scene by hand so that the second round starts afresh. The round ends set
        // up, which leaves the framework's own TearDown something to take down.
        TearDown();
        SetUp();
        hud->NewRecord = Obj("NewRecord", hud->gameObject(), false);
        if (beatenBefore) {
            HuntRecord best;
            // A thousandth of a second is shorter than a frame, so the completion below cannot
            // beat it.
            best.mode = GameMode::DuckHunting, best.completed = true, best.seconds = 0.001f;
            ASSERT_TRUE(HuntJournal::Record(Prefs::Store(), best, 0).written);
        }
        Runtime::Frame();
        gm->StartRoutine(gm->LevelComplete(0));
        Runtime::Frame();
        EXPECT_EQ(gm->lastHunt.stars, 3);  // nothing missed
        EXPECT_EQ(hud->NewRecord->activeSelf(), !beatenBefore);
    }
}

// Heights count from the feet and +z is forward. At height 0.9 the sign of z parts HeartLungs from
// Body, and 0.01 ahead of the middle is enough for HeartLungs. A high point behind the middle
// (1.7, z -0.2) is Body, not Head.
TEST(HitZonesTest, DeerBandsAndBirdWings) {
    struct Case {
        Vector3 local;
        HitZone zone;
    };
    const float r = 0.5f, h = 1.8f;
    const Case deer[] = {
        {{0, 0.3f, 0.4f}, HitZone::Legs},        {{0, 1.7f, 0.3f}, HitZone::Head},
        {{0, 1.3f, 0.3f}, HitZone::Neck},        {{0, 0.9f, 0.3f}, HitZone::HeartLungs},
        {{0, 0.9f, -0.3f}, HitZone::Body},       {{0.5f, 1.7f, -0.2f}, HitZone::Body},
        {{0, 0.7f, 0.01f}, HitZone::HeartLungs},
    };
    for (const Case& c : deer)
        EXPECT_EQ(HitZones::Deer(c.local, r, h), c.zone) << c.local.x << " " << c.local.y << " " << c.local.z;
    // The sideways offset decides: this point lies 0.22 from the middle, farther than the wing
    // point's 0.2, yet is Body because its x is just 0.1.
    EXPECT_EQ(HitZones::Bird({0.1f, 0, 0.2f}, 0.3f), HitZone::Body);
    EXPECT_EQ(HitZones::Bird({-0.2f, 0, 0}, 0.3f), HitZone::Wing);
}

}  // namespace
}  // namespace rw::test
