// Frame cost of a Duck Hunting level as the level controller plays it: the controller, the HUD and
// the level object built from data, with 60 birds in three flocks over the landing spots.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelTables.h"
#include "engine/core/DeferActivation.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/Selection.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "tests/support/SceneKit.h"

namespace rw {
namespace {

// Times a frame of a duck level once its birds have been told to land, and separately the loading
// of the level tables. The level goes into a freshly reset runtime; the benchmark then starts the
// mode, lets 60 frames pass and lands the birds before timing begins. Runtime, preferences and
// selection are global state, so preferences and analytics are set up before the level is built.
void BuildDuckLevel(int birds) {
    Runtime::Reset();
    SceneManager::CreateScene("GamePlay");
    LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    LevelRecord record = tables.levels(1)[2];
    // The first flock is the pattern for any added, so the record needs at least one. The division
    // drops a remainder: 60 birds give 20 a flock, and 61 would too.
    record.birds.flocks.resize(3, record.birds.flocks[0]);
    for (auto& f : record.birds.flocks) f.count = birds / 3;
    Selection::SelectedMode = 1;
    Selection::SelectedLevel = 0;
    // Lives until the function returns, so it spans the filling in of the manager's fields after
    // AddComponent.
    DeferActivation defer;
    test::BuildHud(1);
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    test::AddLevelSounds(*gm, 1);
    LevelTemplates templates;
    templates.bird = test::BirdTemplate("Duck");
    gm->huntingLevelsData = {LevelBuilder::Build(record, "Level0", templates)};
    gm->PlayerRoot = GameObject::Create("PlayerRoot");
    gm->Player = GameObject::Create("Player", gm->PlayerRoot.get());
}

void BM_DuckLevelFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Prefs::OpenInMemory();
    analytics::AnalyticsSettings settings;
    // The process id keeps runs going at the same time out of each other's folder.
    settings.folder =
        (std::filesystem::temp_directory_path() / ("rw-bench-play-" + std::to_string(::getpid()))).string();
    analytics::ProgressionAnalytics::Configure(settings);
    BuildDuckLevel(static_cast<int>(state.range(0)));
    Runtime::Frame();
    GameManager::Instance->Init_Mode();
    Runtime::Frames(60);
    GameManager::Instance->LandAll();
    for (auto _ : state) {
        // The timed step is the frame plus the two calls after it, made on every pass.
        Runtime::Frame();
        GameManager::Instance->MissTarget();
        GameManager::Instance->ScareAll();
    }
    state.counters["birds"] = static_cast<double>(state.range(0));
    // The runtime is reset while preferences are still open, and the folder is removed last.
    Runtime::Reset();
    Prefs::Close();
    std::filesystem::remove_all(settings.folder);
}
BENCHMARK(BM_DuckLevelFrame)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_LoadLevelTables(benchmark::State& state) {
    const std::string path = Application::DataPath("levels/levels.json");
    for (auto _ : state) {
        LevelTables t = LevelTables::Load(path);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_LoadLevelTables)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rw
