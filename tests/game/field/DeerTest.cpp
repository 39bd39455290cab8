// Deer: the walk to the water, fleeing at scares and returning after their delay, and the two deaths.
#include "tests/game/field/FieldScene.h"

#include <algorithm>

#include "game/field/ApplyDamageToEnemy.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "kits/tween/Tween.h"

namespace rw::test {
namespace {

// Checks the deer's state machine alone, and further down its part in a Deer Hunting level and in
// the slow-motion kill. MakeDeer puts one dressed deer on the ground with no level controller; the
// tests step frames, call Scare, aimed or RoutineDead directly, and read the state, the current
// destination and the agent. The trigger list, filled by the animator's states as they are
// entered, shows the order of the changes. DeerLevel and SlowMotion build on this class and
// replace direct calls with real shots.
class Deer : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        MainMenuController::selectWeapon = 9;
    }

    // A deer standing at `at` that will head for `drink`.
    DeerCustomAi_Script* MakeDeer(Vector3 at, Vector3 drink) {
        GameObject* d = Obj("Deer");
        d->transform().SetPosition(at);
        DressDeer(d, &triggers);
        auto* ai = d->GetComponent<DeerCustomAi_Script>();
        // Set before any frame has run, because the deer sets off for the water on its first one.
        ai->Init_Destination = drink;
        return ai;
    }

    // Frames until `done` holds (at most `maxSeconds`); returns the seconds taken.
    template <class F>
    float Until(F done, float maxSeconds = 60) {
        int frames = 0;
        // The condition is tested before each frame, so nothing runs if it already holds. Running
        // out of time is not reported as a failure, which is why callers check the state or the
        // returned seconds afterwards.
        while (!done() && frames < maxSeconds * 60) {
            Runtime::Frame();
            ++frames;
        }
        return frames / 60.0f;
    }

    static float Flat(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }

    std::vector<std::string> triggers;
};

TEST_F(Deer, RunsToTenMetresThenWalksAndDrinksWithinATenthOfAMetre) {
    auto* ai = MakeDeer({0, 0, -30}, {0, 0, 0});
    auto* agent = ai->gameObject()->GetComponent<NavMeshAgent>();
    Runtime::Frame();
    EXPECT_EQ(ai->Current_State, Ai_State::Runing);
    EXPECT_FLOAT_EQ(agent->speed(), 6);

    Until([&] { return ai->Current_State != Ai_State::Runing; });
    ASSERT_EQ(ai->Current_State, Ai_State::Walking);
    const float atWalk = Vector3::Distance(ai->transform().position(), agent->destination());
    EXPECT_LT(atWalk, 10.0f);
    // A running deer covers 0.1 m per frame (6 m/s at 60 frames), so the change to walking shows
    // up just under 10 m.
    EXPECT_GT(atWalk, 9.0f);
    EXPECT_FLOAT_EQ(agent->speed(), 1.5f);

    Until([&] { return ai->Current_State == Ai_State::Drinking; });
    ASSERT_EQ(ai->Current_State, Ai_State::Drinking);
    EXPECT_LT(Vector3::Distance(ai->transform().position(), agent->destination()), 0.1f);
    EXPECT_TRUE(agent->isStopped());
    // Every trigger state can re-enter itself, so a trigger fired twice would be listed twice
    // here.
    EXPECT_EQ(triggers, (std::vector<std::string>{"Runing", "Walking", "Drinking"}));
}

TEST_F(Deer, AScaredDeerFleesHomeAndHeadsBackToDrinkAfterItsDelayEvenOnTheWay) {
    auto* ai = MakeDeer({0, 0, -40}, {0, 0, 0});
    ai->ComingBackForWaterDelay = 6;
    Runtime::Frame();
    Until([&] { return ai->Current_State == Ai_State::Drinking; });
    ASSERT_EQ(ai->Current_State, Ai_State::Drinking);
    const Vector3 home = ai->Initial_Pos;
    EXPECT_NEAR(home.z, -40, 1e-3f);

    ai->Scare();
    EXPECT_EQ(ai->Current_State, Ai_State::Idle);
    Runtime::Frame();
    EXPECT_EQ(ai->Current_State, Ai_State::Runing);
    // At 6 m/s the deer covers at most 33 m of the 40 m in this time, which leaves about 7 m to
    // go. The next 0.6 s passes the 6 s delay with the deer still short of home.
    Seconds(5.5f);
    // Still on its way home: 40 m at 6 m/s takes longer than the delay.
    EXPECT_GT(Flat(ai->transform().position(), home), 5.0f);
    EXPECT_LT(ai->transform().position().z, -20.0f);
    Seconds(0.6f);
    EXPECT_EQ(ai->Destination, ai->Init_Destination);
    Until([&] { return ai->Current_State == Ai_State::Drinking; });
    EXPECT_LT(Flat(ai->transform().position(), {0, 0, 0}), 0.1f);
}

