// A Duck Hunting level from load to its end: the hunt through aim and fire, the closing cut-scene,
// the reward, the caller, the scares, misses, the dog and the failure zone.
#include "GamePlayTest.h"

#include <map>
#include <set>

#include "content/gameplay/DogSounds.h"
#include "content/gameplay/FlightSounds.h"
#include "content/gameplay/GamePlayScene.h"
#include "game/play/CutSceneScript.h"
#include "game/play/CutSceneSlot.h"
#include "content/player/PlayerControlsLayout.h"
#include "game/field/DeadDuck.h"
#include "game/field/Dog_DuckFinder.h"
#include "game/progress/PrefKey.h"
#include "kits/flock/FlockMember.h"
#include "kits/flock/LandingSpotController.h"
#include "render/gles/FigurePoser.h"

namespace rw::test {
namespace {

// Weapon 7 is the hunting rifle: one hit brings a duck down.
constexpr int kRifle = 7;
void UnlockRifle() { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kRifle - 1), 1); }

class DuckHunt : public GamePlayTest {
protected:
    void StartDuckLevel(int level = 0) {
        Start(1, level, kRifle, UnlockRifle);
        Run("click ObjectiveOk");
        ASSERT_EQ(Run("active playerCanvas"), "true");
    }
};

TEST_F(DuckHunt, HuntedToItsTargetTheLevelPlaysItsClosingSceneThenCompletesAndPays) {
    StartDuckLevel();
    EXPECT_EQ(Run("text LevelNo"), "1");
    EXPECT_EQ(Run("text Score"), "0 / 5");
    ASSERT_EQ(Weapons()->currentSlot(), kRifle);
    int badgesShown = 0;
    for (int k = 1; k <= 5; ++k) {
        ShootABird();
        ASSERT_EQ(gm->EnemiesKilledCounter, k);
        EXPECT_EQ(Run("text Score"), std::to_string(k) + " / 5");
        int shown = 0;
        for (auto& b : hud->Badges) shown += Active(b);
        // A badge comes with every second kill, and none with the others.
        EXPECT_EQ(shown, k % 2 == 0 ? 1 : 0) << "kill " << k;
        badgesShown += shown;
        if (k < 5) Seconds(2.1f);  // the badge hides itself
    }
    EXPECT_EQ(badgesShown, 2);
    EXPECT_EQ(Prefs::GetInt(PrefKey::WithName(PrefKey::Achievement, Achievements::ShootDown50Birds), 0), 5);

    // The closing cut-scene starts 3 s after the target at the soonest (later while the dog brings in
    // the last birds), and the level completes when it ends.
    GameObject* scene = gm->CutScenes[CutSceneSlot::DuckLevelEnd].get();
    Seconds(2.9f);
    EXPECT_FALSE(scene->activeInHierarchy());
    ASSERT_GE(UntilClosingScene(), 0);
    EXPECT_TRUE(scene->activeInHierarchy());
    EXPECT_EQ(Run("active CutSceneCanvas"), "true");
    EXPECT_EQ(Run("active PlayerRoot"), "false");
    EXPECT_FALSE(gm->LevelCompleted);
    ASSERT_GE(Until([&] { return gm->LevelCompleted; }, 40), 0);
    EXPECT_EQ(Run("active CompletePanel"), "true");
    EXPECT_EQ(Run("text TotalReward"), std::to_string(2000 + 205 * 5));
    EXPECT_EQ(Run("text LevelReward"), "2000");
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 2000 + 200 * 5);
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalDiamonds, 0), 25);
    EXPECT_EQ(Prefs::GetInt(PrefKey::WithIndex(PrefKey::LevelsCompleted, 1), 0), 1);
    EXPECT_EQ(Run("get GameManager.LevelCompleted"), "true");
    EXPECT_EQ(Run("get GameManager.failed"), "false");
}

