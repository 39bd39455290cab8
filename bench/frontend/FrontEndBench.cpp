// The front end headless, as a plain start runs it: the cost of building the menu's scenes (the
// landscape with its walkable mesh; the menu itself once it is registered), fixed waits left out,
// and the resident memory with the landscape in; and one menu frame with the shop open.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "content/boot/GameBoot.h"
#include "tests/support/boot/ScratchBoot.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/MainMenuController.h"

namespace rw {
namespace {

using test::ScratchBoot;

ScratchBoot& Run() {
    static ScratchBoot run("rw-bench-frontend");
    return run;
}

bool Boot() {
    BootOptions o = Run().Options();
    o.firstScene = "Splash";
    return Run().Start(o);
}

void Stop() { Run().Stop(); }

// Loads `scene` single and steps frames until `ready` names a scene that is in (an additive one the
// first brings in, or itself). Argument 0: cold, the kept walkable meshes forgotten before each
// load, as at a first start; 1: warm, the landscape's mesh kept from the load before.
void LoadUntil(benchmark::State& state, const std::string& scene, const std::string& ready) {
    if (!Boot()) {
        state.SkipWithError("start-up failed");
        return;
    }
    if (!SceneManager::IsRegistered(scene)) {
        Stop();
        state.SkipWithError((scene + " is not registered yet").c_str());
        return;
    }
    Runtime::Frames(2);  // the splash in
    const bool cold = state.range(0) == 0;
    int frames = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            NavMesh::ForgetBakes();
            state.ResumeTiming();
        }
        SceneManager::LoadScene(scene);
        frames = 0;
        do {
            Runtime::Frame();
            ++frames;
        } while (!SceneManager::GetSceneByName(ready) && frames < 600);
    }
    Runtime::Frames(60);  // settled: the flock spawned, the deer on their way
    state.counters["frames"] = frames;
    state.counters["rss_MB"] = ProcessMemory::ResidentMegabytes();
    Stop();
}

void BM_LoadMenuLandscape(benchmark::State& state) { LoadUntil(state, "MenuLandscape", "MenuLandscape"); }
BENCHMARK(BM_LoadMenuLandscape)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// The menu with the landscape it adds at a plain start.
void BM_LoadMainMenu(benchmark::State& state) { LoadUntil(state, "MainMenu", "MenuLandscape"); }
BENCHMARK(BM_LoadMainMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// One menu frame with the shop open over the main menu and its landscape (birds and deer about).
void BM_MenuFrameWithTheShopOpen(benchmark::State& state) {
    if (!Boot()) {
        state.SkipWithError("start-up failed");
        return;
    }
    Prefs::SetInt("LanguageSelected", 1);
    SceneManager::LoadScene("MainMenu");
    for (int f = 0; f < 600 && !SceneManager::GetSceneByName("MenuLandscape"); ++f) Runtime::Frame();
    MainMenuController* menu = MainMenuController::Instance.get();
    if (!menu) {
        Stop();
        state.SkipWithError("the menu has no controller");
        return;
    }
    menu->Shop_btnClick();
    Runtime::Frames(120);  // the shop's entry animation done, the landscape running
    for (auto _ : state) Runtime::Frame();
    state.counters["shop_open"] = menu->ShopPenel && menu->ShopPenel->activeInHierarchy();
    Stop();
}
BENCHMARK(BM_MenuFrameWithTheShopOpen)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace rw
