// The headless simulation speed over every level (the tutorial's and the hunting modes') played by `autoplay`: simulated seconds
// (fixed frame steps) per wall second, over the levels' play alone and with each level's start-up
// (boot, scene and environment build) counted in. Each level's own figures go to the error stream,
// start-up included, so the slow ones show.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/driver/HeadlessDriver.h"
#include "content/autoplay/AutoPilot.h"
#include "content/levels/LevelTables.h"
#include "engine/platform/Application.h"
#include "tests/support/boot/ScratchBoot.h"

namespace rw {
namespace {

using Clock = std::chrono::steady_clock;

void BM_AllLevels(benchmark::State& state) {
    static test::ScratchBoot run("rw-bench-autoplay");
    const LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    double simulated = 0, playing = 0, total = 0;
    // The process's CPU time (every thread) as well: on a busy machine it moves far less than the
    // wall clock.
    const auto cpuSeconds = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    const double cpuFrom = cpuSeconds();
    int levels = 0, won = 0;
    double slowestCpu = 0, slowestWall = 0;  // per level, start-up included
    for (auto _ : state) {
        for (int mode = 0; mode < LevelTables::kModes; ++mode)
            for (int level = 0; level < static_cast<int>(tables.levels(mode).size()); ++level) {
                const auto start = Clock::now();
                const double cpuStart = cpuSeconds();
                BootOptions o = run.Options();
                o.mode = mode;
                o.level = level;
                o.weapon = mode == 3 ? 8 : 7;
                if (!run.Start(o)) {
                    state.SkipWithError("the start-up refused");
                    return;
                }
                HeadlessDriver driver;
                for (const char* line : {"setpref ADS_CONSENT int 1", "setpref WEAPONS_LOCK6 int 1",
                                         "setpref WEAPONS_LOCK7 int 1", "load GamePlay"})
                    driver.ExecuteLine(line);
                const auto play = Clock::now();
                const AutoPlayResult r = AutoPilot::Play(900);
                const auto end = Clock::now();
                run.Stop();
                simulated += r.seconds;
                playing += std::chrono::duration<double>(end - play).count();
                total += std::chrono::duration<double>(end - start).count();
                ++levels;
                const double levelCpu = cpuSeconds() - cpuStart;
                const double levelWall = std::chrono::duration<double>(end - start).count();
                const double xCpu = levelCpu > 0 ? r.seconds / levelCpu : 0;
                const double xWall = levelWall > 0 ? r.seconds / levelWall : 0;
                slowestCpu = levels == 1 ? xCpu : std::min(slowestCpu, xCpu);
                slowestWall = levels == 1 ? xWall : std::min(slowestWall, xWall);
                std::fprintf(stderr, "level %d/%d: %.1f s simulated, %.0fx by the wall clock, %.0fx by CPU\n", mode,
                             level, r.seconds, xWall, xCpu);
                won += r.outcome == AutoPlayResult::Outcome::Completed;
            }
    }
    const double cpu = cpuSeconds() - cpuFrom;
    state.counters["levels"] = levels;
    state.counters["x_cpu_with_startup"] = cpu > 0 ? simulated / cpu : 0;
    state.counters["won"] = won;
    state.counters["slowest_x_cpu"] = slowestCpu;
    state.counters["slowest_x_realtime"] = slowestWall;
    state.counters["simulated_s"] = simulated;
    state.counters["x_realtime_play"] = playing > 0 ? simulated / playing : 0;
    state.counters["x_realtime_with_startup"] = total > 0 ? simulated / total : 0;
}
BENCHMARK(BM_AllLevels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace rw