TEST_F(DuckHunt, SkipEndsTheClosingSceneOnceASecondAfterTheFirstPress) {
    StartDuckLevel();
    gm->EnemiesKilledCounter = 4;  // the last duck of the target is the one that matters here
    ShootABird();
    ASSERT_GE(UntilClosingScene(), 0);
    ASSERT_EQ(Run("active CutSceneCanvas"), "true");
    Run("click SkipBtn");
    Seconds(0.5f);
    Run("click SkipBtn");
    Seconds(0.4f);
    EXPECT_FALSE(gm->LevelCompleted);
    Seconds(0.2f);
    EXPECT_TRUE(gm->LevelCompleted);
    EXPECT_EQ(LogCount("CutSceneComplete"), 1);
    Seconds(3);
    EXPECT_EQ(LogCount("CutSceneComplete"), 1);
}

TEST_F(DuckHunt, AMissWithinASecondOfAPraisedKillIsSilentButALaterOneIsHeard) {
    StartDuckLevel();
    auto missSounds = [] { return Played("Missed") + Played("TryAgain"); };
    auto ground = [this] { return gm->Player->transform().position() + Vector3{0, 0, 4}; };
    ShootABird();
    Seconds(5);  // past any miss reaction of the first hunt
    ShootABird();
    ASSERT_EQ(gm->EnemiesKilledCounter, 2);
    ASSERT_TRUE(gm->ishitTarget);  // the praise for the second kill is on its way
    FpsWeapon::FireResult r = AimAndFire(ground);
    ASSERT_EQ(r.hits, 1);
    ASSERT_TRUE(gm->ishitTarget) << "the miss came too late to test anything";
    Seconds(4.5f);
    EXPECT_EQ(missSounds(), 0);
    EXPECT_EQ(Played("NiceShot") + Played("GreatShot"), 1);

    AimAndFire(ground);
    Seconds(1.1f);
    EXPECT_EQ(missSounds(), 1);
}

TEST_F(DuckHunt, AShotgunsKillIsNoMissThoughItsStrayPelletsStrikeTheWater) {
    Start(1, 0, 3, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, 2), 1); });
    Run("click ObjectiveOk");
    ASSERT_EQ(Weapons()->currentSlot(), 3);
    auto missSounds = [] { return Played("Missed") + Played("TryAgain"); };
    // Flying or landed, the duck nearest the player: a pattern of 48 pellets, most of them past it.
    ShootABird();
    ASSERT_EQ(gm->EnemiesKilledCounter, 1);
    ASSERT_FALSE(gm->ishitTarget);  // the first kill is not praised, so a miss would be heard
    Seconds(2);
    EXPECT_EQ(missSounds(), 0);
    EXPECT_FALSE(gm->misshotdelay);
}

TEST_F(DuckHunt, TheCallerLandsTheBirdsOncePerPressAndWalksThroughItsHints) {
    StartDuckLevel();
    GameObject* caller = hud->BeepButton.get();
    ASSERT_EQ(Run("active FluitBtnHelp"), "true");  // a fresh install shows the caller's hint
    ASSERT_EQ(caller->parent(), hud->FluitBtnHelp.get());
    Tap(caller, 30);
    EXPECT_EQ(LogCount("BirdsPos"), 1);
    EXPECT_EQ(Run("active FluitBtnHelp"), "false");
    EXPECT_EQ(caller->parent(), hud->playerCanvas.get());
    EXPECT_EQ(Prefs::GetInt(PrefKey::FluitHelp, 0), 1);
    Seconds(3.1f);
    EXPECT_EQ(Run("active HelpingText0"), "true");
    Tap(caller, 5);
    EXPECT_EQ(LogCount("BirdsPos"), 2);
    // The control alone (a keyboard or the driver) lands them once per press too.
    Run("press \"Throw Grenade\"");
    Runtime::Frames(20);
    Run("release \"Throw Grenade\"");
    Runtime::Frames(2);
    EXPECT_EQ(LogCount("BirdsPos"), 3);
    ASSERT_GE(Until([&] { return gm->_landingSpotController->landedCount() > 0; }, 15), 0) << "no bird ever landed";
}

