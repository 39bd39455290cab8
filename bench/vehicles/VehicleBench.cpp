// Frame cost of driven vehicles on Bullet bodies, and of a cut-scene track with many events.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "kits/timeline/Timeline.h"
#include "kits/vehicles/Vehicles.h"

namespace {

// N cars circling on a field with a follow camera on the first: one headless frame (1/60 s).
void BM_CarsFrame(benchmark::State& state) {
    rw::Runtime::Reset();
    rw::SceneManager::CreateScene("Bench");
    auto world = std::make_unique<rw::PhysicsWorld>();
    rw::GameObject* field = rw::GameObject::Create("Field");
    // The slab is 1 thick and centred at -0.5, which puts its top at height 0. The cars, 1 high
    // and centred at 0.55, start 0.05 above it.
    field->transform().SetPosition({0, -0.5f, 0});
    field->AddComponent<rw::BoxCollider>()->SetSize({2000, 1, 2000});
    const int n = static_cast<int>(state.range(0));
    rw::GameObject* first = nullptr;
    for (int i = 0; i < n; ++i) {
        rw::GameObject* g = rw::GameObject::Create("Car" + std::to_string(i));
        // Rows of ten, 12 apart both ways: car 23 starts at x 36, z 24.
        g->transform().SetPosition({float(i % 10) * 12, 0.55f, float(i / 10) * 12});
        g->AddComponent<rw::BoxCollider>()->SetSize({1.8f, 1, 4});
        auto* body = g->AddComponent<rw::Rigidbody>();
        body->SetMass(800);
        body->SetFreezeRotation(true);
        auto* car = g->AddComponent<rw::CarController>();
        car->throttleInput = 1;
        car->steerInput = 0.4f;
        car->maxSpeed = 8;
        if (!first) first = g;
    }
    rw::GameObject::Create("CarCamera")->AddComponent<rw::FollowCamera>()->target = first;
    // One second of frames before timing, so the cars' start from rest is not measured.
    rw::Runtime::Frames(60);
    for (auto _ : state) rw::Runtime::Frame();
    // The library multiplies n by the iterations, divides by the time and inverts: 16 cars over
    // 100 frames in 0.08 s give 50 microseconds per car and frame.
    state.counters["per_car"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The scene is cleared while the physics world still exists; the world is released only after
    // it.
    rw::Runtime::Reset();
    world.reset();
}
BENCHMARK(BM_CarsFrame)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// One play of a track of N steps spread over 10 s, frame by frame: the whole play's cost.
void BM_TrackPlay(benchmark::State& state) {
    rw::Runtime::Reset();
    rw::SceneManager::CreateScene("Bench");
    const int n = static_cast<int>(state.range(0));
    auto track = std::make_shared<rw::TimelineTrack>();
    track->name = "Bench";
    track->duration = 10;
    track->cameraObject = "Cam";
    rw::GameObject::Create("Cam");
    // Step i falls at 10 * i / n seconds, so the last is always before the track's end: 1000 steps
    // lie 0.01 s apart, the last at 9.99 s, and a 1/60 s frame passes one or two of them.
    for (int i = 0; i < n; ++i) track->AddStep(10.0f * float(i) / float(n), "Step");
    // Eleven keys, one per second with both ends included, while the yaw turns from 0 to 90
    // degrees.
    for (int k = 0; k <= 10; ++k)
        track->AddCameraKey(float(k), {float(k), 2, 0}, rw::Quaternion::Euler(0, 9.0f * k, 0));
    rw::GameObject* g = rw::GameObject::Create("CutScene");
    // Kept inactive until the track and the step handler are in place, because activating the
    // object is what starts the play.
    g->SetActive(false);
    auto* player = g->AddComponent<rw::TimelinePlayer>();
    player->track = track;
    int fired = 0;
    player->BindStep("Step", [&fired] { ++fired; });
    for (auto _ : state) {
        g->SetActive(true);
        while (player->isPlaying()) rw::Runtime::Frame();
        // Switched off so that the next iteration's SetActive(true) is a real change and plays the
        // track again.
        g->SetActive(false);
    }
    benchmark::DoNotOptimize(fired);
    rw::Runtime::Reset();
}
BENCHMARK(BM_TrackPlay)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
