/*
 * Runs the cut-scene components on short tracks built in code, so that each rule can be timed by
 * hand. A typical test builds a level and the cut-scene parts, registers a scene under an index,
 * starts it through the game manager or by switching its holder on, then lets simulated seconds
 * pass and looks at canvases, typed text, animator states and log counts. The parts must be built
 * before a scene is made, and a scene must have its lines and flags before it starts. Tests that
 * loop over cases rebuild the fixture for each one, because the log counts they expect are totals.
 */
#include "StoryTestSupport.h"
#include "game/play/Camera_CutSceneAnimator.h"
#include "game/play/Dog_CutSceneAnimator.h"
#include "game/play/Father_CutSceneAnimator.h"
#include "game/play/Player_CutSceneAnimator.h"
#include "kits/flock/FlockController.h"

namespace rw::test {
namespace {

using Sel = MainMenuController;

TEST_F(StoryTest, StartingACutSceneMakesItCurrentAndShowsItsCanvas) {
    BuildAndStart(Level(3));
    BuildCutSceneParts();
    CutSceneScript* scene = CutScene(6, Track(10));
    gm->CompleteCutscen();
    EXPECT_EQ(gm->CurrentCutSceneScript.get(), scene);
    EXPECT_TRUE(Active(hud->CutSceneCanvas));
    EXPECT_FALSE(Active(hud->GeneralCanvas));
    EXPECT_FALSE(Active(gm->father));
}

TEST_F(StoryTest, SkipPressedTwiceEndsTheCutSceneOnceOneSecondAfterTheFirstPress) {
    // Pressed early the skip ends the cut-scene; pressed just before the track's own end, the track
    // ends it and the pending skip must not end it again.
    struct Case {
        float pressAt;
        float trackEnd;
        float endsAt;
    };
    // In the first case the skip pressed at 2 ends the scene at 3, long before the track's 30. In
    // the second the skip would fall due at 10.2, but the track ends first, at 10.
    for (Case c : {Case{2, 30, 3}, Case{9.2f, 10, 10}}) {
        SCOPED_TRACE(c.pressAt);
        TearDown();
        SetUp();
        BuildAndStart(Level(3));
        BuildCutSceneParts();
        CutSceneScript* scene = CutScene(6, Track(c.trackEnd));
        scene->LevelComplete = true;
        gm->CompleteCutscen();
        Seconds(c.pressAt);
        gm->SkipCutsceneBtn();
        EXPECT_TRUE(Active(manager->BlackScreen));
        EXPECT_EQ(LogCount("On"), 1);
        Seconds(0.5f);
        gm->SkipCutsceneBtn();
        EXPECT_EQ(LogCount("On"), 1) << "the second press shows the black screen again";
        // Stops 0.05 s short of the expected end: for the first case 3 - 2 - 0.5 - 0.05 = 0.45 s
        // more, which puts the clock at 2.95. The 0.1 s step below then crosses the end, so the
        // two counts pin it from both sides.
        Seconds(c.endsAt - c.pressAt - 0.5f - 0.05f);
        EXPECT_EQ(LogCount("CutSceneComplete"), 0) << "ended early";
        Seconds(0.1f);
        EXPECT_EQ(LogCount("CutSceneComplete"), 1);
        EXPECT_TRUE(Active(hud->CompletePanel));
        // Long enough to pass 10.2, when the pending skip of the second case falls due, so a
        // second completion would show in the count.
        Seconds(5);
        EXPECT_EQ(LogCount("CutSceneComplete"), 1);
        EXPECT_FALSE(Active(hud->CutSceneCanvas));
        EXPECT_FALSE(scene->gameObject()->parent()->activeSelf());
    }
}

TEST_F(StoryTest, AChainedCutSceneNeverCompletesOrStartsTheLevelTheLastOneDoes) {
    struct Case {
        bool lastCompletes;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.lastCompletes);
        Restart(0, 3);
        BuildAndStart(Level(3));
        BuildCutSceneParts();
        CutSceneScript* first = CutScene(2, Track(2));
        CutSceneScript* last = CutScene(-1, Track(2));
        first->LevelComplete = true;  // the chain wins over the flag
        first->NextCutScene = last->gameObject();
        last->LevelComplete = c.lastCompletes;
        gm->CutScenes[2]->SetActive(true);
        // Just past the first track's 2 s. The last scene has by then run for about 0.1 s, so the
        // next 2.1 s carry it past its own end too.
        Seconds(2.1f);
        EXPECT_FALSE(first->gameObject()->parent()->activeSelf());
        EXPECT_TRUE(last->gameObject()->activeInHierarchy());
        EXPECT_EQ(gm->CurrentCutSceneScript.get(), last);
        EXPECT_TRUE(Active(hud->CutSceneCanvas));
        EXPECT_EQ(LogCount("CutSceneComplete"), 0);
        // Between the two scenes the level is neither completed nor started; that choice waits for
        // the scene with nothing chained after it.
        EXPECT_FALSE(Active(gm->CurrentLevel.LevelObject));
        Seconds(2.1f);
        EXPECT_FALSE(Active(hud->CutSceneCanvas));
        EXPECT_EQ(LogCount("CutSceneComplete"), c.lastCompletes ? 1 : 0);
        EXPECT_EQ(Active(hud->CompletePanel), c.lastCompletes);
        // Without the completing flag, the end of the last scene switches the level object on
        // instead of showing the panel.
        EXPECT_EQ(Active(gm->CurrentLevel.LevelObject), !c.lastCompletes);
    }
}

TEST_F(StoryTest, LinesAreTypedInOrderWithTheSpeakersIconVoiceAndGestures) {
    BuildAndStart(Level(3));
    BuildCutSceneParts();
    // The cues lie at 1, 5 and 9 s and the checks at 3, 6 and 10 s, so each check falls after one
    // more cue and leaves the line at least a second to be typed.
    CutSceneScript* scene = CutScene(
        6, Track(20, {{1, "ShowFatherText"}, {5, "ShowPlayerText"}, {9, "ExcitedPlayerText"}}));
    scene->FatherText = {"Nice shot."};
    scene->PlayerText = {"Thanks!", "Again?"};
    scene->fatherTextClip = {Clip("voice_father_0")};  // the player's lines have no voice
    gm->CompleteCutscen();
    AudioSource* voice = typewriter->AudioSource.get();

    Seconds(3);
    EXPECT_EQ(typewriter->textComponent->text, "Nice shot.");
    EXPECT_EQ(typewriter->IconImage->sprite, "icon_father");
    EXPECT_EQ(voice->oneShotCount(), 1);
    EXPECT_EQ(StateOf(scene->FatherAnimator.get()), "Talk");
    EXPECT_EQ(StateOf(scene->PlayerAnimator.get()), "Listen");

    Seconds(3);
    EXPECT_EQ(typewriter->textComponent->text, "Thanks!");
    EXPECT_EQ(typewriter->IconImage->sprite, "icon_player");
    // The count runs over the whole scene: it stays at 1 because the father's clip was the one
    // voice played.
    EXPECT_EQ(voice->oneShotCount(), 1);
    EXPECT_EQ(StateOf(scene->PlayerAnimator.get()), "Talk");
    EXPECT_EQ(StateOf(scene->FatherAnimator.get()), "Listen");

    Seconds(4);
    EXPECT_EQ(typewriter->textComponent->text, "Again?");
    EXPECT_EQ(scene->playerTextCounter, 2);
    EXPECT_EQ(scene->FatherTextCounter, 1);
}

TEST_F(StoryTest, ATrackWithMoreLinesThanTheTextWarnsAndTypesNothing) {
    BuildAndStart(Level(3));
    BuildCutSceneParts();
    // The second cue asks for index 1 of a list with one line. The counter must stay at 1 and the
    // earlier text must remain on show.
    CutSceneScript* scene = CutScene(6, Track(10, {{1, "ShowPlayerText"}, {3, "ShowPlayerText"}}));
    scene->PlayerText = {"Only one."};
    gm->CompleteCutscen();
    Seconds(5);
    EXPECT_EQ(typewriter->textComponent->text, "Only one.");
    EXPECT_EQ(scene->playerTextCounter, 1);
    EXPECT_EQ(LogCount("no player line 1 (it has 1)"), 1);
}

TEST_F(StoryTest, TheEndHidesTheBoxAndSwitchesTheHolderOff) {
    BuildAndStart(Level(3));
    BuildCutSceneParts();
    CutSceneScript* scene = CutScene(6, Track(4, {{1, "ShowFatherText"}}));
    scene->FatherText = {"Home."};
    scene->LevelComplete = true;
    gm->CompleteCutscen();
    Seconds(2);
    EXPECT_TRUE(typewriter->gameObject()->activeSelf());
    Seconds(2.1f);
    EXPECT_FALSE(typewriter->gameObject()->activeSelf());
    EXPECT_FALSE(scene->gameObject()->parent()->activeSelf());
    EXPECT_TRUE(gm->LevelCompleted);
}

TEST_F(StoryTest, DuckInstantiateReleasesTwentyBirdsIntoTheLevelsFlock) {
    BuildAndStart(Level(3));
    BuildCutSceneParts();
    GameObject* spawner = Obj("Spawner");
    auto* flock = spawner->AddComponent<FlockController>();
    flock->birdTemplate = GameObject::CreateTemplate("Duck");
    // The flock gets no birds of its own, so the member count below is just what the cue released.
    flock->childAmount = 0;
    gm->DuckFlockController = flock;
    CutScene(0, Track(5, {{1, "DuckInstantiate"}}));
    gm->CutScenes[0]->SetActive(true);
    Seconds(1.5f);
    EXPECT_EQ(flock->memberCount(), CutSceneScript::kDucksReleased);
}

TEST_F(StoryTest, AMissingCutSceneCompletesOrStartsTheLevelInsteadOfSwitchingEverythingOff) {
    struct Case {
        int mode, level;
        size_t missing;
        bool opening;  // Init_Mode, else the target's closing scene
        bool completes;
    };
    // The first case lacks its opening scene, so the level simply starts. The other two lack the
    // closing scene at index 2 or 6, so reaching the target must complete the level directly.
    for (Case c : {Case{0, 0, 0, true, false}, Case{0, 4, 2, false, true}, Case{1, 3, 6, false, true}}) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
        Restart(c.mode, c.level);
        // Has to be set before BuildAndStart, so that the scene object is already destroyed when
        // the game manager comes to play it.
        beforeAwake = [this, c] {
            gm->CarCamera = Obj("CarCamera", nullptr, false);
            GameObject::Destroy(gm->CutScenes[c.missing].get());
        };
        BuildAndStart(Level(1));
        Runtime::Frame();
        if (c.opening) {
            gm->Init_Mode();
        } else {
            gm->LevelInitialize();
            // Level(1) has a target of one, so this single kill reaches it; 3.1 s then passes the
            // 3 s between target and end.
            gm->EnemyKilled();
            Seconds(3.1f);
        }
        EXPECT_TRUE(Active(gm->PlayerRoot));
        EXPECT_TRUE(Active(hud->GeneralCanvas));
        EXPECT_EQ(gm->LevelCompleted, c.completes);
        EXPECT_EQ(Active(hud->CompletePanel), c.completes);
        EXPECT_TRUE(Active(gm->CurrentLevel.LevelObject));
        Seconds(5);
        EXPECT_EQ(LogCount("CutSceneComplete"), c.completes ? 1 : 0);
    }
}

