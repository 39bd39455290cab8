// The two cut-scenes the Duck and Birds Hunting levels play, read from data/cutscenes and run on the
// cut-scene components, with the wiring the gameplay scene gives them.
#include <set>

#include "StoryTestSupport.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "game/field/BoatTriggerDestination.h"
#include "game/play/BoatTriggerScript.h"
#include "game/play/EnterExitVehical.h"
#include "game/progress/PrefKey.h"
#include "kits/vehicles/BikeController.h"

namespace rw::test {
namespace {

using Sel = MainMenuController;

// A cut-scene file: its track, its lines, and how it ends.
struct CutSceneFile {
    std::shared_ptr<const TimelineTrack> track;
    std::vector<std::string> PlayerText, FatherText;
    bool LevelComplete = false;
    std::string NextCutScene;
};

std::vector<std::string> Lines(const Json& list) {
    std::vector<std::string> out;
    for (const Json& line : list.items()) out.push_back(line.asString());
    return out;
}

CutSceneFile Load(const std::string& file) {
    Json root = Json::ParseFile(Application::DataPath("cutscenes/" + file));
    CutSceneFile f;
    f.track = std::make_shared<TimelineTrack>(TimelineTrack::FromJson(root["track"]));
    f.PlayerText = Lines(root["PlayerText"]);
    f.FatherText = Lines(root["FatherText"]);
    f.LevelComplete = root["LevelComplete"].asBool();
    f.NextCutScene = root.getString("NextCutScene", "");
    return f;
}

TEST(CutSceneFiles, EveryStepHasItsLineAndEveryFigureItsMove) {
    const std::set<std::string> steps = {"ShowPlayerText", "ShowFatherText",  "ExcitedPlayerText",
                                         "BlackScreen",    "DuckInstantiate", "CutScene_end"};
    const std::set<std::string> person(kPersonMoves.begin(), kPersonMoves.end());
    const std::set<std::string> dog(kDogMoves.begin(), kDogMoves.end());
    for (const char* file : {"cutscene5.json", "cutscene6.json"}) {
        SCOPED_TRACE(file);
        CutSceneFile f = Load(file);
        EXPECT_EQ(f.track->endStep, "CutScene_end");
        size_t player = 0, father = 0;
        for (const TimelineTrack::Event& e : f.track->events()) {
            if (e.kind == TimelineTrack::EventKind::Step) {
                EXPECT_TRUE(steps.count(e.name)) << e.name;
                player += e.name == "ShowPlayerText" || e.name == "ExcitedPlayerText";
                father += e.name == "ShowFatherText";
            } else if (e.kind == TimelineTrack::EventKind::Trigger) {
                EXPECT_TRUE(e.target == "Dog" ? dog.count(e.name) : person.count(e.name)) << e.target << " " << e.name;
            }
        }
        EXPECT_EQ(player, f.PlayerText.size());
        EXPECT_EQ(father, f.FatherText.size());
        // A cut-scene whose end neither chains nor completes would set the level up a second time.
        EXPECT_TRUE(f.LevelComplete || !f.NextCutScene.empty());
    }
}

class CutSceneContentTest : public StoryTest {
protected:
    CutSceneScript* FromFile(int index, const std::string& file) {
        CutSceneFile f = Load(file);
        CutSceneScript* s = CutScene(index, f.track);
        s->PlayerText = f.PlayerText;
        s->FatherText = f.FatherText;
        s->LevelComplete = f.LevelComplete;
        nextName = f.NextCutScene;  // the scene builder resolves it among its objects
        Obj("CutSceneCamera", s->gameObject());
        return s;
    }

