// The main thread's frame while the remote configuration waits on a server that does not answer:
// the fetch runs on its own worker, so a frame must cost what it costs without it. Two runs: the
// run-long services alone (an empty scene), and a Duck Hunting level. Counters: the worst frame in
// milliseconds, and whether the fetch was still waiting when the measurement ended (it must be,
// or the figure says nothing); the level once more with no fetch waiting, for comparison. Run from the repository root so the data folder is found.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "content/boot/GameBoot.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "kits/appservices/RemoteConfig.h"
#include "tests/configserver/ConfigServer.h"
#include "tests/support/boot/ScratchBoot.h"

namespace rw {
namespace {

using test::ScratchBoot;

void SlowFetchFrames(benchmark::State& state, const std::string& firstScene, bool slowServer = true) {
    tools::ConfigServer::Options slow;
    slow.mode = tools::ConfigServer::Mode::Slow;
    slow.body = R"({"InterDuck": "a", "RewardedDuck": "b", "BannerDuck": "c", "MRecDuck": "d"})";
    slow.delaySeconds = 60;
    slow.lifetimeSeconds = 120;
    tools::ConfigServer server(slow);
    ScratchBoot run("rw-bench-services");
    BootOptions o = run.Options();
    // Without the slow server: a closed port, so the fetch fails at once and the frames run as they
    // would with no fetch at all.
    o.remoteConfig = slowServer ? server.address() : "http://127.0.0.1:9/remote-config.json";
    o.firstScene = firstScene;
    if (!server.ok() || !run.Start(o)) {
        state.SkipWithError("start-up failed");
        return;
    }
    Runtime::Frames(300);  // the level is set up and the fetch is on its way
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    double worst = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Runtime::Frame();
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    auto& remote = appservices::RemoteConfig::DefaultInstance();
    state.counters["worstFrameMs"] = worst;
    state.counters["fetchStillWaiting"] = remote.lastFetchStatus() == appservices::LastFetchStatus::Pending;
}

void BM_ServicesFrameDuringSlowFetch(benchmark::State& state) { SlowFetchFrames(state, "none"); }
BENCHMARK(BM_ServicesFrameDuringSlowFetch)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_DuckLevelFrameDuringSlowFetch(benchmark::State& state) { SlowFetchFrames(state, "GamePlay"); }
BENCHMARK(BM_DuckLevelFrameDuringSlowFetch)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_DuckLevelFrameWithoutFetch(benchmark::State& state) { SlowFetchFrames(state, "GamePlay", false); }
BENCHMARK(BM_DuckLevelFrameWithoutFetch)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace rw