TEST_F(StoryTest, TheClosingSceneWaitsAWhileForTheDogsLastBirdsAndLetsItBringTheRestDuringTheScene) {
    // The dog's birds still out, as the level controller asks for them: `out` at first, one fewer at
    // each of `bringsAt` (seconds after the target).
    struct Case {
        const char* what;
        int out;
        std::vector<float> bringsAt;
        float startsAt;
        bool dogStaysOut;  // the level's dog plays on in the scene, the scene's own dog stands aside
    };
    // The longest the closing scene can be held back: the usual delay after the target plus the
    // extra wait for the dog.
    const float most = GameManager::kTargetToEndSeconds + GameManager::kRetrieverWaitSeconds;
    // The start is the later of 3 s and the last bird's return, capped at the longest wait. A bird
    // in at 2 still gives 3, birds in at 6 and 11 give 11, and one never brought gives the cap.
    for (const Case& c : {Case{"none out", 0, {}, 3, false}, Case{"in before 3 s", 1, {2}, 3, false},
                          Case{"both in", 2, {6, 11}, 11, false}, Case{"one never brought", 2, {6}, most, true}}) {
        SCOPED_TRACE(c.what);
        Restart(GameMode::DuckHunting, 0);
        BuildAndStart(Level(1));
        BuildCutSceneParts();
        CutSceneScript* scene = CutScene(6, Track(30));
        gm->LevelInitialize();
        float killedAt = 0;
        GameManager::hooks.retrieverBirdsOut = [&] {
            int out = c.out;
            // With two birds out and returns at 6 and 11, this gives 2 up to 6 s, then 1, and 0
            // from 11 s on.
            for (float t : c.bringsAt) out -= Time::time() - killedAt >= t ? 1 : 0;
            return out;
        };
        killedAt = Time::time();
        gm->EnemyKilled();
        int frames = 0;
        // The cap of 3600 frames, a minute at 60 frames a second, makes a scene that never starts
        // fail the check below rather than hang the test.
        for (; frames < 60 * 60 && !scene->gameObject()->activeInHierarchy(); ++frames) Runtime::Frame();
        // The hook is shared by all game managers and captures this iteration's locals by
        // reference, so it must be cleared before they go out of scope.
        GameManager::hooks.retrieverBirdsOut = nullptr;
        EXPECT_NEAR(frames / 60.0f, c.startsAt, 0.05f);
        // Exactly one of the two dogs may be seen: the level's own while it still has a bird to
        // bring, otherwise the scene's.
        EXPECT_EQ(Active(gm->Dog), c.dogStaysOut);
        EXPECT_EQ(Active(scene->DogAnimator->gameObject()), !c.dogStaysOut);
        EXPECT_TRUE(Active(scene->PlayerAnimator->gameObject()));
    }
}

