#pragma once
// Scenario tests of the menu scene: the run starts as the game does (GameBoot with a settings file of
// its own, the data folder, the ad network in simulated time) with "MainMenu" as its first scene, and
// the test plays through the driver's commands (click, text, active, get) on the named buttons.
// Interstitials find no fill here, so every request shows as one load request at the network.
// Frames are the fixed headless 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/driver/HeadlessDriver.h"
#include "content/boot/GameBoot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/SelectLanguageHandler.h"
#include "kits/ads/AdNetwork.h"
#include "kits/ads/ConsentService.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "tests/support/SceneKit.h"
#include "tests/support/boot/BootedTest.h"

namespace rw::test {

using Sel = MainMenuController;

class MenuTest : public BootedTest {
protected:
    MenuTest() : BootedTest("rw-menu") {}

    void SetUp() override {
        BootedTest::SetUp();
        ResetSelection();
        WriteFill();
    }

    void TearDown() override {
        BootedTest::TearDown();
        Application::SetUrlHandler({});
        ResetSelection();
    }

    static void ResetSelection() {
        Sel::SelectedMode = 0;
        Sel::SelectedLevel = 0;
        Sel::selectWeapon = 1;
        Sel::isModeCompleted = false;
        Sel::IsSelection = false;
    }

    // Boots into the menu; `prefs` runs on the fresh store and `before` on the selection state
    // before the scene is built (the boot sets the selection from its options first).
    void Start(const std::function<void()>& prefs = {}, const std::function<void()>& before = {}) {
        BootOptions o = Options();
        o.adsPath = (dir_ / "fill.json").string();
        o.firstScene = "Nothing";  // the menu is loaded below, after the test has set its stage
        std::ostringstream err;
        ASSERT_TRUE(GameBoot::Start(o, err)) << err.str();
        ConfigureAnalytics();
        // The player answered the consent form on an earlier run: nothing covers the menu.
        Prefs::SetInt(ads::ConsentService::kStoredKey, 1);
        if (prefs) prefs();
        if (before) before();
        driver = std::make_unique<HeadlessDriver>();
        Run("load MainMenu");
        Runtime::Frames(2);
        menu = Sel::Instance.get();
        ASSERT_TRUE(menu) << "the menu scene has no controller";
    }

    // Forgets the stored settings: the next Start is a first run again.
    void NewProfile() {
        std::filesystem::remove(dir_ / "prefs.db");
        std::filesystem::remove(dir_ / "prefs.db.bak");
    }

    // The menu loaded again in the same run, as after a level.
    void Reload(const std::function<void()>& before = {}) {
        if (before) before();
        Run("load MainMenu");
        Runtime::Frames(2);
        menu = Sel::Instance.get();
    }

    // A driver command that must succeed; its value.
    std::string Run(const std::string& line) {
        std::optional<DriverReply> r = driver->ExecuteLine(line);
        EXPECT_TRUE(r && r->ok()) << line << " -> " << (r ? r->StatusLine() : "no reply");
        return r ? r->text() : "";
    }
    std::string Status(const std::string& line) {
        std::optional<DriverReply> r = driver->ExecuteLine(line);
        return r ? r->StatusLine() : "";
    }
    // Clicks, then lets panel animations finish.
    void Click(const std::string& name, float settle = 0.5f) {
        Run("click " + name);
        Seconds(settle);
    }
    bool Active(const std::string& name) { return Run("active " + name) == "true"; }

    // Interstitials asked for so far (each is one load request: the fill has none).
    static int Interstitials() {
        Runtime::Frame();  // the network records on its own thread; a frame waits for what is due
        int n = 0;
        for (const auto& r : ads::AdNetwork::Shared()->requests()) n += r.format == ads::AdFormat::Interstitial;
        return n;
    }

    std::unique_ptr<HeadlessDriver> driver;
    MainMenuController* menu = nullptr;

private:
    void WriteFill() {
        std::ifstream in(Application::DataPath("ads/fill.json"));
        std::stringstream text;
        text << in.rdbuf();
        std::string fill = text.str();
        const std::string from = "\"interstitial\": {\"fill\": true";
        const size_t at = fill.find(from);
        ASSERT_NE(at, std::string::npos) << "the fill file's interstitial entry moved";
        fill.replace(at, from.size(), "\"interstitial\": {\"fill\": false");
        std::ofstream(dir_ / "fill.json") << fill;
    }
};

}  // namespace rw::test
