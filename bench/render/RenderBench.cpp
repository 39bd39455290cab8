// Frame time of the duck lake at 1280x720 (drawn by whatever GL ES the display offers: under Xvfb,
// Mesa's llvmpipe), time from start to the first drawn frame, and resident memory while it plays.
// Needs a display (run under xvfb-run) and RW_DATA_DIR; without a display it reports the skip.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/window/GameWindow.h"
#include "content/env/EnvironmentScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "kits/flock/FlockController.h"
#include "render/gles/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

void BM_DuckEnvFrame1280x720(benchmark::State& state) {
    std::string why;
    if (!rw::GameWindow::DisplayAvailable(why)) {
        state.SkipWithError(("no display: " + why + " (run under xvfb-run)").c_str());
        return;
    }
    rw::Log::SetEcho(false);
    const auto start = Clock::now();
    rw::GameWindow window;
    rw::Renderer renderer;
    if (!window.Open({1280, 720, false, false}) || !renderer.Init("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")) {
        state.SkipWithError("the window or the renderer did not start");
        return;
    }
    auto physics = std::make_unique<rw::PhysicsWorld>();
    rw::EnvironmentScenes::Register();
    rw::SceneManager::LoadScene("DuckEnv");
    rw::Runtime::Frame();
    rw::EnvironmentScenes::AddPreview(rw::EnvironmentScenes::DataOf("DuckEnv"));
    // A level's worth of ducks: 60 in flocks.
    if (rw::GameObject* f = rw::GameObject::Find("PreviewFlock")) f->GetComponent<rw::FlockController>()->childAmount = 60;
    rw::Runtime::Frame();
    renderer.Render(window.pixelWidth(), window.pixelHeight());
    glFinish();
    window.Swap();
    const double firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    std::vector<double> ms;
    double logicMs = 0, submitMs = 0;  // game frame; renderer's CPU side (the GPU finishes after)
    for (auto _ : state) {
        auto t0 = Clock::now();
        window.Pump();
        rw::Runtime::Frame();
        auto t1 = Clock::now();
        renderer.Render(window.pixelWidth(), window.pixelHeight());
        auto t2 = Clock::now();
        window.Swap();
        glFinish();
        auto t3 = Clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t3 - t0).count());
        logicMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        submitMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["logic_ms"] = logicMs / static_cast<double>(ms.size());
    state.counters["submit_ms"] = submitMs / static_cast<double>(ms.size());
    state.counters["first_frame_ms"] = firstFrameMs;
    state.counters["rss_MB"] = ResidentMegabytes();
    state.counters["draw_calls"] = renderer.lastDrawCalls();
    size_t vertices = 0;
    for (const auto& b : renderer.batcher().staticBatches()) vertices += b.mesh->vertices.size();
    state.counters["static_vertices"] = static_cast<double>(vertices);
    state.counters["renderers"] = renderer.batcher().rendererCount();
    rw::Runtime::Reset();
    physics.reset();
}
BENCHMARK(BM_DuckEnvFrame1280x720)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
