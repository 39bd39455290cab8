#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/util/SingleCharacotrDisplay.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/Loading.h"
#include "game/frontend/MainMenuController.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/services/MainThreadQueue.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"

namespace rw::test {

inline AudioClipPtr Clip(const std::string& name) {
    // Long enough that no one-shot ends within a test: the headless mixer is not rendering anyway.
    return AudioClip::Create(name, 1, 8000, std::vector<float>(8000 * 30, 0.0f));
}

// A gameplay scene cut down to the level controller, the HUD and the objects they switch, with the
// interface calls recorded in maps. Fields are set under DeferActivation, as a scene builder does.
class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Time::SetTimeScale(1);
        Log::SetEcho(false);
        Log::Clear();
        Prefs::OpenInMemory();
        folder_ = std::filesystem::temp_directory_path() /
                  ("rw-play-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        analytics::AnalyticsSettings settings;
        settings.folder = folder_.string();
        analytics::ProgressionAnalytics::Configure(settings);
        Input::Reset();
        MainMenuController::SelectedMode = 1;
        MainMenuController::SelectedLevel = 0;
        MainMenuController::selectWeapon = 1;
        MainMenuController::isModeCompleted = false;
        MainMenuController::IsSelection = false;
        SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("MenuMarker"); });
        SceneManager::Register("GamePlay", [](Scene&) { GameObject::Create("GamePlayMarker"); });
        SceneManager::CreateScene("GamePlay");
        GameObject::Create("Queue")->AddComponent<MainThreadQueue>();
    }

    void TearDown() override {
        Runtime::Reset();
        Input::Reset();
        Time::SetTimeScale(1);
        Prefs::Close();
        std::filesystem::remove_all(folder_);
        Log::SetEcho(true);
    }

    GameObject* Obj(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject* g = GameObject::Create(name, parent);
        g->SetActive(active);
        return g;
    }

    Text* Label(const std::string& name, GameObject* parent) { return Obj(name, parent)->AddComponent<Text>(); }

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

    // Builds the controller and the HUD for `SelectedMode`, with `level` in every table at
    // `SelectedLevel`. Call inside no other DeferActivation.
    void Build(LevelData level) {
        DeferActivation defer;
        GameObject* hudObject = Obj("HUD");
        hud = hudObject->AddComponent<UI_MangerGamePlay>();
        hudObject->AddComponent<AudioSource>()->playOnAwake = false;
        hud->playerCanvas = Obj("playerCanvas", hudObject);
        hud->deerHunting_PlayerCanvas = Obj("deerHunting_PlayerCanvas", hudObject, false);
        hud->RccCanvas = Obj("RccCanvas", hudObject, false);
        hud->jetSkiCanvas = Obj("jetSkiCanvas", hudObject, false);
        hud->GeneralCanvas = Obj("GeneralCanvas", hudObject, false);
        hud->CutSceneCanvas = Obj("CutSceneCanvas", hudObject, false);
        hud->PausePanel = Obj("PausePanel", hudObject, false);
        hud->CompletePanel = Obj("CompletePanel", hudObject, false);
        hud->FailedPanel = Obj("FailedPanel", hudObject, false);
        hud->PlayerJoystick = Obj("PlayerJoystick", hud->playerCanvas.get());
        hud->PlayerJoystick_Deer = Obj("PlayerJoystick_Deer", hud->deerHunting_PlayerCanvas.get(), false);
        hud->SprintBtn = Obj("SprintBtn", hud->playerCanvas.get());
        hud->BeepButton = Obj("BeepButton", hud->playerCanvas.get());
        Obj("BeepHint", hud->BeepButton.get(), false);
        hud->WeaponChangePanel = Obj("WeaponChangePanel", hudObject, false);
        for (int i = 0; i < 4; ++i) hud->weaponsImages.push_back(Obj("Weapon" + std::to_string(i), hud->WeaponChangePanel.get(), false));
        GameObject* complete = hud->CompletePanel.get();
        hud->LevelReward = Label("LevelReward", complete);
        hud->AccuracyReward = Label("AccuracyReward", complete);
        hud->ApreciationReward = Label("ApreciationReward", complete);
        hud->TotalReward = Label("TotalReward", complete);
        GameObject* general = hud->GeneralCanvas.get();
        hud->LevelNo = Label("LevelNo", general);
        GameObject* scoreBox = Obj("ScoreBox", general);
        hud->Score = Label("Score", scoreBox);
        hud->MusicSldider = Obj("MusicSldider", hud->PausePanel.get())->AddComponent<Slider>();
        hud->MusicSldider->onValueChanged.AddListener([h = hud](float) { h->OnMusicSliderValueChange(); });
        hud->SoundSlider = Obj("SoundSlider", hud->PausePanel.get())->AddComponent<Slider>();
        hud->SoundSlider->onValueChanged.AddListener([h = hud](float) { h->OnSoundSliderValueChange(); });
        for (int i = 0; i < 3; ++i) hud->Badges.push_back(Obj("Badge" + std::to_string(i), general, false));
        hud->FluitBtnHelp = Obj("FluitBtnHelp", hudObject, false);
        hud->ObjectiveBar = Obj("ObjectiveBar", hudObject, false);
        GameObject* objective = Obj("ObjectiveText", hud->ObjectiveBar.get());
        hud->ObjectiveText = objective->AddComponent<SingleCharacotrDisplay>();
        hud->ObjectiveText->textComponent = objective->AddComponent<Text>();
        for (int i = 0; i < 2; ++i) hud->HelpingText.push_back(Obj("HelpingText" + std::to_string(i), hudObject, false));
        for (int i = 0; i < 3; ++i) hud->Stars.push_back(Obj("Star" + std::to_string(i), complete, false));
        hud->loading = Obj("loading", hudObject, false);
        hud->loading->AddComponent<Loading>()->LoadingText = Label("LoadingText", hud->loading.get());
        hud->sniperScope_deer = Obj("sniperScope_deer", hudObject, false);
        hud->SniperScope_Duck = Obj("SniperScope_Duck", hudObject, false);
        hud->SniperNotification = Obj("SniperNotification", hudObject, false);
        hud->ScopeSound = Clip("scope");
        hud->DeerStartingImage = Obj("DeerStartingImage", hudObject, false);
        hud->NoVideoAvailable = Obj("NoVideoAvailable", hudObject, false);

        GameObject* gmObject = Obj("GameManager");
        gm = gmObject->AddComponent<GameManager>();
        std::vector<LevelData> table(std::max(MainMenuController::SelectedLevel + 1, levelsInTable), level);
        gm->AllLevelsData = gm->huntingLevelsData = gm->ThirdModeLevel = gm->DeerModeLevel = table;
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
        auto source = [&](const char* name) {
            AudioSource* s = Obj(name, gmObject)->AddComponent<AudioSource>();
            s->playOnAwake = false;
            return s;
        };
        gm->BgMusicAudioSource = source("BgMusic");
        gm->MainAudioSource = source("MainAudio");
        gm->CallingSource = source("Calling");
        gm->BgJungle = Clip("jungle");
        gm->BgLake = Clip("lake");
        gm->BgCar = Clip("car");
        gm->BgJetski = Clip("jetski");
        gm->LevelCompleteAudio = Clip("complete");
        gm->LevelFailedaudio = Clip("failed");
        gm->ShotSounds = {Clip("praise0"), Clip("praise1")};
        gm->MissShotSound = {Clip("miss0")};
        gm->CallingBirdSound = {Clip("call0"), Clip("call1")};
        if (beforeAwake) beforeAwake();
    }

    // Builds and runs the first frame (scene set-up and the first update).
    void BuildAndStart(LevelData level) {
        Build(std::move(level));
        Runtime::Frame();
    }

    void Seconds(float s) { Runtime::Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    static std::string Shown(const Handle<Text>& label) { return label ? label->text : "<none>"; }
    // The objective's label, once the typewriter has had time to write `seconds` worth.
    std::string Objective() { return Shown(hud->ObjectiveText->textComponent); }
    bool Active(const Handle<GameObject>& g) { return g && g->activeSelf(); }
    int Shots() { return gm->MainAudioSource->oneShotCount(); }

    // Lines of the progression-analytics store that name `event`.
    int EventCount(const std::string& event) {
        std::ifstream in(analytics::ProgressionAnalytics::StorePath());
        int n = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find("\"" + event + "\"") != std::string::npos) ++n;
        return n;
    }

    GameManager* gm = nullptr;
    UI_MangerGamePlay* hud = nullptr;
    int levelsInTable = 10;  // each mode's table holds this many levels (more when the selection needs them)
    std::function<void()> beforeAwake;  // last edits of the scene builder, before Awake runs

private:
    std::filesystem::path folder_;
};

}  // namespace rw::test