    std::string nextName;
};

TEST_F(CutSceneContentTest, ADuckLevelHuntedToItsTargetPlaysCutSceneSixThenCompletes) {
    BuildAndStart(Level(2));
    BuildCutSceneParts();
    CutSceneScript* scene = FromFile(6, "cutscene6.json");
    gm->Init_Mode();
    Seconds(11);  // the objective closes
    KillTwiceAndExpectTheClosingCutScene();
    EXPECT_TRUE(Active(hud->CutSceneCanvas));

    Seconds(scene->gameObject()->GetComponent<TimelinePlayer>()->track->duration - 0.5f);
    EXPECT_EQ(typewriter->textComponent->text, scene->PlayerText.back());
    EXPECT_EQ(typewriter->IconImage->sprite, "icon_player");
    EXPECT_EQ(scene->FatherTextCounter, 3);
    EXPECT_FALSE(gm->LevelCompleted);

    Seconds(1);
    EXPECT_TRUE(gm->LevelCompleted);
    EXPECT_EQ(LogCount("CutSceneComplete"), 1);
    EXPECT_TRUE(Active(hud->CompletePanel));
    EXPECT_TRUE(Active(gm->PlayerRoot));
    EXPECT_FALSE(Active(hud->CutSceneCanvas));
    EXPECT_EQ(gm->totalReward, 2000 + 205 * 2);
    EXPECT_EQ(Prefs::GetInt(PrefKey::WithIndex(PrefKey::LevelsCompleted, 1), 0), 1);
}

// The Birds Hunting arrival as the gameplay scene wires it: the boat meets "BoatDestination", cut-scene
// 5 plays, and its end chains to "BoatArrival": a volume over the landing basin, which puts the party
// at the hunting spot, and a tiny track that hands the screen back from the cut-scene. The black
// screen takes itself down (DisablePanel), as after every skip.
class BoatArrivalTest : public CutSceneContentTest {
protected:
    void BuildRide() {
        Sel::SelectedMode = 2;
        BuildAndStart(Level(3));
        BuildCutSceneParts();

        // The boat coasts on while the scene plays, into the landing basin closed by its shore.
        GameObject* shore = Obj("Shore");
        shore->SetTag("Ground");
        shore->transform().SetPosition({0, 1, 70});
        shore->AddComponent<BoxCollider>()->SetSize({200, 4, 10});
        arrival = Obj("BoatArrival", nullptr, false);
        volumeObject = Obj("BoatArrivalVolume", arrival);
        volumeObject->transform().SetPosition({0, 1, 45});
        auto* volume = volumeObject->AddComponent<BoxCollider>();
        volume->SetSize({200, 10, 40});
        volume->SetTrigger(true);
        destination = volumeObject->AddComponent<BoatTriggerDestination>();
        destination->playerPos = Marker("SpotPlayer", {40, 0, 80}, {5, 120, 0});
        destination->fatherPos = Marker("SpotFriend", {42, 0, 80}, {0, 300, 0});
        destination->DogPos = Marker("SpotDog", {41, 0, 79});
        destination->birdsSpawner = Obj("Birds", nullptr, false);
        auto* handBack = arrival->AddComponent<TimelinePlayer>();
        auto track = std::make_shared<TimelineTrack>();
        track->name = "BoatArrivalScreen";
        track->AddActivate(0, "CutSceneCanvas", false);
        track->AddActivate(0, "GeneralCanvas", true);
        handBack->track = track;
        scene = FromFile(5, "cutscene5.json");
        ASSERT_EQ(nextName, "BoatArrival");
        scene->NextCutScene = arrival;

        GameObject* river = Obj("BoatDestination");
        river->transform().SetPosition({0, 1, 20});
        river->AddComponent<BoxCollider>()->SetSize({30, 4, 2});
        river->GetComponent<BoxCollider>()->SetTrigger(true);

        // LevelInitialize of Birds Hunting mode switches the boat on; the level object puts it at Boatpos.
        GameObject* boat = gm->BigBoat.get();
        boat->SetTag("Player");
        boat->transform().SetPosition({0, 1, 0});
        boat->AddComponent<BoxCollider>()->SetSize({1.2f, 0.8f, 3});
        auto* body = boat->AddComponent<Rigidbody>();
        body->SetMass(800);
        body->SetFreezeRotation(true);
        boat->AddComponent<EnterExitVehical>();
        boat->AddComponent<BoatTriggerScript>();
        bike = boat->AddComponent<BikeController>();
        bike->waterLevel = 1;
        gm->Init_Mode();
        Seconds(11);  // the objective closes onto the jet-ski controls
    }

    GameObject* arrival = nullptr;
    GameObject* volumeObject = nullptr;
    BoatTriggerDestination* destination = nullptr;
    CutSceneScript* scene = nullptr;
    BikeController* bike = nullptr;
};

TEST_F(BoatArrivalTest, TheRideEndsAtTheHuntingSpotWithTheBirdsOnWhetherOrNotTheSceneIsSkipped) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        TearDown();
        SetUp();
        BuildRide();
        ASSERT_TRUE(Active(gm->BigBoat));
        ASSERT_FALSE(Active(gm->PlayerRoot));
        ASSERT_TRUE(Active(hud->jetSkiCanvas));
        bike->throttleInput = 1;
        Seconds(4);
        ASSERT_TRUE(Active(gm->CutScenes[5]));
        EXPECT_FALSE(Active(hud->jetSkiCanvas));
        bike->throttleInput = 0;  // the controls are gone with their canvas

        if (skip) {
            Seconds(3);
            gm->SkipCutsceneBtn();
            Seconds(1.5f);
        } else {
            Seconds(scene->gameObject()->GetComponent<TimelinePlayer>()->track->duration + 0.5f);
        }
        EXPECT_FALSE(scene->gameObject()->activeInHierarchy());
        EXPECT_TRUE(Active(destination->birdsSpawner));
        EXPECT_EQ(gm->Player->transform().position(), destination->playerPos->transform().position());
        ExpectLandedFromTheBoat(*gm, *hud);
        EXPECT_FALSE(volumeObject->activeSelf());

        // Nothing sets the level up again, and the hunt ends the level as any other.
        Seconds(5);
        EXPECT_FALSE(Active(gm->BigBoat));
        EXPECT_TRUE(Active(gm->PlayerRoot));
        for (int i = 0; i < 3; ++i) gm->EnemyKilled();
        Seconds(3.1f);
        EXPECT_TRUE(gm->LevelCompleted);
        Seconds(1.5f);
        if (skip) {
            EXPECT_FALSE(Active(manager->BlackScreen)) << "nothing took the black screen down";
        }
    }
}

}  // namespace
}  // namespace rw::test
