// The driver's scene commands against the real gameplay scene: names and paths, the selection state
// and the level controller's fields, and the refusals.
#include "GamePlayTest.h"

#include "game/field/InputControl.h"
#include "game/field/SmoothMouseLook.h"

namespace rw::test {
namespace {

class SceneCommands : public GamePlayTest {};

struct Exchange {
    const char* line;
    const char* reply;  // the whole status line
};

TEST_F(SceneCommands, AnswerWhatTheSceneShowsAndRefuseWhatAPlayerCouldNotDo) {
    Start(1, 2, 1);
    const Exchange script[] = {
        {"scenes", "ok DuckEnv GamePlay"},
        {"text LevelNo", "ok 3"},
        {"text HUD/GeneralCanvas/ScoreBox/Score", "ok 0 / 8"},
        {"text PauseBtn", "ok II"},  // a button's own label
        {"active ObjectiveBar", "ok true"},
        {"active PausePanel", "ok false"},
        {"active HUD/GeneralCanvas/NoSuchThing", "error: no object HUD/GeneralCanvas/NoSuchThing"},
        {"click Resume", "error: HUD/GeneralCanvas/PausePanel/Resume is inactive"},
        {"click LevelNo", "error: HUD/GeneralCanvas/LevelNo has no button"},
        {"slider SoundSlider 0.5", "error: HUD/GeneralCanvas/PausePanel/SoundSlider is inactive"},
        {"get SelectedLevel", "ok 2"},
        {"get GameManager.EnemiesKilledCounter", "ok 0"},
        {"get GameManager.CaScare", "ok true"},
        {"get GameManager.Nothing", "error: no field GameManager.Nothing"},
        {"set GameManager.CaScare maybe", "error: set: GameManager.CaScare takes true, false, 1 or 0"},
        {"set GameManager.CaScare 0", "ok"},
        {"get GameManager.CaScare", "ok false"},
        {"set selectWeapon 8", "ok"},
        {"get selectWeapon", "ok 8"},
        {"load Nowhere", "error: no scene Nowhere"},
        {"click PauseBtn", "ok"},
        {"slider SoundSlider 7", "ok 1"},  // held to the slider's range
        {"slider MusicSldider 0.25", "ok 0.25"},
        {"pref MUSIC_VALUE", "ok float 0.25"},
        {"click Resume", "ok"},
        {"click Resume", "error: HUD/GeneralCanvas/PausePanel/Resume is inactive"},
    };
    for (const Exchange& e : script) EXPECT_EQ(Status(e.line), e.reply) << e.line;
    EXPECT_EQ(Sel::selectWeapon, 8);
    EXPECT_FALSE(gm->CaScare);
}

TEST_F(SceneCommands, ABareNameIsTheFirstActiveObjectOfThatName) {
    Start(1, 0, 1);
    Run("click ObjectiveOk");
    Seconds(0.5f);
    // Several panels hold a "Restart"; only the result panel's is up once the level has failed.
    gm->StartRoutine(gm->LevelFailed(0));
    EXPECT_EQ(Status("active Restart"), "ok true");
    EXPECT_EQ(Status("click Restart"), "ok");
    EXPECT_EQ(Run("active loading"), "true");
}

TEST_F(SceneCommands, LoadReplacesTheScenesAndBuildsTheGameAnewWithItsHooks) {
    Start(1, 0, 1);
    Handle<GameManager> first(gm);
    EXPECT_EQ(Status("load GamePlay"), "ok");
    EXPECT_FALSE(first);
    ASSERT_GE(Until([] { return LevelReady(); }, 10), 0);
    EXPECT_EQ(Run("scenes"), "DuckEnv GamePlay");
    EXPECT_EQ(Run("text Score"), "0 / 5");
    // The old scene emptied its hooks as it went; the new one filled them again.
    Runtime::Frames(2);
    ASSERT_TRUE(Weapons());
    EXPECT_TRUE(Weapons()->onHit && Weapons()->onScare && Weapons()->onScopeIn);
    EXPECT_TRUE(GameManager::hooks.spawnNextBottle && GameManager::hooks.scareDeer);
    GameBoot::Shutdown();
    EXPECT_FALSE(GameManager::hooks.spawnNextBottle || GameManager::hooks.scareDeer);
}

}  // namespace
}  // namespace rw::test
