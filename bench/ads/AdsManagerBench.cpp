// Main-thread cost of one frame of the ad manager with every slot held (target: under 1 us).
#include <benchmark/benchmark.h>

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

namespace {

using namespace rw;

// Loads one ad of each full-screen format and a banner from an in-process network that fills each
// request, then times AdsManagerCustom::Update called directly, so the rest of the frame loop
// stays out of the figure. The network is shared before the manager exists, and the frames that
// load the ads run before timing starts. Teardown goes the other way: manager, shared slot, local
// pointer, runtime.
void BM_AdsManagerFrameAllHeld(benchmark::State& state) {
    Runtime::Reset();
    SceneManager::CreateScene("Bench");
    Log::SetEcho(false);
    GameObject::Create("Queue")->AddComponent<MainThreadQueue>();
    auto net = ads::AdNetwork::Create(ads::AdFill::Parse(
        R"({"adapters": [{"name": "local", "ready": true}], "formats": {"banner": {"fill": true},
            "interstitial": {"fill": true}, "rewarded": {"fill": true}, "appOpen": {"fill": true}}})",
        "bench.json"));
    ads::AdNetwork::InstallShared(net);
    ReachabilityChecker::Shared().SetForced(ReachabilityForce::Online);
    AdsManagerCustom* m;
    GameObject* panel;
    {
        DeferActivation defer;
        panel = GameObject::Create("AdloadingPanel");
        panel->SetActive(false);
        m = GameObject::Create("Ads")->AddComponent<AdsManagerCustom>();
        m->AdloadingPanel = panel;
        m->interId = m->rewardedId = m->appOpenId = m->bannerId = "unit";
    }
    m->init_Ads();
    // 722 frames: twelve seconds' worth at 60 frames a second, and two more.
    Runtime::Frames(12 * 60 + 2);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Loading may still be under way, so frames go on until all four flags hold or ten seconds of
    // wall time pass.
    while (!(m->isadInit && m->interstitial && m->rewardedAd && m->openAdd) && std::chrono::steady_clock::now() < deadline) {
        Runtime::Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // There is no return here: the timed loop is skipped after an error and the teardown below
    // still runs.
    if (!m->openAdd) state.SkipWithError("ads did not load");
    m->ShowRectBanner();
    m->isMRectActive = true;
    for (auto _ : state) {
        m->Update();
        benchmark::DoNotOptimize(m->appOpenAdCounter);
    }
    // Reads 3 when app-open, rewarded and interstitial are all available; the banner is not
    // counted.
    state.counters["held"] = m->IsAppOpenAdAvailable() + m->isAdmobRewardedVideoAvailable() +
                             (m->interstitial && m->interstitial->CanShowAd());
    m->UseNetwork(nullptr);
    ads::AdNetwork::InstallShared(nullptr);
    net.reset();
    Runtime::Reset();
}
BENCHMARK(BM_AdsManagerFrameAllHeld);

}  // namespace
