// Frame cost of many figures: animators switching states on triggers, and tweens in flight.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "kits/tween/Tween.h"

namespace rw {
namespace {

// Builds one six-state controller that all the animators of a run share, then times whole runtime
// frames under two loads: state changes set off by triggers, and local moves restarted in rounds.
// Both benchmarks reset the runtime before and after, so neither sees the other's objects.
std::shared_ptr<const AnimatorController> deerController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "deer";
    for (const char* s : {"Idle", "Walking", "Runing", "Drinking", "Dead", "Aimed"})
        c->states.push_back({s, s, 1.2f, true, {}});
    // Idle gets no transition, so a figure that has left it is not sent back.
    for (const char* s : {"Walking", "Runing", "Drinking", "Dead", "Aimed"}) c->transitions.push_back({"", s, s});
    return c;
}

void BM_AnimatorFrame(benchmark::State& state) {
    Runtime::Reset();
    SceneManager::CreateScene("Bench");
    auto controller = deerController();
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        auto* a = GameObject::Create("deer")->AddComponent<Animator>();
        a->SetController(controller);
        animators.push_back(a);
    }
    const char* triggers[] = {"Runing", "Walking", "Drinking"};
    // Frame 0 triggers figures 0, 10, 20 and so on, frame 1 figures 1, 11, 21. As 10 and 3 share
    // no factor, figure 0 gets Runing at frame 0, Walking at frame 10 and Drinking at frame 20, so
    // a visit does not repeat the trigger before it.
    int frame = 0;
    for (auto _ : state) {
        // A tenth of the herd changes state every frame.
        for (size_t i = frame % 10; i < animators.size(); i += 10) animators[i]->SetTrigger(triggers[frame % 3]);
        Runtime::Frame();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Runtime::Reset();
}
BENCHMARK(BM_AnimatorFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TweenFrame(benchmark::State& state) {
    Runtime::Reset();
    SceneManager::CreateScene("Bench");
    std::vector<GameObject*> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(GameObject::Create("bullet"));
    int frame = 0;
    for (auto _ : state) {
        // Each round aims at a new z (0, 60, 120), so later rounds have a real distance to cover.
        if (frame % 60 == 0)
            for (auto* o : objects) Tween::MoveLocal(o, {0, 0, static_cast<float>(frame)}, 1.5f);
        Runtime::Frame();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Runtime::Reset();
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rw
