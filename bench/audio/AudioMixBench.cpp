// Mixing cost: 32 sources playing for one second of 48 kHz output, rendered in device-sized blocks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"

namespace {

// Synthesises quiet sine clips and plays them through 32 looping sources on one mixer, pulling a
// second of stereo output per iteration. The sources share three clips and are started once,
// before timing, so each iteration carries on from where the last one stopped.
rw::AudioClipPtr Tone(int rate, int channels, double seconds) {
    const auto frames = static_cast<size_t>(seconds * rate);
    std::vector<float> s(frames * static_cast<size_t>(channels));
    // Kept low so the voices add up without running over: 32 sources at 0.05 and volume 0.5 reach
    // at most 0.8.
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.05f * std::sin(static_cast<float>(i) * 0.01f);
    return rw::AudioClip::Create("tone", channels, rate, std::move(s));
}

// state.range(0): 0 = every clip at the mixer's rate and pitch 1, 1 = 44.1 kHz clips at varied
// pitch (every voice resampled), 2 = half of each.
void BM_Mix32SourcesOneSecond(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    rw::AudioMixer mixer(48000);
    // Declared after the mixer its sources are built on, so they are destroyed first.
    std::vector<std::unique_ptr<rw::AudioSource>> sources;
    auto direct = Tone(48000, 1, 1.5), resampled = Tone(44100, 1, 1.5), stereo = Tone(48000, 2, 1.5);
    for (int i = 0; i < 32; ++i) {
        auto s = std::make_unique<rw::AudioSource>(mixer);
        const bool resample = mode == 1 || (mode == 2 && i % 2 == 1);
        // In mode 2 the odd sources are resampled, 16 of them; of the even ones 8 are stereo and 8
        // mono.
        s->clip = resample ? resampled : (i % 4 == 0 ? stereo : direct);
        s->pitch = resample ? 0.8f + 0.02f * static_cast<float>(i) : 1.0f;
        s->loop = true;
        s->volume = 0.5f;
        s->Play();
        sources.push_back(std::move(s));
    }
    constexpr int kBlock = 1024;
    std::vector<float> out(2 * kBlock);
    for (auto _ : state) {
        for (int done = 0; done < 48000; done += kBlock) {
            // 48000 is not a multiple of 1024: after 46 full blocks (47104 frames) the last one
            // has 896.
            const int n = std::min(kBlock, 48000 - done);
            mixer.Render(std::span<float>(out.data(), 2 * static_cast<size_t>(n)));
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voice_frames_per_s"] =
        benchmark::Counter(32.0 * 48000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Mix32SourcesOneSecond)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