TEST_F(Deer, APausedGameHoldsTheReturn) {
    auto* ai = MakeDeer({0, 0, -12}, {0, 0, 0});
    ai->ComingBackForWaterDelay = 2;
    Runtime::Frame();
    ai->Scare();
    Seconds(1);
    Time::SetTimeScale(0);
    // These five seconds would outlast the 2 s delay if they counted. Only the scaled time does: 1
    // s before the pause and 1.1 s after it make 2.1 s.
    Seconds(5);
    EXPECT_EQ(ai->Destination, ai->Initial_Pos);
    Time::SetTimeScale(1);
    Seconds(1.1f);
    EXPECT_EQ(ai->Destination, ai->Init_Destination);
}

TEST_F(Deer, ASecondScareOnlyRestartsTheRunAfterTheFirstReturn) {
    auto* ai = MakeDeer({0, 0, -40}, {0, 0, 0});
    ai->ComingBackForWaterDelay = 20;
    Runtime::Frame();
    Until([&] { return ai->Current_State == Ai_State::Drinking; });
    ai->Scare();
    Seconds(5);
    // Both returns stay pending, 20 s after their own scares. The first falls due at 20 s, between
    // the checks at 19.9 and 20.1 s; the second at 25 s, where it adds one more "Runing" but
    // leaves the destination as it is.
    ai->Scare();
    Seconds(14.9f);
    EXPECT_EQ(ai->Destination, ai->Initial_Pos);
    Seconds(0.2f);
    EXPECT_EQ(ai->Destination, ai->Init_Destination);
    const auto runs = [&] { return std::count(triggers.begin(), triggers.end(), "Runing"); };
    const long before = runs();
    Seconds(5);
    EXPECT_EQ(runs(), before + 1);
    EXPECT_EQ(ai->Destination, ai->Init_Destination);
}

TEST_F(Deer, TheScaredRequestIsTakenOnTheNextFrameAndIgnoredOnceDead) {
    auto* ai = MakeDeer({0, 0, -20}, {0, 0, 0});
    Runtime::Frame();
    Seconds(1);
    ai->Scared = true;
    Runtime::Frame();
    EXPECT_FALSE(ai->Scared);
    EXPECT_EQ(ai->Destination, ai->Initial_Pos);

    ai->RoutineDead();
    ai->Scared = true;
    Runtime::Frame();
    EXPECT_EQ(ai->Current_State, Ai_State::Dead);
    // The flag staying set shows that a dead deer no longer takes requests, where a living one
    // clears it.
    EXPECT_TRUE(ai->Scared);
}

TEST_F(Deer, AimedFreezesAndCancelsThePendingReturn) {
    auto* ai = MakeDeer({0, 0, -20}, {0, 0, 0});
    ai->ComingBackForWaterDelay = 1;
    Runtime::Frame();
    ai->Scare();
    Runtime::Frame();
    ai->aimed();
    // Three seconds go well past the 1 s delay, so a return still pending would have changed the
    // destination.
    Seconds(3);
    EXPECT_EQ(ai->Current_State, Ai_State::Aimed);
    EXPECT_EQ(ai->Destination, ai->Initial_Pos);
    EXPECT_TRUE(ai->gameObject()->GetComponent<NavMeshAgent>()->isStopped());
    EXPECT_EQ(triggers.back(), "Aimed");
}

