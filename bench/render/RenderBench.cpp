// Duck Hunting level 0 in play (also at each graphics quality preset), a plain start's menu and the shop over it, at 1280x720, drawn by whatever GL ES the
// display offers (under Xvfb, Mesa's llvmpipe): the game's own window loop runs a script of
// data/scripts/ as the start command would, and the figures are its framestats (frame start to finished swap, the cap's sleep left
// out), the logged time to the first drawn frame and the resident memory in play.
// Needs a display (run under xvfb-run -s "-screen 0 1280x720x24"); without one it reports the skip.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/driver/CommandLine.h"
#include "app/window/GameWindow.h"
#include "app/window/WindowApp.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "render/gles/GlProgram.h"

namespace {

// The value after "key=" in a line of key=value figures; NaN when absent.
double Figure(const std::string& line, const std::string& key) {
    const size_t at = line.find(key + "=");
    return at == std::string::npos ? std::nan("") : std::atof(line.c_str() + at + key.size() + 1);
}

// The anchor: 20,000 lit, fogged triangles in a grid over the whole 1280x720 window, depth tested,
// cleared and swapped each frame, through the same window and driver as the game. The modes' figures
// are read against it (over_anchor), so a busy or a different machine still compares.
const char* const kAnchorVertex = R"(#version 300 es
layout(location = 0) in vec2 aGrid;
uniform float uTime;
out vec3 vNormal; out float vFog;
void main() {
    float h = 0.05 * sin(aGrid.x * 9.0 + uTime) * cos(aGrid.y * 7.0);
    vNormal = normalize(vec3(-0.45 * cos(aGrid.x * 9.0 + uTime), 0.35 * sin(aGrid.y * 7.0), 1.0));
    vFog = clamp(aGrid.y * 0.5 + 0.5, 0.0, 1.0);
    gl_Position = vec4(aGrid, 0.5 + h, 1.0);
})";
const char* const kAnchorFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal; in float vFog; out vec4 outColor;
void main() {
    float light = 0.3 + 0.7 * max(dot(normalize(vNormal), normalize(vec3(0.4, 0.6, 0.7))), 0.0);
    outColor = vec4(mix(vec3(0.35, 0.55, 0.25) * light, vec3(0.7, 0.8, 0.9), vFog * 0.6), 1.0);
})";

struct AnchorFigures {
    double median_ms = std::nan(""), p99_ms = std::nan("");
    double cpu_ms = std::nan("");  // CPU time a frame over every thread of the process
};

// CPU time of the whole process (the rasteriser's threads included), milliseconds. On a busy
// machine it moves far less than the wall clock.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

AnchorFigures MeasureAnchor(int frames) {
    AnchorFigures figures;
    std::string why;
    if (!rw::GameWindow::DisplayAvailable(why)) return figures;
    rw::GameWindow window;
    rw::GameWindow::Options options;
    options.vsync = false;
    if (!window.Open(options)) return figures;
    window.Show({}, rw::GameWindow::Windowed);
    rw::GlProgram program;
    if (!program.Build("anchor", kAnchorVertex, kAnchorFragment)) return figures;
    constexpr int kCells = 100;  // 100 x 100 quads, two triangles each
    std::vector<float> grid;
    std::vector<unsigned> indices;
    for (int y = 0; y <= kCells; ++y)
        for (int x = 0; x <= kCells; ++x) {
            grid.push_back(-1.0f + 2.0f * static_cast<float>(x) / kCells);
            grid.push_back(-1.0f + 2.0f * static_cast<float>(y) / kCells);
        }
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x) {
            const unsigned a = static_cast<unsigned>(y * (kCells + 1) + x), b = a + 1, c = a + kCells + 1, d = c + 1;
            indices.insert(indices.end(), {a, b, c, b, d, c});
        }
    GLuint vao = 0, buffers[2] = {};
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(grid.size() * sizeof(float)), grid.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
                 GL_STATIC_DRAW);
    glEnable(GL_DEPTH_TEST);
    program.Use();
    std::vector<double> times;
    double cpuFrom = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == 20) cpuFrom = ProcessCpuMs();
        const auto start = std::chrono::steady_clock::now();
        window.Pump();
        glViewport(0, 0, window.pixelWidth(), window.pixelHeight());
        glClearColor(0.6f, 0.7f, 0.8f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUniform1f(program.Uniform("uTime"), static_cast<float>(frame) * 0.05f);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        window.Swap();
        if (frame >= 20)
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    glFinish();
    if (frames > 20) figures.cpu_ms = (ProcessCpuMs() - cpuFrom) / (frames - 20);
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao);
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        figures.median_ms = times[times.size() / 2];
        figures.p99_ms = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    }
    return figures;
}

