// Whole levels of the scene with its story: a Duck Hunting level ends with cut-scene 6 and completes;
// a Birds Hunting level rides the boat to the hunting spot through cut-scene 5 and is hunted to its
// end. Both are played by their driver scripts in data/scripts.
#include "StoryScene.h"
#include <algorithm>
#include <set>

#include "content/story/CutSceneFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "game/play/CutSceneVoice.h"
#include "engine/ui/Button.h"
#include "game/play/CutSceneScript.h"
#include "game/play/CutScene_Manager.h"
#include "game/progress/PrefKey.h"
#include "kits/flock/FlockController.h"
#include "kits/timeline/TimelinePlayer.h"
#include "kits/vehicles/BikeController.h"

namespace rw::test {
namespace {

// A key that was never written reads as 0, so every expectation above 0 also proves that the value
// was stored.
int Stored(const std::string& key) { return Prefs::GetInt(key, 0); }

// The scene is built inside Play, just before the script's first timed line, so gm and hud may be
// read in the comment callback only after that. At "# Five down" the target is met but the level
// is still open: completion waits for the cut-scene's end.
TEST_F(StoryScene, TheDuckScriptHuntsLevelZeroToItsTargetThenCutSceneSixPlaysAndTheLevelCompletes) {
    Play(
        "duck_hunting_0.txt", [&] { Build(1, 0, 7); },
        [&](const std::string& comment) {
            if (comment.rfind("# Five down", 0) == 0) {
                EXPECT_EQ(gm->EnemiesKilledCounter, 5);
                EXPECT_FALSE(gm->LevelCompleted);
            }
        });
    EXPECT_EQ(gm->EnemiesKilledCounter, 5);
    EXPECT_EQ(LogCount("CutSceneComplete"), 1);
    EXPECT_EQ(LogCount("On"), 1) << "the second skip showed the black screen again";
    EXPECT_FALSE(gm->CutScenes[6]->parent()->activeSelf());
    EXPECT_TRUE(gm->LevelCompleted);
    EXPECT_TRUE(Active(hud->CompletePanel));
    EXPECT_TRUE(Active(gm->PlayerRoot));
    EXPECT_FALSE(Active(hud->CutSceneCanvas));
    // The reward adds coins and diamonds into one number: 200 and 5 a kill on top of 2000 make
    // 3025 for five kills. The settings keep them apart, as 3000 coins and 25 diamonds.
    EXPECT_EQ(gm->totalReward, 2000 + 205 * 5);
    EXPECT_EQ(Stored("TOTAL_COINS_DUCK"), 2000 + 200 * 5);
    EXPECT_EQ(Stored("TOTAL_DIAMONDS_DUCK"), 5 * 5);
    EXPECT_EQ(Stored("LEVELS_COMPLETED_DUCK1"), 1);
    EXPECT_EQ(Stored("ACHIEVEMENTComplete5LevelOfHuntingCampaignMode"), 1);
    // This key holds progress and not a flag, so five kills leave 5 in it.
    EXPECT_EQ(Stored("ACHIEVEMENTShootDown50Birds"), 5);
    EXPECT_EQ(EventCount("Duck_Hunting_mode_level_0_Completed"), 1);
}

// Kills are reported straight to the level controller, so no shooting is needed, and the cut-scene
// must be up 3.1 s after the fifth. The text box is then read at moments when a line should stand
// complete.
TEST_F(StoryScene, CutSceneSixTypesEachLineWithItsSpeakersIconAndCompletesAtItsEnd) {
    Build(1, 0);
    Seconds(11);
    for (int i = 0; i < 5; ++i) gm->EnemyKilled();
    Seconds(3.1f);
    ASSERT_TRUE(Active(gm->CutScenes[6]));
    SingleCharacotrDisplay* box = objects.cutScenes.manager->CoversationText.get();
    ASSERT_NE(box, nullptr);
    CutSceneScript* scene = objects.cutScenes.scripts.at(6);
    Seconds(4);  // the father's first line is typed out
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
    // The box types a line letter by letter, so equality with the whole line holds only once
    // typing is done. A slower typing speed in the story data could make this moment too early.
    EXPECT_EQ(box->textComponent->text, scene->FatherText[0]);
    EXPECT_EQ(box->IconImage->sprite, story.data().fatherIcon);
    Seconds(4.5f);
    EXPECT_EQ(box->textComponent->text, scene->PlayerText[0]);
    EXPECT_EQ(box->IconImage->sprite, story.data().playerIcon);
    EXPECT_FALSE(gm->LevelCompleted);

    // The scene ends on its black screen; the completion panel and its first star come up in sight.
    int coveredFrames = 0;
    // One frame is 1/60 s, so duration * 60 frames are a full track length. Some of the track has
    // already played, so the loop runs past its end. Overlap is counted frame by frame, because a
    // panel covered for a single frame would not show in a check made afterwards.
    for (int f = 0; f < scene->gameObject()->GetComponent<TimelinePlayer>()->track->duration * 60; ++f) {
        Runtime::Frame();
        coveredFrames += Active(hud->CompletePanel) && Active(objects.cutScenes.manager->BlackScreen);
    }
    EXPECT_EQ(coveredFrames, 0) << "the completion panel opened under the black screen";
    ASSERT_FALSE(hud->Stars.empty());
    EXPECT_TRUE(Active(hud->Stars[0]));
    EXPECT_TRUE(gm->LevelCompleted);
    EXPECT_EQ(LogCount("CutSceneComplete"), 1);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    Seconds(3);
    EXPECT_FALSE(Active(objects.cutScenes.manager->BlackScreen)) << "the black screen stayed up";
}

// After bottle practice the closing talk is about the bottles, after a hunt about the ducks, and no
// two levels in a row close with the same lines; the voices are made for the lines chosen.
TEST_F(StoryScene, EachDuckHuntingLevelClosesWithATalkAboutWhatItHuntedAndTheNextSaysSomethingElse) {
    // The file is read here on its own, so the lines the scene chose are compared with the data
    // and not with the scene's own copy.
    const CutSceneFile file = CutSceneFile::Load(Application::DataPath("cutscenes/cutscene6.json"), false);
    // The top-level lines count as a talk for the file's own quarry. Player and father lines must
    // come from the same talk, so a mixture of two does not pass.
    auto suits = [&file](const CutSceneScript& scene, const std::string& quarry) {
        if (file.quarry == quarry && file.PlayerText == scene.PlayerText && file.FatherText == scene.FatherText)
            return true;
        for (const CutSceneFile::Talk& t : file.talks)
            if (t.quarry == quarry && t.PlayerText == scene.PlayerText && t.FatherText == scene.FatherText) return true;
        return false;
    };
    std::vector<std::string> before;
    std::set<std::vector<std::string>> heard;
    const int levels = static_cast<int>(tables().levels(1).size());
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE(level);
        // The fixture has already set up the first level and will take down the last, so only the
        // levels between need this pair. It reloads the story and the tables and leaves gm, hud
        // and objects pointing into the old scene until Build runs, so nothing may be kept across
        // it.
        if (level > 0) {
            TearDown();
            SetUp();
        }
        Build(1, level);
        const CutSceneScript* scene = objects.cutScenes.scripts.at(6);
        const std::string quarry = tables().levels(1)[static_cast<size_t>(level)].hasBottles ? "bottles" : "ducks";
        EXPECT_TRUE(suits(*scene, quarry)) << "a talk not about " << quarry << ": " << scene->FatherText.front();
        // `before` starts empty, so the first level passes with any line at all, and each later
        // one must differ from its predecessor.
        EXPECT_NE(scene->FatherText, before);
        before = scene->FatherText;
        heard.insert(scene->FatherText);
        auto* voice = objects.cutScenes.manager->gameObject()->GetComponent<CutSceneVoice>();
        ASSERT_NE(voice, nullptr);
        // Voices made before the talk was chosen would still carry the top-level lines and fail
        // here.
        for (const std::string& line : scene->FatherText)
            EXPECT_TRUE(std::any_of(voice->Lines.begin(), voice->Lines.end(),
                                    [&](const CutSceneVoice::Line& l) { return !l.byPlayer && l.text == line; }))
                << "no voice for " << line;
    }
    // The top-level lines are one talk and "talks" holds the rest, so three entries there need
    // four different sets. Talks are told apart by the father's lines alone, so two that share
    // them would count as one.
    EXPECT_EQ(heard.size(), 1 + file.talks.size()) << "a talk of the file is never heard";
}

// The second press comes half a second after the first and must neither restart the wait nor end
// the scene again.
TEST_F(StoryScene, TheSkipButtonPressedTwiceEndsTheCutSceneOnceOneSecondAfterTheFirstPress) {
    Build(1, 0);
    Seconds(11);
    for (int i = 0; i < 5; ++i) gm->EnemyKilled();
    Seconds(5);
    Button* skip = objects.cutScenes.skipButton->GetComponent<Button>();
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(objects.cutScenes.skipButton->activeInHierarchy());
    EXPECT_TRUE(skip->Click());
    Seconds(0.5f);
    Input::Press("Skip Cutscene");  // the same button, from a key or the driver
    Runtime::Frame();
    Input::Release("Skip Cutscene");
    EXPECT_EQ(LogCount("On"), 1);
    // Half a second and one frame have passed since the click, so this wait brings the total to
    // 0.95 s, and the next 0.1 s to 1.05 s. Had the second press restarted the second, the level
    // would still be open then.
    Seconds(0.5f - 1.0f / 60 - 0.05f);
    EXPECT_FALSE(gm->LevelCompleted) << "ended before the second was up";
    Seconds(0.1f);
    EXPECT_TRUE(gm->LevelCompleted);
    // The long wait gives a second ending time to show up, from the track or from the other press.
    Seconds(30);
    EXPECT_EQ(LogCount("CutSceneComplete"), 1);
    EXPECT_EQ(EventCount("Duck_Hunting_mode_level_0_Completed"), 1);
}

// The script's comments mark three stages: under way in the boat, cut-scene 5 at the destination,
// and the party ashore with the flock out. The ride comes from the story loaded in SetUp, so it
// can be fetched before the scene is built and stays good inside the callbacks.
TEST_F(StoryScene, TheBirdsScriptRidesToTheHuntingSpotThroughCutSceneFiveAndHuntsTheLevelToItsEnd) {
    const BoatRide* ride = story.data().RideFor(0);
    ASSERT_NE(ride, nullptr);
    bool sawRide = false, sawArrival = false;
    Play(
        "birds_hunting_0.txt", [&] { Build(2, 0, 7); },
        [&](const std::string& comment) {
            if (comment.rfind("# Full ahead", 0) == 0) {
                sawRide = true;
                EXPECT_TRUE(Active(gm->BigBoat));
                EXPECT_FALSE(Active(gm->PlayerRoot));
                EXPECT_TRUE(Active(hud->jetSkiCanvas));
                EXPECT_TRUE(Active(gm->JetskiCamera));
                // The hull floats at its own height over the water; the start places it across the river.
                Vector3 start = ride->start.position;
                start.y = story.data().boat.waterLevel;
                EXPECT_LT(Vector3::Distance(gm->BigBoat->transform().position(), start), 0.5f);
                // The outboard is running from the start of the ride, and no gate has sounded yet.
                auto* engine = objects.ride.engine->GetComponent<AudioSource>();
                EXPECT_TRUE(engine->isPlaying());
                EXPECT_EQ(engine->clip->name(), "EngineBoat");
                EXPECT_EQ(Played("CheckPoint"), 0);
            }
            if (comment.rfind("# The boat is at the destination", 0) == 0) {
                EXPECT_TRUE(Active(gm->CutScenes[5]));
                EXPECT_FALSE(Active(hud->jetSkiCanvas));
                for (GameObject* gate : objects.ride.checkpoints) EXPECT_FALSE(gate->activeSelf()) << gate->name();
                EXPECT_FALSE(objects.ride.destination->activeSelf());
                // Hiding the ride's canvas does not by itself show that the throttle was let go,
                // so the input is checked as well.
                EXPECT_FLOAT_EQ(objects.ride.bike->throttleInput, 0) << "the boat drives on without its controls";
                EXPECT_EQ(Played("CheckPoint"), static_cast<int>(ride->checkpoints.size())) << "one chime per gate";
                EXPECT_FALSE(objects.ride.engine->GetComponent<AudioSource>()->isPlaying()) << "the engine ran on";
            }
            if (comment.rfind("# Each round", 0) == 0) {
                sawArrival = true;
                EXPECT_FALSE(gm->CutScenes[5]->activeInHierarchy());
                ExpectLandedFromTheBoat(*gm, *hud);
                // Friend and Dog are created as bare objects in this scene and must stand exactly
                // where the ride puts them; the player's rig is given 0.3 m of leeway.
                EXPECT_LT(Vector3::Distance(gm->Player->transform().position(), ride->player.position), 0.3f);
                EXPECT_EQ(gm->Friend->transform().position(), ride->friendPos.position);
                EXPECT_EQ(gm->Dog->transform().position(), ride->dog.position);
                // A fatal assertion leaves only this callback, and the script plays on; it is here
                // to keep the next lines from using a missing flock.
                ASSERT_TRUE(gm->DuckFlockController);
                EXPECT_TRUE(gm->DuckFlockController->gameObject()->activeInHierarchy());
                EXPECT_GT(gm->DuckFlockController->memberCount(), 0);
                EXPECT_FALSE(gm->LevelCompleted);
            }
        });
    // The stages are found by the wording of the script's comments. Without these flags a reworded
    // comment would skip its checks and the test would still pass.
    EXPECT_TRUE(sawRide && sawArrival);
    EXPECT_EQ(gm->EnemiesKilledCounter, 6);
    EXPECT_TRUE(gm->LevelCompleted);
    EXPECT_TRUE(Active(hud->CompletePanel));
    EXPECT_EQ(gm->totalReward, 2000 + 205 * 6);
    EXPECT_EQ(Stored("LEVELS_COMPLETED_DUCK2"), 1);
    EXPECT_EQ(Stored("ACHIEVEMENTAllLevelOfFriendsHuntingMode"), 1);
    EXPECT_EQ(EventCount("Birds_Hunting_mode_level_0_Completed"), 1);
    EXPECT_EQ(LogCount("CutSceneComplete"), 0) << "the arrival completed the level itself";
}

// Cut-scene 5 ends on the boat's landing, which only Birds Hunting builds: elsewhere it is left out,
// quietly, and nothing else in the story is.
class BoatCutScene : public StoryScene, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// Cut-scenes are looked up by number, so slot 5 stays in place, empty, and cut-scene 6 is still
// found at 6.
TEST_P(BoatCutScene, IsBuiltOnlyWhereTheBoatRides) {
    const auto [mode, rides] = GetParam();
    Build(mode, 0);
    EXPECT_EQ(static_cast<bool>(gm->CutScenes[5]), rides) << "mode " << mode;
    EXPECT_TRUE(gm->CutScenes[6]) << "mode " << mode;
    // The message is evaluated only when the check fails, and the log then has at least one line
    // for front() to return.
    EXPECT_FALSE(Log::Contains("error")) << Log::Peek().front();
}

// Each pair is a mode and whether cut-scene 5 is expected there.
INSTANTIATE_TEST_SUITE_P(Modes, BoatCutScene,
                         ::testing::Values(std::pair{0, false}, std::pair{1, false}, std::pair{2, true}));

}  // namespace
}  // namespace rw::test
