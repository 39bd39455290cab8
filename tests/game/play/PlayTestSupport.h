#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DeferActivation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/Loading.h"
#include "game/frontend/MainMenuController.h"
#include "game/play/CutSceneSlot.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/GameMode.h"
#include "game/services/MainThreadQueue.h"
#include "game/util/SingleCharacotrDisplay.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"
#include "tests/support/SceneTest.h"

namespace rw::test {

// Long enough that no one-shot ends within a test.
constexpr float kPlayClipSeconds = 30;
inline AudioClipPtr Clip(const std::string& name) { return SilentClip(name, kPlayClipSeconds); }

// A gameplay scene cut down to the level controller, the HUD and the objects they switch, with the
// interface calls recorded in maps. Fields are set under DeferActivation, as a scene builder does.
class PlayTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("MenuMarker"); });
        SceneManager::Register("GamePlay", [](Scene&) { GameObject::Create("GamePlayMarker"); });
        SceneManager::CreateScene("GamePlay");
        GameObject::Create("Queue")->AddComponent<MainThreadQueue>();
    }

    GameObject* Marker(const std::string& name, Vector3 position, Vector3 euler = {}) {
        GameObject* g = Obj(name);
        g->transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
        return g;
    }

    // A level record of `target` kills whose level object starts off.
    LevelData Level(int target, const std::string& objective = "Shoot them") {
        LevelData d;
        d.playerPos = Marker("PlayerPos", {1, 0, 2});
        d.FatherPos = Marker("FatherPos", {3, 0, 4}, {0, 90, 0});
        d.DogPos = Marker("DogPos", {5, 0, 6}, {0, 45, 0});
        d.Target = target;
        d.LevelObject = Obj("LevelObject", nullptr, false);
        d.ObjectiveText = objective;
        return d;
    }

    // The rules the shipped level data gives level `index` of `mode`'s table.
    static void ShippedRules(int mode, int index, LevelData& d) {
        if (mode == GameMode::Tutorial && index == 0) d.openingCutScene = CutSceneSlot::TutorialOpening;
        if (mode == GameMode::Tutorial && index == 4) d.closingCutScene = CutSceneSlot::TutorialEnd;
        if (mode == GameMode::DuckHunting) d.closingCutScene = CutSceneSlot::DuckLevelEnd;
        d.drive = mode == GameMode::Tutorial && index == 5;
        d.walkingStick = mode == GameMode::DeerHunting && index > 1;
        d.noCaller = mode == GameMode::DuckHunting && (index == 4 || index == 9);
    }

    // Builds the controller and the HUD for `SelectedMode`, with `level` (and the shipped rules of
    // each slot) in every table at `SelectedLevel`. Call inside no other DeferActivation.
    void Build(LevelData level) {
        DeferActivation defer;
        hud = BuildHud(kPlayClipSeconds);

        GameObject* gmObject = Obj("GameManager");
        gm = gmObject->AddComponent<GameManager>();
        std::vector<LevelData>* tables[] = {&gm->AllLevelsData, &gm->huntingLevelsData, &gm->ThirdModeLevel,
                                            &gm->DeerModeLevel};
        for (int mode = 0; mode < GameMode::Count; ++mode) {
            const int shipped = mode == GameMode::Tutorial ? 6 : 10;
            const int levels = levelsInTable > 0 ? levelsInTable : shipped;
            const int selected = mode == MainMenuController::SelectedMode ? MainMenuController::SelectedLevel + 1 : 0;
            *tables[mode] = std::vector<LevelData>(std::max(selected, levels), level);
            for (size_t i = 0; i < tables[mode]->size(); ++i)
                ShippedRules(mode, static_cast<int>(i), (*tables[mode])[i]);
        }
        gm->PlayerRoot = Obj("PlayerRoot");
        gm->Player = Obj("Player", gm->PlayerRoot.get());
        gm->Jeep = Obj("Jeep", nullptr, false);
        gm->JetSki = Obj("JetSki", nullptr, false);
        gm->BigBoat = Obj("BigBoat", nullptr, false);
        gm->JetskiCamera = Obj("JetskiCamera", nullptr, false);
        gm->Dog = Obj("Dog");
        gm->father = Obj("father");
        gm->Friend = Obj("Friend");
        gm->Animals_Root = Obj("Animals_Root", nullptr, false);
        for (int i = 0; i < 8; ++i) gm->CutScenes.push_back(Obj("CutScene" + std::to_string(i), nullptr, false));
        gm->LookCamera = Obj("LookCamera", nullptr, false);
        AddLevelSounds(*gm, kPlayClipSeconds);
        if (beforeAwake) beforeAwake();
    }

    // Builds and runs the first frame (scene set-up and the first update).
    void BuildAndStart(LevelData level) {
        Build(std::move(level));
        Runtime::Frame();
    }

    // A fresh scene for the next case of a table, with `mode` and `level` selected.
    void Restart(int mode, int level) {
        TearDown();
        SetUp();
        MainMenuController::SelectedMode = mode;
        MainMenuController::SelectedLevel = level;
    }

    // The two kills of a Duck Hunting target: three seconds later, not before, the closing
    // cut-scene takes the player off the field.
    void KillTwiceAndExpectTheClosingCutScene() {
        gm->EnemyKilled();
        gm->EnemyKilled();
        Seconds(2.9f);
        EXPECT_FALSE(Active(gm->CutScenes[6]));
        Seconds(0.2f);
        EXPECT_TRUE(Active(gm->CutScenes[6]));
        EXPECT_FALSE(Active(gm->PlayerRoot));
    }

    static std::string Shown(const Handle<Text>& label) { return label ? label->text : "<none>"; }
    // The objective's label, once the typewriter has had time to write `seconds` worth.
    std::string Objective() { return Shown(hud->ObjectiveText->textComponent); }
    int Shots() { return gm->MainAudioSource->oneShotCount(); }

    GameManager* gm = nullptr;
    UI_MangerGamePlay* hud = nullptr;
    // Each mode's table holds this many levels (more when the selection needs them); 0: as many as the
    // shipped data, 6 in the tutorial and 10 in the others.
    int levelsInTable = 0;
    std::function<void()> beforeAwake;  // last edits of the scene builder, before Awake runs
};

}  // namespace rw::test
