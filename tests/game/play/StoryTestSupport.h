#pragma once
// The gameplay scene of the level tests, with what the story around the hunt adds: a physics world,
// the cut-scene parts (conversation box, black screen), cut-scene objects with their tracks, and
// figures whose animators take the cut-scene triggers.
#include <memory>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/CutSceneScript.h"
#include "game/play/CutScene_Manager.h"
#include "game/util/DisablePanel.h"
#include "game/util/SingleCharacotrDisplay.h"
#include "kits/timeline/TimelinePlayer.h"

namespace rw::test {

// A controller in which every named state is reached from any state by the trigger of its name.
inline std::shared_ptr<const AnimatorController> Moves(const std::vector<std::string>& states,
                                                       const std::string& tagged = "") {
    auto c = std::make_shared<AnimatorController>();
    for (const std::string& s : states) {
        AnimatorState state;
        state.name = s;
        if (s == tagged) state.tag = "Armed";
        c->states.push_back(state);
        c->transitions.push_back({"", s, s, 1, false});
    }
    return c;
}

inline const std::vector<std::string> kPersonMoves = {"Idle",        "Walk",    "Listen", "Talk",
                                                      "ExcitedJump", "Driving", "Sit"};
inline const std::vector<std::string> kDogMoves = {"Idle", "Walk", "Sit", "Run", "CircleRun", "Swim"};

inline std::string StateOf(const Animator* a) { return a ? a->GetCurrentAnimatorStateInfo().name : "<none>"; }

class StoryTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        world = std::make_unique<PhysicsWorld>();
        beforeAwake = [this] {
            gm->CarCamera = Obj("CarCamera", nullptr, false);
            gm->PlayerCamera = Obj("PlayerCamera", gm->PlayerRoot.get());
        };
    }
    void TearDown() override {
        PlayTest::TearDown();
        world.reset();
    }

    // The shared cut-scene parts. Call after Build.
    void BuildCutSceneParts() {
        GameObject* m = Obj("CutSceneManager");
        manager = m->AddComponent<CutScene_Manager>();
        manager->BlackScreen = Obj("BlackScreen", nullptr, false);
        manager->BlackScreen->AddComponent<DisablePanel>();  // down again 2 s after a step or a skip
        GameObject* box = Obj("ConversationBox", hud->CutSceneCanvas.get(), false);
        box->AddComponent<AudioSource>()->playOnAwake = false;
        typewriter = box->AddComponent<SingleCharacotrDisplay>();
        typewriter->textComponent = Obj("Line", box)->AddComponent<Text>();
        typewriter->IconImage = Obj("Icon", box)->AddComponent<Image>();
        typewriter->fatherIcon = "icon_father";
        typewriter->PlayerIcon = "icon_player";
        typewriter->AudioSource = box->GetComponent<AudioSource>();
        manager->CoversationText = typewriter;
    }

    // A cut-scene object (off) under a holder of its own, with its figures and its track, filed as
    // the level controller's cut-scene `index`.
    CutSceneScript* CutScene(int index, std::shared_ptr<const TimelineTrack> track) {
        GameObject* holder = Obj("CutSceneHolder" + std::to_string(index));
        GameObject* g = Obj("CutScene" + std::to_string(index), holder, false);
        auto* player = g->AddComponent<TimelinePlayer>();
        player->track = std::move(track);
        auto* script = g->AddComponent<CutSceneScript>();
        script->PlayerAnimator = Figure("Player", g, kPersonMoves);
        script->FatherAnimator = Figure("Father", g, kPersonMoves);
        script->DogAnimator = Figure("Dog", g, kDogMoves);
        if (index >= 0) gm->CutScenes[static_cast<size_t>(index)] = g;
        return script;
    }

    Animator* Figure(const std::string& name, GameObject* parent, const std::vector<std::string>& moves) {
        auto* a = Obj(name, parent)->AddComponent<Animator>();
        a->SetController(Moves(moves));
        return a;
    }

    // A track of `duration` seconds that ends with CutScene_end and calls `steps` at their times.
    static std::shared_ptr<const TimelineTrack> Track(float duration,
                                                      std::vector<std::pair<float, std::string>> steps = {}) {
        auto t = std::make_shared<TimelineTrack>();
        t->name = "Test";
        t->duration = duration;
        t->endStep = "CutScene_end";
        for (auto& [time, step] : steps) t->AddStep(time, step);
        return t;
    }

    std::unique_ptr<PhysicsWorld> world;
    CutScene_Manager* manager = nullptr;
    SingleCharacotrDisplay* typewriter = nullptr;
};

}  // namespace rw::test
