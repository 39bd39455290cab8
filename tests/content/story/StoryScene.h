#pragma once
// The gameplay scene as its builder lays it out, cut down to what a level's story needs: the level
// controller with the mode's level objects built from data/levels, the HUD canvases, the player rig
// of content/player with the quarry's hit handling, the companions, and the story content of this
// folder. The driver's commands play it, as a script does. Frames are 1/60 s.
#include <cstdlib>
#include <fstream>
#include <functional>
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
#include "engine/platform/Application.h"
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
#include "tests/support/SceneTest.h"

namespace rw::test {

class StoryScene : public SceneTest {
protected:
    using Sel = MainMenuController;
    static constexpr float kClipSeconds = 1;

    void SetUp() override {
        SceneTest::SetUp();
        Random::InitState(7);
        FieldHooks::InstallLevelHooks();
        SceneManager::CreateScene("GamePlay");
        world_ = std::make_unique<PhysicsWorld>();
        GameObject::Create("Queue")->AddComponent<MainThreadQueue>();
        story = StoryContent::Load();
        tables_ = LevelTables::Load(Application::DataPath("levels/levels.json"));
        catalogue_ = WeaponCatalogue::Load(Application::DataPath("weapons.json"));
    }

    void TearDown() override {
        SceneTest::TearDown();
        world_.reset();
        FieldHooks::ClearLevelHooks();
    }

    // The scene for `mode` and `level` with weapon slot `weapon` chosen; runs the first frame and
    // then lets the level controller set the level up, as the environment loader does.
    void Build(int mode, int level, int weapon = 2) {
        Sel::SelectedMode = mode;
        Sel::SelectedLevel = level;
        Sel::selectWeapon = weapon;
        {
            DeferActivation defer;
            hud = BuildHud(kClipSeconds);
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
            gm->LookCamera = Obj("LookCamera", nullptr, false);
            gm->CarCamera = Obj("CarCamera", nullptr, false);
            gm->Jeep = Obj("Jeep", nullptr, false);
            gm->JetSki = Obj("JetSki", nullptr, false);
            gm->Animals_Root = Obj("Animals_Root", nullptr, false);
            AddLevelSounds(*gm, kClipSeconds);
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
        std::ifstream in(Application::DataPath("scripts/" + script));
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

    StoryContent story;
    StoryObjects objects;
    GameManager* gm = nullptr;
    UI_MangerGamePlay* hud = nullptr;

    // The level tables the scene is built from.
    const LevelTables& tables() const { return tables_; }

private:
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