TEST_F(DuckHunt, DesktopKeysPauseResumeAndCallTheBirdsAsTheButtonsDo) {
    StartDuckLevel();
    Input::SetBindings(PlayerControlsLayout::DesktopBindings());
    auto tapKey = [](const char* key) {
        Input::DeviceButton(key, true);
        Runtime::Frames(2);
        Input::DeviceButton(key, false);
        Runtime::Frames(2);
    };
    tapKey("Escape");
    EXPECT_EQ(Run("active PausePanel"), "true");
    EXPECT_EQ(Time::timeScale(), 0);
    tapKey("Escape");
    EXPECT_EQ(Run("active PausePanel"), "false");
    EXPECT_EQ(Time::timeScale(), 1);

    // Q presses the on-screen caller: the birds land once and the hint and help lines follow.
    ASSERT_EQ(Run("active FluitBtnHelp"), "true");
    tapKey("Q");
    EXPECT_EQ(LogCount("BirdsPos"), 1);
    EXPECT_EQ(Run("active FluitBtnHelp"), "false");
    EXPECT_EQ(Prefs::GetInt(PrefKey::FluitHelp, 0), 1);
    Seconds(3.1f);
    EXPECT_EQ(Run("active HelpingText0"), "true");
}

TEST_F(DuckHunt, ShotsWithinFiveSecondsOfAScareFrightenNothing) {
    StartDuckLevel();
    auto landed = [this] { return gm->_landingSpotController->landedCount(); };
    auto sky = [this] { return gm->Player->transform().position() + Vector3{0, 100, 30}; };
    Tap(hud->BeepButton.get());
    ASSERT_GE(Until([&] { return landed() >= 3; }, 20), 0);

    AimAndFire(sky);  // the scare: every landed bird takes off within 3 s
    EXPECT_EQ(Run("get GameManager.CaScare"), "false");
    Seconds(3.2f);
    EXPECT_EQ(landed(), 0);
    Tap(hud->BeepButton.get());
    Seconds(1.5f);  // 4.8 s after the scare
    const int down = landed();
    ASSERT_GT(down, 0) << "no bird landed in time for the second shot";
    AimAndFire(sky);
    Seconds(3.2f);
    EXPECT_GE(landed(), down);

    EXPECT_EQ(Run("get GameManager.CaScare"), "true");
    AimAndFire(sky);
    Seconds(3.2f);
    EXPECT_EQ(landed(), 0);
}

TEST_F(DuckHunt, TheFreeWeaponsDropADuckWithAHitAndGetSeveralShotsBeforeTheFlockIsGone) {
    for (int weapon : {1, 2}) {
        SCOPED_TRACE(weapon);
        Start(1, 0, weapon);
        Run("click ObjectiveOk");
        FpsWeapon* gun = Weapons()->currentWeapon();
        ASSERT_EQ(gun->catalogueIndex, weapon - 1);
        EXPECT_GE(static_cast<float>(gun->damage), LiveBirds().front()->GetComponent<DuckHealthDamge>()->MaxHealth);
        // Landed birds leave within 3 s of the scare: the fire rate gives a steady hand several tries.
        EXPECT_LE(gun->fireRate, 0.5f);
        GameBoot::Shutdown();
    }
}

