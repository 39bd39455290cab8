// A Deer Hunting level: the sniper's hunt to completion with the slow-motion last shot, the deer's
// flight and return, replacements, and the notice when no sniper rifle is in hand.
#include "GamePlayTest.h"

#include "engine/visual/Camera.h"

#include "content/gameplay/DeerSounds.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "game/play/ShotPlacement.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/HuntLog.h"
#include "game/progress/PrefKey.h"

namespace rw::test {
namespace {

constexpr int kSniper = 9;  // weapon index 8: a sniper rifle whose one hit drops a deer

class DeerHunt : public GamePlayTest {
protected:
    void StartDeerLevel(int weapon = kSniper, int storedProgress = 0) {
        Start(3, 0, weapon, [storedProgress] {
            Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kSniper - 1), 1);
            if (storedProgress) Prefs::SetInt(PrefKey::WithIndex(PrefKey::LevelsCompleted, 3), storedProgress);
        });
    }

    DeerHuntingLevelScript* Level() const {
        return gm->CurrentLevel.LevelObject->GetComponent<DeerHuntingLevelScript>();
    }

    std::vector<DeerCustomAi_Script*> LiveDeer() const {
        std::vector<DeerCustomAi_Script*> out;
        for (auto& d : Level()->enemiesList)
            if (d)
                if (auto* ai = d->GetComponent<DeerCustomAi_Script>(); ai && ai->Current_State != Ai_State::Dead)
                    out.push_back(ai);
        return out;
    }

    // One shot at the chest of the first live deer.
    FpsWeapon::FireResult ShootADeer() {
        std::vector<DeerCustomAi_Script*> deer = LiveDeer();
        EXPECT_FALSE(deer.empty());
        if (deer.empty()) return {};
        Handle<GameObject> target(deer.front()->gameObject());
        return AimAndFire([target] {
            return target ? target->transform().position() + Vector3{0, 0.9f, 0} : Vector3{};
        });
    }
};

struct ProgressCase {
    int stored;    // LEVELS_COMPLETED_DUCK3 before the hunt
    int expected;  // after it
};

class DeerCompletion : public DeerHunt, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(DeerCompletion, TheLastDeerFallsToTheSlowBulletThenTheLevelPaysAndRecordsOnlyTheNewestLevel) {
    StartDeerLevel(kSniper, GetParam().stored);
    ASSERT_EQ(Run("active SniperNotification"), "false");
    ASSERT_EQ(Level()->enemiesList.size(), 2u);
    Run("click ObjectiveOk");
    ASSERT_EQ(Weapons()->currentWeapon()->sniper, true);

    // Two ordinary kills; the first dead deer is replaced, the second is not (3 deer have spawned).
    for (int k = 1; k <= 2; ++k) {
        Seconds(1.5f);
        ASSERT_EQ(ShootADeer().hits, 1);
        ASSERT_EQ(gm->EnemiesKilledCounter, k);
        EXPECT_EQ(Run("text Score"), std::to_string(k) + " / 3");
    }
    EXPECT_EQ(Level()->currentEnemiesSpwaned, 3);
    Seconds(1);
    EXPECT_EQ(LiveDeer().size(), 1u);

    // The last one: the shot freezes it, and the kill counts only after the bullet and the camera.
    Seconds(1.5f);
    ASSERT_EQ(ShootADeer().hits, 1);
    EXPECT_EQ(Run("active timeline"), "true");
    EXPECT_EQ(Run("active PlayerRoot"), "false");
    EXPECT_EQ(LiveDeer().front()->Current_State, Ai_State::Aimed);
    Seconds(2.1f);
    EXPECT_EQ(Run("active EffectBullet"), "true");
    ASSERT_GE(Until([&] { return Active(gm->LookCamera); }, 8), 0) << "the bullet never reached the deer";
    EXPECT_EQ(gm->EnemiesKilledCounter, 2);
    Seconds(2.9f);
    EXPECT_EQ(gm->EnemiesKilledCounter, 2);
    Seconds(0.2f);
    EXPECT_EQ(gm->EnemiesKilledCounter, 3);
    EXPECT_FALSE(Active(gm->LookCamera));
    EXPECT_EQ(Run("active PlayerRoot"), "true");

    ASSERT_GE(Until([&] { return gm->LevelCompleted; }, 4), 0);
    EXPECT_EQ(Run("text TotalReward"), std::to_string(2000 + 205 * 3));
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 2000 + 200 * 3);
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalDiamonds, 0), 5 * 3);
    EXPECT_EQ(Prefs::GetInt(PrefKey::WithIndex(PrefKey::LevelsCompleted, 3), 0), GetParam().expected);
    EXPECT_EQ(Prefs::GetInt(PrefKey::WithName(PrefKey::Achievement, Achievements::Kill20AnimalsInSniperHuntingMode), 0),
              3);
}

INSTANTIATE_TEST_SUITE_P(Progress, DeerCompletion,
                         ::testing::Values(ProgressCase{0, 1},    // the newest level: progress moves on
                                           ProgressCase{1, 1}));  // an earlier one: it stays

