// Cost of one durable SetInt on a file store, write by write: the frame cares about the worst
// writes, so the median, 99th percentile and maximum are reported (targets: p99 < 0.2 ms, max < 2 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace fs = std::filesystem;

namespace {

fs::path BenchDir() {
    fs::path dir = fs::temp_directory_path() / ("rw-prefs-bench-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void Report(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["max_us"] = us.back();
}

// The writes cycle over range(0) keys: a game rewrites a few dozen keys, not thousands of new ones.
void WriteLatency(benchmark::State& state, bool file) {
    const fs::path dir = BenchDir();
    auto store = file ? rw::PrefsStore::Open(dir / "prefs.db") : rw::PrefsStore::OpenInMemory();
    std::vector<std::string> keys;
    for (int i = 0; i < state.range(0); ++i) keys.push_back("BENCH_KEY_" + std::to_string(i));
    std::vector<double> us;
    us.reserve(static_cast<size_t>(state.max_iterations));
    int n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        bool ok = store->SetInt(keys[static_cast<size_t>(n) % keys.size()], n);
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ok);
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        ++n;
    }
    Report(state, us);
    state.counters["checkpoints"] = static_cast<double>(store->checkpoints());
    store.reset();
    fs::remove_all(dir);
}

void BM_SetIntFile(benchmark::State& state) { WriteLatency(state, true); }
void BM_SetIntMemory(benchmark::State& state) { WriteLatency(state, false); }

// A purchase as the game writes it: the price, the unlock and a counter in one commit.
void BM_PurchaseTransactionFile(benchmark::State& state) {
    const fs::path dir = BenchDir();
    auto store = rw::PrefsStore::Open(dir / "prefs.db");
    std::vector<double> us;
    int n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        store->Begin();
        store->SetInt("TOTAL_COINS_DUCK", n);
        store->SetInt("WEAPONS_LOCK" + std::to_string(n % 10), 1);
        store->SetInt("ACHIEVEMENTUnlockAShotGun", 1);
        bool ok = store->Commit();
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ok);
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        ++n;
    }
    Report(state, us);
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_PurchaseTransactionFile)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The backup taken when a level ends, of a store holding a full profile's keys.
void BM_BackUpAfterALevel(benchmark::State& state) {
    const fs::path dir = BenchDir();
    auto store = rw::PrefsStore::Open(dir / "prefs.db");
    for (int i = 0; i < 200; ++i) store->SetInt("PROFILE_KEY_" + std::to_string(i), i);
    std::vector<double> us;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        bool ok = store->BackUp();
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ok);
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    Report(state, us);
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_BackUpAfterALevel)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_GetIntFile(benchmark::State& state) {
    const fs::path dir = BenchDir();
    auto store = rw::PrefsStore::Open(dir / "prefs.db");
    for (int i = 0; i < 64; ++i) store->SetInt("BENCH_KEY_" + std::to_string(i), i);
    const std::string key = "BENCH_KEY_17";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key, 0));
    store.reset();
    fs::remove_all(dir);
}

BENCHMARK(BM_SetIntFile)->Arg(64)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetIntMemory)->Arg(64)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetIntFile)->Unit(benchmark::kMicrosecond);

}  // namespace