TEST_F(StoryTest, FigureAnimatorsSetTheTriggerOfTheirMove) {
    BuildAndStart(Level(3));
    // Built switched off, so that each component has its move set before it is first enabled.
    GameObject* root = Obj("Figures", nullptr, false);
    Animator* father = Figure("Father", root, kPersonMoves);
    father->gameObject()->AddComponent<Father_CutSceneAnimator>()->ConditionPlay = AnimationPlay::Talk;
    Animator* player = Figure("Player", root, kPersonMoves);
    player->gameObject()->AddComponent<Player_CutSceneAnimator>()->ConditionPlay = AnimationPlay::Driving;
    Animator* dog = Figure("Dog", root, kDogMoves);
    dog->gameObject()->AddComponent<Dog_CutSceneAnimator>()->ConditionPlay = Dog_AnimationPlay::Swim;
    GameObject* cam = Obj("Camera", root);
    std::vector<std::string> shots;
    for (int i = 1; i <= 9; ++i) shots.push_back("CutScene" + std::to_string(i));
    auto* camAnimator = cam->AddComponent<Animator>();
    camAnimator->SetController(Moves(shots));
    cam->AddComponent<Camera_CutSceneAnimator>()->ConditionPlay = Camera_AnimationPlay::CutScene6;

    root->SetActive(true);
    Runtime::Frame();
    EXPECT_EQ(StateOf(father), "Talk");
    EXPECT_EQ(StateOf(player), "Driving");
    EXPECT_EQ(StateOf(dog), "Swim");
    EXPECT_EQ(StateOf(camAnimator), "CutScene6");

    // Switched on again, the figures start their move again; the camera only does so at its start.
    for (Animator* a : {father, player, dog, camAnimator}) a->SetTrigger("Idle");
    // This frame lets "Idle" take hold, so a "Talk" or "Swim" seen afterwards can only come from
    // switching the figures on again.
    Runtime::Frame();
    root->SetActive(false);
    root->SetActive(true);
    Runtime::Frame();
    EXPECT_EQ(StateOf(father), "Talk");
    EXPECT_EQ(StateOf(dog), "Swim");
    EXPECT_NE(StateOf(camAnimator), "CutScene6");
}

}  // namespace
}  // namespace rw::test
