/*
 * Checks the screen `hud` and the ways between scenes: objective, pause, volumes, caller hint,
 * leaving a level, the loading percentage, the environment loader and self-closing panels. Tests
 * build a level through the shared fixture, press the screen's buttons by calling their methods,
 * step time, and read which objects are on, which scene is active and what was stored. Marker
 * objects such as MenuMarker tell when a scene has really been built. Leaving a level takes a
 * five-second wait before the load, so those tests look on both sides of it or step past it.
 */
#include <algorithm>

#include "PlayTestSupport.h"
#include "engine/ui/PanelAnimation.h"
#include "game/play/DeerLoadingScript.h"
#include "game/play/PlayOutCheck.h"
#include "game/progress/PrefKey.h"

namespace rw::test {
namespace {

using Sel = MainMenuController;

// Gives an empty string when no scene is active, so a comparison fails with a readable message
// instead of following a null pointer.
std::string ActiveSceneName() {
    Scene* s = SceneManager::GetActiveScene();
    return s ? s->name() : "";
}

// ---- objective ----------------------------------------------------------------------------------

TEST_F(PlayTest, ObjectiveClosesAfterTenSecondsAndOpensTheModesControls) {
    struct Case {
        int mode;
        const char* canvas;
    };
    for (Case c : {Case{1, "playerCanvas"}, Case{2, "jetSkiCanvas"}, Case{3, "deerHunting_PlayerCanvas"}}) {
        SCOPED_TRACE(c.mode);
        TearDown();
        SetUp();
        Sel::SelectedMode = c.mode;
        BuildAndStart(Level(5));
        hud->ShowObjective("Find the ducks");
        EXPECT_FALSE(Active(hud->playerCanvas));
        Seconds(2);
        EXPECT_EQ(Objective(), "Find the ducks");
        // Together with the two seconds above this makes 9.9 s, when the bar is still open; at
        // 10.1 s it has closed itself.
        Seconds(7.9f);
        EXPECT_TRUE(Active(hud->ObjectiveBar));
        Seconds(0.2f);
        EXPECT_FALSE(Active(hud->ObjectiveBar));
        EXPECT_TRUE(GameObject::Find(c.canvas) != nullptr);
    }
}

TEST_F(PlayTest, ObjectiveOkClosesAtOnceAndTheTimedCloseNeverRuns) {
    BuildAndStart(Level(5));
    hud->ShowObjective("Find the ducks");
    Seconds(2);
    hud->ObjectiveOkBtn();
    EXPECT_FALSE(Active(hud->ObjectiveBar));
    EXPECT_TRUE(Active(hud->playerCanvas));
    hud->playerCanvas->SetActive(false);  // so a late timed close would show
    // Twelve seconds after the bar opened, the ten-second close would have run and switched the
    // canvas back on.
    Seconds(10);
    EXPECT_FALSE(Active(hud->playerCanvas));
}

// ---- pause --------------------------------------------------------------------------------------

TEST_F(PlayTest, PauseHoldsTheGameTimeRoutinesAndResumeContinuesThem) {
    BuildAndStart(Level(10));
    gm->CallingSource->clip = Clip("call");
    gm->CallingSource->Play();
    gm->EnemyKilled();
    gm->EnemyKilled();  // praise in 1 s
    // Half of the one-second praise delay passes before the pause, and the five paused seconds
    // must not count. After resuming, 0.4 s makes 0.9 s and stays silent; 0.2 s more makes 1.1 s
    // and the praise sounds.
    Seconds(0.5f);
    hud->Pause();
    EXPECT_TRUE(Active(hud->PausePanel));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(gm->CallingSource->isPlaying());
    Seconds(5);
    EXPECT_EQ(Shots(), 0);
    hud->Resume();
    EXPECT_FALSE(Active(hud->PausePanel));
    EXPECT_TRUE(gm->CallingSource->isPlaying());
    Seconds(0.4f);
    EXPECT_EQ(Shots(), 0);
    Seconds(0.2f);
    EXPECT_EQ(Shots(), 1);
}

// ---- volumes ------------------------------------------------------------------------------------

TEST_F(PlayTest, SliderChangesAreAppliedAndStoredAtOnce) {
    BuildAndStart(Level(5));
    hud->MusicSldider->SetValue(0.3f);
    hud->SoundSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(gm->BgMusicAudioSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(gm->MainAudioSource->volume, 0.6f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(PrefKey::MusicValue, 0), 0.3f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(PrefKey::SoundValue, 0), 0.6f);
}

// ---- caller hint --------------------------------------------------------------------------------

TEST_F(PlayTest, CallerHintShowsOnlyInDuckHuntingUntilTheFirstPress) {
    struct Case {
        int mode, level, helpSeen;
        bool shown;
    };
    // Levels 4 and 9 of mode 1 get no hint even on a first visit, and a stored FluitHelp of 1
    // suppresses it where it would otherwise show.
    const Case cases[] = {{1, 0, 0, true}, {1, 4, 0, false}, {1, 9, 0, false}, {2, 0, 0, false}, {1, 3, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
        Restart(c.mode, c.level);
        Prefs::SetInt(PrefKey::FluitHelp, c.helpSeen);
        BuildAndStart(Level(5));
        EXPECT_EQ(Active(hud->FluitBtnHelp), c.shown);
        // While the hint is up, the caller button sits inside it. The first press moves the button
        // out to the hint's own parent; otherwise it would vanish together with the hint.
        EXPECT_EQ(hud->BeepButton->parent() == hud->FluitBtnHelp.get(), c.shown);
        if (!c.shown) continue;
        EXPECT_TRUE(hud->BeepButton->transform().GetChild(0)->gameObject()->activeSelf());
        hud->FluitBtnPress();
        EXPECT_FALSE(Active(hud->FluitBtnHelp));
        EXPECT_EQ(hud->BeepButton->parent(), hud->FluitBtnHelp->parent());
        EXPECT_FALSE(hud->BeepButton->transform().GetChild(0)->gameObject()->activeSelf());
        EXPECT_EQ(Prefs::GetInt(PrefKey::FluitHelp, 0), 1);
    }
}

// ---- leaving ------------------------------------------------------------------------------------

TEST_F(PlayTest, NextLoadsTheNextLevelOrReturnsToTheMenuAfterTheLast) {
    // `levels`: the mode's table size; a short table ends the mode at its last entry.
    struct Case {
        int mode, level, levels;
        bool finished;
    };
    // The end of a mode follows from the table size: level 9 is the last of 10 but not of 11, and
    // level 2 ends a table of 3.
    const Case cases[] = {{0, 4, 6, false}, {0, 5, 6, true},   {1, 8, 10, false}, {1, 9, 10, true},
                          {3, 9, 10, true}, {2, 3, 10, false}, {1, 2, 3, true},   {1, 1, 3, false},
                          {2, 1, 2, true},  {3, 0, 2, false},  {1, 9, 11, false}, {1, 10, 11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level) + " of " + std::to_string(c.levels));
        TearDown();
        SetUp();
        // Set after SetUp and before the build, so that the new table gets this size.
        levelsInTable = c.levels;
        Sel::SelectedMode = c.mode;
        Sel::SelectedLevel = c.level;
        BuildAndStart(Level(5));
        hud->Next();
        EXPECT_TRUE(Active(hud->loading));
        EXPECT_EQ(Sel::isModeCompleted, c.finished);
        // After the last level the selection stays where it is, so it never points past the table.
        EXPECT_EQ(Sel::SelectedLevel, c.finished ? c.level : c.level + 1);
        Seconds(5.5f);
        EXPECT_EQ(ActiveSceneName(), c.finished ? "MainMenu" : "GamePlay");
        EXPECT_NE(GameObject::Find(c.finished ? "MenuMarker" : "GamePlayMarker"), nullptr);
    }
}

TEST_F(PlayTest, LeavingAPausedLevelWaitsFiveSecondsAtFullSpeed) {
    BuildAndStart(Level(5));
    hud->Pause();
    hud->home();
    // The pause left the time scale at 0, and a wait in game time would then never end, so leaving
    // has to restore it first.
    EXPECT_EQ(Time::timeScale(), 1);
    Seconds(4.9f);
    EXPECT_EQ(GameObject::Find("MenuMarker"), nullptr);
    Seconds(0.3f);
    EXPECT_NE(GameObject::Find("MenuMarker"), nullptr);
}

TEST_F(PlayTest, SniperNoticeAsksTheMenuForWeaponSelection) {
    BuildAndStart(Level(5));
    hud->SniperWeaponSeletionClick();
    EXPECT_TRUE(Sel::IsSelection);
    Seconds(5.5f);
    EXPECT_EQ(ActiveSceneName(), "MainMenu");
}

TEST(LoadingPercent, IsProgressOverNinetyTruncated) {
    struct Case {
        float progress;
        int percent;
    };
    // Progress is divided by 0.9, cut to a whole number and kept within 0 to 100: 0.6 gives 66.7
    // and so 66, 1 gives 111 and so 100, and -1 gives 0.
    for (Case c :
         {Case{0, 0}, Case{0.3f, 33}, Case{0.45f, 50}, Case{0.6f, 66}, Case{0.9f, 100}, Case{1, 100}, Case{-1, 0}})
        EXPECT_EQ(Loading::ProgressPercent(c.progress), c.percent) << c.progress;
}

TEST_F(PlayTest, LoadingScreenShowsARisingPercentageThroughTheWaitAndTheLoad) {
    BuildAndStart(Level(5));
    hud->loading->SetActive(true);
    auto* loader = hud->loading->GetComponent<Loading>();
    loader->LoadingText->text = "Loading";
    loader->LoadScene("MainMenu");
    std::vector<int> shown;
    // Records a percentage when it differs from the last one, so `shown` holds the steps and not
    // the frames. A failed ASSERT leaves just this lambda, not the test. std::stoi stops at the
    // percent sign.
    auto read = [&] {
        const std::string t = Shown(loader->LoadingText);
        ASSERT_EQ(t.back(), '%') << t;
        const int p = std::stoi(t);
        if (shown.empty() || shown.back() != p) shown.push_back(p);
        if (loader->LoadingBar) {
            EXPECT_NEAR(loader->LoadingBar->fillAmount() * 100, p, 1.0);
        }
    };
    // The product is 294 frames, or 4.9 s at sixty frames a second, just short of the five-second
    // wait.
    for (int f = 0; f < 60 * 49 / 10; ++f) {
        Runtime::Frame();
        read();
    }
    EXPECT_FALSE(loader->operation());  // the load itself waits the five seconds out
    // The wait moves the bar with the time: no "0%" for five seconds, no full bar before the load.
    ASSERT_GE(shown.size(), 40u);
    EXPECT_GT(shown.back(), 50);
    EXPECT_LT(shown.back(), 90);
    while (GameObject::Find("MenuMarker") == nullptr && shown.size() < 400) {
        Runtime::Frame();
        // Once the menu replaces the scene, the loading text is gone and `loader` with it, so
        // reading on would touch a destroyed object.
        if (!GameObject::Find("LoadingText")) break;
        read();
    }
    EXPECT_NE(GameObject::Find("MenuMarker"), nullptr);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // The last frame before the menu replaces the screen shows the load nearly done.
    EXPECT_GT(shown.back(), 90);
    EXPECT_LE(shown.back(), 100);
}

TEST_F(PlayTest, RaisingAScopePlaysTheScopeSoundOnTheHudsOwnSource) {
    BuildAndStart(Level(5));
    // The HUD has an audio source of its own. Shots() staying at 0 shows that the scope sound did
    // not go through the source counted for praise and misses.
    auto* own = hud->gameObject()->GetComponent<AudioSource>();
    hud->PlayScopeSound();
    EXPECT_EQ(own->oneShotCount(), 1);
    EXPECT_EQ(Shots(), 0);
}

// ---- environment loader -------------------------------------------------------------------------

TEST_F(PlayTest, EnvironmentLoaderAddsTheModesSceneThenSetsTheLevelUp) {
    struct Case {
        int mode;
        const char* scene;
    };
    for (Case c : {Case{0, "BirdEnv"}, Case{1, "DuckEnv"}, Case{2, "BirdEnv"}, Case{3, "DeerHunting"}}) {
        SCOPED_TRACE(c.mode);
        TearDown();
        SetUp();
        // Registers stand-alone scenes under the three names the loader may ask for. The pointer
        // is captured by value and refers to a string literal, so it stays valid after the loop.
        for (const char* env : {"DuckEnv", "BirdEnv", "DeerHunting"})
            SceneManager::Register(env, [env](Scene&) { GameObject::Create(std::string(env) + "Ground"); });
        Sel::SelectedMode = c.mode;
        Sel::SelectedLevel = 1;
        // Mode 3 needs a sniper rifle here, since otherwise its set-up would show the notice and
        // leave the level object off.
        Sel::selectWeapon = 9;
        Build(Level(5, "Go"));
        GameObject* loader;
        {
            // The loader is made inactive and given its scene name before it can wake. \"Unused\"
            // must never be loaded, because these four modes have scenes of their own.
            DeferActivation defer;
            loader = Obj("EnvLoader", nullptr, false);
            loader->AddComponent<DeerLoadingScript>()->SceneName = "Unused";
        }
        // Lets the controller finish its own first frame before the loader asks it to set up the
        // level.
        Runtime::Frame();
        loader->SetActive(true);
        Runtime::Frames(10);
        EXPECT_EQ(ActiveSceneName(), c.scene);
        EXPECT_NE(SceneManager::GetSceneByName("GamePlay"), nullptr);
        EXPECT_FALSE(loader->activeSelf());
        EXPECT_TRUE(Active(gm->CurrentLevel.LevelObject));
        EXPECT_EQ(Shown(hud->LevelNo), "2");
        EXPECT_EQ(Active(gm->Dog), c.mode == 0 || c.mode == 1);  // the deer set-up sends the dog away
    }
}

TEST_F(PlayTest, EnvironmentLoaderFallsBackToItsSceneNameAndCarriesOnWhenNothingLoads) {
    // Mode 7 has no scene of its own, so the loader falls back to its SceneName. \"Missing\" is
    // not registered by this test, so the load fails; the loader must log that name, switch itself
    // off and leave GamePlay active.
    Sel::SelectedMode = 7;
    EXPECT_EQ(DeerLoadingScript::EnvironmentFor(7, "Custom"), "Custom");
    Build(Level(5));
    GameObject* loader;
    {
        DeferActivation defer;
        loader = Obj("EnvLoader", nullptr, false);
        loader->AddComponent<DeerLoadingScript>()->SceneName = "Missing";
    }
    Runtime::Frame();
    loader->SetActive(true);
    Runtime::Frames(3);
    EXPECT_EQ(ActiveSceneName(), "GamePlay");
    EXPECT_FALSE(loader->activeSelf());
    EXPECT_TRUE(Log::Contains("Missing"));
}

// ---- panels -------------------------------------------------------------------------------------

TEST_F(PlayTest, PlayOutCheckPanelsShowBrieflyAndCloseThemselvesEveryTimeTheyOpen) {
    GameObject* panel = Obj("BadgePanel", nullptr, false);
    auto* element = Obj("Badge", panel)->AddComponent<PanelAnimation>();
    // With an exit of half a second, the panel is still open after 0.3 s and closed after 0.7 s.
    element->exit.duration = 0.5f;
    panel->AddComponent<PlayOutCheck>();
    // The second round shows that reopening the panel starts the exit afresh instead of finding it
    // already finished.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        panel->SetActive(true);
        Runtime::Frame();
        EXPECT_EQ(element->state(), PanelAnimation::State::Exiting);
        Seconds(0.3f);
        EXPECT_TRUE(panel->activeSelf());
        Seconds(0.4f);
        EXPECT_FALSE(panel->activeSelf());
    }
}

TEST_F(PlayTest, DisableAllCanvasLeavesTheDeerAndCutSceneCanvases) {
    BuildAndStart(Level(5));
    // These three are switched on by hand, so the differences afterwards come from
    // DisableAllCanvas and not from how the level started.
    hud->GeneralCanvas->SetActive(true);
    hud->deerHunting_PlayerCanvas->SetActive(true);
    hud->CutSceneCanvas->SetActive(true);
    hud->DisableAllCanvas();
    EXPECT_FALSE(Active(hud->playerCanvas));
    EXPECT_FALSE(Active(hud->GeneralCanvas));
    EXPECT_TRUE(Active(hud->deerHunting_PlayerCanvas));
    EXPECT_TRUE(Active(hud->CutSceneCanvas));
}

}  // namespace
}  // namespace rw::test
