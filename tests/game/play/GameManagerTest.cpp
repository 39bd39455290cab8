/*
 * Drives the play controller `gm` and its screen `hud` through whole levels: set-up, kills,
 * misses, scares, completion, failure, the deer hunt and the weapon panel. A typical test selects
 * a mode and level, builds a Level with a kill target, calls the controller directly, steps time
 * with Seconds or Runtime::Frame, and then reads flags, screen text, stored preferences and logged
 * events. The selected mode and level are static state, so they are set before the build, and
 * tests that loop over cases begin each case with Restart or with TearDown and SetUp. Delays are
 * often pinned from both sides, with one check just before the moment and one just after.
 */
#include <thread>

#include "PlayTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/visual/RenderSettings.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "game/play/EnterExitVehical.h"
#include "game/play/GameOverScript.h"
#include "game/play/levelBirdPos.h"
#include "game/progress/Balance.h"
#include "game/progress/PrefKey.h"
#include "kits/flock/FlockController.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw::test {
namespace {

using Sel = MainMenuController;

// Builds the stored key from the achievement value, so a test can read the counter that the
// controller raised for it.
std::string AchievementKey(Achievements a) { return PrefKey::WithName(PrefKey::Achievement, a); }

// ---- set-up ---------------------------------------------------------------------------------------

TEST_F(PlayTest, SetUpPicksTheLevelSkyAndMusicOfTheMode) {
    struct Case {
        int mode;
        size_t sky;
        const char* music;
    };
    // Modes 0 and 1 expect the first sky, modes 2 and 3 the second; mode 0 alone expects the
    // jungle music.
    for (Case c : {Case{0, 0, "jungle"}, Case{1, 0, "lake"}, Case{2, 1, "lake"}, Case{3, 1, "lake"}}) {
        SCOPED_TRACE(c.mode);
        Restart(c.mode, 1);
        auto sky0 = std::make_shared<SkyMaterial>(), sky1 = std::make_shared<SkyMaterial>();
        // The lambda holds the two materials by reference, so it has to run inside this loop pass,
        // while they are alive. BuildAndStart runs it in time for the controller to pick from the
        // list.
        beforeAwake = [&] { gm->skybox = {sky0, sky1}; };
        BuildAndStart(Level(7));
        // Compares addresses, not contents: both materials are default-made, so identity is what
        // tells them apart.
        EXPECT_EQ(RenderSettings::skybox.get(), (c.sky == 0 ? sky0 : sky1).get());
        EXPECT_EQ(gm->CurrentLevel.Target, 7);
        EXPECT_EQ(gm->BgMusicAudioSource->clip->name(), c.music);
        EXPECT_TRUE(gm->BgMusicAudioSource->isPlaying());
        EXPECT_TRUE(gm->BgMusicAudioSource->ignoreListenerVolume);
        EXPECT_TRUE(Active(hud->DeerStartingImage));
        EXPECT_EQ(EventCount(GameManager::LevelStartEventName(c.mode, 1)), 1);
    }
}

TEST_F(PlayTest, FirstUpdateRestoresVolumesAndSwitchesThePlayerOffAtTheFrameEnd) {
    // The two stored volumes differ, so a music value that landed on the sound slider, or the
    // reverse, would fail. They are written before the build, so that the first frame finds them.
    Prefs::SetFloat(PrefKey::MusicValue, 0.25f);
    Prefs::SetFloat(PrefKey::SoundValue, 0.75f);
    Build(Level(5));
    Runtime::Frame();
    EXPECT_FLOAT_EQ(hud->MusicSldider->value(), 0.25f);
    EXPECT_FLOAT_EQ(gm->BgMusicAudioSource->volume, 0.25f);
    EXPECT_FLOAT_EQ(hud->SoundSlider->value(), 0.75f);
    EXPECT_FLOAT_EQ(gm->MainAudioSource->volume, 0.75f);
    EXPECT_FALSE(Active(gm->PlayerRoot));
}

TEST_F(PlayTest, LevelBeyondTheTableIsLoggedNotACrash) {
    Sel::SelectedLevel = 3;
    // An empty table makes the selected level 3 out of range. The controller is expected to log
    // the mode, the level and the table size, and to leave the current level without an object.
    beforeAwake = [&] { gm->huntingLevelsData.clear(); };
    BuildAndStart(Level(5));
    EXPECT_TRUE(Log::Contains("GameManager: mode 1 has no level 3 (its table holds 0)"));
    EXPECT_FALSE(gm->CurrentLevel.LevelObject);
}

TEST_F(PlayTest, EventNamesFollowTheModePrefixes) {
    // The level goes into the name unchanged, counting from zero, while the screen label counts
    // from one. The endings differ in case as well, \"Completed\" against \"failed\", and the
    // strings must match exactly.
    EXPECT_EQ(GameManager::LevelStartEventName(0, 3), "Tutorial_mode_Selected_Level_3");
    EXPECT_EQ(GameManager::LevelStartEventName(1, 0), "Duck_Hunting_mode_Selected_Level_0");
    EXPECT_EQ(GameManager::LevelStartEventName(2, 9), "Birds_Hunting_mode_Selected_Level_9");
    EXPECT_EQ(GameManager::LevelStartEventName(3, 2), "Deer_Hunting_mode_Selected_Level_2");
    EXPECT_EQ(GameManager::LevelEndEventName(0, 5, true), "Tutorial_mode_level_5_Completed");
    EXPECT_EQ(GameManager::LevelEndEventName(1, 2, false), "Duck_Hunting_mode_level_2_failed");
    EXPECT_EQ(GameManager::LevelEndEventName(2, 0, true), "Birds_Hunting_mode_level_0_Completed");
    EXPECT_EQ(GameManager::LevelEndEventName(3, 7, false), "Deer_Hunting_mode_level_7_failed");
}

TEST_F(PlayTest, TutorialLevelZeroStartsWithTheOpeningCutScene) {
    Sel::SelectedMode = 0;
    BuildAndStart(Level(3));
    // For mode 0, level 0, Init_Mode opens the cut-scene in place of the level: the level object,
    // the father and the player's canvas stay off.
    gm->Init_Mode();
    EXPECT_TRUE(Active(gm->CutScenes[0]));
    EXPECT_FALSE(Active(hud->playerCanvas));
    EXPECT_FALSE(Active(gm->father));
    EXPECT_FALSE(Active(gm->CurrentLevel.LevelObject));
}

TEST_F(PlayTest, LevelInitializePlacesEveryoneAndShowsTheObjective) {
    Sel::SelectedLevel = 2;
    BuildAndStart(Level(5, "Shoot five ducks"));
    gm->Init_Mode();
    // The label is the selected level plus one: level 2 is shown as 3.
    EXPECT_EQ(Shown(hud->LevelNo), "3");
    EXPECT_EQ(Shown(hud->Score), "0 / 5");
    EXPECT_EQ(gm->Player->transform().position(), Vector3(1, 0, 2));
    EXPECT_EQ(gm->Dog->transform().position(), Vector3(5, 0, 6));
    // The yaw is compared with a tolerance, because an angle read back from a rotation may carry
    // rounding error.
    EXPECT_NEAR(gm->father->transform().eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(gm->Friend->transform().position(), Vector3(3, 0, 4));
    EXPECT_TRUE(Active(gm->CurrentLevel.LevelObject));
    EXPECT_TRUE(Active(gm->PlayerRoot));
    EXPECT_TRUE(Active(hud->ObjectiveBar));
    // The objective text is read after two seconds, not at once, to give the bar time to show the
    // whole line.
    Seconds(2);
    EXPECT_EQ(Objective(), "Shoot five ducks");
    EXPECT_TRUE(Active(hud->BeepButton));
}

TEST_F(PlayTest, ModeAndLevelDecideWhichControlsShow) {
    struct Case {
        int mode, level;
        bool joystick, beep, score, boat, player;
    };
    // Mode 1 loses the joystick and the caller button at levels 4 and 9 but has both at level 3.
    // Tutorial level 5 is the one row without a score, and the mode 2 row swaps the player's rig
    // for the big boat.
    const Case cases[] = {
        {0, 1, false, false, true, false, true}, {0, 5, true, false, false, false, true},
        {1, 4, false, false, true, false, true}, {1, 9, false, false, true, false, true},
        {1, 3, true, true, true, false, true},   {2, 0, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
        Restart(c.mode, c.level);
        BuildAndStart(Level(5));
        gm->LevelInitialize();
        EXPECT_EQ(Active(hud->PlayerJoystick), c.joystick);
        EXPECT_EQ(Active(hud->BeepButton), c.beep);
        // The score is shown or hidden through the object above its text, so the parent's own flag
        // is read here.
        EXPECT_EQ(hud->Score->gameObject()->parent()->activeSelf(), c.score);
        EXPECT_EQ(Active(gm->BigBoat), c.boat);
        EXPECT_EQ(Active(gm->PlayerRoot), c.player);
    }
}

// ---- kills --------------------------------------------------------------------------------------

TEST_F(PlayTest, EveryKillUpdatesTheScoreAndEverySecondShowsABadgeAndPraise) {
    BuildAndStart(Level(10));
    // Counts the badges that are on, without caring which one was chosen for the kill.
    auto badges = [&] {
        int n = 0;
        for (auto& b : hud->Badges) n += Active(b) ? 1 : 0;
        return n;
    };
    // The first kill only moves the score. The second shows one badge, sets ishitTarget and starts
    // a wait of about one second: silent at 0.9 s, praise heard by 1.1 s, and the flag cleared
    // along with it.
    gm->EnemyKilled();
    EXPECT_EQ(Shown(hud->Score), "1 / 10");
    EXPECT_EQ(badges(), 0);
    gm->EnemyKilled();
    EXPECT_EQ(Shown(hud->Score), "2 / 10");
    EXPECT_EQ(badges(), 1);
    EXPECT_TRUE(gm->ishitTarget);
    Seconds(0.9f);
    EXPECT_EQ(Shots(), 0);
    Seconds(0.2f);
    EXPECT_EQ(Shots(), 1);
    EXPECT_FALSE(gm->ishitTarget);
}

TEST_F(PlayTest, TargetOfOneCompletesOnTheFirstKillWithNoBadge) {
    Sel::SelectedMode = 3;
    BuildAndStart(Level(1));
    gm->EnemyKilled();
    // Two flags mark the end of a level. `completed` turns true on the kill that reaches the
    // target; LevelCompleted follows after the wait of three seconds, so it is still false at 2.9
    // s and true by 3.1 s.
    EXPECT_TRUE(gm->completed);
    for (auto& b : hud->Badges) EXPECT_FALSE(Active(b));
    Seconds(2.9f);
    EXPECT_FALSE(gm->LevelCompleted);
    Seconds(0.2f);
    EXPECT_TRUE(gm->LevelCompleted);
    EXPECT_TRUE(Active(hud->CompletePanel));
}

TEST_F(PlayTest, DuckHuntingTargetRunsTheClosingCutSceneThreeSecondsLater) {
    // The target is two, so the helper's two kills reach it exactly.
    BuildAndStart(Level(2));
    gm->Init_Mode();
    KillTwiceAndExpectTheClosingCutScene();
    EXPECT_FALSE(Active(hud->GeneralCanvas));
    EXPECT_FALSE(Active(gm->Dog));
    EXPECT_FALSE(gm->LevelCompleted);  // the cut-scene's end completes the level
}

TEST_F(PlayTest, KillsAfterTheTargetCountButStartNothing) {
    Sel::SelectedMode = 2;
    BuildAndStart(Level(2));
    int bottleRequests = 0;
    // Stands in for the bottle spawner and counts its calls. A kill short of the target asks for
    // the next bottle; the kill that reaches the target does not.
    GameManager::hooks.spawnNextBottle = [&] {
        ++bottleRequests;
        return true;
    };
    gm->EnemyKilled();
    EXPECT_EQ(bottleRequests, 1);
    gm->EnemyKilled();  // the target: no bottle
    EXPECT_EQ(bottleRequests, 1);
    Seconds(3.1f);
    // The balance is read after the completion has paid. The third kill is then given four
    // seconds, longer than the three-second completion wait, so a second completion would show as
    // a changed balance and a second event.
    const int coins = Prefs::GetInt(PrefKey::TotalCoins, 0);
    gm->EnemyKilled();
    EXPECT_EQ(gm->EnemiesKilledCounter, 3);
    EXPECT_EQ(Shown(hud->Score), "2 / 2");  // the count goes on; the line never passes the target
    Seconds(4);
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), coins);
    EXPECT_EQ(EventCount("Birds_Hunting_mode_level_0_Completed"), 1);
}

TEST_F(PlayTest, KillsCountTowardTheModesAchievement) {
    struct Case {
        int mode;
        int birds;
        int sniper;
    };
    for (Case c : {Case{0, 0, 0}, Case{1, 2, 0}, Case{2, 2, 0}, Case{3, 0, 2}}) {
        SCOPED_TRACE(c.mode);
        // Two levels are tried so that the counting is not tied to the first one. The expected
        // count is 2 for level 2 as well, not 4, so the test relies on Restart to clear what the
        // previous pass stored.
        for (int level : {0, 2}) {
            Restart(c.mode, level);
            BuildAndStart(Level(10));
            gm->EnemyKilled();
            gm->EnemyKilled();
            EXPECT_EQ(Prefs::GetInt(AchievementKey(Achievements::ShootDown50Birds), 0), c.birds);
            EXPECT_EQ(Prefs::GetInt(AchievementKey(Achievements::Kill20AnimalsInSniperHuntingMode), 0), c.sniper);
        }
    }
}

// ---- praise and misses --------------------------------------------------------------------------

TEST_F(PlayTest, MissReactionsFollowTheirTimers) {
    // Each case: seconds after a praised kill (negative: no kill) at which misses are reported, and the
    // one-shots heard 6 s after the first report (the praise included when there was one).
    struct Case {
        const char* name;
        float killAt;
        std::vector<float> missesAt;
        int shots;
    };
    // Praise comes one second after the second kill. A miss at 0.5 s falls inside that wait and
    // stays silent, leaving the praise as the one sound; a miss at 1.2 s comes after it and makes
    // two. Without praise, a miss blocks the next for four seconds: 2 s is too early, 4.2 s is
    // not.
    const Case cases[] = {
        {"lone miss plays", -1, {0}, 1},
        {"miss within a second of praise is silent", 0, {0.5f}, 1},
        {"second miss inside four seconds is silent", -1, {0, 2}, 1},
        {"miss after four seconds plays again", -1, {0, 4.2f}, 2},
        {"miss after the praise has played sounds", 0, {1.2f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp and TearDown once around the whole test body, so a loop has to
        // renew the fixture itself. The calls stay paired: this TearDown closes the SetUp before
        // it, and the last SetUp is closed by the framework.
        TearDown();
        SetUp();
        BuildAndStart(Level(10));
        float now = 0;
        // A negative killAt means no praise. Otherwise two kills are needed, since the first one
        // earns none.
        if (c.killAt >= 0) {
            gm->EnemyKilled();
            gm->EnemyKilled();
        }
        for (float at : c.missesAt) {
            // Turns the moments in missesAt into waits, so they must be listed in rising order:
            // {0, 4.2} waits 0 s and then 4.2 s.
            Seconds(at - now);
            now = at;
            gm->MissTarget();
        }
        // Six further seconds outlast both the praise delay and the four-second block, so a late
        // sound would still be counted.
        Seconds(6);
        EXPECT_EQ(Shots(), c.shots);
    }
}

// ---- scares and landing -------------------------------------------------------------------------

TEST_F(PlayTest, ShotsWithinFiveSecondsOfAScareFrightenNothing) {
    Sel::SelectedMode = 3;
    BuildAndStart(Level(10));
    auto* level = gm->CurrentLevel.LevelObject->AddComponent<DeerHuntingLevelScript>();
    GameObject* deer = Obj("Deer");
    // With two deer in the list, a scare that takes effect adds two to the counter, and an ignored
    // one adds nothing.
    level->enemiesList = {deer, Obj("Deer2")};
    int scares = 0;
    GameManager::hooks.scareDeer = [&](GameObject&) { ++scares; };
    // The calls fall at 0, 1, 4.8 and 5.1 seconds. The first and the last take effect. The ignored
    // calls must not restart the block: if the one at 4.8 s did, the one at 5.1 s would be ignored
    // too.
    gm->ScareAll();
    EXPECT_EQ(scares, 2);
    Seconds(1);
    gm->ScareAll();
    Seconds(3.8f);
    gm->ScareAll();
    EXPECT_EQ(scares, 2);
    Seconds(0.3f);
    gm->ScareAll();
    EXPECT_EQ(scares, 4);
}

TEST_F(PlayTest, BirdScareShowsTheFirstFrightHelpOnceAfterTheCallerHelp) {
    BuildAndStart(Level(10));
    GameObject* spots = Obj("BirdsPos");
    gm->_landingSpotController = spots->AddComponent<LandingSpotController>();
    // Marks the caller help as already given, which the fright help waits for. Its text is
    // switched on as well, to show that the new help replaces it.
    Prefs::SetInt(PrefKey::FluitHelpComming, 1);
    hud->HelpingText[0]->SetActive(true);
    gm->ScareAll();
    EXPECT_EQ(Prefs::GetInt(PrefKey::FluitHelpScare, 0), 1);
    EXPECT_FALSE(Active(hud->HelpingText[0]));
    EXPECT_TRUE(Active(hud->HelpingText[1]));
    // The second help text lasts ten seconds: still on at 9.9 s, gone by 10.1 s.
    Seconds(9.9f);
    EXPECT_TRUE(Active(hud->HelpingText[1]));
    Seconds(0.2f);
    EXPECT_FALSE(Active(hud->HelpingText[1]));
    // By now the five-second block from the first scare is long over, so an ignored call cannot be
    // the reason that the help stays away. What differs from the first call is the stored
    // FluitHelpScare.
    Seconds(5);
    gm->ScareAll();
    EXPECT_FALSE(Active(hud->HelpingText[1]));
}

TEST_F(PlayTest, TutorialShotsFrightenNothingButStillArmTheTimer) {
    Sel::SelectedMode = 0;
    Sel::SelectedLevel = 1;
    BuildAndStart(Level(10));
    gm->_landingSpotController = Obj("BirdsPos")->AddComponent<LandingSpotController>();
    // Meets the condition for the fright help, so that its absence below comes from the tutorial
    // mode and not from a missing step.
    Prefs::SetInt(PrefKey::FluitHelpComming, 1);
    gm->ScareAll();
    // A false CaScare means that the block between scares has started, even though this mode
    // frightens nothing.
    EXPECT_FALSE(gm->CaScare);
    EXPECT_EQ(Prefs::GetInt(PrefKey::FluitHelpScare, 0), 0);
}

TEST_F(PlayTest, HoldingTheCallerLandsTheBirdsOncePerPress) {
    BuildAndStart(Level(10));
    gm->_landingSpotController = Obj("CallerSpots")->AddComponent<LandingSpotController>();
    // A landing leaves a log line with the name of the controller's object, hence the name
    // CallerSpots. The expected totals are 1 and then 2, so reading the log here must not empty
    // it.
    auto landings = [] {
        int n = 0;
        for (auto& line : Log::Peek()) n += line == "CallerSpots" ? 1 : 0;
        return n;
    };
    Input::Press("Throw Grenade");
    // Thirty frames with the button held must still give one landing. The frames after the release
    // let the controller see the button up, without which the second press would look like the
    // same hold.
    Runtime::Frames(30);
    EXPECT_EQ(landings(), 1);
    Input::Release("Throw Grenade");
    Runtime::Frames(2);
    Input::Press("Throw Grenade");
    Runtime::Frames(2);
    EXPECT_EQ(landings(), 2);
}

TEST_F(PlayTest, NoLandingControllerMeansNoLandingAndNoScare) {
    BuildAndStart(Level(10));
    // Drops whatever the start of the level logged, so that an empty log afterwards speaks for
    // these two calls alone.
    Log::Clear();
    gm->LandAll();
    gm->ScareAll();
    EXPECT_FALSE(gm->CaScare);
    EXPECT_TRUE(Log::Peek().empty());
}

// ---- completion ---------------------------------------------------------------------------------

TEST_F(PlayTest, CompletionPaysAndShowsTheRewards) {
    struct Case {
        int kills;
    };
    for (Case c : {Case{0}, Case{1}, Case{10}}) {
        SCOPED_TRACE(c.kills);
        TearDown();
        SetUp();
        Sel::SelectedMode = 3;
        BuildAndStart(Level(50));
        Prefs::SetInt(PrefKey::TotalCoins, 100);
        // Sets the count directly, so that no kill brings its own praise, badge or completion into
        // the result.
        gm->EnemiesKilledCounter = c.kills;
        // No frame is run before the checks, so with a delay of 0 the routine has to pay and fill
        // in the panel within StartRoutine itself.
        gm->StartRoutine(gm->LevelComplete(0));
        // A kill is worth 200 coins and 5 diamonds on top of the fixed 2000 coins, and the shown
        // total adds both currencies. Ten kills give 2000 + 2050 = 4050 in total, while the coin
        // balance goes from 100 to 4100 and the diamonds to 50.
        EXPECT_EQ(gm->totalReward, 2000 + 205 * c.kills);
        EXPECT_EQ(Shown(hud->LevelReward), "2000");
        EXPECT_EQ(Shown(hud->ApreciationReward), std::to_string(5 * c.kills));
        EXPECT_EQ(Shown(hud->AccuracyReward), std::to_string(200 * c.kills));
        EXPECT_EQ(Shown(hud->TotalReward), std::to_string(2000 + 205 * c.kills));
        EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 100 + 2000 + 200 * c.kills);
        EXPECT_EQ(Prefs::GetInt(PrefKey::TotalDiamonds, 0), 5 * c.kills);
        EXPECT_TRUE(gm->LevelCompleted);
        EXPECT_TRUE(Active(gm->PlayerRoot));
        EXPECT_FALSE(Active(hud->playerCanvas));
        EXPECT_EQ(EventCount("Deer_Hunting_mode_level_0_Completed"), 1);
    }
}

TEST_F(PlayTest, CompletionStarsComeInRealTimeEvenWhilePaused) {
    BuildAndStart(Level(5));
    gm->StartRoutine(gm->LevelComplete(0));
    // Stops game time after the routine has started. The first star is already on; the others must
    // still come about one second apart, so their waits cannot depend on the time scale.
    Time::SetTimeScale(0);
    EXPECT_TRUE(Active(hud->Stars[0]));
    EXPECT_FALSE(Active(hud->Stars[1]));
    Seconds(1.05f);
    EXPECT_TRUE(Active(hud->Stars[1]));
    EXPECT_FALSE(Active(hud->Stars[2]));
    Seconds(1.05f);
    EXPECT_TRUE(Active(hud->Stars[2]));
}

TEST_F(PlayTest, CompletionRemovesTheFlocksAndStopsTheCaller) {
    Sel::SelectedMode = 2;
    BuildAndStart(Level(5));
    GameObject* spots = Obj("BirdsPos");
    GameObject* spawner = Obj("BirdSpawner", nullptr, false);
    // A flock of zero birds is enough here, since the test looks at the controller and not at its
    // children.
    spawner->AddComponent<FlockController>()->childAmount = 0;
    spots->AddComponent<LandingSpotController>();
    auto* marker = gm->CurrentLevel.LevelObject->AddComponent<levelBirdPos>();
    marker->BirdsPos = spots;
    marker->BirdSpawner = spawner;
    marker->SpawnOnStart = false;
    // Switching the level on, followed by a frame, lets the marker hand its flock and landing
    // spots to the controller. With SpawnOnStart false the spawner itself stays off.
    gm->CurrentLevel.LevelObject->SetActive(true);
    Runtime::Frame();
    EXPECT_FALSE(Active(spawner));
    // Without these two checks, the null pointers expected after the completion would prove
    // nothing, as they might never have been set.
    ASSERT_TRUE(gm->DuckFlockController);
    ASSERT_TRUE(gm->_landingSpotController);
    gm->CallingSource->clip = Clip("call");
    gm->CallingSource->Play();
    hud->HelpingText[0]->SetActive(true);
    gm->StartRoutine(gm->LevelComplete(0));
    // Gives the removal of the flock objects a frame to take effect before the pointers are read.
    Runtime::Frame();
    EXPECT_FALSE(gm->DuckFlockController);
    EXPECT_FALSE(gm->_landingSpotController);
    EXPECT_FALSE(gm->CallingSource->isPlaying());
    EXPECT_FALSE(Active(hud->HelpingText[0]));
}

TEST_F(PlayTest, ProgressIsRaisedOnlyByTheNewestLevel) {
    struct Case {
        int mode, stored, level, expected;
        Achievements achievement;
        int achieved;
    };
    // The stored number rises when the level won equals it: stored 3 and level 3 give 4, stored 3
    // and level 1 stay at 3. It stops at 5 for the tutorial and at 9 for the hunting modes, but
    // the hunting achievement still reaches 10 on the last level. The tutorial achievement is a
    // single 1, given when the stored number goes from 4 to 5.
    const Case cases[] = {
        {0, 4, 4, 5, Achievements::CompleteAllLevelsOfHuntingTrainingMode, 1},
        {0, 3, 3, 4, Achievements::CompleteAllLevelsOfHuntingTrainingMode, 0},
        {0, 5, 5, 5, Achievements::CompleteAllLevelsOfHuntingTrainingMode, 0},
        // A hunting mode counts its levels won: the first win of level L makes L + 1, the last level's too.
        {1, 3, 1, 3, Achievements::Complete5LevelOfHuntingCampaignMode, 0},
        {1, 3, 3, 4, Achievements::Complete5LevelOfHuntingCampaignMode, 4},
        {1, 4, 4, 5, Achievements::Complete5LevelOfHuntingCampaignMode, 5},
        {1, 8, 8, 9, Achievements::Complete5LevelOfHuntingCampaignMode, 9},
        {1, 9, 9, 9, Achievements::Complete5LevelOfHuntingCampaignMode, 10},
        {2, 8, 8, 9, Achievements::AllLevelOfFriendsHuntingMode, 9},
        {2, 9, 9, 9, Achievements::AllLevelOfFriendsHuntingMode, 10},
        {2, 0, 0, 1, Achievements::AllLevelOfFriendsHuntingMode, 1},
        {3, 6, 6, 7, Achievements::Complete8LevelOfSniperMode, 7},
        {3, 7, 7, 8, Achievements::Complete8LevelOfSniperMode, 8},
        {3, 9, 9, 9, Achievements::Complete8LevelOfSniperMode, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + ": stored " + std::to_string(c.stored) + ", level " +
                     std::to_string(c.level));
        Restart(c.mode, c.level);
        const std::string key = PrefKey::WithIndex(PrefKey::LevelsCompleted, c.mode);
        // Written after Restart, so that the new case does not lose it, and before the build.
        Prefs::SetInt(key, c.stored);
        BuildAndStart(Level(5));
        gm->StartRoutine(gm->LevelComplete(0));
        EXPECT_EQ(Prefs::GetInt(key, 0), c.expected);
        EXPECT_EQ(Prefs::GetInt(AchievementKey(c.achievement), 0), c.achieved);
        EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 2000);  // the reward is paid either way
    }
}

TEST_F(PlayTest, BalancesSaturateInsteadOfWrapping) {
    // Leaves room for 500 more coins. The reward of 2000 overshoots that, so the balance must stop
    // at the maximum instead of turning negative.
    Prefs::SetInt(PrefKey::TotalCoins, INT32_MAX - 500);
    BuildAndStart(Level(5));
    gm->StartRoutine(gm->LevelComplete(0));
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(SaturatingAdd(40, 2), 42);
}

TEST_F(PlayTest, LevelCountersSaturateAtTheirTop) {
    BuildAndStart(Level(5));
    // One more kill cannot be counted, and 205 times this count does not fit in 32 bits either, so
    // both the counter and the total reward have to stop at the top.
    gm->EnemiesKilledCounter = INT32_MAX;
    gm->EnemyKilled();
    EXPECT_EQ(gm->EnemiesKilledCounter, INT32_MAX);
    EXPECT_EQ(Shown(hud->Score), "5 / 5");  // the count past the target is not shown
    gm->StartRoutine(gm->LevelComplete(0));
    EXPECT_EQ(gm->totalReward, INT32_MAX);
}

TEST_F(PlayTest, TwoEarnedDoubleRewardsAddTwiceTheBonusThroughTheJobQueue) {
    BuildAndStart(Level(5));
    gm->StartRoutine(gm->LevelComplete(0));
    ASSERT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 2000);
    // The reward callbacks arrive on another thread, where they may only queue their work. Joining
    // first makes sure that both calls are finished before the balance is checked, so the
    // unchanged 2000 is not a matter of timing.
    std::thread network([&] {
        hud->DoubleReward();
        hud->DoubleReward();
    });
    network.join();
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 2000);  // nothing before the main thread runs it
    Runtime::Frames(3);
    // A doubled reward adds the level's base 2000 once more rather than doubling the running sum:
    // two of them give 6000, where repeated doubling would give 8000.
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 2000 + 2 * 2000);
    EXPECT_EQ(hud->level_reward, 3 * 2000);
    EXPECT_EQ(gm->totalReward, 2000 + 2 * 2000);
    EXPECT_EQ(Shown(hud->LevelReward), "6000");
    EXPECT_EQ(Shown(hud->TotalReward), "6000");
}

