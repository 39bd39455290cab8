// The soak: menu > level > Home, over and over, through the driver's commands as a player's taps,
// every hunting mode and the tutorial in turn. Resident memory after 100 and after 400 cycles (and
// the growth per cycle between them) says whether something a cycle builds outlives it.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <optional>
#include <string>
#include <utility>

#include "app/driver/HeadlessDriver.h"
#include "engine/platform/ProcessMemory.h"
#include "tests/support/boot/ScratchBoot.h"

namespace rw {
namespace {

// Bytes the allocator has handed out and not had back: what the game holds, without the pages a
// fragmented heap keeps resident.
double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The game started at the menu in a scratch folder, the consent form answered and the scoped rifle
// owned, with a driver to play it through.
class MenuRun {
public:
    explicit MenuRun(const std::string& folder) : boot_(folder) {}

    // False, with the benchmark told why, when the start-up refuses.
    bool Start(benchmark::State& state) {
        BootOptions o = boot_.Options();
        o.firstScene = "MainMenu";
        if (!boot_.Start(o)) {
            state.SkipWithError("the start-up refused");
            return false;
        }
        driver_.emplace();
        for (const char* line : {"setpref ADS_CONSENT int 1", "setpref WEAPONS_LOCK7 int 1", "seconds 2"}) Step(line);
        return true;
    }
    void Stop() {
        boot_.Stop();
        driver_.reset();
    }

    std::optional<DriverReply> Execute(const std::string& line) { return driver_->ExecuteLine(line); }
    // True when the command succeeded.
    bool Step(const std::string& line) {
        const std::optional<DriverReply> r = Execute(line);
        return r && r->ok();
    }
    // The command's status line ("none" for no reply).
    std::string Reply(const std::string& line) {
        const std::optional<DriverReply> r = Execute(line);
        return r ? r->StatusLine() : std::string("none");
    }

private:
    test::ScratchBoot boot_;
    std::optional<HeadlessDriver> driver_;
};

void BM_MenuLevelHomeCycles(benchmark::State& state) {
    static MenuRun run("rw-bench-soak");
    if (!run.Start(state)) return;
    const auto step = [&](const std::string& line) { return run.Step(line); };
    constexpr int kCycles = 400;
    const int modes[] = {1, 2, 3, 0};
    double at100 = 0, at400 = 0, first = 0, heap100 = 0, heap400 = 0;
    int failed = 0;
    for (auto _ : state) {
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            const int mode = modes[cycle % 4];
            bool ok = step("set SelectedMode " + std::to_string(mode)) &&
                      step("set SelectedLevel " + std::to_string(cycle % 3)) &&
                      step(std::string("set selectWeapon ") + (mode == 3 ? "8" : "7")) && step("load GamePlay") &&
                      step("seconds 3");
            // A cut-scene hides the pause button; a player then leaves once it ends, here at once.
            const std::optional<DriverReply> pause = run.Execute("active PauseBtn");
            const bool paused = pause && pause->ok() && pause->text() == "true";
            ok = ok && (paused ? step("click PauseBtn") && step("click Home") : step("load MainMenu")) &&
                 step("seconds 3");
            failed += !ok;
            if (cycle == 1) first = ProcessMemory::ResidentMegabytes();
            if (cycle == 100) at100 = ProcessMemory::ResidentMegabytes(), heap100 = HeapMegabytes();
            if (cycle == kCycles) at400 = ProcessMemory::ResidentMegabytes(), heap400 = HeapMegabytes();
        }
    }
    run.Stop();
    state.counters["rss_MB_after_1"] = first;
    state.counters["rss_MB_after_100"] = at100;
    state.counters["rss_MB_after_400"] = at400;
    state.counters["kB_per_cycle_100_to_400"] = (at400 - at100) * 1024.0 / (kCycles - 100);
    state.counters["heap_MB_after_100"] = heap100;
    state.counters["heap_MB_after_400"] = heap400;
    state.counters["heap_kB_per_cycle_100_to_400"] = (heap400 - heap100) * 1024.0 / (kCycles - 100);
    state.counters["cycles_failed"] = failed;
}
BENCHMARK(BM_MenuLevelHomeCycles)->Unit(benchmark::kSecond)->Iterations(1);

// The two levels that once stalled in the soak, each entered through the menu again and again and
// played by `autoplay` to its end: Birds Hunting's last level (once stuck at 14 of 15 kills) and
// the tutorial's last, whose car autoplay failed to reach. Every run should be won.
void BM_StalledLevelsThroughTheMenu(benchmark::State& state) {
    static MenuRun run("rw-bench-soak-levels");
    if (!run.Start(state)) return;
    const auto reply = [&](const std::string& line) { return run.Reply(line); };
    constexpr int kRuns = 10;
    int birdsWon = 0, tutorialWon = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i)
            for (const auto& [mode, level] : {std::pair{2, 9}, std::pair{0, 5}}) {
                reply("load MainMenu");
                reply("seconds 2");
                reply("set SelectedMode " + std::to_string(mode));
                reply("set SelectedLevel " + std::to_string(level));
                reply("set selectWeapon 7");
                reply("load GamePlay");
                const bool won = reply("autoplay 600").rfind("ok completed", 0) == 0;
                (mode == 2 ? birdsWon : tutorialWon) += won;
            }
    }
    run.Stop();
    state.counters["birds_level_9_won_of_10"] = birdsWon;
    state.counters["tutorial_level_5_won_of_10"] = tutorialWon;
}
BENCHMARK(BM_StalledLevelsThroughTheMenu)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace rw