// The dog at work in Duck Hunting level 0: the birds shot, where its body rode, and whether it swam.
class DogAtWork : public DuckHunt {
protected:
    void SetUp() override {
        DuckHunt::SetUp();
        StartDuckLevel();
        dog = gm->Dog->GetComponent<Dog_DuckFinder>();
        body = gm->Dog->transform().Find("Model");
        scene = gm->CutScenes[CutSceneSlot::DuckLevelEnd].get();
    }
    // One frame of watching, then whether `done` holds; at most `seconds`.
    float Watch(const std::function<bool()>& done, float seconds) {
        return Until(
            [&] {
                deepest = std::min(deepest, body->position().y);
                swam = swam || dog->lift() > 0;
                return done();
            },
            seconds);
    }
    void Shoot() {
        const std::vector<GameObject*> before = LiveBirds();
        ShootABird();
        for (GameObject* b : before)
            if (b->GetComponent<DuckHealthDamge>()->IsDead()) shot.emplace_back(b);
    }
    static int Lying() {
        int out = 0;
        for (Scene* s : SceneManager::loadedScenes())
            for (GameObject* r : s->rootObjects())
                out += static_cast<int>(r->GetComponentsInChildren<DeadDuck>().size());
        return out;
    }
    static float Flat(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }
    // Every bird shot is in, laid down within reach of `hunter`, and the dog never went under.
    void ExpectAllBroughtTo(const GameObject& hunter) {
        EXPECT_EQ(dog->delivered(), static_cast<int>(shot.size()));
        EXPECT_EQ(dog->birdsOut(), 0);
        EXPECT_EQ(Lying(), 0) << "a bird is left lying out there";
        for (const Handle<GameObject>& b : shot) {
            ASSERT_TRUE(b) << "a shot bird is gone";
            EXPECT_LT(Flat(b->transform().position(), hunter.transform().position()),
                      Dog_DuckFinder::kHandOverReach + 1)
                << b->name();
        }
        // The lake's surface is at 0: a swimming dog rides with its feet at most this far below it.
        EXPECT_GE(deepest, -Dog_DuckFinder::kSwimDepth - 0.05f) << "the dog went under the water";
        EXPECT_TRUE(swam) << "no bird lay out on the water";
    }

    Dog_DuckFinder* dog = nullptr;
    Transform* body = nullptr;
    GameObject* scene = nullptr;
    std::vector<Handle<GameObject>> shot;
    float deepest = 0;
    bool swam = false;
};

TEST_F(DogAtWork, EveryBirdTheLastTwoIncludedIsLaidBesideTheHunterBeforeTheClosingSceneTakesOver) {
    const int birds = gm->CurrentLevel.Target;
    // A bird at a time, the dog back before the next; the last two in a row, the last ending the level.
    for (int k = 0; k < birds - 2; ++k) {
        Shoot();
        ASSERT_GE(Watch([&] { return dog->birdsOut() == 0 && dog->delivered() == k + 1; }, 40), 0)
            << "bird " << k + 1 << " was never brought in";
    }
    Shoot();
    Shoot();
    ASSERT_EQ(static_cast<int>(shot.size()), birds);
    EXPECT_EQ(dog->birdsOut(), 2);
    ASSERT_GE(Watch([&] { return scene->activeInHierarchy(); },
                    GameManager::kTargetToEndSeconds + GameManager::kRetrieverWaitSeconds + 1),
              0);
    ExpectAllBroughtTo(*gm->Player);
    EXPECT_EQ(dog->state(), Dog_State::Waiting);
    EXPECT_FALSE(Active(gm->Dog)) << "the scene's own dog takes over";
}

TEST_F(DogAtWork, BirdsStillOutWhenTheSceneStartsAreBroughtToTheHuntersFigureDuringIt) {
    const int birds = gm->CurrentLevel.Target;
    for (int k = 0; k < birds; ++k) Shoot();
    ASSERT_EQ(static_cast<int>(shot.size()), birds);
    const float wait = Watch([&] { return scene->activeInHierarchy(); },
                             GameManager::kTargetToEndSeconds + GameManager::kRetrieverWaitSeconds + 1);
    ASSERT_GE(wait, 0);
    ASSERT_GT(dog->birdsOut(), 0) << "the dog kept up with a hunter who shot five in a row";
    // The level's dog plays on in the scene; the scene's own dog stands aside.
    EXPECT_TRUE(Active(gm->Dog));
    CutSceneScript* script = scene->GetComponent<CutSceneScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_FALSE(Active(script->DogAnimator->gameObject()));
    ASSERT_GE(Watch([&] { return dog->birdsOut() == 0 && dog->state() == Dog_State::Waiting; }, 60), 0)
        << "the dog brought in " << dog->delivered() << " of " << birds;
    EXPECT_TRUE(scene->activeInHierarchy()) << "the scene was over before the dog was done";
    ExpectAllBroughtTo(*script->PlayerAnimator->gameObject());
}

