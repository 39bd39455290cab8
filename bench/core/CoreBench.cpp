// Frame cost of the core loop: many live components, many waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace {

// Measures what the runtime itself costs per object, using components that do next to nothing: one
// with an empty Update, one with a routine that waits a frame at a time. Both benchmarks create
// their objects, run one untimed frame so first-frame work stays out, then time whole frames.
class Empty : public rw::Component {
    RW_COMPONENT(Empty)
public:
    void Update() override {}
};

class Sleeper : public rw::Component {
    RW_COMPONENT(Sleeper)
public:
    long resumes = 0;
    // Never finishes: each resume counts once and waits again, so the number of waiting routines
    // stays constant throughout the run.
    rw::Routine loop() {
        while (true) {
            co_await rw::NextFrame();
            ++resumes;
        }
    }
};

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    rw::Runtime::Reset();
    rw::SceneManager::CreateScene("Bench");
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) rw::GameObject::Create("o")->AddComponent<Empty>();
    rw::Runtime::Frame();
    for (auto _ : state) rw::Runtime::Frame();
    // Seconds per component per frame (shown with an SI prefix: 10n = 10 ns).
    state.counters["per_component"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    rw::Runtime::Reset();
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ResumeWaitingRoutines(benchmark::State& state) {
    rw::Runtime::Reset();
    rw::SceneManager::CreateScene("Bench");
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* s = rw::GameObject::Create("o")->AddComponent<Sleeper>();
        s->StartRoutine(s->loop());
    }
    rw::Runtime::Frame();
    for (auto _ : state) rw::Runtime::Frame();
    // Rate and invert together give time divided by n: a frame of 100 microseconds with 10000
    // routines reads as 10 ns.
    state.counters["per_routine"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    rw::Runtime::Reset();
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