// A Deer Hunting level: the level script spawns the deer, the controller counts and scares them.
class DeerLevel : public Deer {
protected:
    // Start i and drinking point i belong together by index and lie 20 m apart: pair 0 is (-8, 0,
    // 25) and (-8, 0, 5), pair 1 is (0, 0, 25) and (0, 0, 5). The deer are spawned by the
    // controller's init, which needs the gm that MakeLevel creates.
    void Build(int target, int markers) {
        MainMenuController::SelectedMode = 3;
        GameObject* levelObject = Obj("DeerLevel", nullptr, false);
        {
            DeferActivation defer;
            level = levelObject->AddComponent<DeerHuntingLevelScript>();
            GameObject* tmpl = GameObject::CreateTemplate("DeerTemplate");
            DressDeer(tmpl, &triggers);
            level->Enemies = {tmpl};
            for (int i = 0; i < markers; ++i) {
                GameObject* start = Obj("DeerStart" + std::to_string(i), levelObject);
                start->transform().SetPosition({-8.0f + 8.0f * i, 0, 25});
                GameObject* drink = Obj("Drink" + std::to_string(i), levelObject);
                drink->transform().SetPosition({-8.0f + 8.0f * i, 0, 5});
                level->EnemiesPos.push_back(start);
                level->EatingPoints.push_back(drink);
            }
        }
        MakeLevel(3, target, levelObject, {0, 1.6f, -5});
        gm->DeerHuntingLevelinit();
        Runtime::Frame();
    }

    // The index is a place in the live list, not a fixed deer: a dead deer leaves the list and its
    // replacement joins at the end, so number 0 then means another animal. Past the end it gives
    // null.
    DeerCustomAi_Script* DeerNo(size_t i) {
        return i < level->enemiesList.size() ? level->enemiesList[i]->GetComponent<DeerCustomAi_Script>() : nullptr;
    }
    // The deer's origin is at its feet; 1 m up lies near the middle of the 1.8 m capsule.
    Vector3 Chest(DeerCustomAi_Script* ai) { return ai->transform().position() + Vector3{0, 1.0f, 0}; }

    DeerHuntingLevelScript* level = nullptr;
};

TEST_F(DeerLevel, EveryDeerFleesAtAShotAndReturnsAfterItsDelay) {
    Build(5, 2);
    ASSERT_EQ(level->enemiesList.size(), 2u);
    Seconds(6);
    for (size_t i = 0; i < 2; ++i) ASSERT_EQ(DeerNo(i)->Destination, DeerNo(i)->Init_Destination);

    Shoot({0, 40, 100});  // into the sky: no hit, but the shot is heard
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(DeerNo(i)->Destination, DeerNo(i)->Initial_Pos) << i;
        // Checked with no frame in between, because the deer is Idle only until its next update
        // sets it running.
        EXPECT_EQ(DeerNo(i)->Current_State, Ai_State::Idle) << i;
    }
    Seconds(19.9f);
    EXPECT_EQ(DeerNo(0)->Destination, DeerNo(0)->Initial_Pos);
    Seconds(0.2f);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(DeerNo(i)->Destination, DeerNo(i)->Init_Destination) << i;
}

TEST_F(DeerLevel, AnOrdinaryKillCountsAndADeadDeerIsReplacedUntilTheTargetHasSpawned) {
    Build(3, 2);
    gun.weapon->damage = 200;
    Seconds(6);
    DeerCustomAi_Script* first = DeerNo(0);
    // Copied before the shot, since the replacement has to take over both places.
    const Vector3 start = first->Initial_Pos, drink = first->Init_Destination;
    Handle<GameObject> body = first->gameObject();

    Shoot(Chest(first));
    EXPECT_EQ(gm->EnemiesKilledCounter, 1);
    EXPECT_EQ(first->Current_State, Ai_State::Dead);
    EXPECT_EQ(body->GetComponent<CapsuleCollider>(), nullptr);
    EXPECT_FALSE(body->GetComponent<Outline>()->enabled());
    EXPECT_EQ(Played("deer-dead"), 1);
    ASSERT_EQ(level->enemiesList.size(), 2u);
    // This counts every deer spawned so far, dead ones included: 2 at the start and 1 replacement
    // reach the target of 3.
    EXPECT_EQ(level->currentEnemiesSpwaned, 3);
    DeerCustomAi_Script* replacement = DeerNo(1);
    EXPECT_NE(replacement->gameObject(), body.get());
    EXPECT_LT(Vector3::Distance(replacement->transform().position(), start), 1e-3f);
    Runtime::Frame();
    EXPECT_EQ(replacement->Init_Destination, drink);
    EXPECT_TRUE(body->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().IsName("Dead"));

    Seconds(2.9f);
    EXPECT_TRUE(body);
    Seconds(0.2f);
    EXPECT_FALSE(body);

    // The target's deer have all spawned: the next death is not replaced.
    Shoot(Chest(DeerNo(0)));
    // Deer number 0 was the second of the first pair. Two kills of three do not complete the
    // level, so it too died the ordinary way.
    EXPECT_EQ(gm->EnemiesKilledCounter, 2);
    EXPECT_EQ(level->enemiesList.size(), 1u);
    EXPECT_EQ(level->currentEnemiesSpwaned, 3);
}

