// The level's flow around the hunt: bottle practice, pause and resume, the double reward, and the
// result panel's Next button, within a mode and after its last level.
#include "GamePlayTest.h"

#include <algorithm>
#include <cmath>

#include "content/gameplay/GamePlayScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/field/AddDestroyEvent.h"
#include "game/progress/PrefKey.h"
#include "game/services/AdsManagerCustom.h"

namespace rw::test {
namespace {

constexpr int kRifle = 7;
void UnlockRifle() { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kRifle - 1), 1); }

// Contrast of two opaque colours as the web's accessibility guidelines measure it, 1 to 21.
float ContrastRatio(Color a, Color b) {
    auto luminance = [](Color c) {
        auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class LevelFlow : public GamePlayTest {
protected:
    // Bottles in flight: spawned copies, not broken, not on their way out.
    static std::vector<GameObject*> Bottles() {
        std::vector<GameObject*> out;
        for (Scene* s : SceneManager::loadedScenes())
            for (GameObject* r : s->rootObjects())
                if (r->GetComponent<AddDestroyEvent>() && !r->isDestroyQueued() &&
                    !r->GetComponent<Breakable>()->isBroken())
                    out.push_back(r);
        return out;
    }

    // Hunts the Duck Hunting level in play to its target, then skips its closing scene.
    void HuntAndSkip() {
        while (gm->EnemiesKilledCounter < gm->CurrentLevel.Target) {
            ShootABird();
            if (HasFatalFailure()) return;
        }
        ASSERT_GE(UntilClosingScene(), 0);
        Run("click SkipBtn");
        ASSERT_GE(Until([&] { return gm->LevelCompleted; }, 2), 0);
    }
};

TEST_F(LevelFlow, AnUnshotBottleIsReplacedAndTheTargetsLastBottleSpawnsNoOther) {
    Start(1, 1, kRifle, UnlockRifle);
    Run("click ObjectiveOk");
    ASSERT_GE(Until([] { return Bottles().size() == 1; }, 6), 0) << "no first bottle";
    Handle<GameObject> first(Bottles().front());
    // Left alone it travels its path to the end, and the next one sets out.
    ASSERT_GE(Until([&] { return !first || first->isDestroyQueued(); }, 20), 0) << "the bottle never reached its end";
    Runtime::Frames(2);
    ASSERT_EQ(Bottles().size(), 1u);
    EXPECT_NE(Bottles().front(), first.get());
    EXPECT_EQ(gm->EnemiesKilledCounter, 0);

    for (int k = 1; k <= 5; ++k) {
        ASSERT_GE(Until([] { return !Bottles().empty(); }, 2), 0) << "no bottle for kill " << k;
        Handle<GameObject> bottle(Bottles().front());
        for (int shot = 0; shot < 4 && bottle && !bottle->GetComponent<Breakable>()->isBroken(); ++shot)
            AimAndFire([bottle] { return bottle ? bottle->transform().position() : Vector3{}; });
        ASSERT_EQ(gm->EnemiesKilledCounter, k);
        EXPECT_EQ(Run("text Score"), std::to_string(k) + " / 5");
    }
    EXPECT_EQ(Played("Missed") + Played("TryAgain"), 0);  // bottles are glass: no shot at one is a miss
    Seconds(3);
    EXPECT_TRUE(Bottles().empty());
    EXPECT_EQ(gm->EnemiesKilledCounter, 5);
}

TEST_F(LevelFlow, TheTutorialsWeaponPanelNamesTheGunItHandsOutAndOkPutsItInHand) {
    // Levels 1 to 4 hand out weapons 1 to 4 (slots 2 to 5), each card named from the catalogue.
    const char* names[] = {"Marsh Carbine", "Reed Pump Shotgun", "Double Barrel", "Lever Rifle"};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        Start(0, level, kRifle, UnlockRifle);
        Run("click ObjectiveOk");
        Seconds(1.1f);
        ASSERT_EQ(Run("active WeaponChangePanel"), "true");
        EXPECT_EQ(Run("active weaponsImages" + std::to_string(level - 1)), "true");
        EXPECT_EQ(Run("text WeaponName"), names[level - 1]);
        // Readable on its card: at least the 4.5:1 the web's accessibility guidelines ask of text.
        GameObject* card = hud->weaponsImages[static_cast<size_t>(level - 1)].get();
        const Color ink = card->transform().Find("WeaponName")->gameObject()->GetComponent<Text>()->color;
        EXPECT_GE(ContrastRatio(ink, card->GetComponent<Image>()->color), 4.5f);
        Run("click WeaponPanelOk");
        EXPECT_EQ(Run("active WeaponChangePanel"), "false");
        EXPECT_EQ(Run("weapon").rfind("slot " + std::to_string(level + 1) + " ", 0), 0u);
    }
}

TEST_F(LevelFlow, PauseHoldsTheGameTimeRoutinesAndResumeLetsThemFinish) {
    Start(1, 0, kRifle, UnlockRifle);
    const float opened = Time::time() - 2 / 60.0f;  // the objective bar came up as the level was set up
    ASSERT_EQ(Run("active ObjectiveBar"), "true");
    Seconds(2);
    Run("click PauseBtn");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Run("active PausePanel"), "true");
    const float pausedAt = Time::time();
    WatchAd();  // the pause may show an interstitial
    Seconds(15);
    EXPECT_EQ(Run("active ObjectiveBar"), "true");
    EXPECT_EQ(Time::time(), pausedAt);
    Run("click Resume");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Run("active PausePanel"), "false");
    const float left = 10 - (pausedAt - opened);
    const float took = Until([&] { return Run("active ObjectiveBar") == "false"; }, 12);
    EXPECT_NEAR(took, left, 0.05f);
    EXPECT_EQ(Run("active playerCanvas"), "true");
}

