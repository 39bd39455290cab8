#pragma once
// The menu with the ad network running (consent given on an earlier run), for the scenarios that
// watch rewarded videos: the top-ups and the weapon screen's unlocks.
#include "MenuTest.h"

#include "game/progress/PrefKey.h"
#include "game/services/AdsManagerCustom.h"
#include "kits/ads/ConsentService.h"

namespace rw::test {

class MenuEconomy : public MenuTest {
protected:
    // Boots into the menu past the language panel; `prefs` runs on the fresh store.
    void StartOnline(const std::function<void()>& prefs = {}) {
        Start([prefs] {
            Prefs::SetInt(ads::ConsentService::kStoredKey, 1);
            Prefs::SetInt("LanguageSelected", 1);
            if (prefs) prefs();
        });
    }

    // Frames until `done` holds, at most `maxSeconds`; whether it did.
    static bool Until(const std::function<bool()>& done, float maxSeconds) {
        for (int f = 0; f <= maxSeconds * 60; ++f) {
            if (done()) return true;
            Runtime::Frame();
        }
        return false;
    }
    static bool VideoReady() {
        return Until(
            [] { return AdsManagerCustom::instance && AdsManagerCustom::instance->isAdmobRewardedVideoAvailable(); },
            30);
    }
    // Plays on while a full-screen ad is up until it is gone; whether one showed within a second.
    static bool WatchAd() {
        auto net = ads::AdNetwork::Shared();
        if (!net || !Until([&] { return net->layer().visible; }, 1)) return false;
        EXPECT_TRUE(Until(
            [&] {
                if (net->layer().closeButton) net->PressClose();
                return !net->layer().visible;
            },
            30))
            << "the ad never went";
        Runtime::Frames(3);  // the reward comes through the main-thread job queue
        return true;
    }
    static int Balance(std::string_view key) { return Prefs::GetInt(key, 0); }

    // Replaces the rewarded format's `"closesEarly": false` in the run's fill with `options`.
    void SetFill(const std::string& options) {
        const std::filesystem::path path = dir_ / "fill.json";
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string fill = text.str();
        const std::string from = R"("closesEarly": false)";
        const size_t at = fill.find(from);
        ASSERT_NE(at, std::string::npos) << "the fill file's rewarded entry moved";
        fill.replace(at, from.size(), options);
        std::ofstream(path) << fill;
    }
};

}  // namespace rw::test