// Measured once a run, at the first window benchmark, and reported on its own as well.
const AnchorFigures& Anchor() {
    static const AnchorFigures figures = MeasureAnchor(300);
    return figures;
}

void BM_Anchor20000TrianglesAt1280x720(benchmark::State& state) {
    std::string why;
    if (!rw::GameWindow::DisplayAvailable(why)) {
        state.SkipWithError(("no display: " + why + " (run under xvfb-run)").c_str());
        return;
    }
    AnchorFigures figures;
    for (auto _ : state) figures = MeasureAnchor(300);
    state.counters["median_ms"] = figures.median_ms;
    state.counters["p99_ms"] = figures.p99_ms;
    state.counters["cpu_ms"] = figures.cpu_ms;
}
BENCHMARK(BM_Anchor20000TrianglesAt1280x720)->Iterations(1)->Unit(benchmark::kSecond);

// Runs `script` through the window loop with `args`; false (the benchmark skipped) when it cannot.
// `replies` gets the script's replies.
bool RunScript(benchmark::State& state, const std::string& script, std::vector<std::string> args, std::string& replies,
               double* cpuMs = nullptr) {
    std::string why;
    if (!rw::GameWindow::DisplayAvailable(why)) {
        state.SkipWithError(("no display: " + why + " (run under xvfb-run)").c_str());
        return false;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("rw-bench-render-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    std::vector<std::string> all = {"--script", rw::Application::DataPath(script),
                                    "--prefs",  (folder / "prefs.db").string(),
                                    "--seed",   "5",
                                    "--width",  "1280",
                                    "--height", "720",
                                    "--offline"};
    all.insert(all.end(), args.begin(), args.end());
    const rw::CommandLine options = rw::CommandLine::Parse(all);
    rw::Log::SetEcho(false);
    std::ostringstream out, err;
    int status = 0;
    const double cpuFrom = ProcessCpuMs();
    for (auto _ : state) status = rw::WindowApp::Main(options, out, err);
    if (cpuMs) *cpuMs = ProcessCpuMs() - cpuFrom;
    rw::Log::SetEcho(true);
    fs::remove_all(folder);
    replies = out.str();
    if (status != 0) {
        state.SkipWithError(("the script did not run through: " + err.str()).c_str());
        return false;
    }
    // A script's `active` checks say it does what its name says (the car ride is in the car); a
    // false one means it measured something else.
    std::istringstream lines(replies);
    for (std::string line; std::getline(lines, line);)
        if (line == "ok false") {
            state.SkipWithError(("a check in " + script + " read false: it did not play what it measures").c_str());
            return false;
        }
    return true;
}

// Runs `script` and reports its last framestats and the time to the first drawn frame.
void RunWindowScript(benchmark::State& state, const std::string& script, std::vector<std::string> args) {
    std::string out;
    double cpuMs = 0;
    if (!RunScript(state, script, std::move(args), out, &cpuMs)) return;
    // The script's last framestats covers the frames with the ducks in the air.
    std::string stats;
    double frames = 0;
    std::istringstream replies(out);
    for (std::string line; std::getline(replies, line);)
        if (line.find("frames=") != std::string::npos) {
            stats = line;
            frames += Figure(line, "frames");
        }
    double firstFrame = std::nan("");
    for (const std::string& line : rw::Log::Drain())
        if (size_t at = line.find("first frame drawn "); at != std::string::npos)
            firstFrame = std::atof(line.c_str() + at + 18);
    if (stats.empty()) {
        state.SkipWithError("the frame-time script gave no framestats");
        return;
    }
    state.counters["frames"] = Figure(stats, "frames");
    state.counters["median_ms"] = Figure(stats, "median_ms");
    state.counters["p99_ms"] = Figure(stats, "p99_ms");
    state.counters["max_ms"] = Figure(stats, "max_ms");
    state.counters["rss_MB"] = Figure(stats, "rss_MB");
    state.counters["first_frame_ms"] = firstFrame;
    state.counters["over_anchor"] = Figure(stats, "median_ms") / Anchor().median_ms;
    // Every frame of the run, its start-up included, against the anchor's: the steadier figure on a
    // busy machine.
    state.counters["cpu_ms_per_frame"] = frames > 0 ? cpuMs / frames : std::nan("");
    state.counters["cpu_over_anchor"] = frames > 0 ? cpuMs / frames / Anchor().cpu_ms : std::nan("");
}

void BM_DuckHuntingLevel0At1280x720(benchmark::State& state) {
    RunWindowScript(state, "scripts/frame_time.txt", {"--mode", "1", "--level", "0", "--weapon", "1"});
}
BENCHMARK(BM_DuckHuntingLevel0At1280x720)->Iterations(1)->Unit(benchmark::kSecond);

// The tutorial's car ride up the river road (data/scripts/car_ride_frame.txt): the car, its follow
// camera, the drawn road and the river in view.
void BM_TutorialCarRideAt1280x720(benchmark::State& state) {
    RunWindowScript(state, "scripts/car_ride_frame.txt", {"--mode", "0", "--level", "5", "--weapon", "1"});
}
BENCHMARK(BM_TutorialCarRideAt1280x720)->Iterations(1)->Unit(benchmark::kSecond);

double Median(std::vector<double> v) {
    if (v.empty()) return std::nan("");
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The same level with the graphics quality presets taking turns (data/scripts/quality_frame.txt):
// each preset's median frame time is the median of its rounds' medians.
void BM_DuckHuntingQualityPresetsAt1280x720(benchmark::State& state) {
    std::string out;
    if (!RunScript(state, "scripts/quality_frame.txt", {"--mode", "1", "--level", "0", "--weapon", "1"}, out)) return;
    std::map<std::string, std::vector<double>> medians;
    std::string preset;
    int seen = 0;
    std::istringstream replies(out);
    for (std::string line; std::getline(replies, line);) {
        if (line == "ok low" || line == "ok medium" || line == "ok high") {
            preset = line.substr(3);
            seen = 0;
        } else if (line.find("frames=") != std::string::npos && !preset.empty() && ++seen == 2) {
            medians[preset].push_back(Figure(line, "median_ms"));  // the first covers the settling frames
        }
    }
    if (medians.size() != 3) {
        state.SkipWithError("the quality script did not measure all three presets");
        return;
    }
    for (const auto& [name, values] : medians) {
        state.counters[name + "_median_ms"] = Median(values);
        state.counters[name + "_over_anchor"] = Median(values) / Anchor().median_ms;
    }
    state.counters["low_over_high"] = Median(medians["low"]) / Median(medians["high"]);
}
BENCHMARK(BM_DuckHuntingQualityPresetsAt1280x720)->Iterations(1)->Unit(benchmark::kSecond);

// A plain start: the splash, then the menu over its animated landscape (data/scripts/menu_frame.txt).
// first_frame_ms is the splash's first frame.
void BM_PlainStartMenuAt1280x720(benchmark::State& state) { RunWindowScript(state, "scripts/menu_frame.txt", {}); }
BENCHMARK(BM_PlainStartMenuAt1280x720)->Iterations(1)->Unit(benchmark::kSecond);

// The shop open over the main menu and its landscape (data/scripts/menu_shop_frame.txt).
void BM_MenuShopOpenAt1280x720(benchmark::State& state) { RunWindowScript(state, "scripts/menu_shop_frame.txt", {}); }
BENCHMARK(BM_MenuShopOpenAt1280x720)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
