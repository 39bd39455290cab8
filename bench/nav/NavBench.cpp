// Baking a 200 m x 200 m field with obstacles, and long path queries across it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace {

using rw::Vector3;

// Builds one fixed field of ground triangles and boxes, then times three kinds of work on it:
// baking it from nothing, asking again for a bake already kept, and finding long paths over the
// result. The geometry is made once and shared, so the benchmarks all see the same input. Both
// random generators have fixed seeds, which keeps the boxes and the path ends the same from run to
// run.
constexpr float kHalf = 100.0f;  // metres from the centre to an edge

float TerrainHeight(float x, float z) {
    // Gentle rolling ground: a few metres of relief over tens of metres, under 15 degrees.
    return 1.2f * std::sin(x * 0.07f) * std::cos(z * 0.05f) + 0.6f * std::sin((x + z) * 0.13f);
}

rw::NavGeometry MakeField() {
    rw::NavGeometry g;
    constexpr int kCells = 200;  // 1 m grid: 80,000 triangles
    std::vector<Vector3> v;
    std::vector<int> idx;
    const float step = kHalf * 2 / kCells;
    // Both loops include kCells, since 200 cells need 201 vertices a side.
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) {
            const float wx = -kHalf + x * step, wz = -kHalf + z * step;
            v.push_back({wx, TerrainHeight(wx, wz), wz});
        }
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            // A row holds 201 vertices, so the cell at x = 0, z = 1 has corners 201, 202, 402 and
            // 403. The two triangles share the edge b-c and wind the same way, with (c - a) x (b -
            // a) pointing up.
            const int a = z * (kCells + 1) + x, b = a + 1, c = a + kCells + 1, d = c + 1;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    g.AddGround(v, idx);

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-kHalf + 5, kHalf - 5), size(0.5f, 4.0f), yaw(0, 360);
    for (int i = 0; i < 50; ++i) {
        // The draws from rng come in a fixed order, x and z first, then the two sizes and the yaw.
        // Adding or reordering a draw moves the boxes after it and changes what is measured.
        const float x = pos(rng), z = pos(rng);
        const Vector3 half{size(rng), 1.5f, size(rng)};
        g.AddObstacleBox({x, TerrainHeight(x, z) + 1.0f, z}, half, rw::Quaternion::Euler(0, yaw(rng), 0));
    }
    return g;
}

const rw::NavGeometry& Field() {
    static const rw::NavGeometry g = MakeField();
    return g;
}

// Argument: bake threads (0: one per core, at most 8; 1: the calling thread only). Cold: the kept
// bakes are forgotten before each, so every iteration bakes.
void BM_BakeField200m50Obstacles(benchmark::State& state) {
    rw::NavBakeSettings settings;
    settings.bakeThreads = static_cast<int>(state.range(0));
    int polygons = 0, tiles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rw::NavMesh::ForgetBakes();
        state.ResumeTiming();
        auto mesh = rw::NavMesh::Bake(Field(), settings);
        if (!mesh) {
            state.SkipWithError("bake failed");
            return;
        }
        polygons = mesh->polygonCount();
        tiles = mesh->tileCount();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["polygons"] = polygons;
    state.counters["tiles"] = tiles;
}
// Real time is used because the bake may spread over worker threads, whose work the calling
// thread's CPU time would leave out.
BENCHMARK(BM_BakeField200m50Obstacles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Warm: the same ground again, handed back from the kept bakes.
void BM_BakeField200m50ObstaclesKept(benchmark::State& state) {
    // This untimed bake fills the kept one, so the loop below does not pay for the first.
    if (!rw::NavMesh::Bake(Field())) {
        state.SkipWithError("bake failed");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(rw::NavMesh::Bake(Field()));
}
BENCHMARK(BM_BakeField200m50ObstaclesKept)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_1000PathQueriesAcross(benchmark::State& state) {
    auto mesh = rw::NavMesh::Bake(Field());
    if (!mesh) {
        state.SkipWithError("bake failed");
        return;
    }
    // Pairs of walkable points at least 100 m apart.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-kHalf + 2, kHalf - 2);
    std::vector<std::pair<Vector3, Vector3>> pairs;
    // Pairs that fail the test are drawn again, so the loop ends only once 1000 have passed.
    while (pairs.size() < 1000) {
        // The query starts at height 0, and the ground is at most 1.8 m from there, less than the
        // 3 passed.
        auto a = mesh->SamplePosition({pos(rng), 0, pos(rng)}, 3);
        auto b = mesh->SamplePosition({pos(rng), 0, pos(rng)}, 3);
        if (a && b && Vector3::Distance(*a, *b) >= 100) pairs.emplace_back(*a, *b);
    }
    std::vector<double> micros;
    int complete = 0;
    double length = 0;
    for (auto _ : state) {
        // Cleared on each pass, so the counters describe the last pass over the pairs and not all
        // five.
        micros.clear();
        complete = 0;
        length = 0;
        for (const auto& [a, b] : pairs) {
            const auto t0 = std::chrono::steady_clock::now();
            rw::NavPath path = mesh->CalculatePath(a, b);
            const auto t1 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(path);
            micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            complete += path.status == rw::NavPathStatus::Complete;
            length += path.Length();
        }
    }
    std::sort(micros.begin(), micros.end());
    // With 1000 sorted times this reads index 500, and the 95th percentile reads index 950.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p95_us"] = micros[micros.size() * 95 / 100];
    state.counters["max_us"] = micros.back();
    state.counters["complete"] = complete;
    state.counters["mean_length_m"] = length / pairs.size();
}
BENCHMARK(BM_1000PathQueriesAcross)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