// Sent for a duck down on the lake the dog splashes in, is heard paddling while it swims, and shakes
// the water off when it comes out.
// The dog's figure follows what it does: it paddles in the water, runs when it goes fast on land and
// stands (or sits) when it stands still, as beside the hunter once it has laid a bird down.
TEST_F(DuckHunt, TheDogsPoseFollowsWhatItDoes) {
    StartDuckLevel();
    Tap(hud->BeepButton.get());
    GameObject* target = nullptr;
    ASSERT_GE(Until(
                  [&] {
                      for (GameObject* b : LiveBirds()) {
                          auto* m = b->GetComponent<FlockMember>();
                          if (m && m->state() == FlockMember::State::Landed &&
                              FlightSounds::OnWater(b->transform().position()))
                              target = b;
                      }
                      return target != nullptr;
                  },
                  20),
              0)
        << "no duck came down on the water";
    auto* health = target->GetComponent<DuckHealthDamge>();
    for (int shot = 0; shot < 6 && !health->IsDead(); ++shot)
        AimAndFire([target] { return target->transform().position(); });
    ASSERT_TRUE(health->IsDead());
    auto* dog = gm->Dog->GetComponent<Dog_DuckFinder>();
    GameObject* model = gm->Dog->transform().Find("Model")->gameObject();
    const MeshRenderer* figure = model->GetComponent<MeshRenderer>();
    ASSERT_TRUE(figure);
    auto pose = [&] { return std::string(FigurePoser::Of(*figure, *model).name); };
    std::map<std::string, std::set<std::string>> seen;  // what the dog did: the poses it was drawn in
    Vector3 last = gm->Dog->transform().position();
    const float took = Until(
        [&] {
            const Vector3 now = gm->Dog->transform().position();
            const float speed = Vector2::Distance({now.x, now.z}, {last.x, last.z}) * 60;
            last = now;
            const char* doing = dog->swimming()                  ? "swimming"
                                : speed > FigurePoser::kRunSpeed ? "running"
                                : speed < 0.01f                  ? "still"
                                                                 : "";
            if (*doing) seen[doing].insert(pose());
            return dog->delivered() == 1;
        },
        60);
    ASSERT_GE(took, 0) << "the bird was never brought in";
    Runtime::Frames(120);  // laid down: waiting beside the hunter
    seen["waiting"].insert(pose());
    const std::set<std::string> standing{"idle", "sit"};
    const struct {
        const char* doing;
        std::set<std::string> allowed;
    } cases[] = {{"swimming", {"swim"}}, {"running", {"run", "carry"}}, {"still", standing}, {"waiting", standing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doing);
        EXPECT_FALSE(seen[c.doing].empty()) << "the dog was never seen doing it";
        for (const std::string& p : seen[c.doing]) EXPECT_TRUE(c.allowed.count(p)) << "drawn in \"" << p << "\"";
    }
}

TEST_F(DuckHunt, TheDogSplashesInPaddlesAndShakesItselfDryAfterASwim) {
    StartDuckLevel();
    Tap(hud->BeepButton.get());
    GameObject* target = nullptr;
    ASSERT_GE(Until(
                  [&] {
                      for (GameObject* b : LiveBirds()) {
                          auto* m = b->GetComponent<FlockMember>();
                          if (m && m->state() == FlockMember::State::Landed &&
                              FlightSounds::OnWater(b->transform().position()))
                              target = b;
                      }
                      return target != nullptr;
                  },
                  20),
              0)
        << "no duck came down on the water";
    auto* health = target->GetComponent<DuckHealthDamge>();
    for (int shot = 0; shot < 6 && !health->IsDead(); ++shot)
        AimAndFire([target] { return target->transform().position(); });
    ASSERT_TRUE(health->IsDead());
    auto* dog = gm->Dog->GetComponent<Dog_DuckFinder>();
    const int splashesBefore = Played("Splash");
    bool was = dog->swimming();
    int entries = 0, longExits = 0;
    float swimSeconds = 0, swamFor = 0;
    ASSERT_GE(Until(
                  [&] {
                      const bool now = dog->swimming();
                      if (now) swimSeconds += 1.0f / 60, swamFor += 1.0f / 60;
                      if (now && !was) entries++, swamFor = 0;
                      if (!now && was && swamFor >= DogSounds::kShakeAfter) longExits++;
                      was = now;
                      return dog->delivered() >= 1;
                  },
                  60),
              0)
        << "the dog never brought the duck in";
    ASSERT_GT(entries, 0) << "the dog never swam";
    EXPECT_GE(Played("Splash") - splashesBefore, entries);
    const int strokes = static_cast<int>(swimSeconds / DogSounds::kStrokeEvery);
    EXPECT_GE(Played("Paddle"), strokes - entries);
    EXPECT_LE(Played("Paddle"), strokes + entries);
    EXPECT_EQ(Played("DogShake"), longExits);
    EXPECT_GT(longExits, 0);
}

