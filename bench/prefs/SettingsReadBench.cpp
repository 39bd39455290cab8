// Cost of a checked settings read (the key's kind, then its value, held to its range) beside the
// raw read of the same key it wraps, both on a file store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Prefs.h"
#include "game/progress/GameSettings.h"
#include "game/progress/PrefKey.h"

namespace fs = std::filesystem;

namespace {

class StoreInstalled {
public:
    StoreInstalled() : dir_(fs::temp_directory_path() / ("rw-settings-bench-" + std::to_string(getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        rw::Prefs::Open(dir_ / "prefs.db");
        for (int i = 0; i < 64; ++i) rw::Prefs::SetInt("BENCH_KEY_" + std::to_string(i), i);
        rw::Prefs::SetFloat(rw::PrefKey::MusicValue, 0.4f);
    }
    ~StoreInstalled() {
        rw::Prefs::Close();
        fs::remove_all(dir_);
    }

private:
    fs::path dir_;
};

void BM_CheckedSettingRead(benchmark::State& state) {
    StoreInstalled store;
    for (auto _ : state) benchmark::DoNotOptimize(rw::GameSettings::Float(rw::PrefKey::MusicValue));
}

void BM_RawSettingRead(benchmark::State& state) {
    StoreInstalled store;
    for (auto _ : state) benchmark::DoNotOptimize(rw::Prefs::GetFloat(rw::PrefKey::MusicValue, 0.5f));
}

BENCHMARK(BM_CheckedSettingRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSettingRead)->Unit(benchmark::kMicrosecond);

}  // namespace