TEST_F(DeerLevel, APelletShotKillsADeerOnce) {
    Build(5, 1);
    gun.weapon->damage = 200;
    gun.weapon->projectileCount = 4;
    Seconds(6);
    Shoot(Chest(DeerNo(0)));
    // The body left the world with the first pellet: one kill, one replacement.
    EXPECT_EQ(gm->EnemiesKilledCounter, 1);
    EXPECT_EQ(level->currentEnemiesSpwaned, 2);
}

struct SlowMotionCase {
    int target;
    int killsBefore;
    bool slowMotion;
};

class DeerDeathKind : public DeerLevel, public ::testing::WithParamInterface<SlowMotionCase> {};

TEST_P(DeerDeathKind, OnlyTheShotThatWouldCompleteTheLevelIsTheSlowMotionOne) {
    const SlowMotionCase& c = GetParam();
    Build(c.target, 1);
    gun.weapon->damage = 200;
    // Stands in for earlier kills; no deer has died, so the one shot below is a real deer's first.
    gm->EnemiesKilledCounter = c.killsBefore;
    Seconds(6);
    DeerCustomAi_Script* ai = DeerNo(0);
    Shoot(Chest(ai));
    EXPECT_EQ(ai->Current_State, c.slowMotion ? Ai_State::Aimed : Ai_State::Dead);
    EXPECT_EQ(gm->EnemiesKilledCounter, c.killsBefore + (c.slowMotion ? 0 : 1));
}

// The shot is the slow-motion one when killsBefore + 1 reaches the target: 2 + 1 = 3 and 0 + 1 = 1
// do, while 1 + 1 and 0 + 1 fall short of 3.
INSTANTIATE_TEST_SUITE_P(Kills, DeerDeathKind,
                         ::testing::Values(SlowMotionCase{3, 2, true}, SlowMotionCase{3, 1, false},
                                           SlowMotionCase{1, 0, true}, SlowMotionCase{3, 0, false}));

// The slow-motion set pieces the level controller holds, and the bullet with its trigger.
class SlowMotion : public DeerLevel {
protected:
    // The pieces are attached after the level has started but before any shot, the moment from
    // which the controller uses them. The timeline and bullet begin switched off, so a test can
    // tell when each is brought in.
    void Build(int target) {
        DeerLevel::Build(target, 2);
        DeferActivation defer;
        gm->timeline = Obj("timeline", nullptr, false);
        gm->PlayerWeaponRoot = Obj("PlayerWeaponRoot", gm->PlayerRoot.get());
        gm->PlayerWeaponRoot->transform().SetPositionAndRotation({0.3f, 1.5f, -5}, Quaternion::Euler(0, 10, 0));
        gm->BulletSpawnPoint = Obj("BulletSpawnPoint");
        gm->BulletSpawnPoint->transform().SetPosition({0, 1.5f, -4});
        GameObject* bullet = Obj("EffectBullet", nullptr, false);
        GameObject* tip = Obj("BulletTip", bullet);
        tip->AddComponent<SphereCollider>()->SetRadius(0.1f);
        tip->GetComponent<SphereCollider>()->SetTrigger(true);
        tip->AddComponent<Rigidbody>()->SetIsKinematic(true);
        impact = GameObject::CreateTemplate("Impact");
        tip->AddComponent<ApplyDamageToEnemy>()->particles = impact;
        gm->EffectBullet = bullet;
    }
    GameObject* impact = nullptr;
};

