#pragma once
// Scenario tests of the gameplay scene: the run starts as the game does (GameBoot with a settings
// file of its own, the data folder, the ad network in simulated time), "GamePlay" loads with its
// environment, and the test plays through the driver's commands (aim, fire, click, text, ...) and
// the named controls. Frames are the fixed headless 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/HeadlessDriver.h"
#include "content/boot/GameBoot.h"
#include "content/gameplay/EnvironmentHookup.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/field/DuckHealthDamge.h"
#include "game/frontend/MainMenuController.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "kits/ads/AdNetwork.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "kits/ads/ConsentService.h"
#include "kits/fps/Fps.h"
#include "tests/support/SceneKit.h"
#include "tests/support/boot/BootedTest.h"

namespace rw::test {

using Sel = MainMenuController;

class GamePlayTest : public BootedTest {
protected:
    GamePlayTest() : BootedTest("rw-gameplay") {}

    void SetUp() override {
        BootedTest::SetUp();
        Sel::isModeCompleted = false;
        Sel::IsSelection = false;
    }

    // Starts the run in `mode` at `level` with weapon number `weapon`; `prefs` runs on the fresh
    // store before the first frame. Then plays until the environment is in and the level is set up.
    void Start(int mode, int level, int weapon, const std::function<void()>& prefs = {}) {
        BootOptions o = Options();
        o.mode = mode;
        o.level = level;
        o.weapon = weapon;
        std::ostringstream err;
        ASSERT_TRUE(GameBoot::Start(o, err)) << err.str();
        // The player answered the consent form on an earlier run, so ads start and nothing covers the level.
        Prefs::SetInt(ads::ConsentService::kStoredKey, 1);
        // The way back to the menu needs a menu to load: a stand-in while the run has none.
        if (!SceneManager::IsRegistered("MainMenu"))
            SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("MenuStandIn"); });
        ConfigureAnalytics();
        if (prefs) prefs();
        if (beforeLoad) beforeLoad();
        driver = std::make_unique<HeadlessDriver>();
        for (int f = 0; f < 600 && !LevelReady(); ++f) Runtime::Frame();
        ASSERT_TRUE(LevelReady()) << "the level was never set up";
        Runtime::Frames(2);  // what the level object switched on has started
        gm = GameManager::Instance.get();
        hud = UI_MangerGamePlay::Instance.get();
    }

    // The environment is in, the loader is done and the level's object is on (or the deer level
    // showed its notice).
    static bool LevelReady() {
        GameObject* loader = GameObject::Find("DeerLoadingScript");
        GameManager* g = GameManager::Instance.get();
        return g && !loader && SceneManager::loadedScenes().size() == 2;
    }

    // A driver command that must succeed; its value.
    std::string Run(const std::string& line) {
        std::optional<DriverReply> r = driver->ExecuteLine(line);
        EXPECT_TRUE(r && r->ok()) << line << " -> " << (r ? r->StatusLine() : "no reply");
        return r ? r->text() : "";
    }
    // A driver command's whole status line, for the ones expected to fail.
    std::string Status(const std::string& line) {
        std::optional<DriverReply> r = driver->ExecuteLine(line);
        return r ? r->StatusLine() : "";
    }

    // Frames until `done` holds, at most `maxSeconds`; the seconds it took, or -1.
    static float Until(const std::function<bool()>& done, float maxSeconds) {
        for (int f = 0; f <= maxSeconds * 60; ++f) {
            if (done()) return f / 60.0f;
            Runtime::Frame();
        }
        return -1;
    }

    // Frames until the level's closing cut-scene is up: no sooner than kTargetToEndSeconds after the
    // target, later while the dog brings in the last birds. The seconds it took, or -1.
    float UntilClosingScene() const {
        const size_t slot = gm->CurrentLevel.closingCutScene ? static_cast<size_t>(*gm->CurrentLevel.closingCutScene)
                                                             : gm->CutScenes.size();
        return Until([&] { return slot < gm->CutScenes.size() && Active(gm->CutScenes[slot]); },
                     GameManager::kTargetToEndSeconds + GameManager::kRetrieverWaitSeconds + 1);
    }

    // Mutes the environment's bed of ambience, for a test that listens to one sound alone.
    static void QuietAmbience() {
        GameObject* bed = GameObject::Find("Ambience");
        ASSERT_TRUE(bed && bed->GetComponent<AudioSource>()) << "the environment has no bed";
        bed->GetComponent<AudioSource>()->mute = true;
    }

    // Shown on screen: on, and its parents too.
    static bool Active(const Handle<GameObject>& g) { return g && g->activeInHierarchy(); }

    static PlayerWeapons* Weapons() { return PlayerWeapons::Active(); }

    // Fires the weapon in hand once, waiting (in frames) for it to be ready, with the player's look
    // turned onto `target()` in the frame of the shot; the shot's result.
    FpsWeapon::FireResult AimAndFire(const std::function<Vector3()>& target) {
        for (int f = 0; f < 240; ++f) {
            PlayerWeapons* set = Weapons();
            FpsWeapon* w = set ? set->currentWeapon() : nullptr;
            if (w && w->isReady() && !w->isReloading()) {
                set->view->GetComponent<FpsLook>()->AimAt(target());
                FpsWeapon::FireResult r = w->Fire();
                if (r.status == FpsWeapon::FireStatus::Fired) return r;
            }
            Runtime::Frame();
        }
        ADD_FAILURE() << "the weapon never fired";
        return {};
    }

    // Live quarry birds, nearest to the player first.
    std::vector<GameObject*> LiveBirds() const {
        std::vector<GameObject*> out;
        for (Scene* s : SceneManager::loadedScenes())
            for (GameObject* r : s->rootObjects())
                for (DuckHealthDamge* h : r->GetComponentsInChildren<DuckHealthDamge>())
                    if (!h->IsDead() && h->Current_Health > 0) out.push_back(h->gameObject());
        const Vector3 eye = gm->Player->transform().position();
        std::sort(out.begin(), out.end(), [&](GameObject* a, GameObject* b) {
            return Vector3::Distance(a->transform().position(), eye) <
                   Vector3::Distance(b->transform().position(), eye);
        });
        return out;
    }

    // Shoots the nearest live bird until it is down (through the driver's aim and fire).
    void ShootABird() {
        for (int tries = 0; tries < 20; ++tries) {
            std::vector<GameObject*> birds = LiveBirds();
            ASSERT_FALSE(birds.empty()) << "no bird left to shoot";
            GameObject* bird = birds.front();
            auto* health = bird->GetComponent<DuckHealthDamge>();
            const int before = gm->EnemiesKilledCounter;
            for (int shot = 0; shot < 6 && !health->IsDead(); ++shot)
                AimAndFire([bird] { return bird->transform().position(); });
            if (gm->EnemiesKilledCounter > before) return;
        }
        FAIL() << "no bird came down";
    }

    // Presses and lifts a finger on an on-screen control, holding it `holdFrames` frames.
    static void Tap(GameObject* control, int holdFrames = 1) {
        Canvas::ForceUpdateCanvases();
        auto* rt = control->GetComponent<RectTransform>();
        Canvas* canvas = rt->canvas();
        const Vector2 at = canvas->CanvasToScreen(rt->canvasRect().center());
        EventSystem::PointerDown(7, at);
        Runtime::Frames(holdFrames);
        EventSystem::PointerUp(7, at);
        Runtime::Frame();
    }

    // Plays on while a full-screen ad is up (pressing its close button if it shows one) until it is
    // gone. Whether one showed within a second.
    static bool WatchAd(float maxSeconds = 30) {
        auto net = ads::AdNetwork::Shared();
        if (!net || Until([&] { return net->layer().visible; }, 1) < 0) return false;
        EXPECT_GE(Until(
                      [&] {
                          if (net->layer().closeButton) net->PressClose();
                          return !net->layer().visible;
                      },
                      maxSeconds),
                  0)
            << "the ad never went";
        Runtime::Frames(2);
        return true;
    }

    // Log lines equal to `line` (the shared LogCount counts lines holding it).
    static int LogCount(const std::string& line) {
        int n = 0;
        for (const std::string& l : Log::Peek()) n += l == line;
        return n;
    }

    std::unique_ptr<HeadlessDriver> driver;
    GameManager* gm = nullptr;
    UI_MangerGamePlay* hud = nullptr;
    std::function<void()> beforeLoad;  // e.g. a scene registered with other data

private:
};

}  // namespace rw::test