TEST_F(DeerHunt, TheFinishersCamerasAimFollowTheBulletAndFrameTheFallFromOutside) {
    StartDeerLevel();
    Run("click ObjectiveOk");
    for (int k = 1; k <= 2; ++k) {
        Seconds(1.5f);
        ASSERT_EQ(ShootADeer().hits, 1);
    }
    Seconds(2.5f);
    ASSERT_EQ(ShootADeer().hits, 1);
    ASSERT_EQ(LiveDeer().size(), 1u);
    const Vector3 deer = LiveDeer().front()->transform().position();
    // Seen from a camera: how far off its view's centre a point lies, in degrees.
    auto offAxis = [](const Camera& c, Vector3 p) {
        const Vector3 to = (p - c.transform().position()).normalized();
        return std::acos(std::clamp(Vector3::Dot(to, c.transform().forward()), -1.0f, 1.0f)) * kRad2Deg;
    };
    Seconds(0.5f);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject(), gm->timeline.get());
    EXPECT_LT(offAxis(*cam, deer + Vector3{0, 0.8f, 0}), cam->fieldOfView * 0.5f);  // the deer in the aim
    Seconds(1.8f);
    cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject()->parent(), gm->EffectBullet.get());  // riding with the bullet
    const float before = Vector3::Distance(cam->transform().position(), deer);
    Seconds(2);
    EXPECT_LT(Vector3::Distance(Camera::main()->transform().position(), deer), before);
    EXPECT_LT(offAxis(*Camera::main(), gm->enemytemp), 25.0f);
    ASSERT_GE(Until([&] { return Active(gm->LookCamera); }, 6), 0);
    cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject()->parent(), gm->LookCamera.get());
    EXPECT_GT(Vector3::Distance(cam->transform().position(), deer), 2.5f);  // outside the body
    EXPECT_LT(offAxis(*cam, deer + Vector3{0, 0.5f, 0}), 15.0f);
}

// Each deer's hooves sound once a stride as it goes, and a scared deer blows its alarm once as it
// turns to flee; on its way back to the water it goes quietly.
TEST_F(DeerHunt, DeerStepAsTheyGoAndSnortOnceWhenAShotScaresThem) {
    StartDeerLevel();
    Run("click ObjectiveOk");
    std::vector<DeerCustomAi_Script*> deer = LiveDeer();
    ASSERT_FALSE(deer.empty());
    std::vector<Vector3> from;
    for (auto* d : deer) from.push_back(d->transform().position());
    std::vector<float> path(deer.size(), 0.0f);
    for (int f = 0; f < 180; ++f) {
        Runtime::Frame();
        for (size_t i = 0; i < deer.size(); ++i) {
            Vector3 step = deer[i]->transform().position() - from[i];
            step.y = 0;
            path[i] += step.magnitude();
            from[i] = deer[i]->transform().position();
        }
    }
    for (size_t i = 0; i < deer.size(); ++i) {
        auto* sounds = deer[i]->gameObject()->GetComponent<DeerSounds>();
        ASSERT_NE(sounds, nullptr);
        ASSERT_GT(path[i], 3.0f) << "the deer never went anywhere";
        EXPECT_GE(sounds->steps(), static_cast<int>(path[i] / DeerSounds::kRunStride) - 1) << i;
        EXPECT_LE(sounds->steps(), static_cast<int>(path[i] / DeerSounds::kWalkStride) + 1) << i;
        EXPECT_EQ(sounds->alarms(), 0);
    }
    EXPECT_GT(Played("DeerStep"), 0);
    EXPECT_EQ(Played("DeerSnort"), 0);
    const Vector3 sky = gm->Player->transform().position() + Vector3{0, 80, 20};
    AimAndFire([sky] { return sky; });
    Seconds(1);
    EXPECT_EQ(Played("DeerSnort"), static_cast<int>(deer.size()));
    Seconds(deer.front()->ComingBackForWaterDelay + 1);
    for (auto* d : deer) EXPECT_EQ(d->gameObject()->GetComponent<DeerSounds>()->alarms(), 1);
}

// Left alone, a doe calls now and then from where she is and a buck keeps quiet; a scared deer is
// silent while it flees.
TEST_F(DeerHunt, DoesBleatNowAndThenButNotWhileTheyFlee) {
    StartDeerLevel();
    Run("click ObjectiveOk");
    std::vector<DeerCustomAi_Script*> deer = LiveDeer();
    const float spell = 2 * 1.4f * DeerSounds::kBleatEvery + 1;
    Seconds(spell);
    int does = 0, bleats = 0;
    for (auto* d : deer) {
        auto* sounds = d->gameObject()->GetComponent<DeerSounds>();
        ASSERT_NE(sounds, nullptr);
        if (!sounds->Bleat) {
            EXPECT_EQ(sounds->bleats(), 0);
            continue;
        }
        ++does;
        EXPECT_GE(sounds->bleats(), 2) << "in " << spell << " s";
        EXPECT_LE(sounds->bleats(), static_cast<int>(spell / (0.6f * DeerSounds::kBleatEvery)) + 1);
        bleats += sounds->bleats();
    }
    ASSERT_GT(does, 0) << "no doe in the level";
    EXPECT_EQ(Played("DeerBleat"), bleats);
    const Vector3 sky = gm->Player->transform().position() + Vector3{0, 80, 20};
    AimAndFire([sky] { return sky; });
    Seconds(0.6f * DeerSounds::kBleatEvery - 1);
    EXPECT_EQ(Played("DeerBleat"), bleats) << "a fleeing doe called";
}