TEST_F(LevelFlow, TwoWatchedDoubleRewardVideosAddTwiceTheBonusThenNextLoadsTheNextLevel) {
    Start(1, 0, kRifle, UnlockRifle);
    Run("click ObjectiveOk");
    HuntAndSkip();
    ASSERT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 3000);
    for (int video = 1; video <= 2; ++video) {
        ASSERT_GE(Until([] { return AdsManagerCustom::instance->isAdmobRewardedVideoAvailable(); }, 20), 0)
            << "no rewarded video for the " << video << ". press";
        Run("click DoubleReward");
        ASSERT_TRUE(WatchAd()) << "the video never showed";
        Runtime::Frames(3);  // the grant comes through the main-thread job queue
        EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 3000 + 2000 * video);
        EXPECT_EQ(Run("text LevelReward"), std::to_string(2000 * (1 + video)));
        EXPECT_EQ(Run("text TotalReward"), std::to_string(2000 + 205 * 5 + 2000 * video));
    }

    Run("click Next");
    EXPECT_EQ(Sel::SelectedLevel, 1);
    EXPECT_EQ(Run("active loading"), "true");
    WatchAd();  // the interstitial before the next level
    ASSERT_GE(Until(
                  [] {
                      return GameManager::Instance && GameManager::Instance->CurrentLevel.Target == 5 &&
                             SceneManager::loadedScenes().size() == 2 && !GameObject::Find("DeerLoadingScript") &&
                             GameObject::Find("DuckHuntingLevel1");
                  },
                  20),
              0)
        << "the next level never came up";
    EXPECT_EQ(Run("text LevelNo"), "2");
    EXPECT_EQ(Run("text Score"), "0 / 5");
    EXPECT_EQ(Run("get GameManager.EnemiesKilledCounter"), "0");
    EXPECT_EQ(Run("scenes"), "DuckEnv GamePlay");
    EXPECT_FALSE(Sel::isModeCompleted);
}

TEST_F(LevelFlow, NextAfterTheModesLastLevelMarksTheModeCompleted) {
    // The data holds the first levels of each mode; a full table of ten gives the mode its last level.
    beforeLoad = [] {
        GamePlayData data = GamePlayData::Load();
        while (data.levels[1].size() < 10) data.levels[1].push_back(data.levels[1].front());
        GamePlayScene::Register(std::move(data));
    };
    Start(1, 9, kRifle, UnlockRifle);
    EXPECT_EQ(Run("text LevelNo"), "10");
    EXPECT_EQ(Run("active BeepButton"), "false");  // the mode's last level has no caller
    Run("click ObjectiveOk");
    HuntAndSkip();
    Run("click Next");
    EXPECT_TRUE(Sel::isModeCompleted);
    EXPECT_EQ(Sel::SelectedLevel, 9);
    EXPECT_EQ(Run("active loading"), "true");
}

TEST_F(LevelFlow, NextAfterTheLastLevelTheTableHoldsMarksTheModeCompletedInsteadOfLoadingNothing) {
    const int last = static_cast<int>(GamePlayData::Load().levels[1].size()) - 1;
    ASSERT_GE(last, 0);
    Start(1, last, kRifle, UnlockRifle);
    Run("click ObjectiveOk");
    HuntAndSkip();
    Run("click Next");
    EXPECT_TRUE(Sel::isModeCompleted);
    EXPECT_EQ(Sel::SelectedLevel, last);
    EXPECT_EQ(Run("active loading"), "true");  // on its way to the menu, not to a level that is not there
}

}  // namespace
}  // namespace rw::test