TEST_F(SlowMotion, TheLastDeerFallsToTheSlowBulletAndCountsAfterTheKillCamera) {
    Build(2);
    gun.weapon->damage = 200;
    // With one kill set and a target of 2, the next hit is the last one.
    gm->EnemiesKilledCounter = 1;
    Seconds(6);
    DeerCustomAi_Script* struck = DeerNo(0);
    DeerCustomAi_Script* other = DeerNo(1);
    Handle<GameObject> body = struck->gameObject();
    auto* capsule = body->GetComponent<CapsuleCollider>();

    Shoot(Chest(struck));
    // Every deer is scared by the shot, then the struck one freezes.
    EXPECT_EQ(other->Destination, other->Initial_Pos);
    EXPECT_EQ(struck->Current_State, Ai_State::Aimed);
    EXPECT_TRUE(gm->timeline->activeSelf());
    EXPECT_LT(Vector3::Distance(gm->timeline->transform().position(), {0.3f, 1.5f, -5}), 1e-4f);
    EXPECT_FALSE(gm->PlayerRoot->activeSelf());
    EXPECT_FALSE(hud->GeneralCanvas->activeSelf());
    EXPECT_FALSE(hud->deerHunting_PlayerCanvas->activeSelf());
    EXPECT_TRUE(body->GetComponent<NavMeshAgent>()->isStopped());

    // The set-up lasts 2 s, so the checks sit at 1.9 and 2.1 s.
    Seconds(1.9f);
    EXPECT_FALSE(gm->EffectBullet->activeSelf());
    EXPECT_FALSE(Log::Contains("Slow Motion Start"));
    Seconds(0.2f);
    EXPECT_TRUE(Log::Contains("Slow Motion Start"));
    // The gun's hit has not killed the deer: it keeps 1 health for the bullet to take. Its capsule
    // is doubled, from 0.5 to 1.0 in radius and 1.8 to 3.6 in height, which gives the bullet a
    // larger body to meet.
    EXPECT_FLOAT_EQ(body->GetComponent<DuckHealthDamge>()->Current_Health, 1);
    EXPECT_FLOAT_EQ(capsule->radius(), 1.0f);
    EXPECT_FLOAT_EQ(capsule->height(), 3.6f);
    EXPECT_FALSE(gm->timeline->activeSelf());
    EXPECT_TRUE(gm->EffectBullet->activeSelf());
    EXPECT_TRUE(Tween::IsTweening(gm->EffectBullet.get()));

    // The cap of 6 s is above the 5 s limit below, so a bullet that never arrives fails the check.
    const float flight = Until([&] { return !gm->EffectBullet->activeSelf(); }, 6);
    EXPECT_LT(flight, 5.0f);
    EXPECT_EQ(struck->Current_State, Ai_State::Dead);
    EXPECT_FLOAT_EQ(body->GetComponent<DuckHealthDamge>()->Current_Health, 0);
    EXPECT_NE(GameObject::Find("Impact"), nullptr);
    EXPECT_TRUE(gm->LookCamera->activeSelf());
    EXPECT_EQ(gm->EnemiesKilledCounter, 1);
    EXPECT_EQ(level->enemiesList.size(), 1u);  // Target deer have spawned: none replaces it

    Seconds(2.1f);
    EXPECT_EQ(GameObject::Find("Impact"), nullptr);
    // The kill is counted 3 s after the bullet strikes: not yet at 2.9 s, but by 3.1 s, together
    // with the return of the player and HUD.
    Seconds(0.8f);
    EXPECT_EQ(gm->EnemiesKilledCounter, 1);
    Seconds(0.2f);
    EXPECT_EQ(gm->EnemiesKilledCounter, 2);
    EXPECT_FALSE(gm->LookCamera->activeSelf());
    EXPECT_TRUE(gm->PlayerRoot->activeSelf());
    EXPECT_TRUE(hud->GeneralCanvas->activeSelf());
    EXPECT_TRUE(gm->completed);
    EXPECT_TRUE(body);  // a slow-motion kill lies for 7 s
    Seconds(4);
    EXPECT_FALSE(body);
}

TEST_F(SlowMotion, TheBulletIgnoresAnythingNotTaggedFlesh) {
    Build(2);
    gun.weapon->damage = 200;
    gm->EnemiesKilledCounter = 1;
    Seconds(6);
    DeerCustomAi_Script* struck = DeerNo(0);
    Shoot(Chest(struck));
    // A crate on the bullet's line, put there while the shot is being set up.
    const Vector3 onLine = Vector3::Lerp(gm->BulletSpawnPoint->transform().position(), gm->enemytemp, 0.3f);
    // The crate is made only after the gun has fired, so it cannot stop the gun's own ray. It has
    // no "Flesh" tag and sits 30% of the way to the deer.
    GameObject* crate = Obj("Crate");
    crate->transform().SetPosition(onLine);
    crate->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    Seconds(2.1f);
    // Without this, a bullet that was never launched would end the wait below at once.
    ASSERT_TRUE(gm->EffectBullet->activeSelf());
    Until([&] { return !gm->EffectBullet->activeSelf(); }, 10);
    // The crate lies on the bullet's line but stops nothing; the deer still falls to it.
    EXPECT_EQ(struck->Current_State, Ai_State::Dead);
}

}  // namespace
}  // namespace rw::test