TEST_F(PlayTest, DoubleRewardWithoutAVideoShowsTheNoVideoPanel) {
    BuildAndStart(Level(5));
    // The button finds no video to play, so it opens the notice and leaves the level reward at its
    // base value.
    hud->DoubleRewadBtn();
    Runtime::Frames(3);
    EXPECT_TRUE(Active(hud->NoVideoAvailable));
    EXPECT_EQ(hud->level_reward, 2000);
}

TEST_F(PlayTest, CutSceneCompletionTakesTheLastTutorialLevelOutOfTheCarFirst) {
    Sel::SelectedMode = 0;
    Sel::SelectedLevel = 5;
    BuildAndStart(Level(5));
    auto* car = gm->Jeep->AddComponent<EnterExitVehical>();
    car->PlayerPos = Marker("CarExit", {7, 0, 7});
    gm->Jeep->SetActive(true);
    // In the car: the rig off, the car's controls up.
    gm->PlayerRoot->SetActive(false);
    hud->RccCanvas->SetActive(true);
    // The call works in two stages on this level. The first takes the player out of the car, to
    // the PlayerPos marker, and sets ExitVehicalCutscene; the second finds that done and completes
    // the level.
    gm->CutSceneLevelComplete();
    EXPECT_TRUE(gm->ExitVehicalCutscene);
    EXPECT_FALSE(gm->LevelCompleted);
    EXPECT_TRUE(Active(gm->PlayerRoot));
    EXPECT_FALSE(Active(hud->RccCanvas));
    EXPECT_EQ(gm->Player->transform().position(), (Vector3{7, 0, 7}));
    gm->Player->transform().SetPosition({0, 0, 0});  // a second leaving would put the player back there
    gm->CutSceneLevelComplete();
    EXPECT_EQ(gm->Player->transform().position(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(gm->LevelCompleted);
    EXPECT_TRUE(Log::Contains("CutSceneComplete"));
}

// ---- failure ------------------------------------------------------------------------------------

TEST_F(PlayTest, AFailureZoneFailsTheLevelOnceAndWritesNothing) {
    BuildAndStart(Level(5));
    GameObject* zone = Obj("FailZone");
    auto* script = zone->AddComponent<GameOverScript>();
    // The first visitor has no Player tag, so its entry must not fail the level.
    GameObject* stranger = Obj("Log");
    auto* strangerCollider = stranger->AddComponent<BoxCollider>();
    script->OnTriggerEnter(*strangerCollider);
    EXPECT_FALSE(gm->failed);

    gm->Player->SetTag("Player");
    auto* body = gm->Player->AddComponent<BoxCollider>();
    // The player enters one zone twice and another once. The three entries must end in one
    // failure, with one event and one sound.
    script->OnTriggerEnter(*body);
    script->OnTriggerEnter(*body);
    auto* second = Obj("FailZone2")->AddComponent<GameOverScript>();
    second->OnTriggerEnter(*body);
    Runtime::Frame();
    EXPECT_TRUE(gm->failed);
    EXPECT_TRUE(Active(hud->FailedPanel));
    EXPECT_EQ(EventCount("Duck_Hunting_mode_level_0_failed"), 1);
    EXPECT_EQ(Shots(), 1);
    // The stored names are spelled out, so the check is against what storage would hold and does
    // not depend on the key constants.
    for (const char* key : {"TOTAL_COINS_DUCK", "TOTAL_DIAMONDS_DUCK", "LEVELS_COMPLETED_DUCK1"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
}

TEST_F(PlayTest, AFailureDuringTheCompletionWaitEndsTheLevelOneWayOnly) {
    Sel::SelectedMode = 3;
    BuildAndStart(Level(1));
    // The only kill needed starts the three-second completion wait. The failure comes at 1 s and
    // the checks at 4 s, when the completion would have come due, so the waiting routine has to
    // notice the failure and neither open the panel nor pay.
    gm->EnemyKilled();
    Seconds(1);
    gm->StartRoutine(gm->LevelFailed(0));
    Seconds(3);
    EXPECT_TRUE(gm->failed);
    EXPECT_FALSE(gm->LevelCompleted);
    EXPECT_FALSE(Active(hud->CompletePanel));
    EXPECT_FALSE(Prefs::HasKey(PrefKey::TotalCoins));
}

// ---- deer ---------------------------------------------------------------------------------------

class DeerLevelTest : public PlayTest {
protected:
    // Builds a deer level with `markers` start and eating points and the given weapon. The default
    // weapon 8 counts as a sniper rifle, which the level requires before it spawns deer.
    void BuildDeer(int target, int markers, int weapon = 8) {
        Sel::SelectedMode = 3;
        Sel::selectWeapon = weapon;
        LevelData level = Level(target);
        {
            // The inner block keeps activation deferred while the script is added and its fields
            // are filled, and ends the deferral before BuildAndStart.
            DeferActivation defer;
            script = level.LevelObject->AddComponent<DeerHuntingLevelScript>();
            script->playerPos = Marker("DeerPlayerPos", {0, 6, -80}, {0, 30, 0});
            for (int i = 0; i < markers; ++i) {
                // Marker i starts at (10i, 0, 40) and eats at (10i, 0, 2), so a deer sent to
                // another marker's point is recognisable by its x.
                script->EnemiesPos.push_back(Marker("Start" + std::to_string(i), {10.0f * i, 0, 40}));
                script->EatingPoints.push_back(Marker("Eat" + std::to_string(i), {10.0f * i, 0, 2}));
            }
            GameObject* kind = GameObject::CreateTemplate("DeerKind");
            // With a single kind to choose from, the choice of deer cannot affect the result.
            script->Enemies = {kind};
        }
        DeerHuntingLevelScript::setInitDestination = [this](GameObject& deer, Vector3 d) { destinations[&deer] = d; };
        BuildAndStart(level);
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it must be cleared before the fixture
        // goes away. Tests that call TearDown themselves come through here too, and BuildDeer
        // installs it again.
        DeerHuntingLevelScript::setInitDestination = nullptr;
        PlayTest::TearDown();
    }
    DeerHuntingLevelScript* script = nullptr;
    // The addresses serve as lookup keys and are never followed from here. Entries outlast their
    // deer; a new deer at a reused address overwrites the old entry.
    std::map<const GameObject*, Vector3> destinations;
};

TEST_F(DeerLevelTest, ASniperRifleStartsTheLevelAndEachMarkerSpawnsADeer) {
    BuildDeer(5, 2);
    gm->DeerHuntingLevelinit();
    Runtime::Frame();
    EXPECT_TRUE(Active(gm->PlayerRoot));
    EXPECT_EQ(gm->Player->transform().position(), Vector3(0, 6, -80));
    // Stops the test unless there are two deer, because the lines below index the second one.
    ASSERT_EQ(script->enemiesList.size(), 2u);
    EXPECT_EQ(script->currentEnemiesSpwaned, 2);
    EXPECT_EQ(destinations[script->enemiesList[1].get()], Vector3(10, 0, 2));
    EXPECT_EQ(script->enemiesList[1]->transform().position(), Vector3(10, 0, 40));
    EXPECT_FALSE(Active(hud->SniperNotification));
    EXPECT_FALSE(Active(gm->Dog));
}

TEST_F(DeerLevelTest, WithoutASniperRifleTheNoticeShowsAndNoDeerSpawn) {
    // Weapon 7 is not a sniper rifle, so the notice replaces the hunt and the level object stays
    // off.
    BuildDeer(5, 2, 7);
    gm->DeerHuntingLevelinit();
    Runtime::Frame();
    EXPECT_TRUE(Active(hud->SniperNotification));
    EXPECT_FALSE(Active(gm->CurrentLevel.LevelObject));
    EXPECT_TRUE(script->enemiesList.empty());
}

TEST_F(DeerLevelTest, DeadDeerAreReplacedUntilTargetDeerHaveSpawned) {
    struct Case {
        int target, markers, deaths, alive, spawned;
    };
    // With target 4 and two markers, the first two deaths bring deer 3 and 4 and the third brings
    // none, leaving 1 alive. With target 1 and three markers, all three still spawn at the start,
    // and the one death is not replaced.
    for (Case c : {Case{4, 2, 3, 1, 4}, Case{1, 3, 1, 2, 3}, Case{5, 2, 2, 2, 4}}) {
        SCOPED_TRACE(std::to_string(c.target) + " of " + std::to_string(c.markers));
        TearDown();
        SetUp();
        BuildDeer(c.target, c.markers);
        gm->DeerHuntingLevelinit();
        Runtime::Frame();
        for (int i = 0; i < c.deaths; ++i) {
            GameObject* deer = script->enemiesList.front().get();
            // Both values are copied before the deer is destroyed, since they are compared with
            // its replacement afterwards.
            const Vector3 start = deer->transform().position(), dest = destinations[deer];
            gm->RemoveEnemyFroList(deer, start, dest);
            GameObject::Destroy(deer);
            Runtime::Frame();
            // Before death i, at most markers + i deer have spawned, so a higher count means that
            // this death brought a replacement, held in `temp`. For target 4 and two markers that
            // is 3 > 2, then 4 > 3, then 4 > 4, which skips the check. The replacement takes over
            // the position and destination handed in.
            if (script->currentEnemiesSpwaned > c.markers + i) {
                EXPECT_EQ(script->temp->transform().position(), start);
                EXPECT_EQ(destinations[script->temp.get()], dest);
            }
        }
        EXPECT_EQ(static_cast<int>(script->enemiesList.size()), c.alive);
        EXPECT_EQ(script->currentEnemiesSpwaned, c.spawned);
    }
}

TEST_F(DeerLevelTest, TheKillCameraRunsThreeSecondsThenCountsTheKill) {
    BuildDeer(5, 1);
    gm->DeerHuntingLevelinit();
    Runtime::Frame();
    GameObject* deer = script->enemiesList.front().get();
    // Switched off by hand, so that finding it on again shows the end of the kill camera restored
    // it.
    gm->PlayerRoot->SetActive(false);
    gm->ActiveLookCamera(deer->transform());
    EXPECT_TRUE(Active(gm->LookCamera));
    EXPECT_EQ(gm->LookCamera->transform().position(), deer->transform().position());
    // The kill is counted when the camera ends, not when it starts: still 0 at 2.9 s, and 1 by 3.1
    // s.
    Seconds(2.9f);
    EXPECT_EQ(gm->EnemiesKilledCounter, 0);
    Seconds(0.2f);
    EXPECT_EQ(gm->EnemiesKilledCounter, 1);
    EXPECT_FALSE(Active(gm->LookCamera));
    EXPECT_TRUE(Active(gm->PlayerRoot));
    EXPECT_TRUE(Active(hud->deerHunting_PlayerCanvas));
}

// ---- weapons ------------------------------------------------------------------------------------

TEST_F(PlayTest, TutorialWeaponPanelHandsOutSlotsTwoToFive) {
    Sel::SelectedMode = 0;
    for (int level : {0, 1, 4, 5}) {
        SCOPED_TRACE(level);
        Restart(0, level);
        BuildAndStart(Level(5));
        // The set is off, so it holds no gun and counts no rounds: what it is handed shows as owned.
        gm->playerWeapons = Obj("Weapons", nullptr, false);
        auto* set = gm->playerWeapons->AddComponent<PlayerWeapons>();
        // Lists the owned slots by index, so an extra slot handed out by mistake shows up as well.
        const auto given = [set] {
            std::vector<int> owned;
            for (int slot = 0; slot < PlayerWeapons::kSlotCount; ++slot)
                if (set->slots[slot].owned) owned.push_back(slot);
            return owned;
        };
        hud->ShowObjective("x");
        hud->ObjectiveOkBtn();
        // The panel opens about a second after the objective is closed, not at the click.
        Seconds(1.1f);
        // Level L from 1 to 4 shows image L - 1 and hands out slot L + 1: level 1 gives image 0
        // and slot 2, level 4 gives image 3 and slot 5. Levels 0 and 5 offer nothing.
        const bool offered = level >= 1 && level <= 4;
        EXPECT_EQ(Active(hud->WeaponChangePanel), offered);
        if (!offered) continue;
        EXPECT_TRUE(Active(hud->weaponsImages[level - 1]));
        // Showing the panel must not hand out the weapon yet; its OK button does that.
        EXPECT_TRUE(given().empty());
        hud->okBtn_WeaponPanel();
        EXPECT_EQ(given(), std::vector<int>{level + 1});
    }
}

}  // namespace
}  // namespace rw::test
