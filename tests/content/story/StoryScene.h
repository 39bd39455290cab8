#pragma once
// The gameplay scene as its builder lays it out, cut down to what a level's story needs: the level
// controller with the mode's level objects built from data/levels, the HUD canvases, the player rig
// of content/player with the quarry's hit handling, the companions, and the story content of this
// folder. The driver's commands play it, as a script does. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/HeadlessDriver.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelTables.h"
#include "content/player/PlayerRig.h"
#include "content/story/StoryContent.h"
#include "engine/anim/Anim.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DeferActivation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/field/DuckHealthDamge.h"
#include "game/field/FieldHooks.h"
#include "game/frontend/MainMenuController.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/services/MainThreadQueue.h"
#include "game/util/SingleCharacotrDisplay.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"
#include "kits/fps/Fps.h"
#include "kits/fps/WeaponCatalogue.h"

namespace rw::test {

inline std::string DataDir() {
    const char* dir = std::getenv("RW_DATA_DIR");
    return dir ? dir : "data";
}

inline AudioClipPtr Clip(const std::string& name) {
    return AudioClip::Create(name, 1, 8000, std::vector<float>(8000, 0.0f));
}

class StoryScene : public ::testing::Test {
protected:
    using Sel = MainMenuController;

    void SetUp() override {
        Runtime::Reset();
        Time::SetTimeScale(1);
        Log::SetEcho(false);
        Log::Clear();
        Prefs::OpenInMemory();
        Random::InitState(7);
        Input::Reset();
        folder_ = std::filesystem::temp_directory_path() /
                  ("rw-story-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        analytics::AnalyticsSettings settings;
        settings.folder = folder_.string();
        analytics::ProgressionAnalytics::Configure(settings);
        FieldHooks::InstallLevelHooks();
        Sel::isModeCompleted = false;
        Sel::IsSelection = false;
        SceneManager::CreateScene("GamePlay");
        world_ = std::make_unique<PhysicsWorld>();
        GameObject::Create("Queue")->AddComponent<MainThreadQueue>();
        story = StoryContent::Load(DataDir());
        tables_ = LevelTables::Load(DataDir() + "/levels/levels.json");
        catalogue_ = WeaponCatalogue::Load(DataDir() + "/weapons.json");
    }

    void TearDown() override {
        Runtime::Reset();
        world_.reset();
        FieldHooks::ClearLevelHooks();
        Input::Reset();
        Time::SetTimeScale(1);
        Prefs::Close();
        std::filesystem::remove_all(folder_);
        Log::SetEcho(true);
    }

    // The scene for `mode` and `level` with weapon slot `weapon` chosen; runs the first frame and
    // then lets the level controller set the level up, as the environment loader does.
    void Build(int mode, int level, int weapon = 2) {
        Sel::SelectedMode = mode;
        Sel::SelectedLevel = level;
        Sel::selectWeapon = weapon;
        {
            DeferActivation defer;
            BuildHud();
            GameObject* gmObject = GameObject::Create("GameManager");
            gm = gmObject->AddComponent<GameManager>();
            GameObject* bird = BirdTemplate(mode == 2 ? "Bird" : "Duck");
            std::vector<LevelData>* tables[] = {&gm->AllLevelsData, &gm->huntingLevelsData, &gm->ThirdModeLevel,
                                                &gm->DeerModeLevel};
            const auto& records = tables_.levels(mode);
            for (size_t i = 0; i < records.size(); ++i)
                tables[mode]->push_back(LevelBuilder::Build(records[i], "Level" + std::to_string(i), {bird, {}}));

            GameObject* playerRoot = GameObject::Create("PlayerRoot");
            GameObject* player = PlayerRig::Create(catalogue_, {0, 0, 0});
            player->SetParent(playerRoot);
            gm->PlayerRoot = playerRoot;
            gm->Player = player;
            gm->PlayerCamera = player->transform().Find("Camera")->gameObject();
            auto* weapons = player->GetComponentInChildren<PlayerWeapons>(true);
            gm->playerWeapons = weapons->gameObject();
            FieldHooks::Install(*weapons);
            gm->father = GameObject::Create("father");
            gm->Friend = GameObject::Create("Friend");
            gm->Dog = GameObject::Create("Dog");
            gm->LookCamera = Off("LookCamera");
            gm->CarCamera = Off("CarCamera");
            gm->Jeep = Off("Jeep");
            gm->JetSki = Off("JetSki");
            gm->Animals_Root = Off("Animals_Root");
            Sounds(gmObject);
            Ground(mode, level);
            objects = story.Build(*gm, *hud, mode, level);
        }
        Runtime::Frame();
        gm->Init_Mode();
    }

    // A driver script from data/scripts, each reply checked to be no error. What it does before its
    // first frame (stored settings) comes before `build`, as at a real start; `atComment` sees every
    // comment line as it is reached.
    void Play(const std::string& script, const std::function<void()>& build,
              const std::function<void(const std::string&)>& atComment = {}) {
        std::ifstream in(DataDir() + "/scripts/" + script);
        ASSERT_TRUE(in) << script;
        HeadlessDriver driver;
        int n = 0;
        bool built = false;
        for (std::string line; std::getline(in, line);) {
            ++n;
            if (!built && (line.rfind("seconds", 0) == 0 || line.rfind("frames", 0) == 0)) {
                build();
                built = true;
            }
            if (line.rfind("#", 0) == 0 && atComment) atComment(line);
            auto reply = driver.ExecuteLine(line);
            // RW_STORY_TRACE=1 prints every reply, for whoever tunes a script.
            if (std::getenv("RW_STORY_TRACE") && reply) printf("%s -> %s\n", line.c_str(), reply->StatusLine().c_str());
            if (reply) {
                ASSERT_EQ(reply->StatusLine().rfind("error", 0), std::string::npos)
                    << script << ":" << n << ": " << line << " -> " << reply->StatusLine();
            }
            if (driver.quitRequested()) break;
        }
    }

    static void Seconds(float s) { Runtime::Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    static bool Active(const Handle<GameObject>& g) { return g && g->activeSelf(); }
    static int LogCount(const std::string& line) {
        int n = 0;
        for (const std::string& l : Log::Peek()) n += l.find(line) != std::string::npos;
        return n;
    }
    int EventCount(const std::string& event) {
        std::ifstream in(analytics::ProgressionAnalytics::StorePath());
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find("\"" + event + "\"") != std::string::npos;
        return n;
    }

    StoryContent story;
    StoryObjects objects;
    GameManager* gm = nullptr;
    UI_MangerGamePlay* hud = nullptr;

private:
    static GameObject* Off(const std::string& name, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->SetActive(false);
        return g;
    }

    static GameObject* BirdTemplate(const std::string& name) {
        GameObject* b = GameObject::CreateTemplate(name);
        b->SetLayer(FieldHooks::kQuarryLayer);
        b->AddComponent<SphereCollider>()->SetRadius(0.35f);
        b->AddComponent<DuckHealthDamge>();
        b->AddComponent<AudioSource>()->playOnAwake = false;
        auto* clips = GameObject::Create("Model", b)->AddComponent<Animation>();
        clips->clips = {{"falling", 1, WrapMode::Loop}, {"FallingToHitTheFloor", 1, WrapMode::Once}};
        return b;
    }

    void BuildHud() {
        GameObject* root = GameObject::Create("HUD");
        hud = root->AddComponent<UI_MangerGamePlay>();
        root->AddComponent<AudioSource>()->playOnAwake = false;
        hud->playerCanvas = GameObject::Create("playerCanvas", root);
        hud->BeepButton = GameObject::Create("BeepButton", hud->playerCanvas.get());
        Off("BeepHint", hud->BeepButton.get());
        hud->deerHunting_PlayerCanvas = Off("deerHunting_PlayerCanvas", root);
        hud->RccCanvas = Off("RccCanvas", root);
        hud->GeneralCanvas = Off("GeneralCanvas", root);
        hud->LevelNo = GameObject::Create("LevelNo", hud->GeneralCanvas.get())->AddComponent<Text>();
        hud->Score = GameObject::Create("Score", GameObject::Create("ScoreBox", hud->GeneralCanvas.get()))
                         ->AddComponent<Text>();
        hud->CutSceneCanvas = Off("CutSceneCanvas", root);
        hud->PausePanel = Off("PausePanel", root);
        hud->FailedPanel = Off("FailedPanel", root);
        hud->CompletePanel = Off("CompletePanel", root);
        GameObject* complete = hud->CompletePanel.get();
        hud->LevelReward = GameObject::Create("LevelReward", complete)->AddComponent<Text>();
        hud->AccuracyReward = GameObject::Create("AccuracyReward", complete)->AddComponent<Text>();
        hud->ApreciationReward = GameObject::Create("ApreciationReward", complete)->AddComponent<Text>();
        hud->TotalReward = GameObject::Create("TotalReward", complete)->AddComponent<Text>();
        for (int i = 0; i < 3; ++i) hud->Stars.push_back(Off("Star" + std::to_string(i), complete));
        for (int i = 0; i < 3; ++i) hud->Badges.push_back(Off("Badge" + std::to_string(i), hud->GeneralCanvas.get()));
        for (int i = 0; i < 2; ++i) hud->HelpingText.push_back(Off("HelpingText" + std::to_string(i), root));
        hud->FluitBtnHelp = Off("FluitBtnHelp", root);
        hud->ObjectiveBar = Off("ObjectiveBar", root);
        GameObject* objective = GameObject::Create("ObjectiveText", hud->ObjectiveBar.get());
        hud->ObjectiveText = objective->AddComponent<SingleCharacotrDisplay>();
        hud->ObjectiveText->textComponent = objective->AddComponent<Text>();
        hud->DeerStartingImage = Off("DeerStartingImage", root);
    }

    void Sounds(GameObject* gmObject) {
        auto source = [&](const char* name) {
            auto* s = GameObject::Create(name, gmObject)->AddComponent<AudioSource>();
            s->playOnAwake = false;
            return s;
        };
        gm->BgMusicAudioSource = source("BgMusic");
        gm->MainAudioSource = source("MainAudio");
        gm->CallingSource = source("Calling");
        gm->BgLake = Clip("lake");
        gm->BgJungle = Clip("jungle");
        gm->LevelCompleteAudio = Clip("complete");
        gm->ShotSounds = {Clip("praise")};
        gm->MissShotSound = {Clip("miss")};
        for (int i = 0; i < 10; ++i) gm->CallingBirdSound.push_back(Clip("call" + std::to_string(i)));
    }

    // Flat ground where the party stands: the lake's bank in Duck Hunting, the hunting spot's bank
    // in Birds Hunting (the river itself is open water, where the boat floats).
    void Ground(int mode, int level) {
        GameObject* g = GameObject::Create("Ground");
        g->SetTag("Ground");
        if (mode == 2) {
            const BoatRide* ride = story.data().RideFor(level);
            ASSERT_NE(ride, nullptr);
            g->transform().SetPosition(ride->player.position - Vector3{0, 0.5f, 0});
            g->AddComponent<BoxCollider>()->SetSize({16, 1, 12});
        } else {
            g->transform().SetPosition({0, -0.5f, 0});
            g->AddComponent<BoxCollider>()->SetSize({300, 1, 300});
        }
    }

    std::unique_ptr<PhysicsWorld> world_;
    std::filesystem::path folder_;
    LevelTables tables_;
    std::vector<WeaponStats> catalogue_;
};

}  // namespace rw::test
