// The gameplay scene as the game runs it headless: the frame cost of a Duck Hunting level with its
// flocks, the dog and the player in the lake environment, and the cost of loading "GamePlay" with
// "DuckEnv" up to a level ready to play (the walkable mesh baked on the way).
// Run from the repository root (or with RW_DATA_DIR set) so the data folder is found.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "content/boot/GameBoot.h"
#include "content/gameplay/EnvironmentHookup.h"
#include "content/gameplay/GamePlayScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "game/field/DuckHealthDamge.h"
#include "game/play/GameManager.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "tests/support/boot/ScratchBoot.h"

namespace rw {
namespace {

using test::ScratchBoot;

ScratchBoot& Run() {
    static ScratchBoot run("rw-bench-gameplay");
    return run;
}

bool Boot(int mode, int level) {
    BootOptions o = Run().Options();
    o.mode = mode;
    o.level = level;
    o.weapon = 1;
    if (!Run().Start(o)) return false;
    analytics::AnalyticsSettings a;
    a.folder = (Run().folder() / "analytics").string();
    analytics::ProgressionAnalytics::Configure(a);
    return true;
}

void Stop() { Run().Stop(); }

// The level's set-up is done: the environment is in and its loader has handed over.
bool Ready() {
    auto* hookup = GameObject::Find("EnvironmentHookup");
    return GameManager::Instance && !GameObject::Find("DeerLoadingScript") && hookup &&
           hookup->GetComponent<EnvironmentHookup>()->fitted();
}

int Birds() {
    int n = 0;
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* r : s->rootObjects())
            n += static_cast<int>(r->GetComponentsInChildren<DuckHealthDamge>().size());
    return n;
}

void BM_DuckLevelFrame(benchmark::State& state) {
    // Duck Hunting level 2 with its flocks grown to 60 birds in all.
    if (!Boot(1, 2)) {
        state.SkipWithError("start-up failed");
        return;
    }
    GamePlayData data = GamePlayData::Load();
    for (LevelFlock& f : data.levels[1][2].birds.flocks)
        f.count = 60 / static_cast<int>(data.levels[1][2].birds.flocks.size());
    GamePlayScene::Register(std::move(data));
    for (int f = 0; f < 600 && !Ready(); ++f) Runtime::Frame();
    Runtime::Frames(120);  // the flocks spawned and settled into flight, the objective typed
    const int birds = Birds();
    for (auto _ : state) Runtime::Frame();
    state.counters["birds"] = birds;
    state.counters["walkableMesh"] = NavMesh::Active() != nullptr;
    Stop();
}
BENCHMARK(BM_DuckLevelFrame)->Unit(benchmark::kMillisecond);

// Argument 0: cold, the kept walkable meshes forgotten before each load, as at a first start;
// 1: warm, the lake's mesh kept from the load before.
void BM_LoadGamePlayWithDuckEnv(benchmark::State& state) {
    if (!Boot(1, 0)) {
        state.SkipWithError("start-up failed");
        return;
    }
    const bool cold = state.range(0) == 0;
    int frames = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            NavMesh::ForgetBakes();
            state.ResumeTiming();
        }
        SceneManager::LoadScene("GamePlay");
        frames = 0;
        do {
            Runtime::Frame();
            ++frames;
        } while (!Ready() && frames < 600);
    }
    state.counters["frames"] = frames;
    state.counters["walkableMesh"] = NavMesh::Active() != nullptr;
    Stop();
}
BENCHMARK(BM_LoadGamePlayWithDuckEnv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace rw