TEST_F(DeerHunt, DeerFleeAtAShotAndComeBackToDrinkAfterTheirDelay) {
    StartDeerLevel();
    Run("click ObjectiveOk");
    Seconds(3);
    std::vector<DeerCustomAi_Script*> deer = LiveDeer();
    ASSERT_EQ(deer.size(), 2u);
    const Vector3 sky = gm->Player->transform().position() + Vector3{0, 80, 20};
    AimAndFire([sky] { return sky; });
    Runtime::Frames(2);
    for (auto* d : deer) {
        EXPECT_EQ(d->Destination, d->Initial_Pos);
        EXPECT_EQ(d->Current_State, Ai_State::Runing);
    }
    Seconds(deer.front()->ComingBackForWaterDelay - 0.5f);
    for (auto* d : deer) EXPECT_EQ(d->Destination, d->Initial_Pos);
    Seconds(1);
    for (auto* d : deer) EXPECT_EQ(d->Destination, d->Init_Destination);
}

TEST_F(DeerHunt, ASniperRifleChosenButNeverUnlockedBringsTheNoticeNotTheFallbackGun) {
    Start(3, 0, 10);  // weapon index 9, locked in a fresh store
    EXPECT_EQ(Run("active SniperNotification"), "true");
    EXPECT_EQ(Run("active DeerHuntingLevel0"), "false");
    EXPECT_EQ(LogCount("WeaponZero"), 1);
    // The start card, for a hunt that does not start, is gone with the notice up, and stays gone.
    EXPECT_EQ(Run("active DeerStartingImage"), "false");
    Seconds(4);
    EXPECT_EQ(Run("active DeerStartingImage"), "false");
    EXPECT_EQ(Run("active SniperNotification"), "true");
}

TEST_F(DeerHunt, WithoutASniperRifleTheNoticeShowsAndNoDeerComes) {
    StartDeerLevel(7);
    EXPECT_EQ(Run("active SniperNotification"), "true");
    EXPECT_EQ(Run("active DeerHuntingLevel0"), "false");
    Seconds(5);
    EXPECT_TRUE(Level()->enemiesList.empty());
    EXPECT_EQ(Level()->currentEnemiesSpwaned, 0);
    Run("click SniperWeaponSelection");
    EXPECT_TRUE(Sel::IsSelection);
    EXPECT_EQ(Run("active loading"), "true");
}

// Where the shot struck is shown, not imposed: the kill camera's card lights the zone the last deer
// was struck in, as the hunt recorded it, and the completion panel the hunt's shot.
TEST_F(DeerHunt, TheKillCameraAndTheCompletionPanelShowWhereTheDeerWasStruck) {
    StartDeerLevel();
    Run("click ObjectiveOk");
    UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get();
    ASSERT_NE(ui, nullptr);
    ShotPlacement* killCam = ui->KillCamPlacement.get();
    ShotPlacement* panel = ui->CompletePlacement.get();
    ASSERT_TRUE(killCam && panel);
    for (int k = 1; k <= 3; ++k) {
        Seconds(k == 3 ? 2.5f : 1.5f);
        ASSERT_EQ(ShootADeer().hits, 1);
        EXPECT_FALSE(killCam->gameObject()->activeInHierarchy()) << "no card before the kill camera";
    }
    const HitZone struck = ShotPlacement::DeerZone(HuntLog::current().shots);
    const HitZone hunt = ShotPlacement::HuntDeerZone(HuntLog::current().shots);
    ASSERT_NE(struck, HitZone::None);
    ASSERT_GE(Until([&] { return Active(gm->LookCamera); }, 8), 0);
    Runtime::Frame();
    EXPECT_TRUE(killCam->gameObject()->activeInHierarchy());
    EXPECT_EQ(killCam->shown(), struck);
    EXPECT_EQ(killCam->ZoneText->text, HitZoneCaption(struck));
    int lit = 0;
    for (const ShotPlacement::Part& p : killCam->Parts) {
        const bool struckPart = p.image->color.r == ShotPlacement::kStruck.r &&
                                p.image->color.a == ShotPlacement::kStruck.a;
        EXPECT_EQ(struckPart, p.zone == struck) << static_cast<int>(p.zone);
        lit += struckPart;
    }
    EXPECT_GT(lit, 0);
    ASSERT_GE(Until([&] { return !Active(gm->LookCamera); }, 5), 0);
    EXPECT_FALSE(killCam->gameObject()->activeInHierarchy());

    ASSERT_GE(Until([&] { return gm->LevelCompleted; }, 4), 0);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->shown(), hunt);
    EXPECT_EQ(Run("active CleanShot"), hunt == HitZone::HeartLungs ? "true" : "false");
}

}  // namespace
}  // namespace rw::test
