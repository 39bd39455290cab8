#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/DeferActivation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ReachabilityChecker.h"
#include "game/services/AdsManagerCustom.h"
#include "game/services/MainThreadQueue.h"
#include "kits/ads/AdNetwork.h"
#include "tests/support/EngineTest.h"

namespace rw::test {

// Zero delays: every answer comes as fast as the network's thread gives it.
inline const char* kQuickFill = R"({
  "testMode": true,
  "adapters": [{"name": "local", "ready": true}, {"name": "other", "ready": false}],
  "formats": {
    "banner": {"fill": true},
    "interstitial": {"fill": true, "showSeconds": 0, "closeDelaySeconds": 0,
                     "paid": {"currency": "USD", "valueMicros": 1500}},
    "rewarded": {"fill": true, "showSeconds": 0, "closeDelaySeconds": 0 REWARDED_EXTRA},
    "appOpen": {"fill": true, "showSeconds": 0, "closeDelaySeconds": 0}
  }})";

// An empty world with the run's job queue, a network from a fill, the focus hook installed, the
// reachability forced online, and a manager with its cover panel.
class AdsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Build("");
    }
    void Build(const std::string& rewardedExtra, bool childDirected = false, bool testMode = false) {
        // A test may build again with other settings: from a fresh world and log.
        Runtime::Reset();
        Log::Clear();
        SceneManager::CreateScene("Test");
        GameObject::Create("Queue")->AddComponent<MainThreadQueue>();
        std::string fill = kQuickFill;
        fill.replace(fill.find("REWARDED_EXTRA"), 14, rewardedExtra);
        net = ads::AdNetwork::Create(ads::AdFill::Parse(fill, "fill.json"));
        net->SetFocusHook(AdsManagerCustom::FocusHook());
        ads::AdNetwork::InstallShared(net);
        ReachabilityChecker::Shared().SetForced(ReachabilityForce::Online);
        // A player who answered the consent form long ago: ads may be requested.
        net->consent().RequestConsentInfoUpdate({}, {});
        net->WaitIdle();
        DeferActivation defer;
        panel = GameObject::Create("AdloadingPanel");
        panel->SetActive(false);
        manager = GameObject::Create("AdsManager")->AddComponent<AdsManagerCustom>();
        manager->AdloadingPanel = panel;
        manager->bannerId = "banner-unit";
        manager->RectangleBannerId = "rect-unit";
        manager->interId = "inter-unit";
        manager->rewardedId = "rewarded-unit";
        manager->appOpenId = "open-unit";
        manager->isChildDirected = childDirected;
        manager->isTestMode = testMode;
    }
    void TearDown() override {
        // The network goes first, so no answer is in flight while the queue is torn down.
        if (AdsManagerCustom::instance) AdsManagerCustom::instance->UseNetwork(nullptr);
        ads::AdNetwork::InstallShared(nullptr);
        net.reset();
        EngineTest::TearDown();
        ReachabilityChecker::Shared().SetForced(ReachabilityForce::None);
    }

    // Steps frames until `done` (bounded in real time: the network answers on its own thread).
    template <class Pred>
    bool FramesUntil(Pred done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Runtime::Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Steps frames until the network and the job queue are both quiet.
    void Settle() {
        for (int quiet = 0; quiet < 5;) {
            net->WaitIdle();
            Runtime::Frame();
            quiet = MainThreadQueue::wkr.load()->pendingJobs() == 0 && !net->layer().visible ? quiet + 1 : 0;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // init_Ads, then the 12 game seconds to LoadAllAds, then every answer.
    void InitAndLoadAll() {
        manager->init_Ads();
        Runtime::Frames(12 * 60 + 2);
        ASSERT_TRUE(FramesUntil(
            [&] { return manager->isadInit && manager->interstitial && manager->rewardedAd && manager->openAdd; }));
        Settle();
    }
    int Requests(ads::AdFormat format) const {
        auto r = net->requests();
        return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const auto& q) { return q.format == format; }));
    }
    bool Logged(const std::string& line) const {
        auto lines = Log::Peek();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::shared_ptr<ads::AdNetwork> net;
    GameObject* panel = nullptr;
    AdsManagerCustom* manager = nullptr;
};

}  // namespace rw::test
