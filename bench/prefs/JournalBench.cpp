// What the journal and the level list read, with 10,000 hunts written to a file store first: the
// shape check, the totals per mode and species, the level records and the last 20 hunts. Target:
// under 100 ms, with the store already open and with it opened afresh (a cold start of the menu).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "game/progress/HuntJournal.h"

namespace fs = std::filesystem;

namespace {

const fs::path& FilledStore() {
    static const fs::path path = [] {
        const fs::path dir = fs::temp_directory_path() / ("rw-journal-bench-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto store = rw::PrefsStore::Open(dir / "prefs.db");
        for (int i = 0; i < 10'000; ++i) {
            rw::HuntRecord h;
            h.mode = 1 + i % 3;
            h.level = i % 10;
            h.completed = i % 4 != 0;
            h.seconds = 40.0f + static_cast<float>(i % 60);
            h.at = 1'800'000'000 + i * 600;
            const char* species = h.mode == 3 ? "Deer" : h.mode == 2 ? "Bird" : "Duck";
            for (int s = 0; s < 8; ++s)
                h.shots.push_back({"Rifle", 20.0f + static_cast<float>((i + s) % 90), s % 3 != 0, s % 3 ? species : "",
                                   s % 3 ? rw::HitZone::Body : rw::HitZone::None, s % 3 ? 1 : 0});
            rw::HuntJournal::Record(*store, h, 0);
        }
        return dir / "prefs.db";
    }();
    return path;
}

size_t ReadJournal(rw::PrefsStore& store) {
    rw::HuntJournal::Open(store);
    return rw::HuntJournal::Totals(store).size() + rw::HuntJournal::Levels(store).size() +
           rw::HuntJournal::Recent(store, 20).size();
}

void JournalReadsOnAnOpenStore(benchmark::State& state) {
    auto store = rw::PrefsStore::Open(FilledStore());
    for (auto _ : state) benchmark::DoNotOptimize(ReadJournal(*store));
}
BENCHMARK(JournalReadsOnAnOpenStore)->Unit(benchmark::kMillisecond);

void JournalReadsAfterOpeningTheStore(benchmark::State& state) {
    FilledStore();
    for (auto _ : state) {
        auto store = rw::PrefsStore::Open(FilledStore());
        benchmark::DoNotOptimize(ReadJournal(*store));
    }
}
BENCHMARK(JournalReadsAfterOpeningTheStore)->Unit(benchmark::kMillisecond);

}  // namespace
