// Flocking cost per bird per frame; it should stay flat as the flock grows.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "kits/flock/Flock.h"

namespace {

void BM_FlockStep(benchmark::State& state) {
    rw::Runtime::Reset();
    rw::SceneManager::CreateScene("Bench");
    const int n = static_cast<int>(state.range(0));
    rw::GameObject* tmpl = rw::GameObject::CreateTemplate("Bird");
    auto* flock = rw::GameObject::Create("Flock")->AddComponent<rw::FlockController>();
    flock->birdTemplate = tmpl;
    flock->childAmount = n;
    // Keep the density of a real lake flock: the box grows with the birds.
    float side = 20.0f * std::sqrt(static_cast<float>(n) / 60.0f);
    flock->roamingArea = {side, 5, side};
    rw::Runtime::Frames(120);
    for (auto _ : state) flock->Step(1.0f / 60.0f);
    state.counters["per_bird"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    rw::Runtime::Reset();
}
BENCHMARK(BM_FlockStep)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