// Waiting for a shot the dog whines now and then; back from a fetch it pants, and whines again only
// once it has its breath.
TEST_F(DuckHunt, TheDogWhinesWhileItWaitsAndPantsAfterARun) {
    StartDuckLevel();
    Tap(hud->BeepButton.get());
    auto* dog = gm->Dog->GetComponent<Dog_DuckFinder>();
    auto* sounds = gm->Dog->GetComponent<DogSounds>();
    ASSERT_NE(sounds, nullptr);
    Seconds(2 * DogSounds::kWhineEvery + 1);
    ASSERT_EQ(dog->state(), Dog_State::Waiting) << "the dog went out with nothing shot";
    EXPECT_EQ(sounds->whines(), 2);
    EXPECT_EQ(Played("DogWhine"), 2);
    EXPECT_EQ(sounds->pants(), 0);

    ShootABird();
    ASSERT_GE(Until([&] { return dog->state() != Dog_State::Waiting; }, 5), 0) << "the dog was not sent";
    float outFor = 0;
    ASSERT_GE(Until(
                  [&] {
                      outFor += 1.0f / 60;
                      return dog->state() == Dog_State::Waiting;
                  },
                  60),
              0)
        << "the dog never came back";
    ASSERT_GE(outFor, DogSounds::kPantAfter);
    const int whines = sounds->whines();
    Seconds(DogSounds::kPantFor);
    EXPECT_GE(sounds->pants(), 2);
    EXPECT_EQ(Played("DogPant"), sounds->pants());
    Seconds(DogSounds::kWhineEvery - 1);
    EXPECT_EQ(sounds->whines(), whines) << "the dog whined before it had its breath";
    Seconds(2);
    EXPECT_EQ(sounds->whines(), whines + 1);
}

TEST_F(DuckHunt, WalkingIntoTheLakeFailsTheLevelOnceAndWritesNothing) {
    StartDuckLevel();
    Run("axis \"Joystick Move Y\" 1");
    ASSERT_GE(Until([&] { return gm->failed; }, 30), 0) << "the player never reached the failure zone";
    EXPECT_EQ(Run("active FailedPanel"), "true");
    Seconds(5);  // on through the zone
    Run("axis \"Joystick Move Y\" -1");
    Seconds(5);  // out again
    Run("axis \"Joystick Move Y\" 1");
    Seconds(5);
    EXPECT_EQ(Played("Failed"), 1);
    EXPECT_EQ(EventCount("Duck_Hunting_mode_level_0_failed"), 1);
    EXPECT_EQ(EventCount("Duck_Hunting_mode_level_0_Completed"), 0);
    for (std::string key : {std::string(PrefKey::TotalCoins), std::string(PrefKey::TotalDiamonds),
                            PrefKey::WithIndex(PrefKey::LevelsCompleted, 1),
                            PrefKey::WithName(PrefKey::Achievement, Achievements::Complete5LevelOfHuntingCampaignMode)})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_FALSE(gm->LevelCompleted);
}

}  // namespace
}  // namespace rw::test
